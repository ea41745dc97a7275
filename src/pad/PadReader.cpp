#include "pad/PadReader.h"

#include "app/Memo.h"
#include "app/RadioGroup.h"
#include "app/TZuzuva.h"
#include "pad/EntityCodec.h"
#include "pad/PadSections.h"
#include "pad/SheetValues.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

#include <vector>

namespace {

QString openingTag(const char *element)
{
    return u'<' + QLatin1StringView(element) + u'>';
}

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QString asciiUpper(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return text;
}

void setLanguages(QListWidget &list, const QString &value)
{
    const QString upper = asciiUpper(value);
    for (int i = 0; i < list.count(); ++i) {
        QListWidgetItem *item = list.item(i);
        item->setCheckState(upper.contains(asciiUpper(item->text())) ? Qt::Checked : Qt::Unchecked);
    }
}

/// Holds the repainting of the section's memos until all are filled.
class FrozenMemos {
public:
    FrozenMemos(TZuzuva &sheet, std::span<const SectionRow> rows)
    {
        for (const SectionRow &row : rows) {
            if (row.kind == RowKind::MemoBlock) {
                m_memos.push_back(sheet.memo(row.control));
                m_memos.back()->setUpdatesEnabled(false);
            }
        }
    }
    ~FrozenMemos()
    {
        for (Memo *memo : m_memos)
            memo->setUpdatesEnabled(true);
    }
    FrozenMemos(const FrozenMemos &) = delete;
    FrozenMemos &operator=(const FrozenMemos &) = delete;

private:
    std::vector<Memo *> m_memos;
};

void readRow(TZuzuva &sheet, const SectionRow &row, const QString &value)
{
    switch (row.kind) {
    case RowKind::Literal:
        break;
    case RowKind::Text:
        setFieldText(sheet, row.control, value);
        break;
    case RowKind::YesNo:
        sheet.checkBox(row.control)->setChecked(value == u"Y");
        break;
    case RowKind::Languages:
        setLanguages(*sheet.CheckListBox1, value);
        break;
    case RowKind::Criterion: {
        // An absent or unknown criterion selects "Utilisations".
        const int index = expiryCriterionIndex(value);
        sheet.RadioGroup1->setItemIndex(index < 0 ? 1 : index);
        break;
    }
    case RowKind::MemoBlock:
        sheet.memo(row.control)->setLines(Formate(TextFile::splitLines(value)));
        break;
    }
}

/// Sets the section's controls from the text. Rows written only when a check
/// box is ticked are read only when their first element has a value, which
/// then ticks the box; otherwise they keep their text.
void readSection(TZuzuva &sheet, std::span<const SectionRow> rows, const TagIndex &text)
{
    FrozenMemos frozen(sheet, rows);
    const SectionRow *firstConditional = nullptr;
    for (const SectionRow &row : rows) {
        if (row.kind == RowKind::Literal)
            continue;
        if (row.onlyWhen) {
            if (!firstConditional)
                firstConditional = &row;
            continue;
        }
        const QString scope = row.scope ? openingTag(row.scope) : QString();
        readRow(sheet, row, Contenu(text, openingTag(row.element), scope));
    }
    if (!firstConditional)
        return;
    const QString key = Contenu(text, openingTag(firstConditional->element));
    sheet.checkBox(firstConditional->onlyWhen)->setChecked(!key.isEmpty());
    if (key.isEmpty())
        return;
    for (const SectionRow &row : rows) {
        if (row.onlyWhen && row.kind != RowKind::Literal)
            readRow(sheet, row, &row == firstConditional ? key : Contenu(text, openingTag(row.element)));
    }
}

void readLines(TZuzuva &sheet, std::span<const SectionRow> rows)
{
    // One join per read keeps reading linear in the size of the document.
    const QString text = TextFile::joinLines(sheet.Lignes);
    readSection(sheet, rows, TagIndex(text));
}

} // namespace

