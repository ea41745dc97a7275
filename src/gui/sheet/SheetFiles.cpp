// The program file (.pml) and the publisher file (.cml): new, save, save as,
// open, the read-only check and the close question.
#include "core/document/DocumentWatcher.h"
#include "core/files/FileNames.h"
#include "core/files/PartFile.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "gui/sheet/ReplaceQuestion.h"
#include "gui/sheet/TZuzuva.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

#include <optional>

namespace {

const QString kSaveFilter = QStringLiteral("Programme infos (*.pml)|*.pml|Editeur infos (*.cml)|*.cml");
const QString kReadOnly = QStringLiteral("Fichier en lecture seule");
const QString kCloseQuestion = QStringLiteral("Enregistrer les fichiers ?");

/// One of the sheet's two parts and what saving it touches.
struct Part {
    QString &path;
    bool &inUse;
    bool &modified;
};

Part partState(TZuzuva &sheet, SheetPart kind)
{
    if (kind == SheetPart::Program)
        return {sheet.FichierProg, sheet.m_progFileInUse, sheet.ProgModifie};
    return {sheet.FichierSoc, sheet.m_socFileInUse, sheet.SocModifie};
}

/// Refuses a file that holds the other part in this run: writing one part
/// there would destroy the other.
void refuseOtherPartsFile(TZuzuva &sheet, SheetPart kind, const QString &path)
{
    const Part other = partState(sheet, otherPart(kind));
    if (other.inUse && FileNames::sameFile(path, other.path))
        throw KivroError(QStringLiteral("Le fichier %1 contient déjà les infos %2 : les infos programme et les "
                                        "infos éditeur ne peuvent pas être enregistrées dans le même fichier.")
                             .arg(QDir::toNativeSeparators(path), kind == SheetPart::Program
                                                                      ? QStringLiteral("éditeur")
                                                                      : QStringLiteral("programme")));
}

/// Makes `path` the part's file; a path of the other part only read from
/// the settings is forgotten, so the two never name the same file.
void takeFile(TZuzuva &sheet, SheetPart kind, const QString &path)
{
    Part part = partState(sheet, kind);
    part.path = path;
    part.inUse = true;
    Part other = partState(sheet, otherPart(kind));
    if (FileNames::sameFile(path, other.path)) {
        other.path.clear();
        other.inUse = false;
    }
}

/// Writes one part into its file, or asks for a name when there is no file
/// of this run to write into or it is read-only.
void savePart(TZuzuva &sheet, SheetPart kind)
{
    Part part = partState(sheet, kind);
    if (part.path.isEmpty() || !part.inUse || sheet.LectureSeule(part.path)) {
        sheet.SaveAs(kind);
        return;
    }
    refuseOtherPartsFile(sheet, kind, part.path);
    if (!sheet.mayOverwrite(part.path))
        return;
    sheet.Lignes = sheet.model().partLines(kind);
    TextFile::writeLines(part.path, sheet.Lignes);
    sheet.watcher().watch(part.path);
    part.modified = false;
    sheet.watchFiles();
}

std::optional<QString> partText(const QString &path, SheetPart kind)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return PartFile::read(path, kind);
}

/// Reads a part's file into the sheet; a missing file (no text) opens
/// nothing and is forgotten, without a message.
void openPart(TZuzuva &sheet, SheetPart kind, const QString &path, const std::optional<QString> &text)
{
    Part part = partState(sheet, kind);
    if (!text) {
        part.path.clear();
        part.inUse = false;
        return;
    }
    if (kind == SheetPart::Program)
        sheet.setCaption(path);
    sheet.Lignes = TextFile::splitLines(*text);
    if (kind == SheetPart::Program)
        sheet.readProgramPart();
    else
        sheet.readPublisherPart();
    takeFile(sheet, kind, path);
    part.modified = false;
}

} // namespace

