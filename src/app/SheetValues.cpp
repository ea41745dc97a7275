// The binding of the sheet's controls to PadDocument: the one place that
// switches over field kinds to read or set a control.
#include "app/SheetValues.h"

#include "app/TZuzuva.h"
#include "settings/PickListControls.h"
#include "widgets/Memo.h"
#include "widgets/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <vector>

namespace {

/// Holds the repainting of the memos until all are filled.
class FrozenMemos {
public:
    explicit FrozenMemos(const TZuzuva &sheet)
    {
        for (const FieldDef &field : FieldTable::fields()) {
            if (field.kind == FieldKind::Memo && field.report != ChangeReport::None && sheet.isPageBuilt(field.page)) {
                Memo *memo = sheet.memo(field.name);
                if (memo->updatesEnabled()) {
                    m_memos.push_back(memo);
                    memo->setUpdatesEnabled(false);
                }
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

QList<LanguageItem> languagesOf(const QListWidget &list)
{
    QList<LanguageItem> languages;
    languages.reserve(list.count());
    for (int i = 0; i < list.count(); ++i)
        languages.append({list.item(i)->text(), list.item(i)->checkState() == Qt::Checked});
    return languages;
}

void showLanguages(QListWidget &list, const QList<LanguageItem> &languages)
{
    bool sameItems = list.count() == languages.size();
    for (int i = 0; sameItems && i < list.count(); ++i)
        sameItems = list.item(i)->text() == languages.at(i).text;
    if (!sameItems) {
        QStringList items;
        for (const LanguageItem &language : languages)
            items << language.text;
        PickLists::setCheckListItems(&list, items);
    }
    // A tick set to the state it has reports nothing.
    for (int i = 0; i < list.count(); ++i)
        list.item(i)->setCheckState(languages.at(i).ticked ? Qt::Checked : Qt::Unchecked);
}

} // namespace

QString fieldText(const TZuzuva &sheet, const char *name)
{
    if (const QLineEdit *edit = sheet.edit(name))
        return edit->text();
    if (const QComboBox *combo = sheet.combo(name))
        return combo->currentText();
    return {};
}

void setFieldText(TZuzuva &sheet, const char *name, const QString &text)
{
    if (QLineEdit *edit = sheet.edit(name)) {
        edit->setText(text);
    } else if (QComboBox *combo = sheet.combo(name)) {
        // setEditText reports a change even for the same text.
        if (combo->currentText() != text)
            combo->setEditText(text);
    }
}

PadDocument TZuzuva::document() const
{
    PadDocument document;
    for (const FieldDef &field : FieldTable::fields()) {
        // The Source page holds no value of its own.
        if (field.report == ChangeReport::None)
            continue;
        if (!isPageBuilt(field.page)) {
            m_unbuilt.read(field, document);
            continue;
        }
        switch (field.kind) {
        case FieldKind::Edit:
        case FieldKind::Combo:
            document.setText(field.name, fieldText(*this, field.name));
            break;
        case FieldKind::Memo:
            document.setLines(field.name, memo(field.name)->lines());
            break;
        case FieldKind::CheckBox:
            document.setChecked(field.name, checkBox(field.name)->isChecked());
            break;
        case FieldKind::CheckList:
            document.languages = languagesOf(*CheckListBox1);
            break;
        case FieldKind::RadioGroup:
            document.criterion = RadioGroup1->itemIndex();
            break;
        }
    }
    document.codage = Codage;
    return document;
}

void TZuzuva::show(const PadDocument &document)
{
    FrozenMemos frozen(*this);
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.report == ChangeReport::None)
            continue;
        if (!isPageBuilt(field.page)) {
            if (m_unbuilt.show(field, document))
                reportChange(field);
            continue;
        }
        // Every setter below reports nothing when the value stays the same.
        switch (field.kind) {
        case FieldKind::Edit:
        case FieldKind::Combo:
            setFieldText(*this, field.name, document.text(field.name));
            break;
        case FieldKind::Memo:
            memo(field.name)->setLines(document.lines(field.name));
            break;
        case FieldKind::CheckBox:
            checkBox(field.name)->setChecked(document.isChecked(field.name));
            break;
        case FieldKind::CheckList:
            showLanguages(*CheckListBox1, document.languages);
            break;
        case FieldKind::RadioGroup:
            RadioGroup1->setItemIndex(document.criterion);
            break;
        }
    }
    Codage = document.codage;
}
