// The document's files changed by other programs while the sheet shows them
// (a script, a version control pull): reloaded when the sheet has nothing
// unsaved, else the user chooses; a save never silently replaces them.
#include "core/document/DocumentSession.h"

#include "core/document/PadXmlFields.h"
#include "core/files/FileNames.h"
#include "core/text/KivroError.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString unshownMessage(qsizetype count)
{
    // They are no field's: the page "Autres éléments" shows them.
    return count <= 1 ? QStringLiteral("%1 autre élément du fichier (page Autres éléments)").arg(count)
                      : QStringLiteral("%1 autres éléments du fichier (page Autres éléments)").arg(count);
}

} // namespace

void DocumentSession::watchFiles()
{
    QStringList paths;
    if (m_model.padFile())
        paths << padFilePath();
    for (const PartState *watched : {&m_program, &m_publisher}) {
        if (watched->inUse && !watched->path.isEmpty())
            paths << watched->path;
    }
    m_watcher.watchOnly(paths);
    emit statusChanged(m_model.padFile() ? unshownMessage(PadXmlFields::unshownCount(*m_model.padFile())) : QString());
}

bool DocumentSession::mayOverwrite(const QString &path)
{
    // A file gone since it was read is simply written again.
    if (!QFileInfo::exists(path) || !m_watcher.changedOnDisk(path))
        return true;
    const bool replace = ask(QStringLiteral("Le fichier %1 a été modifié par un autre programme depuis que Kivro "
                                            "l'a lu. Le remplacer par la fiche ?")
                                 .arg(QDir::toNativeSeparators(path)),
                             Questions::Choice::OkCancel, Questions::Answer::Cancel) == Questions::Answer::Yes;
    // The user answered for this change: it is not asked of again.
    m_deferred.remove(path);
    if (!replace)
        m_watcher.keepSheet(path);
    return replace;
}

void DocumentSession::fileChangedOnDisk(const QString &path)
{
    if (m_asking > 0) {
        m_deferred.insert(path);
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    // The status bar names the file alone, the caption its path: a path would not fit.
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path)) {
        emit statusChanged(
            QStringLiteral("%1 a été supprimé ou déplacé : « Enregistrer » l'écrira de nouveau.").arg(name));
        return;
    }
    const bool pad = m_model.padFile() && FileNames::sameFile(path, padFilePath());
    const bool program = pad || (m_program.inUse && FileNames::sameFile(path, m_program.path));
    const bool publisher = pad || (m_publisher.inUse && FileNames::sameFile(path, m_publisher.path));
    const std::optional<QString> source = m_sourcePending ? m_sourcePending() : std::nullopt;
    if ((program && m_model.programChanged) || (publisher && m_model.publisherChanged) || sourceEdited()) {
        const auto answer =
            ask(QStringLiteral("Le fichier %1 a été modifié par un autre programme.\nRelire le fichier et perdre les "
                               "modifications de la fiche ?")
                    .arg(shown),
                Questions::Choice::YesNo, Questions::Answer::No);
        m_deferred.remove(path);
        if (answer != Questions::Answer::Yes) {
            m_watcher.keepSheet(path);
            emit statusChanged(
                QStringLiteral("%1 modifié par un autre programme : la fiche garde ses modifications.").arg(name));
            return;
        }
    }
    // The page's pending edits go with the sheet's other changes.
    if (source)
        m_sourceShown = *source;
    try {
        if (pad) {
            reloadPadFile();
        } else {
            openPart(program ? SheetPart::Program : SheetPart::Publisher, path);
            m_watcher.watch(path);
        }
    } catch (const KivroError &) {
        // Not asked again for this content (a merge left it unreadable); a save asks before replacing it.
        m_watcher.keepSheet(path);
        throw;
    }
    if (source)
        emit sourceReplaced(enterSource());
    emit statusChanged(QStringLiteral("%1 relu : un autre programme l'a modifié.").arg(name));
}