bool mayReplace(Platform &platform, QWidget *parent, const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    return platform.question(parent, QStringLiteral("Ce fichier existe déjà, le remplacer ?"),
                             QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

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
    applySourceEdits();
    savePart(*this, SheetPart::Program);
}

void TZuzuva::Savesoc()
{
    applySourceEdits();
    savePart(*this, SheetPart::Publisher);
}

void TZuzuva::SaveAs()
{
    // The dialog offers again the part of its previous use.
    SaveAs(SaveDialog1.filterIndex == 2 ? SheetPart::Publisher : SheetPart::Program);
}

void TZuzuva::SaveAs(SheetPart preset)
{
    applySourceEdits();
    const bool presetProgram = preset == SheetPart::Program;
    SaveDialog1.caption = presetProgram ? QStringLiteral("Enregistrer les infos programme")
                                        : QStringLiteral("Enregistrer les infos éditeur");
    SaveDialog1.filter = kSaveFilter;
    SaveDialog1.filterIndex = presetProgram ? 1 : 2;
    SaveDialog1.fileName = QFileInfo(presetProgram ? FichierProg : FichierSoc).fileName();
    // A PAD XML document is offered first as itself, under another name.
    const bool padDocument = m_model.padFile() != nullptr;
    if (padDocument) {
        SaveDialog1.caption = QStringLiteral("Enregistrer le fichier PAD");
        SaveDialog1.filter += QStringLiteral("|Fichier PAD (*.xml)|*.xml");
        SaveDialog1.filterIndex = 3;
        SaveDialog1.fileName = QFileInfo(m_model.padFilePath()).fileName();
    }
    // No default extension: the chosen filter decides it below.
    SaveDialog1.defaultSuffix.clear();
    const FileDialogResult chosen = m_platform.saveFileDialog(this, SaveDialog1);
    if (!chosen.accepted || chosen.path.isEmpty())
        return;
    SaveDialog1.filterIndex = chosen.filterIndex;
    if (padDocument && chosen.filterIndex == 3) {
        const QString path = FileNames::withExportExtension(chosen.path, QStringLiteral(".xml"));
        const bool same = FileNames::sameFile(path, m_model.padFilePath());
        if (same ? !mayOverwrite(path) : !mayReplace(m_platform, this, path))
            return;
        savePadFileAs(path);
        return;
    }
    if (chosen.filterIndex != 1 && chosen.filterIndex != 2)
        return;

    // The chosen filter decides the part, and the part its extension.
    const SheetPart kind = chosen.filterIndex == 1 ? SheetPart::Program : SheetPart::Publisher;
    const QString path = FileNames::forPart(chosen.path, kind);
    refuseOtherPartsFile(*this, kind, path);
    // Declining the overwrite keeps the previous path, so no later save
    // writes into the file the user refused to replace.
    if (!mayReplace(m_platform, this, path))
        return;
    // Saved as a part, the sheet's values leave the PAD XML file.
    if (padDocument)
        closePadFile();
    takeFile(*this, kind, path);
    if (kind == SheetPart::Program) {
        setCaption(QFileInfo(path).fileName());
        SaveProg();
    } else {
        Savesoc();
    }
}

void TZuzuva::Enregistrer()
{
    applySourceEdits();
    if (m_model.padFile()) {
        // The file is written when the sheet changed it, or to put it back.
        if (ProgModifie || SocModifie || m_watcher->changedOnDisk(m_model.padFilePath()))
            savePadFile();
        return;
    }
    // Only the parts that changed are written, so an unchanged file stays as
    // it is on disk; a part without a file of this run asks for a name.
    for (const SheetPart kind : {SheetPart::Program, SheetPart::Publisher}) {
        const Part part = partState(*this, kind);
        if (part.modified || !part.inUse || part.path.isEmpty())
            kind == SheetPart::Program ? SaveProg() : Savesoc();
    }
}

void TZuzuva::OpenProg(const QString &path)
{
    openPart(*this, SheetPart::Program, path, partText(path, SheetPart::Program));
}

void TZuzuva::OpenSoc(const QString &path)
{
    openPart(*this, SheetPart::Publisher, path, partText(path, SheetPart::Publisher));
}

void TZuzuva::OpenFile(const QString &path)
{
    // A file of neither part, or one that is not the part's file, is refused
    // before anything changes.
    const SheetPart kind = FileNames::partOf(path);
    const std::optional<QString> text = partText(path, kind);
    // Pages first: leaving the Source page reads its text back into the
    // fields, which must not overwrite what the file brings.
    showFirstPages();
    // The sheet's values no longer come from one PAD XML file.
    if (text) {
        m_model.closePadFile();
        m_watcher->watch(path);
    }
    // Each part's flag is cleared by its own loading: unsaved work of the
    // other part stays marked.
    openPart(*this, kind, path, text);
    edit("Edit1")->setFocus();
    watchFiles();
}

void TZuzuva::Nouveau()
{
    // Pages first, as in OpenFile: the Source page's read-back would refill Lignes.
    showFirstPages();
    Lignes.clear();
    readProgramPart();
    edit("Edit1")->setFocus();
    // A new program has no file yet: the next save asks for a name instead
    // of writing over the previous program's file.
    FichierProg.clear();
    m_progFileInUse = false;
    setCaption(QStringLiteral("Fiche logiciel"));
    ProgModifie = false;
    closePadFile();
}

bool TZuzuva::askToSave(bool program, bool publisher)
{
    applySourceEdits();
    // A PAD XML file holds both parts: replacing either ends it.
    if (m_model.padFile())
        program = publisher = true;
    const auto pending = [&] { return (program && ProgModifie) || (publisher && SocModifie); };
    if (!pending())
        return true;
    const auto answer =
        m_platform.question(this, kCloseQuestion, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return true;
    if (answer != QMessageBox::Yes)
        return false;
    Enregistrer();
    // Go on only when the work at stake was written; a cancelled save
    // dialog stops the command with nothing lost.
    return !pending();
}

void TZuzuva::FormCloseQuery(bool &canClose) { canClose = askToSave(true, true); }
