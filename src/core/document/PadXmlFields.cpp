#include "core/document/PadXmlFields.h"

#include "core/format/FieldPaths.h"
#include "core/format/FieldTable.h"
#include "core/format/PadSchema.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadValueSource.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace {

const QLatin1StringView kRoot("XML_DIZ_INFO/");

/// An element's path under the root, as the field paths name it.
QStringView underRoot(const QString &path)
{
    QStringView view(path);
    return view.startsWith(kRoot) ? view.sliced(kRoot.size()) : view;
}

/// The element each row of the field table reads from and writes to, -1 for
/// none: the first element of each name at each step of the field's path, as
/// validators read it; else, as the import finds one, the first element of
/// its name (inside the first of its scope's name).
std::vector<qsizetype> fieldElements(const PadXmlFile &file)
{
    const QList<PadXmlElement> &elements = file.elements();
    // One pass: the first of each path along the chain of first elements, and the first of each name.
    QHash<QStringView, qsizetype> firstOfPath;
    QHash<QStringView, qsizetype> firstOfName;
    std::vector<bool> onChain(size_t(elements.size()), false);
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const PadXmlElement &element = elements.at(i);
        const bool chain = element.parent < 0 || onChain[size_t(element.parent)];
        if (chain && !firstOfPath.contains(element.path)) {
            firstOfPath.insert(element.path, i);
            onChain[size_t(i)] = true;
        }
        if (!firstOfName.contains(element.name()))
            firstOfName.insert(element.name(), i);
    }
    const auto inside = [&](qsizetype block, QLatin1StringView name) -> qsizetype {
        for (qsizetype i = block + 1; i < elements.size() && elements.at(i).start < elements.at(block).end; ++i) {
            if (elements.at(i).name() == name)
                return i;
        }
        return -1;
    };
    const QString root = elements.isEmpty() ? QString() : elements.constFirst().path + u'/';
    std::vector<qsizetype> found;
    found.reserve(FieldTable::fields().size());
    for (const FieldDef &field : FieldTable::fields()) {
        const QString &path = FieldPaths::pathOf(field);
        qsizetype at = path.isEmpty() ? -1 : firstOfPath.value(QString(root + path), -1);
        if (at < 0 && !path.isEmpty()) {
            const QLatin1StringView name(field.element);
            if (!field.scope)
                at = firstOfName.value(QString(name), -1);
            else if (const qsizetype block = firstOfName.value(QString::fromLatin1(field.scope), -1); block >= 0)
                at = inside(block, name);
        }
        found.push_back(at);
    }
    return found;
}

/// An open PAD XML file's values as XML reads them, at the elements fieldElements() names.
class XmlValues final : public PadValueSource {
public:
    explicit XmlValues(const PadXmlFile &file) : m_file(file), m_at(fieldElements(file)) {}

    QStringView text(const FieldDef &field) const override
    {
        const qsizetype at = m_at[size_t(FieldTable::indexOf(field))];
        return at < 0 ? QStringView() : trimmedView(m_file.elements().at(at).value);
    }
    bool holdsEntities() const override { return false; }

private:
    const PadXmlFile &m_file;
    std::vector<qsizetype> m_at;
};

/// Where a field's value goes: the element it was read from; else the
/// writer's place, where it is added.
QString targetPath(const PadXmlFile &file, const FieldDef &field)
{
    const qsizetype at = fieldElements(file)[size_t(FieldTable::indexOf(field))];
    return at >= 0 ? file.elements().at(at).path : FieldPaths::pathOf(field);
}

/// A change of a field without an element of its own that the file cannot take.
void refuseUnwritable(const FieldDef &field, const PadXmlFile &file, const PadDocument &current)
{
    // Ticking the distributor adds nothing by itself: its account does.
    if (field.kind == FieldKind::CheckBox &&
        (current.isChecked(field.name) || file.value(u"YASKIFO_AUTHOR_ACCOUNT").isEmpty()))
        return;
    throw KivroError(QStringLiteral("« %1 » ne peut pas être enregistré dans le fichier PAD : faites cette "
                                    "modification sur la page Source.")
                         .arg(QString::fromUtf8(field.label ? field.label : field.accessibleName)));
}

