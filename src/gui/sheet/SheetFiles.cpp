// The sheet's file operations: each forwards to the document session, with
// the pages, the focus and the "Enregistrer sous" dialog the window's.
#include "core/files/FileNames.h"
#include "core/text/KivroError.h"
#include "gui/platform/CommandGuard.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextCursor>

namespace {

const QString kSaveFilter = QStringLiteral("Programme infos (*.pml)|*.pml|Editeur infos (*.cml)|*.cml");

} // namespace

bool mayReplace(Platform &platform, QWidget *parent, const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    return platform.question(parent, QStringLiteral("Ce fichier existe déjà, le remplacer ?"),
                             QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void TZuzuva::connectSession()
{
    m_session.setSourcePage([this]() -> std::optional<QString> {
        if (PageControl1->currentWidget() != page("TabSheet10"))
            return std::nullopt;
        return memo("Memo10")->text();
    });
    m_session.setValueChanges([this](const std::function<void()> &change) { changeValues(change); });
    connect(&m_session, &DocumentSession::captionChanged, this, &TZuzuva::setCaption);
    connect(&m_session, &DocumentSession::padFileChanged, this, &TZuzuva::showExtensionsPage);
    connect(&m_session, &DocumentSession::sourceReplaced, this, [this](const QString &text) {
        Memo *source = memo("Memo10");
        source->setText(text);
        m_session.sourceShownAs(source->text());
        source->moveCursor(QTextCursor::Start);
    });
    connect(&m_session, &DocumentSession::fileChanged, this,
            [this](const QString &path) { runGuarded(m_platform, this, [&] { m_session.fileChangedOnDisk(path); }); });
}

void TZuzuva::SaveProg() { m_session.savePart(SheetPart::Program); }

void TZuzuva::Savesoc() { m_session.savePart(SheetPart::Publisher); }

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
        m_session.savePadFileAs(FileNames::withExportExtension(chosen.path, QStringLiteral(".xml")));
        return;
    }
    if (chosen.filterIndex != 1 && chosen.filterIndex != 2)
        return;
    // The chosen filter decides the part, and the part its extension.
    const SheetPart kind = chosen.filterIndex == 1 ? SheetPart::Program : SheetPart::Publisher;
    m_session.saveAs(kind, FileNames::forPart(chosen.path, kind));
}

void TZuzuva::Enregistrer() { m_session.save(); }

void TZuzuva::OpenProg(const QString &path) { m_session.openPart(SheetPart::Program, path); }

void TZuzuva::OpenSoc(const QString &path) { m_session.openPart(SheetPart::Publisher, path); }

void TZuzuva::OpenFile(const QString &path)
{
    // Pages first: leaving the Source page reads its text back into the
    // fields, which must not overwrite what the file brings.
    m_session.openFile(path, [this] { showFirstPages(); });
    edit("Edit1")->setFocus();
}

void TZuzuva::Nouveau()
{
    // Pages first, as in OpenFile: the Source page's read-back would refill Lignes.
    showFirstPages();
    m_session.newProgram();
    edit("Edit1")->setFocus();
}

bool TZuzuva::openDocument(const QString &path)
{
    // Pages first, once the file proved readable and the question let it replace the document.
    if (!m_session.open(path, [this] { showFirstPages(); }))
        return false;
    edit("Edit1")->setFocus();
    return true;
}

QString TZuzuva::padFilePath() const { return m_model.padFilePath(); }

QByteArray TZuzuva::padFileBytes() const { return m_session.padFileBytes(); }

void TZuzuva::savePadFile() { m_session.savePadFile(); }

bool TZuzuva::askToSave(bool program, bool publisher) { return m_session.askToSave(program, publisher); }

void TZuzuva::FormCloseQuery(bool &canClose) { canClose = askToSave(true, true); }

void TZuzuva::showExtensionsPage()
{
    const bool padDocument = m_model.padFile() != nullptr;
    if (!isPageBuilt("TabSheet9"))
        return;
    memo("Memo9")->setReadOnly(padDocument);
    label("LabelExtensions")->setVisible(padDocument);
}
