#include "core/xml/PadXml.h"
#include "core/xml/XmlFaults.h"

#include "core/format/FieldPaths.h"
#include "core/format/PadFormat.h"
#include "core/text/TextFile.h"

#include <QBuffer>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>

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

/// The length of the reference that starts at text[at] ("&amp;", "&#233;"), 0 when it is none XML knows.
qsizetype referenceLength(QStringView text, qsizetype at)
{
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == u'#') {
        const bool hex = ++i < text.size() && text[i] == u'x';
        i += hex ? 1 : 0;
        const qsizetype digits = i;
        while (i < text.size() && (text[i].isDigit() || (hex && QStringLiteral("abcdefABCDEF").contains(text[i]))))
            ++i;
        if (i == digits)
            return 0;
    } else {
        const QStringView rest = text.sliced(i);
        const char *const names[] = {"lt", "gt", "amp", "apos", "quot"};
        const auto name = std::find_if(std::begin(names), std::end(names), [&](const char *each) {
            return rest.startsWith(QLatin1StringView(each)) && rest.sliced(qstrlen(each)).startsWith(u';');
        });
        if (name == std::end(names))
            return 0;
        i += qsizetype(qstrlen(*name));
    }
    return i < text.size() && text[i] == u';' ? i - at + 1 : 0;
}

/// The text with every "&" that begins no reference written "&amp;", outside comments and CDATA sections.
QString withAmpersandsEscaped(const QString &text)
{
    QString out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).sliced(i);
        const QLatin1StringView skipEnd = rest.startsWith(QLatin1StringView("<!--"))        ? QLatin1StringView("-->")
                                          : rest.startsWith(QLatin1StringView("<![CDATA[")) ? QLatin1StringView("]]>")
                                                                                            : QLatin1StringView();
        if (!skipEnd.isEmpty()) {
            const qsizetype end = text.indexOf(skipEnd, i);
            if (end < 0)
                break;
            i = end;
        } else if (text[i] == u'&' && referenceLength(text, i) == 0) {
            out += QStringView(text).sliced(copied, i + 1 - copied);
            out += QLatin1StringView("amp;");
            copied = i + 1;
        }
    }
    if (copied == 0)
        return text;
    out += QStringView(text).sliced(copied);
    return out;
}

} // namespace

/// One pass of the parser over a document, filling a PadXml.
class PadXml::Reading {
public:
    explicit Reading(PadXml &xml) : m_xml(xml) {}

    /// Reads to the end or to the first fault; true when the root was read whole.
    bool run(QXmlStreamReader &reader)
    {
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                start(reader.name().toString(), int(reader.lineNumber()));
                break;
            case QXmlStreamReader::Characters:
                if (!m_open.isEmpty() && m_open.last().keep) {
                    // Mostly one piece: taken at its size, not in a buffer grown for more.
                    QString &text = m_open.last().text;
                    if (text.isEmpty())
                        text = reader.text().toString();
                    else
                        text += reader.text();
                }
                break;
            case QXmlStreamReader::EndElement:
                finish();
                if (m_open.isEmpty())
                    m_stop.rootEnd = reader.characterOffset();
                break;
            default:
                break;
            }
        }
        m_stop.error = reader.error();
        m_stop.offset = reader.characterOffset();
        m_stop.open = m_open.isEmpty() ? QString() : m_open.last().name;
        return m_stop.rootEnd >= 0;
    }

    const XmlFaults::Stop &stop() const { return m_stop; }

