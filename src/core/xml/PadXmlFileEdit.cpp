// Changing a PAD XML file: one element's text replaced, or a missing element added.
#include "core/format/PadSchema.h"
#include "core/xml/PadXmlFile.h"

#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

namespace {

KivroError holdsElements(const QString &path)
{
    return KivroError(
        QStringLiteral("L'élément %1 regroupe d'autres éléments : il n'a pas de valeur à modifier").arg(path));
}

bool isSpace(char32_t c) { return c == u' ' || c == u'\t'; }

/// New text being put together in the file's encoding, with the elements it holds.
class Insertion {
public:
    Insertion(const PadXmlCodec &codec, const PadXmlStyle &style) : m_codec(codec), m_style(style) {}

    void add(QStringView text) { m_bytes += m_codec.encode(text); }
    void addBytes(const QByteArray &bytes) { m_bytes += bytes; }
    void addLineEnd(QStringView indent)
    {
        if (!m_style.lineEnd.isEmpty()) {
            add(m_style.lineEnd);
            add(indent);
        }
    }

    /// The elements `names`, each inside the one before, the last holding
    /// `content`; `indent` stands before the first on its line.
    void addBlock(const QString &parentPath, const QStringList &names, const QString &indent, const QByteArray &content,
                  const QString &value)
    {
        QStringList indents;
        QList<qsizetype> indexes;
        QString path = parentPath;
        QString current = indent;
        for (qsizetype i = 0; i < names.size(); ++i) {
            PadXmlElement element;
            path += u'/' + names[i];
            element.path = path;
            element.parent = i == 0 ? -1 : indexes.last();
            element.hasChildren = i + 1 < names.size();
            element.start = m_bytes.size();
            add(QLatin1Char('<') + names[i] + QLatin1Char('>'));
            element.contentBegin = m_bytes.size();
            indexes.append(m_elements.size());
            indents.append(current);
            m_elements.append(element);
            if (element.hasChildren) {
                current = m_style.lineEnd.isEmpty() ? QString() : current + m_style.indentUnit;
                addLineEnd(current);
            }
        }
        addBytes(content);
        m_elements[indexes.last()].value = value;
        for (qsizetype i = names.size() - 1; i >= 0; --i) {
            if (i + 1 < names.size())
                addLineEnd(indents[i]);
            m_elements[indexes[i]].contentEnd = m_bytes.size();
            add(QLatin1StringView("</") + names[i] + QLatin1Char('>'));
            m_elements[indexes[i]].end = m_bytes.size();
        }
    }

    const QByteArray &bytes() const { return m_bytes; }
    qsizetype size() const { return m_bytes.size(); }
    /// The elements added, placed at byte offset `at` and index `index`, the first under `parent`.
    QList<PadXmlElement> elementsAt(qsizetype at, qsizetype index, qsizetype parent) const
    {
        QList<PadXmlElement> placed = m_elements;
        for (PadXmlElement &element : placed) {
            element.parent = element.parent < 0 ? parent : index + element.parent;
            element.start += at;
            element.contentBegin += at;
            element.contentEnd += at;
            element.end += at;
        }
        return placed;
    }

private:
    const PadXmlCodec &m_codec;
    const PadXmlStyle &m_style;
    QByteArray m_bytes;
    QList<PadXmlElement> m_elements;
};

} // namespace

QByteArray PadXmlFile::encodedContent(const QString &value) const
{
    return m_codec.encode(m_style.escaped(value, [this](char32_t c) { return m_codec.canEncode(c); }));
}

QByteArray PadXmlFile::openingOf(const PadXmlElement &element) const
{
    const int unit = m_codec.unitSize();
    // Back over "/>" and the spaces before it.
    qsizetype end = element.end - 2 * unit;
    while (end - unit > element.start && isSpace(m_codec.unitAt(m_bytes, end - unit)))
        end -= unit;
    return m_bytes.sliced(element.start, end - element.start);
}

