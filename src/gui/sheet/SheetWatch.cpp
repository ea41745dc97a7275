// The document's files changed by other programs while the sheet shows them
// (a script, a version control pull): reloaded when the sheet has nothing
// unsaved, else the user chooses; a save never silently replaces them.
#include "core/document/DocumentWatcher.h"
#include "core/document/PadXmlFields.h"
#include "core/files/FileNames.h"
#include "core/text/KivroError.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

namespace {

QString unshownMessage(qsizetype count)
{
    return count <= 1 ? QStringLiteral("%1 élément du fichier conservé sans être affiché").arg(count)
                      : QStringLiteral("%1 éléments du fichier conservés sans être affichés").arg(count);
}

} // namespace

void TZuzuva::watchFiles()
{
    QStringList paths;
    if (m_model.padFile())
        paths << m_model.padFilePath();
    if (m_progFileInUse && !FichierProg.isEmpty())
        paths << FichierProg;
    if (m_socFileInUse && !FichierSoc.isEmpty())
        paths << FichierSoc;
    m_watcher->watchOnly(paths);
    showDocumentStatus(m_model.padFile() ? unshownMessage(PadXmlFields::unshownCount(*m_model.padFile())) : QString());
}

bool TZuzuva::mayOverwrite(const QString &path)
{
    // A file gone since it was read is simply written again.
    if (!QFileInfo::exists(path) || !m_watcher->changedOnDisk(path))
        return true;
    return m_platform.question(this,
                               QStringLiteral("Le fichier %1 a été modifié par un autre programme depuis que Kivro "
                                              "l'a lu. Le remplacer par la fiche ?")
                                   .arg(QDir::toNativeSeparators(path)),
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

void TZuzuva::fileChangedOnDisk(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The status bar names the file alone, the caption its path: a path would not fit.
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path)) {
        showDocumentStatus(
            QStringLiteral("%1 a été supprimé ou déplacé : « Enregistrer » l'écrira de nouveau.").arg(name));
        return;
    }
    const bool pad = m_model.padFile() && FileNames::sameFile(path, m_model.padFilePath());
    const bool program = pad || (m_progFileInUse && FileNames::sameFile(path, FichierProg));
    const bool publisher = pad || (m_socFileInUse && FileNames::sameFile(path, FichierSoc));
    const bool onSource = PageControl1->currentWidget() == page("TabSheet10");
    const bool sourceEdited = onSource && memo("Memo10")->text() != m_sourceShown;
    if ((program && ProgModifie) || (publisher && SocModifie) || sourceEdited) {
        const auto answer = m_platform.question(
            this,
            QStringLiteral("Le fichier %1 a été modifié par un autre programme.\nRelire le fichier et perdre les "
                           "modifications de la fiche ?")
                .arg(shown),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            m_watcher->keepSheet(path);
            showDocumentStatus(
                QStringLiteral("%1 modifié par un autre programme : la fiche garde ses modifications.").arg(name));
            return;
        }
    }
    // The page's pending edits go with the sheet's other changes.
    if (onSource)
        m_sourceShown = memo("Memo10")->text();
    try {
        if (pad) {
            reloadPadFile();
        } else {
            program ? OpenProg(path) : OpenSoc(path);
            m_watcher->watch(path);
        }
    } catch (const KivroError &) {
        // Not asked again for this content (a merge left it unreadable); a save asks before replacing it.
        m_watcher->keepSheet(path);
        throw;
    }
    if (onSource)
        TabSheet10Enter();
    showDocumentStatus(QStringLiteral("%1 relu : un autre programme l'a modifié.").arg(name));
}
