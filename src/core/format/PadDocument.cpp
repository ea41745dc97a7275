#include "core/format/PadDocument.h"

#include "core/format/FieldTable.h"
#include "core/format/PadValueLists.h"
#include "core/text/TextFile.h"

PadDocument::PadDocument()
    : m_texts(qsizetype(FieldTable::fields().size())), m_memos(qsizetype(FieldTable::fields().size())),
      m_checks(qsizetype(FieldTable::fields().size()), false)
{
}

qsizetype PadDocument::slot(const char *field)
{
    const FieldDef *def = FieldTable::find(field);
    Q_ASSERT_X(def, "PadDocument", field);
    return FieldTable::indexOf(*def);
}

QStringList PadDocument::lines(const char *memo) const
{
    const QString &text = memoText(memo);
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    lines.removeLast(); // after the last line's "\n"
    return lines;
}

void PadDocument::setLines(const char *memo, const QStringList &lines)
{
    setMemoText(memo, TextFile::joinLines(lines, u"\n"));
}

PadDocument PadDocument::initial()
{
    // Made once: every reading starts from it, and copies share its values.
    static const PadDocument initial = [] {
        PadDocument document;
        for (const FieldDef &field : FieldTable::fields()) {
            if (field.kind == FieldKind::CheckList) {
                for (const QString &item : FieldTable::items(field))
                    document.languages.append({item, false});
            } else if (field.kind == FieldKind::Edit || field.kind == FieldKind::Combo) {
                document.setText(field.name, FieldTable::initialText(field));
            }
        }
        document.codage = QStringLiteral("\"Windows-1252\"");
        return document;
    }();
    return initial;
}

QStringList PadDocument::tickedLanguages() const
{
    QStringList ticked;
    for (const LanguageItem &item : languages) {
        if (item.ticked)
            ticked << item.text;
    }
    return ticked;
}

QString PadDocument::plainValue(const FieldDef &field) const
{
    switch (field.kind) {
    case FieldKind::Edit:
        return text(field.name);
    case FieldKind::Combo:
        return PadValueLists::formatValue(QLatin1StringView(field.element), text(field.name));
    case FieldKind::Memo:
        return lines(field.name).join(u'\n');
    case FieldKind::CheckBox:
        return isChecked(field.name) ? QStringLiteral("Y") : QStringLiteral("N");
    case FieldKind::CheckList:
        return tickedLanguages().join(u',');
    case FieldKind::RadioGroup:
        return expiryCriterion(criterion);
    }
    return {};
}

namespace {

const QStringList &criteria() { return PadValueLists::values(ValueList::ExpiryCriterion, PadVersion::V4); }

} // namespace

QString expiryCriterion(int index) { return criteria().value(index); }

int expiryCriterionIndex(const QString &value)
{
    // Earlier versions wrote "Other" for the third criterion.
    return int(criteria().indexOf(PadValueLists::formatValue(ValueList::ExpiryCriterion, value)));
}
