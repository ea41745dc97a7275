#include "core/settings/UserFiles.h"

#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString kPermission = QStringLiteral("permission refusée");

/// Why nothing could be opened for writing at `path`, told by looking at the
/// folder and the file as they stand.
QString openFailure(const QString &path, const QString &qtReason)
{
    const QFileInfo file(path);
    if (file.isDir())
        return QStringLiteral("%1 est un dossier").arg(file.fileName());
    // The nearest folder that exists decides: a folder that could not be
    // created lies under one the user may not write.
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("%1 n'est pas un dossier").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return kPermission;
    return qtReason;
}

/// Writes one file; the reason it failed, or an empty text.
QString writeOne(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: a buffered write that fails (a full disk) would be committed whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return openFailure(path, file.errorString());
    // Once the file is open, only room can be missing: a full disk, a quota or a size limit.
    const QString full = QStringLiteral("le disque est plein");
    if (!TextFile::writeAll(file, bytes)) {
        file.cancelWriting();
        return full;
    }
    return file.commit() ? QString() : full;
}

} // namespace

namespace UserFiles {

QString portableFolder(const QString &programFolder)
{
    const QDir dir(programFolder);
    if (QFileInfo(dir.filePath(QStringLiteral("Kivro.ini"))).isFile() && QFileInfo(dir.absolutePath()).isWritable())
        return dir.absolutePath();
    return {};
}

QString folder()
{
    const QString portable = portableFolder(QCoreApplication::applicationDirPath());
    if (!portable.isEmpty())
        return portable;
    // Not AppConfigLocation: kivro-pad is another application by name, and
    // finds Kivro's files all the same.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Kivro"));
}

void write(const QString &folder, const QList<File> &files)
{
    QDir().mkpath(folder);
    QStringList names;
    QStringList reasons;
    for (const File &file : files) {
        const QString reason = writeOne(QDir(folder).filePath(file.name), file.bytes);
        if (reason.isEmpty())
            continue;
        names.append(file.name);
        if (!reasons.contains(reason))
            reasons.append(reason);
    }
    if (names.isEmpty())
        return;
    const QString last = names.takeLast();
    const QString named = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
    throw KivroError(QStringLiteral("Impossible d'enregistrer %1 dans %2 : %3.")
                         .arg(named, QDir::toNativeSeparators(folder), reasons.join(QStringLiteral(" ; "))));
}

} // namespace UserFiles