QString Contenu(const TagIndex &index, QStringView tag, QStringView parent)
{
    qsizetype from = 0;
    qsizetype to = TagIndex::npos;
    if (!parent.isEmpty()) {
        const qsizetype start = index.find(parent);
        if (start < 0)
            return {};
        from = start + parent.size();
        const QString closing = QLatin1StringView("</") + parent.mid(1).toString();
        if (const qsizetype end = index.find(closing, from); end >= 0)
            to = end;
    }
    const qsizetype at = index.find(tag, from, to);
    if (at < 0)
        return {};
    const qsizetype valueStart = at + tag.size();
    const qsizetype end = index.closing(valueStart, to);
    if (end < 0)
        return {};
    return DecodeEntites(trimmedView(index.text().mid(valueStart, end - valueStart)).toString());
}

QString Contenu(QStringView text, QStringView tag, QStringView parent)
{
    return Contenu(TagIndex(text), tag, parent);
}

QStringList Formate(QStringList lines)
{
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString text = trimText(lines.at(i));
        lines[i] = text.isEmpty() ? text : text + u' ';
    }
    return lines;
}

QString extensionText(const QString &document)
{
    QStringView kept(document);
    const QLatin1StringView permissionsEnd("</Permissions>");
    if (const qsizetype at = kept.indexOf(permissionsEnd); at >= 0)
        kept = kept.mid(at + permissionsEnd.size());
    if (const qsizetype at = kept.indexOf(QLatin1StringView("</XML_DIZ_INFO>")); at >= 0)
        kept = kept.left(at);
    QString text = kept.toString();
    for (const char *block : PadSections::associationBlocks()) {
        const QString opening = openingTag(block);
        const qsizetype start = text.indexOf(opening);
        if (start < 0)
            continue;
        const QString closing = QLatin1StringView("</") + QLatin1StringView(block) + u'>';
        const qsizetype close = text.indexOf(closing, start + opening.size());
        // A block never closed runs to the end: what follows its opening tag is its own.
        const qsizetype end = close < 0 ? text.size() : close + closing.size();
        text.remove(start, end - start);
    }
    return text;
}

void readProgramSections(TZuzuva &sheet)
{
    sheet.LitOnglet2();
    sheet.LitOnglet3();
    sheet.LitOnglet4();
    sheet.LitOnglet5();
    sheet.LitOnglet6();
    sheet.LitOnglet7();
}

void readAllSections(TZuzuva &sheet)
{
    sheet.LitOnglet1();
    readProgramSections(sheet);
}

void TZuzuva::LitCodage()
{
    const QLatin1StringView key("encoding=");
    for (const QString &line : std::as_const(Lignes)) {
        const qsizetype at = line.indexOf(key);
        if (at < 0)
            continue;
        QStringView chunk = QStringView(line).mid(at + 1, 255);
        if (const qsizetype quote = chunk.indexOf(u'"'); quote >= 0)
            chunk = chunk.mid(quote + 1);
        const qsizetype quote = chunk.indexOf(u'"');
        const QStringView name = quote < 0 ? QStringView() : chunk.left(quote);
        if (!name.isEmpty())
            Codage = u'"' + name.toString() + u'"';
    }
}

void TZuzuva::LitOnglet1()
{
    readLines(*this, PadSections::companyInfo());
}

void TZuzuva::LitOnglet2()
{
    readLines(*this, PadSections::programInfo());
}

void TZuzuva::LitOnglet3()
{
    readLines(*this, PadSections::programDescriptions());
    // The typing limits hold from the start; giving them again keeps the rule visible.
    for (const char *name : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"})
        memo(name)->setMaxLength(FieldTable::find(name)->limit);
}

void TZuzuva::LitOnglet4()
{
    readLines(*this, PadSections::webInfo());
}

void TZuzuva::LitOnglet5()
{
    readLines(*this, PadSections::permissions());
}

void TZuzuva::LitOnglet6()
{
    readLines(*this, PadSections::associations());
}

void TZuzuva::LitOnglet7()
{
    const QString kept = extensionText(TextFile::joinLines(Lignes));
    Lignes = TextFile::splitLines(kept);
    QStringList lines;
    for (const QString &line : std::as_const(Lignes)) {
        if (!trimText(line).isEmpty())
            lines << line;
    }
    memo("Memo9")->setLines(lines);
}

void TZuzuva::Importer(const QString &fileName)
{
    // Load first: a file that cannot be opened changes nothing.
    QStringList lines = TextFile::readLines(fileName);
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    Lignes = std::move(lines);
    LitCodage();
    readAllSections(*this);
    edit("Edit1")->setFocus();
    ProgModifie = false;
    SocModifie = false;
}