private:
    struct Open {
        QString name;
        QString path;     // under the root; empty for the root
        bool addressable; // the first of its name at every step
        bool keep;        // its text is kept
        bool elsewhere;   // kept as a field's element out of its place
        int line;
        QString text;
        QSet<QString> children;
    };

    void start(QString name, int line)
    {
        if (m_open.isEmpty()) {
            m_open.append({name, QString(), name == u"XML_DIZ_INFO", false, false, line, {}, {}});
            return;
        }
        Open &parent = m_open.last();
        const QString path = parent.path.isEmpty() ? name : parent.path + u'/' + name;
        bool addressable = false;
        if (parent.addressable) {
            addressable = !parent.children.contains(name);
            parent.children.insert(name);
            if (addressable && parent.path == u"Program_Descriptions" && name != u"English")
                m_xml.m_languages << name;
        }
        const bool read = addressable && isWanted(path);
        const bool elsewhere = !read && (wanted().names.contains(name) || PadFormat::isDescriptionField(name)) &&
                               !m_xml.m_elsewhere.contains(PadFormat::shortName(path));
        m_open.append({std::move(name), path, addressable, read || elsewhere, elsewhere, line, {}, {}});
    }

    void finish()
    {
        Open element = m_open.takeLast();
        if (!element.keep)
            return;
        // Trimmed where it stands: a long text is not copied.
        const QStringView kept = trimmedView(element.text);
        const qsizetype lead = kept.isEmpty() ? 0 : kept.data() - element.text.constData();
        element.text.truncate(lead + kept.size());
        element.text.remove(0, lead);
        Element read{element.path, std::move(element.text), element.line};
        if (element.elsewhere)
            m_xml.m_elsewhere.insert(PadFormat::shortName(element.path), std::move(read));
        else
            m_xml.m_elements.insert(element.path, std::move(read));
    }

    PadXml &m_xml;
    QList<Open> m_open;
    XmlFaults::Stop m_stop;
};

PadXml PadXml::fromBytes(const QByteArray &bytes)
{
    if (std::optional<Problem> problem = XmlFaults::encoding(bytes)) {
        // Read as the program imports it, so that the fields are still checked.
        PadXml xml = fromText(TextFile::decode(bytes));
        xml.m_problem = std::move(problem);
        return xml;
    }
    PadXml xml;
    // Through a device the parser decodes a block at a time; given the bytes whole, it decodes them whole first.
    QByteArray shared = bytes;
    QBuffer device(&shared);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    Reading reading(xml);
    xml.m_complete = reading.run(reader);
    // The text is decoded only for a document with a fault: to find it, and to read past it.
    return reader.hasError() ? fromText(TextFile::decode(bytes)) : xml;
}

PadXml PadXml::fromDevice(QIODevice &device)
{
    if (device.isSequential())
        return fromBytes(device.readAll());
    // Bytes that do not read, or a document with a fault, are read whole: to tell where the fault stands.
    const qint64 start = device.pos();
    if (XmlFaults::readsInBlocks(device) && device.seek(start)) {
        PadXml xml;
        QXmlStreamReader reader(&device);
        Reading reading(xml);
        xml.m_complete = reading.run(reader);
        if (!reader.hasError())
            return xml;
    }
    device.seek(start);
    return fromBytes(device.readAll());
}

PadXml PadXml::fromText(const QString &text)
{
    PadXml xml;
    QXmlStreamReader reader(text);
    Reading reading(xml);
    xml.m_complete = reading.run(reader);
    if (!reader.hasError())
        return xml;
    const Problem problem = XmlFaults::describe(reading.stop(), text);
    const QString repaired = withAmpersandsEscaped(text);
    if (repaired.size() != text.size()) {
        PadXml again;
        QXmlStreamReader second(repaired);
        Reading rereading(again);
        again.m_complete = rereading.run(second);
        xml = std::move(again);
    }
    xml.m_problem = problem;
    return xml;
}

const PadXml::Element *PadXml::element(QStringView path) const
{
    const QString key = path.toString();
    if (const auto found = m_elements.constFind(key); found != m_elements.cend())
        return &*found;
    const auto found = m_extension.constFind(key);
    return found == m_extension.cend() ? nullptr : &*found;
}

QHash<QString, PadXml::Element> PadXml::elements() const
{
    QHash<QString, Element> all = m_elements;
    all.insert(m_extension);
    return all;
}

const PadXml::Element *PadXml::elsewhere(QStringView path) const
{
    const auto found = m_elsewhere.constFind(PadFormat::shortName(path));
    return found == m_elsewhere.cend() ? nullptr : &*found;
}
