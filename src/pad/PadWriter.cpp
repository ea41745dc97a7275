#include "pad/PadWriter.h"

#include "app/Memo.h"
#include "app/RadioGroup.h"
#include "app/TZuzuva.h"
#include "pad/EntityCodec.h"
#include "pad/PadSections.h"
#include "pad/SheetValues.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QListWidget>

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
    const QLatin1StringView open("<"), close(">");
    return indented(indent, tag(open, element, close) + value + tag(QLatin1StringView("</"), element, close));
}

QString languages(const QListWidget &list)
{
    QStringList ticked;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->checkState() == Qt::Checked)
            ticked << list.item(i)->text();
    }
    return ticked.join(QLatin1StringView(", "));
}

void writeMemoBlock(QStringList &lines, int indent, QLatin1StringView element, const Memo &memo)
{
    const QStringList memoLines = memo.lines();
    if (memoLines.isEmpty()) {
        lines << indented(indent, tag(QLatin1StringView("<"), element, QLatin1StringView(" />")));
        return;
    }
    lines << indented(indent, tag(QLatin1StringView("<"), element, QLatin1StringView(">")));
    for (const QString &line : memoLines) {
        // Trimmed once encoded: a line of characters XML cannot hold is blank.
        const QString text = trimText(EncodeEntites(line));
        lines << (text.isEmpty() ? QString() : indented(indent, text + u' '));
    }
    lines << indented(indent, tag(QLatin1StringView("</"), element, QLatin1StringView(">")));
}

void writeSection(const TZuzuva &sheet, std::span<const SectionRow> rows, QStringList &lines)
{
    for (const SectionRow &row : rows) {
        if (row.onlyWhen && !sheet.checkBox(row.onlyWhen)->isChecked())
            continue;
        const QLatin1StringView element(row.element);
        switch (row.kind) {
        case RowKind::Literal:
            lines << indented(row.indent, QString(element));
            break;
        case RowKind::Text:
            lines << elementLine(row.indent, element, EncodeEntites(fieldText(sheet, row.control)));
            break;
        case RowKind::YesNo:
            lines << elementLine(row.indent, element,
                                 sheet.checkBox(row.control)->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
            break;
        case RowKind::Languages:
            lines << elementLine(row.indent, element, EncodeEntites(languages(*sheet.CheckListBox1)));
            break;
        case RowKind::Criterion:
            if (const QLatin1StringView value = expiryCriterion(sheet.RadioGroup1->itemIndex()); !value.isEmpty())
                lines << elementLine(row.indent, element, QString(value));
            break;
        case RowKind::MemoBlock:
            writeMemoBlock(lines, row.indent, element, *sheet.memo(row.control));
            break;
        }
    }
}

} // namespace

QString emptyElementForm(const QString &line)
{
    const qsizetype gt = line.indexOf(QLatin1StringView("></"));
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

void TZuzuva::Onglet1(QStringList &lines) { writeSection(*this, PadSections::companyInfo(), lines); }

void TZuzuva::Onglet2(QStringList &lines) { writeSection(*this, PadSections::programInfo(), lines); }

void TZuzuva::Onglet3(QStringList &lines) { writeSection(*this, PadSections::programDescriptions(), lines); }

void TZuzuva::Onglet4(QStringList &lines) { writeSection(*this, PadSections::webInfo(), lines); }

void TZuzuva::Onglet5(QStringList &lines) { writeSection(*this, PadSections::permissions(), lines); }

void TZuzuva::Onglet6(QStringList &lines) { writeSection(*this, PadSections::associations(), lines); }

void TZuzuva::Onglet7(QStringList &lines)
{
    // Extension lines are the user's own XML: written as typed, but for
    // characters no XML document may hold.
    for (const QString &line : memo("Memo9")->lines()) {
        const QString text = trimText(xmlCharacters(line));
        lines << (text.isEmpty() ? QString() : indented(6, text));
    }
}

void TZuzuva::BalisesVides(QStringList &lines)
{
    for (QString &line : lines)
        line = emptyElementForm(line);
}

void TZuzuva::Result()
{
    Lignes << QLatin1StringView("<?xml version=\"1.0\" encoding=") + Codage + QLatin1StringView("?>")
           << QStringLiteral("<XML_DIZ_INFO>") << QStringLiteral("<MASTER_PAD_VERSION_INFO>")
           << QStringLiteral("  <MASTER_PAD_VERSION>1.15</MASTER_PAD_VERSION>") << QStringLiteral("  <MASTER_PAD_INFO>")
           << QString(kPadInfo) << QStringLiteral("  </MASTER_PAD_INFO>")
           << QStringLiteral("</MASTER_PAD_VERSION_INFO>");
    Onglet1(Lignes);
    writeProgramSections(*this, Lignes);
    Lignes << QStringLiteral("</XML_DIZ_INFO>");
    BalisesVides(Lignes);
}

void writeProgramSections(TZuzuva &sheet, QStringList &lines)
{
    sheet.Onglet2(lines);
    sheet.Onglet3(lines);
    sheet.Onglet4(lines);
    sheet.Onglet5(lines);
    sheet.Onglet6(lines);
    sheet.Onglet7(lines);
}
