#include "core/xml/PadXmlFile.h"

#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/XmlFaults.h"

#include <QXmlStreamReader>

#include <unordered_map>
#include <vector>

namespace {

constexpr QLatin1StringView kRoot("XML_DIZ_INFO");
// Enough text elements to tell how the file spells its references.
constexpr qsizetype kStyleSample = 1 << 18;
// The names of a block's children whose paths are shared.
constexpr size_t kKnownChildren = 64;
// The characters handed to the tokenizer at a time.
constexpr qsizetype kPiece = 1 << 16;

/// "what (ligne 3, colonne 9) : detail", where `at` stands in the text.
KivroError fault(QStringView text, qsizetype at, const QString &what, const QString &detail)
{
    const auto [line, column] = XmlFaults::lineAndColumn(text, at);
    return KivroError(QStringLiteral("%1 (ligne %2, colonne %3) : %4").arg(what).arg(line).arg(column).arg(detail));
}

/// The file's first line end; empty when it has none.
QString firstLineEnd(QStringView text)
{
    const qsizetype feed = text.indexOf(u'\n');
    const qsizetype carriageReturn = feed < 0 ? text.indexOf(u'\r') : text.first(feed).indexOf(u'\r');
    if (carriageReturn >= 0)
        return carriageReturn + 1 < text.size() && text[carriageReturn + 1] == u'\n' ? QStringLiteral("\r\n")
                                                                                     : QStringLiteral("\r");
    return feed >= 0 ? QStringLiteral("\n") : QString();
}

/// Whether `path` is `query` or ends with "/" and `query`.
bool endsAtName(QStringView path, QStringView query)
{
    return path.endsWith(query) && (path.size() == query.size() || path[path.size() - query.size() - 1] == u'/');
}

/// Reads the elements of a document with Qt's tokenizer, following each
/// character offset it gives to its byte in the file.
class ElementReader {
public:
    ElementReader(const QString &text, const QByteArray &bytes, const PadXmlCodec &codec)
        : m_text(text), m_bytes(bytes), m_codec(codec), m_cursor(codec, text)
    {
        m_reader.setNamespaceProcessing(false);
    }

    QList<PadXmlElement> read(PadXmlStyle &style)
    {
        qsizetype fed = 0;
        while (!m_reader.atEnd()) {
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            // Fed a piece at a time: the tokenizer then holds no copy of a long file.
            if (m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && fed < m_text.size()) {
                qsizetype size = std::min(kPiece, m_text.size() - fed);
                if (fed + size < m_text.size() && m_text[fed + size - 1].isHighSurrogate())
                    --size;
                m_reader.addData(m_text.sliced(fed, size));
                fed += size;
                continue;
            }
            if (token == QXmlStreamReader::Invalid)
                break;
            switch (token) {
            case QXmlStreamReader::StartElement:
                startElement();
                break;
            case QXmlStreamReader::Characters:
                characters();
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                break;
            case QXmlStreamReader::DTD:
                // Entities could fetch files or grow without end: the file is refused, never expanded.
                if (!m_reader.entityDeclarations().isEmpty() || m_reader.text().contains(QLatin1StringView("<!ENTITY")))
                    throw fault(m_text, m_text.lastIndexOf(QLatin1StringView("<!DOCTYPE"), m_reader.characterOffset()),
                                QStringLiteral("DOCTYPE refusé"),
                                QStringLiteral("Kivro ne lit pas les entités qu'un DOCTYPE déclare"));
                break;
            case QXmlStreamReader::EntityReference:
                // Declared outside the file: its text is unknown.
                throw fault(m_text, m_text.lastIndexOf(u'&', m_reader.characterOffset() - 1),
                            QStringLiteral("Entité inconnue"),
                            QStringLiteral("« &%1; » ; écrire le caractère lui-même").arg(m_reader.name()));
            default:
                break;
            }
        }
        if (m_reader.hasError()) {
            const XmlFaults::Stop stop{m_reader.error(), m_reader.characterOffset(),
                                       m_open.empty() ? QString() : m_elements[m_open.back().index].name().toString(),
                                       m_rootEnd};
            throw KivroError(XmlFaults::describe(stop, m_text).message);
        }
        // Every character was followed to its bytes.
        if (m_cursor.byteOffset(m_text.size()) != m_bytes.size())
            throw KivroError(QStringLiteral("Encodage %1 non pris en charge pour modifier le fichier en place")
                                 .arg(QString::fromLatin1(m_codec.name())));
        style.lineEnd = firstLineEnd(m_text);
        style.indentUnit = m_indentUnit ? *m_indentUnit : m_flat ? QString() : QStringLiteral("  ");
        m_sampler.applyTo(style);
        return std::move(m_elements);
    }

private:
    /// An element open while the file is read.
    struct Open {
        qsizetype index;
        qsizetype contentBegin; // in the text
        std::optional<QString> indent;
        QString value;
        bool text = false; // holds text that is not only white space
    };

