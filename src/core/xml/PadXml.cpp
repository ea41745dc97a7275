#include "core/xml/PadXml.h"
#include "core/xml/PadXmlFile.h"
#include "core/xml/PathCache.h"

#include "core/format/FieldPaths.h"
#include "core/format/PadFormat.h"
#include "core/format/PadSchema.h"
#include "core/text/TextFile.h"

#include <QIODevice>
#include <QList>
#include <QSet>
#include <QStringEncoder>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

/// The paths whose text is kept, and the names of their last steps.
struct Wanted {
    QSet<QString> paths;
    QSet<QString> names;
};

const Wanted &wanted()
{
    static const Wanted all = [] {
        Wanted made;
        for (const FormatField &field : PadFormat::fields())
            made.paths.insert(QString::fromLatin1(field.path));
        for (const FieldDef &field : FieldTable::fields()) {
            if (!FieldPaths::pathOf(field).isEmpty())
                made.paths.insert(FieldPaths::pathOf(field));
        }
        for (const QString &path : std::as_const(made.paths))
            made.names.insert(path.mid(path.lastIndexOf(u'/') + 1));
        return made;
    }();
    return all;
}

/// Whether a validator reads the element at this path: a field of the format
/// or the sheet, or a description field of any language.
bool isWanted(const QString &path)
{
    if (wanted().paths.contains(path))
        return true;
    const QLatin1StringView descriptions("Program_Descriptions/");
    if (!path.startsWith(descriptions))
        return false;
    const QStringView rest = QStringView(path).sliced(descriptions.size());
    const qsizetype slash = rest.indexOf(u'/');
    return slash > 0 && rest.indexOf(u'/', slash + 1) < 0 && PadFormat::isDescriptionField(rest.sliced(slash + 1));
}

/// The bytes with every "&" that begins no reference written "&amp;",
/// outside comments and CDATA sections: a file whose only fault is a bare "&"
/// is still read whole. Only for encodings that write ASCII as bytes.
QByteArray withAmpersandsEscaped(QByteArrayView bytes)
{
    QByteArray out;
    out.reserve(bytes.size() + 64);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const QByteArrayView rest = bytes.sliced(i);
        const char *skipEnd = rest.startsWith("<!--") ? "-->" : rest.startsWith("<![CDATA[") ? "]]>" : nullptr;
        if (skipEnd) {
            const qsizetype end = bytes.indexOf(skipEnd, i);
            const qsizetype to = end < 0 ? bytes.size() : end;
            out += bytes.sliced(i, to - i);
            i = to - 1;
            continue;
        }
        out += bytes[i];
        if (bytes[i] != '&')
            continue;
        // A reference is "&name;" or "&#...;" without spaces.
        qsizetype k = i + 1;
        while (k < bytes.size() && k - i < 32 &&
               (std::isalnum(static_cast<unsigned char>(bytes[k])) || bytes[k] == '#' || bytes[k] == '_' ||
                bytes[k] == '-' || bytes[k] == '.' || bytes[k] == ':'))
            ++k;
        if (k == i + 1 || k >= bytes.size() || bytes[k] != ';')
            out += "amp;";
    }
    return out;
}

/// The text an element holds beside the elements in it, as the reading reads
/// it: its bytes read alone, after a declaration of the file's encoding. For
/// the few elements that mix text and elements.
QString ownText(const PadXmlFile &file, const PadXmlElement &element)
{
    class OwnText : public XmlSink {
    public:
        void startElement(const XmlTag &) override { ++m_depth; }
        void characters(QByteArrayView utf8) override
        {
            if (m_depth == 1)
                m_text += utf8;
        }
        void endElement(qsizetype, qsizetype) override { --m_depth; }
        QByteArray m_text;

    private:
        int m_depth = 0;
    } sink;
    const QString declaration =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1StringView(file.encodingName()));
    XmlReading reading(sink);
    reading.read(file.codec().encode(declaration) + file.bytes().sliced(element.start, element.end - element.start));
    return QString::fromUtf8(sink.m_text);
}

/// How many times the byte stands between the two: counted in blocks a byte-wide counter holds, which the
/// compiler makes vector operations.
qsizetype countByte(const char *from, const char *to, char byte)
{
    qsizetype count = 0;
    while (to - from >= 255) {
        unsigned char block = 0;
        for (int k = 0; k < 255; ++k)
            block += from[k] == byte;
        count += block;
        from += 255;
    }
    return count + std::count(from, to, byte);
}

bool isBareAmpersand(const PadXml::Problem &problem)
{
    return problem.message.endsWith(QStringLiteral("« & » seul ; écrire « &amp; »"));
}

} // namespace