/// The text no field's element holds, at the places the reading found: the
/// prolog with its declaration, then from "</Permissions>" to the root's end
/// tag, where the extension lines stand. The rest of the file is not decoded.
QString outsideFields(const PadXmlFile &file)
{
    const QList<PadXmlElement> &elements = file.elements();
    if (elements.isEmpty())
        return {};
    QStringDecoder decoder(file.encodingName().constData());
    const auto decoded = [&](qsizetype from, qsizetype to) -> QString {
        return decoder.decode(QByteArrayView(file.bytes()).sliced(from, to - from));
    };
    const PadXmlElement &root = elements.constFirst();
    QString text = decoded(0, root.start);
    const auto permissions = std::find_if(elements.cbegin(), elements.cend(), [](const PadXmlElement &element) {
        return element.parent == 0 && element.name() == u"Permissions";
    });
    if (permissions != elements.cend() && !permissions->selfClosing)
        text += decoded(permissions->contentEnd, root.contentEnd) + QLatin1StringView("</XML_DIZ_INFO>");
    return text;
}

const QLatin1StringView kDescriptions("XML_DIZ_INFO/Program_Descriptions/");

/// The language a child of Program_Descriptions beyond French and English
/// stands for, from its path; empty for another element.
QStringView otherLanguage(const PadXmlElement &element)
{
    QStringView path(element.path);
    if (!path.startsWith(kDescriptions))
        return {};
    const QStringView name = path.sliced(kDescriptions.size());
    if (name.contains(u'/') || name == u"English" || name == u"French" || !DescriptionLanguages::isLanguage(name))
        return {};
    return name;
}

/// Whether the element is one of a language's six texts beyond French and English.
bool inOtherDescription(const QList<PadXmlElement> &elements, const PadXmlElement &element)
{
    return element.parent >= 0 && !otherLanguage(elements.at(element.parent)).isEmpty() &&
           DescriptionLanguages::fieldIndex(element.name()) >= 0;
}

/// The blocks of the languages beyond French and English, the first of each name, in the file's order.
QList<DescriptionBlock> otherDescriptions(const PadXmlFile &file)
{
    const QList<PadXmlElement> &elements = file.elements();
    QList<DescriptionBlock> blocks;
    QHash<qsizetype, qsizetype> blockOf; // element index of a block -> place in `blocks`
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const PadXmlElement &element = elements.at(i);
        if (const QStringView language = otherLanguage(element); !language.isEmpty()) {
            const bool known = std::any_of(blocks.cbegin(), blocks.cend(),
                                           [&](const DescriptionBlock &block) { return block.language == language; });
            if (!known) {
                blockOf.insert(i, blocks.size());
                blocks.append({language.toString()});
            }
        } else if (blockOf.contains(element.parent)) {
            const int field = DescriptionLanguages::fieldIndex(element.name());
            DescriptionBlock &block = blocks[blockOf.value(element.parent)];
            // The first of each name, as validators read it.
            if (field >= 0 && block.texts[field].isNull())
                block.texts[field] = trimText(element.value);
        }
    }
    return blocks;
}

const DescriptionBlock *blockNamed(const QList<DescriptionBlock> &blocks, const QString &language)
{
    const auto found = std::find_if(blocks.cbegin(), blocks.cend(),
                                    [&](const DescriptionBlock &block) { return block.language == language; });
    return found == blocks.cend() ? nullptr : &*found;
}

/// The blocks' changes written into the file: those taken out first, then
/// the texts changed, then the blocks added, each where the format puts it.
void writeOtherDescriptions(PadXmlFile &file, const QList<DescriptionBlock> &read,
                            const QList<DescriptionBlock> &current)
{
    QList<qsizetype> removed;
    for (const DescriptionBlock &block : read) {
        if (!blockNamed(current, block.language))
            removed << file.find(QString(kDescriptions + block.language));
    }
    removed.removeAll(-1);
    if (!removed.isEmpty())
        file.remove(removed);
    for (const DescriptionBlock &block : current) {
        const DescriptionBlock *before = blockNamed(read, block.language);
        for (int field = 0; field < DescriptionLanguages::kFieldCount; ++field) {
            const QString path =
                QLatin1StringView("XML_DIZ_INFO/") + DescriptionLanguages::pathOf(block.language, field);
            if (!before)
                file.add(path, block.texts[field]);
            else if (block.texts[field] != before->texts[field])
                file.setValue(path, block.texts[field]);
        }
    }
}

} // namespace