void PadXmlFile::setValue(QStringView path, const QString &value)
{
    const QString wanted = readBack(value);
    const qsizetype index = find(path);
    if (index < 0) {
        const PadSchema::Family family = PadSchema::family(version());
        const QString whole = PadSchema::canonicalPath(path, family);
        if (whole.isEmpty())
            throw KivroError(QStringLiteral("Élément inconnu : %1 (donner son chemin depuis XML_DIZ_INFO)").arg(path));
        if (PadSchema::isBlock(whole))
            throw holdsElements(whole);
        // What a version lacks is not added, even what its older files carry;
        // what no version knows is the caller's own.
        if (PadSchema::isKnown(whole) && !PadSchema::canAdd(whole, family))
            throw KivroError(QStringLiteral("%1 n'a pas de place en PAD %2 : l'élément n'est pas ajouté")
                                 .arg(whole.sliced(whole.indexOf(u'/') + 1), PadSchema::familyName(family)));
        // Absent reads as empty already.
        if (!wanted.isEmpty())
            insert(whole, value, wanted);
        return;
    }
    const PadXmlElement &element = m_elements[index];
    // An empty block stays one: text in it would make a field of it.
    if (element.hasChildren || PadSchema::isBlock(element.path))
        throw holdsElements(element.path);
    if (element.value == wanted)
        return;
    for (qsizetype i = index + 1; i < m_elements.size(); ++i) {
        if (m_elements[i].path == element.path)
            throw KivroError(QStringLiteral("L'élément %1 figure plusieurs fois dans le fichier : "
                                            "impossible de savoir lequel modifier")
                                 .arg(element.path));
    }
    const QByteArray content = encodedContent(value);
    if (!element.selfClosing) {
        splice(element.contentBegin, element.contentEnd, content);
        m_elements[index].value = wanted;
        return;
    }
    Insertion written(m_codec, m_style);
    written.addBytes(openingOf(element));
    written.add(u">");
    const qsizetype contentBegin = written.size();
    written.addBytes(content);
    const qsizetype contentEnd = written.size();
    written.add(QLatin1StringView("</") + element.name().toString() + QLatin1Char('>'));
    const qsizetype start = element.start;
    splice(start, element.end, written.bytes(), index);
    PadXmlElement &rewritten = m_elements[index];
    rewritten.contentBegin = start + contentBegin;
    rewritten.contentEnd = start + contentEnd;
    rewritten.end = start + written.size();
    rewritten.selfClosing = false;
    rewritten.value = wanted;
}

void PadXmlFile::add(QStringView path, const QString &value)
{
    if (findExact(path) >= 0)
        throw KivroError(QStringLiteral("L'élément %1 figure déjà dans le fichier").arg(path));
    const QString whole = PadSchema::canonicalPath(path, PadSchema::family(version()));
    if (whole.isEmpty())
        throw KivroError(QStringLiteral("Élément inconnu : %1 (donner son chemin depuis XML_DIZ_INFO)").arg(path));
    if (PadSchema::isBlock(whole))
        throw holdsElements(whole);
    insert(whole, value, readBack(value));
}