/// The validators' view, built from the events of a reading or from the
/// elements of a file already read.
class PadXml::Reading : public XmlSink {
public:
    explicit Reading(PadXml &xml) : m_xml(xml)
    {
        // Files of many names no version has do not keep them all.
        if (threadKinds().size() > 8192)
            threadKinds().clear();
    }

    void startElement(const XmlTag &tag) override { start(tag.name, tag.line, tag.column); }

    void characters(QByteArrayView utf8) override
    {
        if (!m_open.isEmpty() && m_open.last().keep)
            m_open.last().text.append(utf8.data(), size_t(utf8.size()));
    }

    void endElement(qsizetype, qsizetype) override
    {
        Open &top = m_open.last();
        // The bytes go as soon as their text is made.
        const std::string text = std::move(top.text);
        finish(top.keep ? QString::fromUtf8(text.data(), qsizetype(text.size())) : QString());
    }

    /// The elements of a file, in document order.
    void walk(const PadXmlFile &file)
    {
        const QList<PadXmlElement> &elements = file.elements();
        m_file = &file;
        LineCounter lines(file);
        QList<qsizetype> open;
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const PadXmlElement &element = elements[i];
            while (!open.isEmpty() && open.last() != element.parent)
                finish(elements[open.takeLast()]);
            // Only an element kept needs its line: the lines are counted up to the last of those.
            // The file's own text, not a copy: the file outlives the walk, and what is kept is copied.
            // Lines are counted forwards, once over the file: every element gets its own.
            const QStringView name = element.name();
            const int line = lines.lineOf(element.start);
            start(QString::fromRawData(name.data(), name.size()), line, lines.columnOf(element.start));
            open.append(i);
        }
        while (!open.isEmpty())
            finish(elements[open.takeLast()]);
    }