namespace PadXmlFields {

PadDocument read(const PadXmlFile &file, PadDocument base)
{
    Pad::readFields(base, XmlValues(file));
    Pad::readOutsideFields(base, outsideFields(file));
    base.otherDescriptions = otherDescriptions(file);
    return base;
}

void write(PadXmlFile &file, const PadDocument &read, const PadDocument &current)
{
    struct Change {
        const FieldDef *field;
        QString value;
    };
    QList<Change> changes;
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.report == ChangeReport::None)
            continue;
        QString value = current.plainValue(field);
        if (value == read.plainValue(field))
            continue;
        if (FieldPaths::pathOf(field).isEmpty())
            refuseUnwritable(field, file, current);
        else
            changes.append({&field, std::move(value)});
    }
    // A field the file's version has no place for is refused by its label, before anything changes.
    const PadSchema::Family family = PadSchema::family(file.version());
    for (const Change &change : changes) {
        const bool absent = fieldElements(file)[size_t(FieldTable::indexOf(*change.field))] < 0;
        const QString whole = QStringLiteral("XML_DIZ_INFO/") + FieldPaths::pathOf(*change.field);
        if (absent && PadSchema::isKnown(whole) && !PadSchema::canAdd(whole, family))
            throw KivroError(
                QStringLiteral("« %1 » n'a pas de place en PAD %2 : videz le champ, ou ajoutez l'élément "
                               "sur la page Source.")
                    .arg(QString::fromUtf8(change.field->label ? change.field->label : change.field->accessibleName),
                         file.version()));
    }
    // All or nothing: a change refused leaves the file as it was.
    PadXmlFile changed = file;
    for (const Change &change : changes)
        changed.setValue(targetPath(changed, *change.field), change.value);
    if (read.otherDescriptions != current.otherDescriptions)
        writeOtherDescriptions(changed, read.otherDescriptions, current.otherDescriptions);
    file = std::move(changed);
}

bool isUnshown(const PadXmlFile &file, qsizetype index)
{
    const QList<PadXmlElement> &elements = file.elements();
    const PadXmlElement &element = elements.at(index);
    return !element.hasChildren && !FieldPaths::fieldAt(underRoot(element.path)) &&
           !inOtherDescription(elements, element);
}

qsizetype unshownCount(const PadXmlFile &file)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < file.elements().size(); ++i)
        count += isUnshown(file, i) ? 1 : 0;
    return count;
}

QStringList renderedLines(const PadXmlFile &file)
{
    const QByteArray &bytes = file.bytes();
    // The bytes between values are whole characters: one decoder takes them in turn.
    QStringDecoder decoder(file.encodingName().constData());
    QString text;
    qsizetype from = 0;
    for (const PadXmlElement &element : file.elements()) {
        if (element.hasChildren || element.selfClosing)
            continue;
        text += decoder(QByteArrayView(bytes).sliced(from, element.contentBegin - from));
        for (const QChar c : element.value) {
            if (c == u'&')
                text += QLatin1StringView("&amp;");
            else if (c == u'<')
                text += QLatin1StringView("&lt;");
            else if (c == u'>')
                text += QLatin1StringView("&gt;");
            else
                text += c;
        }
        from = element.contentEnd;
    }
    text += decoder(QByteArrayView(bytes).sliced(from));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return TextFile::splitLines(text);
}

int lineAt(const QByteArray &bytes, qsizetype offset)
{
    return int(std::count(bytes.cbegin(), bytes.cbegin() + std::min(offset, bytes.size()), '\n')) + 1;
}

std::optional<Dropped> firstDropped(const PadXmlFile &edited, const PadXmlFile &written)
{
    // The values the writer gives each path, in order: the n-th element of a
    // path in the edited text stands for the n-th in the written one.
    QHash<QString, QStringList> kept;
    for (const PadXmlElement &element : written.elements())
        kept[element.path].append(trimText(element.value));
    for (const PadXmlElement &element : edited.elements()) {
        QStringList &values = kept[element.path];
        const int line = lineAt(edited.bytes(), element.start);
        if (values.isEmpty())
            return Dropped{line, underRoot(element.path).toString(), false};
        const QString value = values.takeFirst();
        // A field's value comes back as its reader tidies it; another
        // element's is the writer's own, and an edit of it would be lost.
        if (!element.hasChildren && !FieldPaths::fieldAt(underRoot(element.path)) && value != trimText(element.value))
            return Dropped{line, underRoot(element.path).toString(), true};
    }
    return std::nullopt;
}

} // namespace PadXmlFields
