// The sheet's pick lists and its supported-systems dialog.
#include "app/TZuzuva.h"

#include "platform/KivroError.h"
#include "platform/Platform.h"
#include "platform/TextFile.h"
#include "settings/PickListControls.h"
#include "settings/PickLists.h"
#include "settings/TCombo.h"
#include "settings/TOs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

void runListEditor(TZuzuva &sheet, const char *control)
{
    // Pending Source edits reach the fields before the editor changes a list.
    sheet.applySourceEdits();
    const PickListDef *list = PickLists::find(control);
    TCombo dialog(&sheet);
    dialog.setWindowTitle(QString::fromUtf8(list->caption));
    dialog.Label1->setText(QString::fromUtf8(list->label));
    QComboBox *combo = sheet.combo(control);
    if (combo)
        dialog.Init(combo);
    else
        dialog.Init2(sheet.CheckListBox1);
    sheet.platform().runModal(dialog);
    // However the editor was closed, its entries become the list.
    if (combo) {
        dialog.Result(combo);
        return;
    }
    const QStringList ticked = PickLists::tickedItems(sheet.CheckListBox1);
    dialog.Result2(sheet.CheckListBox1);
    // A ticked language the editor removed or renamed changes the program's languages.
    if (PickLists::tickedItems(sheet.CheckListBox1) != ticked)
        sheet.Edit17Change();
}

} // namespace

void TZuzuva::ChargeCombo()
{
    QFile file(QDir(m_platform.userFolder()).filePath(PickLists::fileName()));
    // A missing or unreadable list file leaves the lists the sheet has.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const std::optional<QList<QStringList>> items = PickLists::parse(file.readAll());
    m_pickListFileUnknown = !items;
    if (!items) {
        throw KivroError(QStringLiteral("Aucune liste reconnue dans le fichier %1 : les listes par défaut sont "
                                        "utilisées et ce fichier ne sera pas modifié.")
                             .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())));
    }
    const auto lists = PickLists::lists();
    for (size_t i = 0; i < lists.size(); ++i) {
        // A page not built yet takes its lists when built.
        const FieldDef &field = *FieldTable::find(lists[i].control);
        if (!isPageBuilt(field.page)) {
            if (m_unbuilt.setItems(field, items->at(qsizetype(i))))
                reportChange(field);
            continue;
        }
        if (QComboBox *combo = this->combo(lists[i].control)) {
            combo->clear();
            combo->addItems(items->at(qsizetype(i)));
            combo->setEditText(QString());
        } else {
            PickLists::setCheckListItems(CheckListBox1, items->at(qsizetype(i)));
        }
    }
}

void TZuzuva::SauveCombo()
{
    if (const std::optional<UserFiles::File> lists = pickListFile())
        UserFiles::write(m_platform.userFolder(), {*lists});
}

std::optional<UserFiles::File> TZuzuva::pickListFile() const
{
    // The user was told at start that this file stays as it is.
    if (m_pickListFileUnknown)
        return std::nullopt;
    QList<QStringList> items;
    for (const PickListDef &list : PickLists::lists()) {
        const FieldDef &field = *FieldTable::find(list.control);
        items.append(isPageBuilt(field.page) ? PickLists::itemsOf(control(list.control)) : m_unbuilt.items(field));
    }
    return UserFiles::File{PickLists::fileName(), TextFile::encode(TextFile::joinLines(PickLists::format(items)))};
}

void TZuzuva::Types() { runListEditor(*this, "ComboBox1"); }

void TZuzuva::Maj() { runListEditor(*this, "ComboBox2"); }

void TZuzuva::Devise() { runListEditor(*this, "ComboBox3"); }

void TZuzuva::Installation() { runListEditor(*this, "ComboBox4"); }

void TZuzuva::Categorie() { runListEditor(*this, "ComboBox5"); }

void TZuzuva::Langues() { runListEditor(*this, "CheckListBox1"); }

void TZuzuva::SpeedButton3Click()
{
    QLineEdit *field = edit("Edit24");
    TOs dialog(this);
    dialog.Init(field->text());
    platform().runModal(dialog);
    QString text;
    dialog.Result(text);
    // The dialog never empties the field.
    if (!text.isEmpty())
        field->setText(text);
}