void PadXmlFile::insert(const QString &path, const QString &value, const QString &wanted)
{
    // The deepest block of the path the file has; the rest is written new.
    const QStringList names = path.split(u'/');
    qsizetype parent = 0;
    qsizetype depth = 1;
    for (; depth < names.size(); ++depth) {
        const qsizetype found = findExact(QStringList(names.mid(0, depth + 1)).join(u'/'));
        if (found < 0)
            break;
        parent = found;
    }
    const PadXmlElement &block = m_elements[parent];
    if (!block.hasChildren && !trimmedView(block.value).isEmpty())
        throw KivroError(
            QStringLiteral("L'élément %1 contient du texte : impossible d'y ajouter %2").arg(block.path, names.last()));
    const QStringList missing = names.mid(depth);
    const QByteArray content = encodedContent(value);

    // Among the block's children, after the last one the format puts before
    // the new one, else before the first it puts after, else last.
    QList<qsizetype> children;
    for (qsizetype i = parent + 1; i < m_elements.size() && m_elements[i].start < block.end; ++i) {
        if (m_elements[i].parent == parent)
            children.append(i);
    }
    const auto named = [&](const QString &name, bool last) {
        qsizetype found = -1;
        for (const qsizetype child : children) {
            if (m_elements[child].name() == name && (last || found < 0))
                found = child;
        }
        return found;
    };
    const QStringList order = PadSchema::siblings(block.path + u'/' + missing.first(), PadSchema::family(version()));
    const qsizetype position = order.indexOf(missing.first());
    qsizetype after = -1, before = -1;
    // The language blocks keep no order among themselves: a new one follows the file's last.
    if (block.path == u"XML_DIZ_INFO/Program_Descriptions" && !children.isEmpty())
        after = children.last();
    for (qsizetype k = position - 1; position >= 0 && k >= 0 && after < 0; --k)
        after = named(order[k], true);
    for (qsizetype k = position + 1; position >= 0 && after < 0 && k < order.size() && before < 0; ++k)
        before = named(order[k], false);
    if (after < 0 && before < 0 && !children.isEmpty())
        after = children.last();

    Insertion written(m_codec, m_style);
    qsizetype at = 0, oldEnd = 0, index = 0;
    const int unit = m_codec.unitSize();
    bool reopened = false; // "<X/>" written out to hold the new element
    qsizetype contentAt = 0, contentEnd = 0;
    if (after >= 0) {
        const PadXmlElement &sibling = m_elements[after];
        const std::optional<QString> indent = lineIndent(sibling.start);
        if (indent)
            written.addLineEnd(*indent);
        written.addBlock(block.path, missing, indent.value_or(QString()), content, wanted);
        at = oldEnd = sibling.end;
        for (index = after + 1; index < m_elements.size() && m_elements[index].start < sibling.end;)
            ++index;
    } else if (before >= 0) {
        const PadXmlElement &sibling = m_elements[before];
        const std::optional<QString> indent = lineIndent(sibling.start);
        at = oldEnd = sibling.start - (indent ? indent->size() * unit : 0);
        written.add(indent.value_or(QString()));
        written.addBlock(block.path, missing, indent.value_or(QString()), content, wanted);
        if (indent && !m_style.lineEnd.isEmpty())
            written.add(m_style.lineEnd);
        index = before;
    } else {
        const QString outer = lineIndent(block.start).value_or(QString());
        const QString inner = m_style.lineEnd.isEmpty() ? QString() : outer + m_style.indentUnit;
        index = parent + 1;
        reopened = block.selfClosing;
        if (reopened) {
            written.addBytes(openingOf(block));
            written.add(u">");
        }
        // An end tag on a line of its own keeps it: the new element takes a line before it.
        qsizetype lineStart = -1;
        for (qsizetype i = block.contentEnd - unit; !reopened && i >= block.contentBegin; i -= unit) {
            const char32_t c = m_codec.unitAt(m_bytes, i);
            if (c == u'\n' || c == u'\r')
                lineStart = i + unit;
            if (c == u'\n' || c == u'\r' || !isSpace(c))
                break;
        }
        contentAt = written.size();
        if (lineStart >= 0) {
            written.add(inner);
            written.addBlock(block.path, missing, inner, content, wanted);
            written.add(m_style.lineEnd);
        } else {
            written.addLineEnd(inner);
            written.addBlock(block.path, missing, inner, content, wanted);
            written.addLineEnd(outer);
        }
        contentEnd = written.size();
        if (reopened)
            written.add(QLatin1StringView("</") + block.name().toString() + QLatin1Char('>'));
        at = reopened ? block.start : lineStart >= 0 ? lineStart : block.contentEnd;
        oldEnd = reopened ? block.end : at;
    }
    splice(at, oldEnd, written.bytes(), reopened ? parent : -1);
    PadXmlElement &holder = m_elements[parent];
    if (reopened) {
        holder.contentBegin = at + contentAt;
        holder.contentEnd = at + contentEnd;
        holder.end = at + written.size();
        holder.selfClosing = false;
    }
    holder.hasChildren = true;
    holder.value.clear();
    const QList<PadXmlElement> added = written.elementsAt(at, index, parent);
    for (PadXmlElement &element : m_elements)
        element.parent += element.parent >= index ? added.size() : 0;
    m_elements.insert(index, added.size(), PadXmlElement());
    std::copy(added.begin(), added.end(), m_elements.begin() + index);
}

void PadXmlFile::splice(qsizetype at, qsizetype oldEnd, const QByteArray &bytes, qsizetype rewritten)
{
    m_bytes.replace(at, oldEnd - at, bytes);
    const qsizetype delta = bytes.size() - (oldEnd - at);
    for (qsizetype i = 0; i < m_elements.size(); ++i) {
        PadXmlElement &element = m_elements[i];
        if (i == rewritten)
            continue;
        if (element.start >= oldEnd) {
            element.start += delta;
            element.contentBegin += delta;
            element.contentEnd += delta;
            element.end += delta;
        } else if (element.end > at) {
            // It holds the change.
            element.contentEnd += element.contentEnd >= oldEnd ? delta : 0;
            element.end += delta;
        }
    }
}
