#include "gui/sheet/SheetBinding.h"

#include "core/document/SheetModel.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/PickListControls.h"
#include "gui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

SheetBinding::SheetBinding(SheetModel &model) : m_model(model), m_controls(FieldTable::fields().size(), nullptr)
{
    connect(&m_model, &SheetModel::valueChanged, this, [this](const FieldDef &field) { show(field); });
    connect(&m_model, &SheetModel::itemsChanged, this, [this](const FieldDef &field) { show(field, true); });
    connect(&m_model, &SheetModel::descriptionChanged, this, &SheetBinding::showDescription);
}

void SheetBinding::bindDescription(const QString &language, int field, QWidget *control)
{
    m_descriptions[language][size_t(field)] = control;
    const auto blockOf = [this, language] {
        const QList<DescriptionBlock> &blocks = m_model.otherDescriptions();
        for (qsizetype i = 0; i < blocks.size(); ++i) {
            if (blocks[i].language == language)
                return i;
        }
        return qsizetype(-1);
    };
    const QString &text = m_model.otherDescriptions().value(blockOf()).texts.value(field);
    const auto take = [this, blockOf, field](const QString &typed) {
        if (const qsizetype block = blockOf(); block >= 0 && !m_showingDescription)
            m_model.setDescriptionText(block, field, typed);
    };
    const QScopedValueRollback showing(m_showingDescription, true);
    if (auto *memo = qobject_cast<Memo *>(control)) {
        memo->setText(text);
        connect(memo, &Memo::changed, this, [memo, take] { take(memo->reportedText()); });
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(text);
        edit->setCursorPosition(0);
        connect(edit, &QLineEdit::textChanged, this, take);
    }
}

void SheetBinding::showDescription(qsizetype block, int field)
{
    const DescriptionBlock &changed = m_model.otherDescriptions().at(block);
    QWidget *control = m_descriptions.value(changed.language).at(size_t(field));
    if (!control)
        return;
    const QString &text = changed.texts.at(field);
    const QScopedValueRollback showing(m_showingDescription, true);
    if (auto *memo = qobject_cast<Memo *>(control); memo && memo->reportedText() != text) {
        memo->setText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control); edit && edit->text() != text) {
        edit->setText(text);
        edit->setCursorPosition(0);
    }
}

template <typename Take> void SheetBinding::fromControl(const FieldDef &field, Take take)
{
    // The control echoing the value it is being given.
    if (m_showing == &field)
        return;
    take();
}

void SheetBinding::bind(const FieldDef &field, QWidget *control)
{
    m_controls[size_t(FieldTable::indexOf(field))] = control;
    show(field, true);
    switch (field.kind) {
    case FieldKind::Edit:
        connect(qobject_cast<QLineEdit *>(control), &QLineEdit::textChanged, this,
                [this, &field](const QString &text) { fromControl(field, [&] { m_model.setText(field, text); }); });
        break;
    case FieldKind::Combo:
        connect(qobject_cast<QComboBox *>(control), &QComboBox::editTextChanged, this,
                [this, &field](const QString &text) { fromControl(field, [&] { m_model.setText(field, text); }); });
        break;
    case FieldKind::Memo: {
        auto *memo = qobject_cast<Memo *>(control);
        connect(memo, &Memo::changed, this, [this, &field, memo] {
            fromControl(field, [&] { m_model.setMemoText(field, memo->reportedText()); });
        });
        break;
    }
    case FieldKind::CheckBox:
        connect(qobject_cast<QCheckBox *>(control), &QCheckBox::toggled, this,
                [this, &field](bool checked) { fromControl(field, [&] { m_model.setChecked(field, checked); }); });
        break;
    case FieldKind::CheckList: {
        auto *list = qobject_cast<QListWidget *>(control);
        // A tick changes the item's data; setting the same state emits nothing.
        connect(list, &QListWidget::itemChanged, this, [this, &field, list](QListWidgetItem *item) {
            fromControl(field, [&] { m_model.setLanguageTicked(list->row(item), item->checkState() == Qt::Checked); });
        });
        break;
    }
    case FieldKind::RadioGroup: {
        auto *group = qobject_cast<RadioGroup *>(control);
        connect(group, &RadioGroup::changed, this,
                [this, &field, group] { fromControl(field, [&] { m_model.setCriterion(group->itemIndex()); }); });
        break;
    }
    }
}

void SheetBinding::show(const FieldDef &field, bool items)
{
    QWidget *control = m_controls[size_t(FieldTable::indexOf(field))];
    if (!control)
        return;
    const QScopedValueRollback showing(m_showing, &field);
    switch (field.kind) {
    case FieldKind::Edit: {
        auto *edit = qobject_cast<QLineEdit *>(control);
        if (edit->text() != m_model.text(field)) {
            edit->setText(m_model.text(field));
            // A value from a file or another command shows from its start, not its end.
            edit->setCursorPosition(0);
        }
        break;
    }
    case FieldKind::Combo: {
        auto *combo = qobject_cast<QComboBox *>(control);
        if (items) {
            combo->clear();
            combo->addItems(m_model.items(field));
        }
        // setEditText reports a change even for the same text.
        if (items || combo->currentText() != m_model.text(field))
            combo->setEditText(m_model.text(field));
        break;
    }
    case FieldKind::Memo: {
        auto *memo = qobject_cast<Memo *>(control);
        if (memo->reportedText() != m_model.memoText(field))
            memo->setText(m_model.memoText(field));
        break;
    }
    case FieldKind::CheckBox:
        qobject_cast<QCheckBox *>(control)->setChecked(m_model.isChecked(field));
        break;
    case FieldKind::CheckList: {
        auto *list = qobject_cast<QListWidget *>(control);
        const QList<LanguageItem> &languages = m_model.languages();
        bool sameItems = list->count() == languages.size();
        for (int i = 0; sameItems && i < list->count(); ++i)
            sameItems = list->item(i)->text() == languages.at(i).text;
        if (!sameItems)
            PickLists::setCheckListItems(list, m_model.items(field));
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(languages.at(i).ticked ? Qt::Checked : Qt::Unchecked);
        break;
    }
    case FieldKind::RadioGroup:
        qobject_cast<RadioGroup *>(control)->setItemIndex(m_model.criterion());
        break;
    }
}
