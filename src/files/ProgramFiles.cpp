// The program file (.pml) and the publisher file (.cml): new, save, save as,
// open, the read-only check and the close question.
#include "app/TZuzuva.h"
#include "files/FileNames.h"
#include "pad/PadReader.h"
#include "pad/PadWriter.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString kSaveFilter = QStringLiteral("Programme infos (*.pml)|*.pml|Editeur infos (*.cml)|*.cml");
const QString kReadOnly = QStringLiteral("Fichier en lecture seule");
const QString kCloseQuestion = QStringLiteral("Enregistrer les fichiers ?");

/// One of the sheet's two parts and what saving it touches.
struct Part {
    QString &path;
    bool &inUse;
    bool &modified;
    const char *extension;
};

/// Writes one part into its file, or asks for a name when there is no file
/// of this run to write into or it is read-only.
template <typename Sections> void savePart(TZuzuva &sheet, Part part, Sections appendSections)
{
    if (part.path.isEmpty() || !part.inUse || sheet.LectureSeule(part.path)) {
        sheet.SaveAs();
        return;
    }
    sheet.Lignes.clear();
    appendSections();
    sheet.BalisesVides(sheet.Lignes);
    TextFile::writeLines(part.path, sheet.Lignes);
    part.modified = false;
}

} // namespace

bool TZuzuva::LectureSeule(const QString &path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    // The owner's write bit is the read-only attribute where the system has one.
    if (QFileInfo(path).permissions() & QFileDevice::WriteOwner)
        return false;
    m_platform.warning(this, kReadOnly);
    return true;
}

void TZuzuva::SaveProg()
{
    savePart(*this, {FichierProg, m_progFileInUse, ProgModifie, ".pml"}, [this] {
        writeProgramSections(*this, Lignes);
    });
}

void TZuzuva::Savesoc()
{
    savePart(*this, {FichierSoc, m_socFileInUse, SocModifie, ".cml"}, [this] { Onglet1(Lignes); });
}

void TZuzuva::SaveAs()
{
    SaveDialog1.filter = kSaveFilter;
    SaveDialog1.fileName = QFileInfo(FichierProg).fileName();
    // No default extension: the chosen filter decides it below.
    SaveDialog1.defaultSuffix.clear();
    const FileDialogResult chosen = m_platform.saveFileDialog(this, SaveDialog1);
    if (!chosen.accepted || chosen.path.isEmpty())
        return;
    SaveDialog1.filterIndex = chosen.filterIndex;

    const bool program = chosen.filterIndex == 1;
    if (!program && chosen.filterIndex != 2)
        return;
    Part part = program ? Part{FichierProg, m_progFileInUse, ProgModifie, ".pml"}
                        : Part{FichierSoc, m_socFileInUse, SocModifie, ".cml"};
    const QString path = FileNames::withExtension(chosen.path, QLatin1String(part.extension));
    // Declining the overwrite keeps the previous path, so no later save
    // writes into the file the user refused to replace.
    if (!FileNames::mayReplace(m_platform, this, path))
        return;
    part.path = path;
    part.inUse = true;
    if (program) {
        setCaption(QFileInfo(path).fileName());
        SaveProg();
    } else {
        Savesoc();
    }
}

void TZuzuva::Enregistrer()
{
    applySourceEdits();
    SaveProg();
    Savesoc();
}

void TZuzuva::OpenProg(const QString &path)
{
    FichierProg = path;
    m_progFileInUse = false;
    if (!QFileInfo(path).isFile()) {
        FichierProg.clear();
        return;
    }
    setCaption(path);
    Lignes = TextFile::readLines(path);
    readProgramSections(*this);
    m_progFileInUse = true;
}

void TZuzuva::OpenSoc(const QString &path)
{
    FichierSoc = path;
    m_socFileInUse = false;
    if (!QFileInfo(path).isFile()) {
        FichierSoc.clear();
        return;
    }
    Lignes = TextFile::readLines(path);
    LitOnglet1();
    m_socFileInUse = true;
}

void TZuzuva::OpenFile(const QString &path)
{
    // Pages first: leaving the Source page reads its text back into the
    // fields, which must not overwrite what the file brings.
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    const QString extension = FileNames::extension(path);
    if (extension == QLatin1String("pml"))
        OpenProg(path);
    else if (extension == QLatin1String("cml"))
        OpenSoc(path);
    edit("Edit1")->setFocus();
    ProgModifie = false;
    SocModifie = false;
}

void TZuzuva::Nouveau()
{
    // Pages first, as in OpenFile: the Source page's read-back would refill Lignes.
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    Lignes.clear();
    readProgramSections(*this);
    edit("Edit1")->setFocus();
    // A new program has no file yet: the next save asks for a name instead
    // of writing over the previous program's file.
    FichierProg.clear();
    m_progFileInUse = false;
    setCaption(QStringLiteral("Fiche logiciel"));
    ProgModifie = false;
}

void TZuzuva::FormCloseQuery(bool &canClose)
{
    if (!ProgModifie && !SocModifie)
        return;
    const auto answer =
        m_platform.question(this, kCloseQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return;
    if (answer != QMessageBox::Yes) {
        canClose = false;
        return;
    }
    Enregistrer();
    // Close only when every part that needed saving was written; a cancelled
    // save dialog keeps the program open with nothing lost.
    canClose = !ProgModifie && !SocModifie;
}
