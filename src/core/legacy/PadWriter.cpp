#include "core/legacy/PadWriter.h"

#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"
#include "core/format/PadSections.h"
#include "core/legacy/EntityCodec.h"
#include "core/text/TextFile.h"
#include "core/xml/WellFormed.h"

namespace {

const QLatin1StringView kPadInfo("Portable Application Description, or PAD for short, is a data set that is "
                                 "used by shareware authors to disseminate information to anyone "
                                 "interested in their software products. To find out more go to "
                                 "http://www.asp-shareware.org/pad");

QString indented(int indent, const QString &text) { return QString(indent, u' ') + text; }

QString tag(QLatin1StringView prefix, QLatin1StringView element, QLatin1StringView suffix)
{
    return prefix + element + suffix;
}

QString elementLine(int indent, QLatin1StringView element, const QString &value)
{
    // Made in one allocation: a long value is copied once.
    QString line;
    line.reserve(indent + 2 * element.size() + 5 + value.size());
    line.fill(u' ', indent);
    line += u'<';
    line += element;
    line += u'>';
    line += value;
    line += QLatin1StringView("</");
    line += element;
    line += u'>';
    return line;
}

/// How a value is written: EncodeEntites, or encodeMarkup for a reading.
using Encode = QString (*)(const QString &);

void writeMemoBlock(QStringList &lines, int indent, QLatin1StringView element, const QStringList &memoLines,
                    Encode encode)
{
    if (memoLines.isEmpty()) {
        lines << indented(indent, tag(QLatin1StringView("<"), element, QLatin1StringView(" />")));
        return;
    }
    lines << indented(indent, tag(QLatin1StringView("<"), element, QLatin1StringView(">")));
    for (const QString &line : memoLines) {
        // Trimmed once encoded: a line of characters XML cannot hold is blank.
        const QString text = trimText(encode(line));
        if (text.isEmpty()) {
            lines << QString();
            continue;
        }
        QString written;
        written.reserve(indent + text.size() + 1);
        written.fill(u' ', indent);
        written += text;
        written += u' ';
        lines << written;
    }
    lines << indented(indent, tag(QLatin1StringView("</"), element, QLatin1StringView(">")));
}

void writeField(const PadDocument &document, const SectionRow &row, SectionForm form, QStringList &lines, Encode encode)
{
    const QLatin1StringView element(FieldTable::find(row.field)->element);
    const FieldDef &field = *FieldTable::find(rowField(row, form));
    switch (field.kind) {
    case FieldKind::Edit:
        lines << elementLine(row.indent, element, encode(document.text(field.name)));
        break;
    case FieldKind::Combo:
        lines << elementLine(
            row.indent, element,
            encode(form == SectionForm::Files ? document.text(field.name) : document.plainValue(field)));
        break;
    case FieldKind::CheckBox:
        lines << elementLine(row.indent, element,
                             document.isChecked(field.name) ? QStringLiteral("Y") : QStringLiteral("N"));
        break;
    case FieldKind::CheckList:
        lines << elementLine(row.indent, element, encode(document.plainValue(field)));
        break;
    case FieldKind::RadioGroup:
        if (const QString value = expiryCriterion(document.criterion); !value.isEmpty())
            lines << elementLine(row.indent, element, value);
        break;
    case FieldKind::Memo:
        writeMemoBlock(lines, row.indent, element, document.lines(field.name), encode);
        break;
    }
}

/// The blocks of the languages beyond French and English, after those two, as the sheet writes theirs.
void writeOtherDescriptions(const PadDocument &document, QStringList &lines, Encode encode)
{
    for (const DescriptionBlock &block : document.otherDescriptions) {
        const QString name = block.language;
        lines << indented(4, u'<' + name + u'>');
        for (int field = 0; field < DescriptionLanguages::kFieldCount; ++field) {
            const QLatin1StringView element = DescriptionLanguages::fieldName(field);
            const QString &text = block.texts.at(field);
            if (DescriptionLanguages::isMemo(field))
                writeMemoBlock(lines, 6, element, text.isEmpty() ? QStringList() : text.split(u'\n'), encode);
            else
                lines << elementLine(6, element, encode(text));
        }
        lines << indented(4, QLatin1StringView("</") + name + u'>');
    }
}

void writeSection(const PadDocument &document, std::span<const SectionRow> rows, QStringList &lines,
                  SectionForm form = SectionForm::Document, Encode encode = EncodeEntites)
{
    for (const SectionRow &row : rows) {
        if (row.literal && qstrcmp(row.literal, "</Program_Descriptions>") == 0)
            writeOtherDescriptions(document, lines, encode);
        if (row.onlyWhen && !document.isChecked(row.onlyWhen))
            continue;
        // The PAD 1.15 document has no place for what later versions brought;
        // Kivro's own files hold it once given, and are otherwise as they were.
        if (const FieldDef *later = row.field ? FieldTable::find(row.field) : nullptr; later && later->since) {
            if (form == SectionForm::Document || document.text(later->name).trimmed().isEmpty())
                continue;
        }
        if (row.field)
            writeField(document, row, form, lines, encode);
        else
            lines << indented(row.indent, QString::fromLatin1(row.literal));
    }
}

} // namespace

