// The main window's files opened by name: from the command line and from the
// recent files of the "Fichier" menu.
#include "core/settings/SettingsFile.h"
#include "gui/main/TMainForm.h"
#include "gui/platform/CommandGuard.h"
#include "gui/sheet/TZuzuva.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <utility>

void TMainForm::openNamedFile(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        QStringList files = m_sheet->recentFiles();
        files.removeAll(path);
        m_sheet->setRecentFiles(std::move(files));
        showRecentFiles();
        throw KivroError(QStringLiteral("Le fichier %1 n'existe pas.").arg(QDir::toNativeSeparators(path)));
    }
    if (m_sheet->openDocument(path))
        rememberFile(path);
    Valide();
}

void TMainForm::rememberFile(const QString &path)
{
    m_sheet->setRecentFiles(SettingsFile::withRecentFile(m_sheet->recentFiles(), path));
    showRecentFiles();
}

void TMainForm::showRecentFiles()
{
    QMenu *menu = findChild<QMenu *>(QStringLiteral("FileMenu"));
    qDeleteAll(std::exchange(m_recentActions, {}));
    QAction *exitItem = action("ExitItem");
    const QStringList &files = m_sheet->recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = QDir::toNativeSeparators(files.at(i));
        // A long path keeps both ends: the folder it starts in and the file's name.
        QString shown =
            menu->fontMetrics().elidedText(path, Qt::ElideMiddle, 60 * menu->fontMetrics().averageCharWidth());
        auto *item =
            new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace(u'&', QStringLiteral("&&"))), menu);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        item->setStatusTip(path);
        connectCommand(item, &QAction::triggered, m_platform, this,
                       [this, file = files.at(i)] { openNamedFile(file); });
        menu->insertAction(exitItem, item);
        m_recentActions.append(item);
    }
    if (!m_recentActions.isEmpty()) {
        QAction *separator = new QAction(menu);
        separator->setSeparator(true);
        separator->setObjectName(QStringLiteral("NRecent"));
        menu->insertAction(exitItem, separator);
        m_recentActions.append(separator);
    }
}
