// The PAD XML document the writer makes of a sheet, read as a parser reads
// the writer's text: every value is encoded on its way out and decoded on its
// way in, so what a parser reads of it is known without writing it. Only
// what the user types as XML, the extension lines, and the declaration that
// holds the sheet's encoding are parsed, at the lines they would stand on.
#include "core/document/PadDocument.h"
#include "core/format/FieldPaths.h"
#include "core/format/PadFormat.h"
#include "core/legacy/EntityCodec.h"
#include "core/legacy/PadSections.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXml.h"

#include <QSet>

#include <optional>
#include <utility>

namespace {

/// The lines the writer puts before its sections, and the encoding of the sheet they were written for.
struct Header {
    QStringList lines;
    QString codage;
};

const Header &header()
{
    static const Header made = [] {
        const PadDocument initial = PadDocument::initial();
        QStringList lines = Pad::Result(initial);
        const QString firstSection = QString(PadSections::companyInfo().front().indent, u' ') +
                                     QString::fromLatin1(PadSections::companyInfo().front().literal);
        lines.resize(lines.indexOf(firstSection));
        return Header{lines, initial.codage};
    }();
    return made;
}

/// The text's line ends as a parser reads them: LF.
QString lineEndsAsLf(QString text)
{
    if (text.contains(u'\r'))
        text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")).replace(u'\r', u'\n');
    return text;
}

/// How many lines a value written on one line of the writer's adds: CR LF, CR and LF each end one.
int lineEnds(QStringView text)
{
    int ends = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        ends += text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'));
    return ends;
}

/// A value written on one line: what a parser reads back, and the lines it takes.
struct Written {
    QString value;
    int lines;
};

Written oneLine(const QString &text)
{
    const QString kept = xmlCharacters(text);
    return {trimText(lineEndsAsLf(kept)), 1 + lineEnds(kept)};
}

/// A memo as the writer lays it out, between its tags: each line indented and followed by a space. The
/// memo's text holds its lines, each followed by "\n".
Written memo(const QString &memoText, int indent)
{
    if (memoText.isEmpty())
        return {QString(), 1};
    // What XML cannot hold goes first, as the writer drops it from each line before trimming it.
    const QString kept = xmlCharacters(memoText);
    QString value;
    value.reserve(kept.size() + 64);
    const QString margin(indent, u' ');
    int count = 2;
    qsizetype start = 0;
    for (qsizetype end = kept.indexOf(u'\n'); end >= 0; start = end + 1, end = kept.indexOf(u'\n', start)) {
        if (start > 0)
            value += u'\n';
        const QStringView text = trimmedView(QStringView(kept).sliced(start, end - start));
        if (!text.isEmpty()) {
            value += margin;
            value += text;
            value += u' ';
        }
        count += 1 + lineEnds(text);
    }
    return {trimText(lineEndsAsLf(std::move(value))), count};
}

} // namespace

PadXml PadXml::fromDocument(const PadDocument &document)
{
    // The sections' elements, line by line as the writer writes them.
    QList<Element> written;
    int line = int(header().lines.size()) + 1;
    QSet<QString> blocks;  // the elements the writer puts under the root
    QStringList languages; // the description blocks but English
    for (const std::span<const SectionRow> section : PadSections::all()) {
        for (const SectionRow &row : section) {
            if (row.onlyWhen && !document.isChecked(row.onlyWhen))
                continue;
            if (!row.field) {
                const QLatin1StringView literal(row.literal);
                const QString name = QString(literal).mid(1).chopped(1);
                if (row.indent == 2 && !literal.startsWith(QLatin1StringView("</")))
                    blocks.insert(name);
                else if (section.data() == PadSections::programDescriptions().data() && row.indent == 4 &&
                         !literal.startsWith(QLatin1StringView("</")) && name != u"English")
                    languages << name;
                ++line;
                continue;
            }
            const FieldDef &field = *FieldTable::find(row.field);
            // Nor what PAD 1.15 has no place for.
            if (field.since)
                continue;
            // The writer writes no criterion when none is chosen.
            if (field.kind == FieldKind::RadioGroup && document.plainValue(field).isEmpty())
                continue;
            const Written value =
                field.kind == FieldKind::Memo
                    ? memo(document.memoText(field.name), row.indent)
                    : oneLine(field.kind == FieldKind::Edit ? document.text(field.name) : document.plainValue(field));
            written.append({FieldPaths::pathOf(field), value.value, line});
            line += value.lines;
        }
    }

    // The declaration and the header, the same for every sheet of one encoding: read once.
    thread_local std::optional<std::pair<QString, PadXml>> head;
    if (!head || head->first != document.codage) {
        QStringList lines = header().lines;
        lines.first().replace(header().codage, document.codage);
        lines << QStringLiteral("</XML_DIZ_INFO>");
        head.emplace(document.codage, fromText(lines.join(u'\n')));
    }
    PadXml xml = head->second;
    // A parser stopped there never reaches the sections.
    if (xml.m_problem)
        return xml;

    // The extension lines at their own lines, the lines before them left blank; plain text needs no parser.
    // Read once for the lines, the place they stand at and the blocks before them: a sheet is checked again
    // and again, its extension lines seldom change between two checks.
    struct Extension {
        QString typed;
        int line;
        QSet<QString> blocks;
        PadXml read;
    };
    thread_local std::optional<Extension> last;
    const QString &typed = document.memoText("Memo9");
    blocks.insert(QStringLiteral("MASTER_PAD_VERSION_INFO"));
    if (!last || last->typed != typed || last->line != line || last->blocks != blocks) {
        QStringList parsed{QStringLiteral("<XML_DIZ_INFO>")};
        parsed.resize(line - 1);
        bool markup = false;
        for (const QString &extension : document.lines("Memo9")) {
            const QString text = trimText(xmlCharacters(extension));
            parsed << (text.isEmpty() ? text : QStringLiteral("      ") + text);
            markup = markup || text.contains(u'<') || text.contains(u'&') || text.contains(QLatin1StringView("]]>"));
        }
        parsed << QStringLiteral("</XML_DIZ_INFO>");
        PadXml read;
        read.m_complete = true;
        if (markup) {
            const PadXml extension = fromText(parsed.join(u'\n'));
            read.m_problem = extension.m_problem;
            read.m_complete = extension.m_complete;
            read.m_elsewhere = extension.m_elsewhere;
            // Under a block the writer or the header already opened, an element stands where no validator reads it.
            for (const Element &element : extension.m_elements) {
                if (!blocks.contains(element.path.section(u'/', 0, 0))) {
                    read.m_extension.insert(element.path, element);
                    continue;
                }
                const QString key = PadFormat::shortName(element.path);
                const auto found = read.m_elsewhere.constFind(key);
                if (found == read.m_elsewhere.cend() || found->line > element.line)
                    read.m_elsewhere.insert(key, element);
            }
        }
        last = Extension{typed, line, blocks, std::move(read)};
    }
    xml.m_problem = last->read.m_problem;
    xml.m_complete = last->read.m_complete;
    xml.m_elsewhere = last->read.m_elsewhere;
    xml.m_extension = last->read.m_extension;
    xml.m_languages = languages;
    for (Element &element : written)
        xml.m_elements.insert(element.path, std::move(element));
    return xml;
}
