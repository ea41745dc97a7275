// The write path of the file module: what replaces a file, what is written
// into in place, and the French cause of a failure.
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

/// The causes the system reports, by error number, in the user's words.
struct KnownCause {
    int code;
    const char *text;
};

// clang-format off
const KnownCause kCauses[] = {
    {int(std::errc::no_space_on_device), "disque plein"},
#ifdef EDQUOT
    {EDQUOT, "quota de disque dépassé"},
#endif
    {int(std::errc::file_too_large), "taille de fichier maximale atteinte"},
    {int(std::errc::permission_denied), "permission refusée"},
    {int(std::errc::operation_not_permitted), "permission refusée"},
    {int(std::errc::read_only_file_system), "disque en lecture seule"},
    {int(std::errc::no_such_file_or_directory), "dossier introuvable"},
    {int(std::errc::not_a_directory), "un élément du chemin n'est pas un dossier"},
    {int(std::errc::is_a_directory), "c'est un dossier"},
    {int(std::errc::filename_too_long), "nom de fichier trop long"},
    {int(std::errc::broken_pipe), "le programme qui lisait la sortie l'a fermée"},
    {int(std::errc::io_error), "erreur d'entrée-sortie du disque"},
    {int(std::errc::too_many_files_open), "trop de fichiers ouverts"},
    {int(std::errc::bad_file_descriptor), "flux fermé"},
    {int(std::errc::invalid_argument), "opération refusée par le système"},
    {int(std::errc::device_or_resource_busy), "fichier occupé par un autre programme"},
    {int(std::errc::text_file_busy), "fichier occupé par un autre programme"},
};
// clang-format on

/// The cause the place tells when the system's error does not.
QString placeCause(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.exists())
        return QStringLiteral("dossier introuvable");
    if (!folder.isDir())
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    if (info.isDir())
        return QStringLiteral("c'est un dossier");
    if ((info.exists() && !info.isWritable()) || !folder.isWritable())
        return QStringLiteral("permission refusée");
    return {};
}

/// Writes into what is not a regular file (a device, a FIFO): opened as it is, never replaced.
void writeInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw KivroError::cannotCreate(path, TextFile::failureCause(file, path));
    if (!TextFile::writeAll(file, bytes) || file.error() != QFileDevice::NoError)
        throw KivroError::cannotCreate(path, TextFile::failureCause(file, path));
}

/// A link's final target, links in the chain followed; the path itself when it is no link.
QString linkTarget(const QString &path)
{
    QString target = path;
    // A bounded walk: a loop of links ends as the system would refuse it.
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        target = info.symLinkTarget();
    }
    return target;
}

} // namespace

namespace TextFile {

QString failureCause(const QFileDevice &device, const QString &path)
{
    // Qt words a system error as the system does for its number: matched back to the number.
    const QString system = device.errorString();
    for (const KnownCause &known : kCauses) {
        if (system == qt_error_string(known.code))
            return QString::fromUtf8(known.text);
    }
    if (const QString cause = placeCause(path); !cause.isEmpty())
        return cause;
    // The system's own words only when they say something.
    if (system.isEmpty() || system == QFile().errorString())
        return QStringLiteral("erreur inconnue");
    return system;
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

void writeBytes(const QString &path, const QByteArray &bytes, const std::optional<FileStamp> &read)
{
    // What the path names, links followed: a device, a FIFO or standard
    // output ("/dev/stdout") is written into as it is.
    const QFileInfo named(path);
    if (named.isDir())
        throw KivroError::cannotCreate(path, QStringLiteral("c'est un dossier"));
    if (named.exists() && !named.isFile()) {
        writeInPlace(path, bytes);
        return;
    }
    // A link keeps pointing where it did: the file it names is replaced, or made.
    const QString target = named.exists() ? named.canonicalFilePath() : linkTarget(path);
    struct stat status;
    const bool existing = ::stat(QFile::encodeName(target).constData(), &status) == 0;
    // A new file under one of its names would leave the others on the old one.
    if (existing && status.st_nlink > 1)
        throw KivroError::cannotCreate(path, QStringLiteral("le fichier a %1 noms (liens physiques) : le remplacer "
                                                            "les séparerait, rien n'est écrit")
                                                 .arg(status.st_nlink));
    QSaveFile file(target);
    // Unbuffered: Qt 6.4's QSaveFile commits a buffered write that failed
    // (a full disk) as if it had succeeded, leaving a cut file behind.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw KivroError::cannotCreate(path, failureCause(file, target));
    if (!writeAll(file, bytes) || file.error() != QFileDevice::NoError) {
        const QString cause = failureCause(file, target);
        file.cancelWriting();
        throw KivroError::cannotCreate(path, cause);
    }
    // The new file keeps the old one's owner and group (root's command would make them root's).
    if (existing && (status.st_uid != ::geteuid() || status.st_gid != ::getegid()) &&
        ::fchown(file.handle(), status.st_uid, status.st_gid) != 0 && ::geteuid() == 0) {
        file.cancelWriting();
        throw KivroError::cannotCreate(path, QStringLiteral("impossible de garder son propriétaire"));
    }
    // Checked last, just before the new file takes the name: the other program's file is never lost.
    if (read && FileStamp::of(target) != read) {
        file.cancelWriting();
        throw KivroError::cannotCreate(path, QStringLiteral("un autre programme l'a modifié ou remplacé "
                                                            "depuis sa lecture, rien n'est écrit"));
    }
    if (!file.commit())
        throw KivroError::cannotCreate(path, failureCause(file, target));
}

void writeLines(const QString &path, const QStringList &lines) { writeBytes(path, encode(joinLines(lines))); }

} // namespace TextFile