    void startElement()
    {
        const qsizetype tagEnd = m_reader.characterOffset();
        const qsizetype tagStart = m_text.lastIndexOf(u'<', tagEnd - 1);
        PadXmlElement element;
        if (m_open.empty()) {
            if (m_reader.qualifiedName() != kRoot)
                throw fault(
                    m_text, tagStart, QStringLiteral("Ce n'est pas un fichier PAD"),
                    QStringLiteral("l'élément racine est « %1 » et non « %2 »").arg(m_reader.qualifiedName(), kRoot));
            element.path = kRoot;
        } else {
            Open &parent = m_open.back();
            element.parent = parent.index;
            element.path = childPath(m_elements[parent.index].path, m_reader.qualifiedName());
            m_elements[parent.index].hasChildren = true;
            parent.value.clear();
        }
        element.selfClosing = m_text[tagEnd - 2] == u'/';
        element.start = m_cursor.byteOffset(tagStart);
        element.contentBegin = m_cursor.byteOffset(tagEnd);
        std::optional<QString> indent;
        if (!m_indentUnit) {
            indent = m_codec.lineIndent(m_bytes, element.start);
            // One level of indentation: what a child adds to its parent's.
            if (indent && !m_open.empty() && m_open.back().indent) {
                const QString &outer = *m_open.back().indent;
                if (indent->size() > outer.size() && indent->startsWith(outer))
                    m_indentUnit = indent->sliced(outer.size());
                m_flat = m_flat || *indent == outer;
            }
        }
        m_open.push_back({m_elements.size(), tagEnd, std::move(indent), {}});
        m_elements.append(std::move(element));
    }

    void characters()
    {
        if (m_open.empty())
            return;
        Open &top = m_open.back();
        top.text = top.text || !m_reader.isWhitespace();
        if (!m_elements[top.index].hasChildren)
            top.value += m_reader.text();
    }

    void endElement()
    {
        const qsizetype tagEnd = m_reader.characterOffset();
        Open top = std::move(m_open.back());
        m_open.pop_back();
        PadXmlElement &element = m_elements[top.index];
        const qsizetype endTag = element.selfClosing ? tagEnd : m_text.lastIndexOf(u'<', tagEnd - 1);
        if (!element.hasChildren && m_sampled < kStyleSample) {
            m_sampler.observe(QStringView(m_text).sliced(top.contentBegin, endTag - top.contentBegin));
            m_sampled += endTag - top.contentBegin;
        }
        element.contentEnd = m_cursor.byteOffset(endTag);
        element.end = m_cursor.byteOffset(tagEnd);
        element.mixed = element.hasChildren && top.text;
        if (!element.hasChildren)
            element.value = std::move(top.value);
        if (m_open.empty())
            m_rootEnd = tagEnd;
    }

    /// The path of a child, shared with every element of the same path: a
    /// long file repeats a few paths many times.
    QString childPath(const QString &parent, QStringView name)
    {
        std::vector<std::pair<QString, QString>> &known = m_paths[parent.constData()];
        for (const auto &[childName, path] : known) {
            if (childName == name)
                return path;
        }
        QString path = parent + u'/' + name.toString();
        // A block of many names would make the search long: only the first few are kept.
        if (known.size() < kKnownChildren)
            known.emplace_back(name.toString(), path);
        return path;
    }

    const QString &m_text;
    const QByteArray &m_bytes;
    const PadXmlCodec &m_codec;
    QXmlStreamReader m_reader;
    PadXmlCodec::Cursor m_cursor;
    QList<PadXmlElement> m_elements;
    std::vector<Open> m_open;
    // The children's paths of each parent path, found by the parent's shared text.
    std::unordered_map<const QChar *, std::vector<std::pair<QString, QString>>> m_paths;
    PadXmlStyle::Sampler m_sampler;
    qsizetype m_sampled = 0;
    std::optional<QString> m_indentUnit;
    bool m_flat = false;
    qint64 m_rootEnd = -1; // where the root closed, in the text
};

} // namespace

PadXmlFile PadXmlFile::read(QByteArray bytes)
{
    const TextFile::DecodedText decoded = TextFile::decodeDetailed(bytes);
    PadXmlFile file{PadXmlCodec(decoded, bytes)};
    file.m_bytes = std::move(bytes);
    file.m_declared = decoded.declared;
    file.m_elements = ElementReader(decoded.text, file.m_bytes, file.m_codec).read(file.m_style);
    return file;
}

QString PadXmlFile::version() const
{
    const qsizetype index = find(u"MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION");
    return index < 0 ? QString() : trimText(m_elements[index].value);
}

qsizetype PadXmlFile::find(QStringView path) const
{
    if (path.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_elements.size(); ++i) {
        if (endsAtName(m_elements[i].path, path))
            return i;
    }
    return -1;
}

qsizetype PadXmlFile::findExact(QStringView path) const
{
    for (qsizetype i = 0; i < m_elements.size(); ++i) {
        if (m_elements[i].path == path)
            return i;
    }
    return -1;
}

QString PadXmlFile::value(QStringView path) const
{
    const qsizetype index = find(path);
    if (index < 0)
        return {};
    // Present but empty is not absent.
    const QString &value = m_elements[index].value;
    return value.isNull() ? QString::fromLatin1("") : value;
}