QString emptyElementForm(const QString &line)
{
    // A ">" at a time, found by Qt's vectorised search: most lines hold none, or one.
    const QStringView view(line);
    qsizetype gt = view.indexOf(u'>');
    while (gt >= 0 && !view.sliced(gt + 1).startsWith(QLatin1StringView("</")))
        gt = view.indexOf(u'>', gt + 1);
    if (gt < 0)
        return line;
    const qsizetype open = line.lastIndexOf(u'<', gt);
    const qsizetype closeEnd = line.indexOf(u'>', gt + 3);
    if (open < 0 || closeEnd < 0)
        return line;
    const QStringView opening = QStringView(line).mid(open + 1, gt - open - 1);
    const QStringView closing = QStringView(line).mid(gt + 3, closeEnd - gt - 3);
    // The opening tag may carry attributes; its name must be the closing tag's.
    const qsizetype nameEnd = opening.indexOf(u' ');
    if (closing.isEmpty() || opening.left(nameEnd < 0 ? opening.size() : nameEnd) != closing)
        return line;
    return line.left(gt) + QLatin1StringView(" />") + line.mid(closeEnd + 1);
}

void writePadDocument(const QString &path, const QStringList &lines)
{
    // Parsed once more first: what is not well-formed XML replaces nothing.
    TextFile::writeBytes(path, wellFormedDocument(path, lines));
}

namespace Pad {

void Onglet1(const PadDocument &document, QStringList &lines, SectionForm form)
{
    writeSection(document, PadSections::companyInfo(), lines, form);
}

void Onglet2(const PadDocument &document, QStringList &lines, SectionForm form)
{
    writeSection(document, PadSections::programInfo(), lines, form);
}

void Onglet3(const PadDocument &document, QStringList &lines)
{
    writeSection(document, PadSections::programDescriptions(), lines);
}

void Onglet4(const PadDocument &document, QStringList &lines) { writeSection(document, PadSections::webInfo(), lines); }

void Onglet5(const PadDocument &document, QStringList &lines)
{
    writeSection(document, PadSections::permissions(), lines);
}

void Onglet6(const PadDocument &document, QStringList &lines)
{
    writeSection(document, PadSections::associations(), lines);
}

void Onglet7(const PadDocument &document, QStringList &lines)
{
    // Extension lines are the user's own XML: written as typed, but for
    // characters no XML document may hold.
    for (const QString &line : document.lines("Memo9")) {
        const QString text = trimText(xmlCharacters(line));
        lines << (text.isEmpty() ? QString() : indented(6, text));
    }
}

void BalisesVides(QStringList &lines)
{
    for (QString &line : lines)
        line = emptyElementForm(line);
}

namespace {

void appendProgramSections(const PadDocument &document, QStringList &lines, SectionForm form,
                           Encode encode = EncodeEntites)
{
    writeSection(document, PadSections::programInfo(), lines, form, encode);
    for (const auto rows : {PadSections::programDescriptions(), PadSections::webInfo(), PadSections::permissions(),
                            PadSections::associations()})
        writeSection(document, rows, lines, SectionForm::Document, encode);
    Onglet7(document, lines);
}

QStringList written(const PadDocument &document, Encode encode)
{
    QStringList lines;
    lines << QLatin1StringView("<?xml version=\"1.0\" encoding=") + document.codage + QLatin1StringView("?>")
          << QStringLiteral("<XML_DIZ_INFO>") << QStringLiteral("<MASTER_PAD_VERSION_INFO>")
          << QStringLiteral("  <MASTER_PAD_VERSION>1.15</MASTER_PAD_VERSION>") << QStringLiteral("  <MASTER_PAD_INFO>")
          << QString(kPadInfo) << QStringLiteral("  </MASTER_PAD_INFO>")
          << QStringLiteral("</MASTER_PAD_VERSION_INFO>");
    writeSection(document, PadSections::companyInfo(), lines, SectionForm::Document, encode);
    appendProgramSections(document, lines, SectionForm::Document, encode);
    lines << QStringLiteral("</XML_DIZ_INFO>");
    BalisesVides(lines);
    return lines;
}

} // namespace

QStringList Result(const PadDocument &document) { return written(document, EncodeEntites); }

QStringList resultAsRead(const PadDocument &document) { return written(document, encodeMarkup); }

QStringList programPart(const PadDocument &document)
{
    QStringList lines;
    appendProgramSections(document, lines, SectionForm::Files);
    BalisesVides(lines);
    return lines;
}

QStringList publisherPart(const PadDocument &document)
{
    QStringList lines;
    Onglet1(document, lines, SectionForm::Files);
    BalisesVides(lines);
    return lines;
}

} // namespace Pad
