// The sheet's pick lists and its supported-systems dialog.
#include "gui/sheet/TZuzuva.h"

#include "core/settings/PickLists.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "gui/dialogs/TCombo.h"
#include "gui/dialogs/TOs.h"
#include "gui/platform/Platform.h"
#include "gui/widgets/PickListControls.h"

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
    const FieldDef &field = *FieldTable::find(control);
    QComboBox *combo = sheet.combo(control);
    QListWidget *languages = sheet.checkList(control);
    if (combo)
        dialog.Init(combo);
    else
        dialog.Init2(languages);
    sheet.platform().runModal(dialog);
    // However the editor was closed, its entries become the list. A ticked
    // language the editor removed or renamed changes the program's languages.
    if (combo) {
        dialog.Result(combo);
        sheet.model().setChoices(field, PickLists::itemsOf(combo));
    } else {
        dialog.Result2(languages);
        sheet.model().setLanguages(PickLists::languagesOf(languages));
    }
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
    for (size_t i = 0; i < lists.size(); ++i)
        m_model.setItems(*FieldTable::find(lists[i].control), items->at(qsizetype(i)));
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
    for (const PickListDef &list : PickLists::lists())
        items.append(m_model.items(*FieldTable::find(list.control)));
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
    const FieldDef &field = *FieldTable::find("Edit24");
    // The systems of the document's version: an open PAD XML file's own; a .pml sheet is written as 1.15.
    const PadXmlFile *padFile = m_model.padFile();
    TOs dialog(padFile ? PadFormat::versionOf(padFile->version()) : PadVersion::V3, this);
    dialog.Init(m_model.text(field));
    platform().runModal(dialog);
    QString text;
    dialog.Result(text);
    // The dialog never empties the field.
    if (!text.isEmpty())
        m_model.setText(field, text);
}