private:
    void finish(const PadXmlElement &element)
    {
        finish(element.mixed && m_open.last().keep ? ownText(*m_file, element) : element.value);
    }

    /// Lines of byte offsets, counted forwards.
    class LineCounter {
    public:
        explicit LineCounter(const PadXmlFile &file)
            : m_bytes(file.bytes()), m_codec(file.codec()), m_unit(file.codec().unitSize()),
              m_at(file.codec().markSize())
        {
        }
        int lineOf(qsizetype offset)
        {
            if (m_unit == 1 && offset > m_at) {
                // ASCII line ends, counted a block at a time: CR LF and LF end at LF, a lone CR ends one too.
                const char *from = m_bytes.constData() + m_at;
                const char *to = m_bytes.constData() + offset;
                m_line += int(countByte(from, to, '\n'));
                for (const char *cr = from; (cr = static_cast<const char *>(std::memchr(cr, '\r', to - cr))); ++cr) {
                    if (cr + 1 >= m_bytes.constData() + m_bytes.size() || cr[1] != '\n')
                        ++m_line;
                }
                for (const char *end = to; end > from; --end) {
                    if (end[-1] == '\n' || end[-1] == '\r') {
                        m_lineStart = end - m_bytes.constData();
                        break;
                    }
                }
                m_at = offset;
                return m_line;
            }
            for (; m_at < offset; m_at += m_unit) {
                const char32_t c = m_codec.unitAt(m_bytes, m_at);
                // CR LF, CR and LF each end one line.
                if (c == u'\n' || (c == u'\r' && (m_at + m_unit >= m_bytes.size() ||
                                                  m_codec.unitAt(m_bytes, m_at + m_unit) != u'\n')))
                    ++m_line;
                if (c == u'\n' || c == u'\r')
                    m_lineStart = m_at + m_unit;
            }
            return m_line;
        }
        /// The column of the offset lineOf() was last given, in characters from the start of its line.
        int columnOf(qsizetype offset)
        {
            // Counted on from the last element of the same line: a file on one line is read once.
            if (m_columnAt < m_lineStart) {
                m_columnAt = m_lineStart;
                m_column = 1;
            }
            if (m_unit == 1 && offset > m_columnAt) {
                // One byte a character, or UTF-8 where a continuation byte goes with the one before.
                const char *from = m_bytes.constData() + m_columnAt;
                const char *to = m_bytes.constData() + offset;
                const bool utf8 = m_codec.width() == PadXmlCodec::Width::Utf8;
                m_column += utf8 ? int(std::count_if(from, to, [](char c) { return (uchar(c) & 0xC0) != 0x80; }))
                                 : int(to - from);
                m_columnAt = offset;
                return m_column;
            }
            for (; m_columnAt < offset; m_columnAt += m_unit) {
                // A UTF-16 low surrogate goes with the character before it.
                const char32_t c = m_codec.unitAt(m_bytes, m_columnAt);
                m_column += c >= 0xDC00 && c <= 0xDFFF ? 0 : 1;
            }
            return m_column;
        }

    private:
        const QByteArray &m_bytes;
        const PadXmlCodec &m_codec;
        int m_unit;
        qsizetype m_at;
        int m_line = 1;
        qsizetype m_lineStart = m_at; // where the line of m_at starts
        qsizetype m_columnAt = m_at;
        int m_column = 1;
    };

    /// What the format makes of a path.
    struct Kind {
        bool read;       // a validator reads it
        bool fieldName;  // its name is a field's
        bool field;      // some version has it as a field, not a block
        bool known;      // some version has it
        bool everywhere; // every version has it
        quint64 metIn;   // the last reading that met it
    };

    struct Open {
        QString name;
        QString path;     // under the root; empty for the root
        bool addressable; // the first of its name at every step
        bool keep;        // its text is kept
        bool elsewhere;   // kept as a field's element out of its place
        bool field;       // a field a validator reads: a child of it stands where a value is expected
        bool inField;     // a child of such a field: its name and text go to the field
        int line;
        int column;
        std::string text;             // UTF-8, while read: its own, not its children's; a piece costs no call to Qt
        QHash<QString, int> children; // the names under it, each at the line of its first
        QList<std::pair<QString, QString>> nested;
    };

    static QHash<QString, Kind> &threadKinds()
    {
        thread_local QHash<QString, Kind> kinds;
        return kinds;
    }

    /// The kind of a path, found once for the thread's readings: documents
    /// checked one after another, or again as they are edited, share their
    /// paths. A path some version lacks, met first in this reading, is told in m_unlistedNew.
    Kind kindOf(const QString &path, const QString &name)
    {
        QHash<QString, Kind> &kinds = threadKinds();
        auto known = kinds.find(path);
        if (known == kinds.end()) {
            const bool fieldName = wanted().names.contains(name) || PadFormat::isDescriptionField(name);
            const PadSchema::Presence presence = PadSchema::presence(QStringLiteral("XML_DIZ_INFO/") + path);
            known = kinds.insert(path, {isWanted(path), fieldName, presence.anywhere() && !presence.block,
                                        presence.anywhere(), presence.everywhere(), 0});
        }
        if (!known->everywhere && known->metIn != m_reading) {
            known->metIn = m_reading;
            m_unlistedNew = true;
        }
        return *known;
    }

    void start(const QString &name, int line, int column)
    {
        if (m_open.isEmpty()) {
            m_xml.m_root = QString(name.constData(), name.size());
            m_open.append(
                {name, QString(), name == u"XML_DIZ_INFO", false, false, false, false, line, column, {}, {}, {}});
            return;
        }
        Open &parent = m_open.last();
        QString path = m_paths.child(parent.path, name);
        bool addressable = false;
        int firstLine = 0;
        if (parent.addressable) {
            const auto first = parent.children.constFind(name);
            addressable = first == parent.children.cend();
            if (addressable)
                parent.children.insert(QString(name.constData(), name.size()), line);
            else
                firstLine = *first;
            if (addressable && parent.path == u"Program_Descriptions" && name != u"English")
                m_xml.m_languages << QString(name.constData(), name.size());
        }
        m_unlistedNew = false;
        const Kind kind = kindOf(path, name);
        if (m_unlistedNew)
            m_xml.m_unlisted.append({path, line, 0, column});
        if (firstLine > 0 && kind.known)
            m_xml.m_repeated.append({path, line, firstLine, column});
        const bool inField = parent.field;
        const bool read = addressable && kind.read;
        const bool elsewhere =
            !inField && !read && kind.fieldName && !m_xml.m_elsewhere.contains(PadFormat::shortName(path));
        const bool field = addressable && kind.field;
        m_open.append({name,
                       std::move(path),
                       addressable,
                       read || elsewhere || inField,
                       elsewhere,
                       field,
                       inField,
                       line,
                       column,
                       {},
                       {},
                       {}});
    }

    void finish(QString value)
    {
        Open element = m_open.takeLast();
        if (m_open.isEmpty())
            m_xml.m_complete = true;
        if (!element.nested.isEmpty())
            m_xml.m_nested.append({element.path, element.line, std::move(element.nested)});
        if (!element.keep)
            return;
        // Trimmed where it stands: a long text is not copied.
        QString text = std::move(value);
        const QStringView kept = trimmedView(text);
        if (kept.size() != text.size() && !text.isDetached()) {
            // A file's own text: the kept part copied once.
            text = kept.toString();
        } else {
            const qsizetype lead = kept.isEmpty() ? 0 : kept.data() - text.constData();
            text.truncate(lead + kept.size());
            text.remove(0, lead);
        }
        if (element.inField) {
            m_open.last().nested.append({QString(element.name.constData(), element.name.size()), std::move(text)});
            return;
        }
        Element read{element.path, std::move(text), element.line, element.column};
        if (element.elsewhere)
            m_xml.m_elsewhere.insert(PadFormat::shortName(element.path), std::move(read));
        else
            m_xml.m_elements.insert(element.path, std::move(read));
    }

    PadXml &m_xml;
    QList<Open> m_open;
    const PadXmlFile *m_file = nullptr;
    PathCache m_paths;
    // This reading among the thread's: the kinds say which reading met a path last.
    const quint64 m_reading = [] {
        thread_local quint64 readings = 0;
        return ++readings;
    }();
    bool m_unlistedNew = false; // the last path looked up was first met and some version lacks it
};

