#include "core/xml/PadXmlFile.h"

#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/PathCache.h"
#include "core/xml/XmlReading.h"

#include <QStringDecoder>

#include <algorithm>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr QLatin1StringView kRoot("XML_DIZ_INFO");
// Enough text elements to tell how the file spells its references.
constexpr qsizetype kStyleSample = 1 << 18;

/// Whether `path` is `query` or ends with "/" and `query`.
bool endsAtName(QStringView path, QStringView query)
{
    return path.endsWith(query) && (path.size() == query.size() || path[path.size() - query.size() - 1] == u'/');
}

/// The elements of a document as the one reading gives them, with the file's style.
class ElementReader : public XmlSink {
public:
    ElementReader(const QByteArray &bytes, XmlReading::Mode mode) : m_bytes(bytes), m_mode(mode) {}

    /// Reads the bytes; throws KivroError at a fault or a root other than XML_DIZ_INFO.
    QList<PadXmlElement> read(PadXmlStyle &style, std::optional<PadXmlCodec> &codec)
    {
        XmlReading reading(*this, m_mode);
        m_reading = &reading;
        // The encoding is known once the declaration is read, before the first element.
        reading.read(m_bytes);
        if (reading.fault())
            throw KivroError(reading.fault()->message);
        if (!m_codec)
            m_codec.emplace(reading.encoding(), reading.markSize());
        style.lineEnd = firstLineEnd();
        style.indentUnit = m_indentUnit ? *m_indentUnit : m_flat ? QString() : QStringLiteral("  ");
        m_sampler.applyTo(style);
        codec = std::move(m_codec);
        return std::move(m_elements);
    }

    void startElement(const XmlTag &tag) override
    {
        if (!m_codec)
            m_codec.emplace(m_reading->encoding(), m_reading->markSize());
        PadXmlElement element;
        if (m_open.empty()) {
            if (tag.name != kRoot) {
                throw KivroError(QStringLiteral("Ce n'est pas un fichier PAD (ligne %1, colonne %2) : l'élément "
                                                "racine est « %3 » et non « %4 »")
                                     .arg(tag.line)
                                     .arg(columnOf(tag.start))
                                     .arg(tag.name, kRoot));
            }
            element.path = kRoot;
        } else {
            Open &parent = m_open.back();
            element.parent = parent.index;
            element.path = m_paths.child(m_elements[parent.index].path, tag.name);
            m_elements[parent.index].hasChildren = true;
            parent.chars = false;
        }
        element.selfClosing = tag.selfClosing;
        element.start = tag.start;
        element.contentBegin = tag.tagEnd;
        std::optional<QString> indent;
        if (!m_indentUnit) {
            indent = m_codec->lineIndent(m_bytes, element.start);
            // One level of indentation: what a child adds to its parent's.
            if (indent && !m_open.empty() && m_open.back().indent) {
                const QString &outer = *m_open.back().indent;
                if (indent->size() > outer.size() && indent->startsWith(outer))
                    m_indentUnit = indent->sliced(outer.size());
                m_flat = m_flat || *indent == outer;
            }
        }
        // One buffer per depth, kept from element to element: a leaf's text costs no allocation of its own.
        if (m_text.size() <= m_open.size())
            m_text.emplace_back();
        m_text[m_open.size()].clear();
        m_open.push_back({m_elements.size(), std::move(indent)});
        m_elements.append(std::move(element));
    }

    void characters(QByteArrayView utf8) override
    {
        if (m_open.empty())
            return;
        Open &top = m_open.back();
        if (!top.text) {
            top.text = std::any_of(utf8.begin(), utf8.end(),
                                   [](char c) { return c != ' ' && c != '\t' && c != '\n' && c != '\r'; });
        }
        if (!m_elements[top.index].hasChildren) {
            m_text[m_open.size() - 1].append(utf8.data(), size_t(utf8.size()));
            top.chars = true;
        }
    }

    void endElement(qsizetype contentEnd, qsizetype end) override
    {
        Open top = std::move(m_open.back());
        m_open.pop_back();
        const std::string &text = m_text[m_open.size()];
        PadXmlElement &element = m_elements[top.index];
        if (!element.hasChildren && m_sampled < kStyleSample) {
            const QByteArrayView content =
                QByteArrayView(m_bytes).sliced(element.contentBegin, contentEnd - element.contentBegin);
            // The sampler looks at ASCII and counts what is not: a one-byte encoding's bytes read as Latin-1 will do.
            m_sampler.observe(m_codec->width() == PadXmlCodec::Width::Byte ? QString::fromLatin1(content)
                                                                           : m_codec->decode(content));
            m_sampled += content.size();
        }
        element.contentEnd = contentEnd;
        element.end = end;
        element.mixed = element.hasChildren && top.text;
        if (!element.hasChildren)
            element.value = top.chars ? QString::fromUtf8(text.data(), qsizetype(text.size())) : QString();
    }

private:
    /// An element open while the file is read.
    struct Open {
        qsizetype index;
        std::optional<QString> indent;
        bool chars = false; // its text is in m_text at its depth
        bool text = false;  // holds text that is not only white space
    };

    /// The column, from 1, of a byte offset: the characters before it on its line.
    int columnOf(qsizetype offset) const
    {
        qsizetype lineStart = offset;
        const int unit = m_codec->unitSize();
        while (lineStart >= m_codec->markSize() + unit && m_codec->unitAt(m_bytes, lineStart - unit) != u'\n' &&
               m_codec->unitAt(m_bytes, lineStart - unit) != u'\r')
            lineStart -= unit;
        return int(m_codec->decode(QByteArrayView(m_bytes).sliced(lineStart, offset - lineStart)).size()) + 1;
    }

    /// The file's first line end; empty when it has none.
    QString firstLineEnd() const
    {
        const int unit = m_codec->unitSize();
        for (qsizetype at = m_codec->markSize(); at + unit <= m_bytes.size(); at += unit) {
            const char32_t c = m_codec->unitAt(m_bytes, at);
            if (c == u'\n')
                return QStringLiteral("\n");
            if (c == u'\r')
                return at + 2 * unit <= m_bytes.size() && m_codec->unitAt(m_bytes, at + unit) == u'\n'
                           ? QStringLiteral("\r\n")
                           : QStringLiteral("\r");
        }
        return {};
    }

    const QByteArray &m_bytes;
    XmlReading::Mode m_mode;
    XmlReading *m_reading = nullptr;
    std::optional<PadXmlCodec> m_codec;
    QList<PadXmlElement> m_elements;
    std::vector<Open> m_open;
    std::vector<std::string> m_text; // UTF-8, the text of the element open at each depth
    PathCache m_paths;
    PadXmlStyle::Sampler m_sampler;
    qsizetype m_sampled = 0;
    std::optional<QString> m_indentUnit;
    bool m_flat = false;
};

} // namespace

PadXmlFile PadXmlFile::read(QByteArray bytes, XmlReading::Mode mode)
{
    std::optional<PadXmlCodec> codec;
    PadXmlStyle style;
    QList<PadXmlElement> elements = ElementReader(bytes, mode).read(style, codec);
    PadXmlFile file{std::move(*codec)};
    file.m_bytes = std::move(bytes);
    file.m_elements = std::move(elements);
    file.m_style = std::move(style);
    return file;
}

QString PadXmlFile::text() const
{
    QStringDecoder decoder(m_codec.name().constData());
    return decoder(QByteArrayView(m_bytes).sliced(m_codec.markSize()));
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