PadXml PadXml::fromBytes(QByteArrayView bytes, XmlReading::Mode mode)
{
    PadXml xml;
    Reading reading(xml);
    XmlReading tokenizer(reading, mode);
    tokenizer.read(bytes);
    xml.m_problem = tokenizer.fault();
    // Read once more past a bare "&", the commonest fault of files written by hand: the fields after it are still
    // checked.
    if (xml.m_problem && isBareAmpersand(*xml.m_problem) && tokenizer.markSize() != 2) {
        PadXml again = fromBytes(withAmpersandsEscaped(bytes), mode);
        again.m_problem = xml.m_problem;
        return again;
    }
    return xml;
}

PadXml PadXml::fromDevice(QIODevice &device)
{
    const qint64 start = device.pos();
    PadXml xml;
    Reading reading(xml);
    XmlReading tokenizer(reading);
    tokenizer.read(device);
    xml.m_problem = tokenizer.fault();
    if (xml.m_problem && isBareAmpersand(*xml.m_problem) && !device.isSequential() && device.seek(start))
        return fromBytes(device.readAll());
    return xml;
}

std::optional<PadXml> PadXml::fromLines(const QStringList &lines)
{
    // The bytes read the text's own characters in the encodings the writer declares, which expat reads
    // itself or by a one-byte map: in UTF-8 the reading sees the same. A fault is told from the bytes.
    const std::optional<QString> name = lines.isEmpty() ? std::nullopt : TextFile::declaredEncoding(lines.first());
    const bool utf8 = name && name->compare(u"UTF-8", Qt::CaseInsensitive) == 0;
    const bool windows1252 = name && (name->compare(u"windows-1252", Qt::CaseInsensitive) == 0 ||
                                      name->compare(u"cp1252", Qt::CaseInsensitive) == 0);
    if (!utf8 && !windows1252)
        return std::nullopt;
    PadXml xml;
    Reading reading(xml);
    XmlReading tokenizer(reading, XmlReading::Mode::Strict);
    QStringEncoder encoder(QStringEncoder::Utf8);
    constexpr qsizetype kBlock = 1 << 16;
    QByteArray block(kBlock, Qt::Uninitialized);
    qsizetype used = 0;
    const auto flush = [&](bool last) {
        const QByteArrayView written(block.constData(), used);
        // U+0080 to U+009F, C2 80 to C2 9F in UTF-8: Windows-1252 writes some as bytes it has no character for.
        for (const char *at = written.data(), *end = at + written.size();
             windows1252 && (at = static_cast<const char *>(std::memchr(at, '\xC2', end - at))); ++at) {
            if (at + 1 < end && static_cast<unsigned char>(at[1]) < 0xA0)
                return false;
        }
        used = 0;
        return tokenizer.readUtf8(written, last);
    };
    for (const QString &line : lines) {
        const qsizetype needed = encoder.requiredSpace(line.size()) + 1;
        if (used + needed > block.size() && used > 0 && !flush(false))
            return std::nullopt;
        if (needed > block.size())
            block.resize(needed);
        char *out = encoder.appendToBuffer(block.data() + used, line);
        *out++ = '\n';
        used = out - block.constData();
    }
    if (!flush(true))
        return std::nullopt;
    return xml;
}

PadXml PadXml::fromText(const QString &text)
{
    // The declaration keeps its name: the text goes in the encoding it declares.
    return fromBytes(TextFile::encode(text));
}

PadXml PadXml::of(const PadXmlFile &file)
{
    PadXml xml;
    Reading reading(xml);
    reading.walk(file);
    return xml;
}

const PadXml::Element *PadXml::element(QStringView path) const
{
    const auto found = m_elements.constFind(path.toString());
    return found == m_elements.cend() ? nullptr : &*found;
}

const PadXml::Element *PadXml::elsewhere(QStringView path) const
{
    const auto found = m_elsewhere.constFind(PadFormat::shortName(path));
    return found == m_elsewhere.cend() ? nullptr : &*found;
}
