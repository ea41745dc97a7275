#include "cli/PadFiles.h"

#include "cli/CommandError.h"
#include "cli/Console.h"
#include "core/files/FileNames.h"
#include "core/files/PartFile.h"
#include "core/legacy/PadReader.h"
#include "core/settings/PickLists.h"
#include "core/settings/UserFiles.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"
#include "core/xml/XmlReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <QDeadlineTimer>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_LINUX
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

// The pick-list file named by --lists, if any.
std::optional<QString> namedListFile;

/// Takes the lock, waiting up to `wait` for its holder to let it go: woken
/// when a file of its folder goes (the holder's lock file), not by trying
/// again and again. A holder that died leaves its file: tried each second.
bool takeWhenFree(QLockFile &lockFile, const QString &path, int wait)
{
    if (lockFile.tryLock(0) || lockFile.error() != QLockFile::LockFailedError)
        return lockFile.error() == QLockFile::NoError;
    Console::message(path, QStringLiteral("en attente : le fichier est en cours de modification par un autre "
                                          "programme (verrou %1)")
                               .arg(QDir::toNativeSeparators(lockFile.fileName())));
#ifdef Q_OS_LINUX
    const int events = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const QByteArray folder = QFile::encodeName(QFileInfo(lockFile.fileName()).absolutePath());
    if (events >= 0 && inotify_add_watch(events, folder.constData(), IN_DELETE | IN_MOVED_FROM) >= 0) {
        const QDeadlineTimer deadline(wait);
        bool taken = false;
        // Tried after the watch is set: a lock let go in between is not missed.
        while (!(taken = lockFile.tryLock(0)) && lockFile.error() == QLockFile::LockFailedError &&
               !deadline.hasExpired()) {
            pollfd each{events, POLLIN, 0};
            ::poll(&each, 1, int(std::min<qint64>(deadline.remainingTime(), 1000)));
            char buffer[4096];
            while (::read(events, buffer, sizeof buffer) > 0) {
            }
        }
        ::close(events);
        return taken;
    }
    if (events >= 0)
        ::close(events);
#endif
    return lockFile.tryLock(wait);
}

} // namespace

namespace PadFiles {

InputKind kindOf(const QString &path)
{
    const QString extension = FileNames::extension(path);
    if (extension == u"pml")
        return InputKind::Program;
    if (extension == u"cml")
        return InputKind::Publisher;
    return InputKind::Document;
}

bool isStandard(const QString &path) { return path == u"-"; }

qint64 openInput(const QString &path, QFile &file)
{
    if (isStandard(path)) {
        if (!file.open(0, QIODevice::ReadOnly))
            throw CommandError::failure(path, QStringLiteral("impossible de lire l'entrée standard"));
        // Redirected from a file, it has that file's size and its limit.
        if (!file.isSequential() && file.size() > kMaxFileSize)
            throw CommandError::failure(path, QStringLiteral("fichier trop volumineux (plus de 256 Mo)"));
        return file.isSequential() ? 0 : file.size();
    }
    const QFileInfo info(path);
    if (!info.exists())
        throw CommandError::failure(path, QStringLiteral("fichier introuvable"));
    if (info.isDir())
        throw CommandError::failure(path, QStringLiteral("c'est un dossier, pas un fichier"));
    if (info.size() > kMaxFileSize)
        throw CommandError::failure(path, QStringLiteral("fichier trop volumineux (plus de 256 Mo)"));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CommandError::failure(path, QStringLiteral("impossible d'ouvrir le fichier en lecture"));
    return info.size();
}

namespace {

/// The rest of an opened input, up to kMaxFileSize: a stream is read once, a file at its size.
QByteArray readRest(const QString &path, QFile &file, qint64 size, QByteArray bytes = {})
{
    // At its size when it has one: a growing buffer would hold up to twice a large file.
    if (!file.isSequential()) {
        const qsizetype at = bytes.size();
        bytes.resize(std::max<qint64>(size, at));
        bytes.resize(at + std::max<qint64>(file.read(bytes.data() + at, bytes.size() - at), 0));
    }
    // What a stream holds, or what the file gained meanwhile, a block at a time up to the limit.
    constexpr qint64 kBlock = 1 << 20;
    while (file.error() == QFileDevice::NoError) {
        if (bytes.size() > kMaxFileSize)
            throw CommandError::failure(path, QStringLiteral("fichier trop volumineux (plus de 256 Mo)"));
        const qsizetype at = bytes.size();
        bytes.resize(at + kBlock);
        const qint64 got = file.read(bytes.data() + at, kBlock);
        bytes.resize(at + std::max<qint64>(got, 0));
        if (got <= 0)
            break;
    }
    if (file.error() != QFileDevice::NoError)
        throw CommandError::failure(path, QStringLiteral("impossible de lire le fichier"));
    bytes.squeeze();
    return bytes;
}

} // namespace

QByteArray readBytes(const QString &path)
{
    QFile file;
    const qint64 size = openInput(path, file);
    QByteArray bytes = readRest(path, file, size);
    if (const QString reason = PartFile::notText(bytes); !reason.isEmpty())
        throw CommandError::failure(path, reason);
    return bytes;
}

void requireDocument(const QString &path, const QByteArray &bytes)
{
    // The root as the reading finds it, whatever its spaces, attributes or namespace declarations.
    const QString root = XmlReading::rootName(bytes);
    if (root == u"XML_DIZ_INFO")
        return;
    if (!root.isEmpty())
        throw CommandError::failure(
            path, QStringLiteral("ce n'est pas un document PAD : l'élément racine est « %1 » et non « XML_DIZ_INFO »")
                      .arg(root));
    // Stopped before any root: a file that holds one has its fault told by the command.
    if (!TextFile::holdsAscii(bytes, QLatin1StringView("<XML_DIZ_INFO")))
        throw CommandError::failure(path,
                                    QStringLiteral("ce n'est pas un document PAD : aucun élément <XML_DIZ_INFO>"));
}

std::optional<QByteArray> openDocument(const QString &path, QFile &file)
{
    openInput(path, file);
    // The root stands in the first bytes; what follows is for the reading that checks it.
    QByteArray head(kDocumentHead, Qt::Uninitialized);
    head.resize(std::max<qint64>(file.read(head.data(), kDocumentHead), 0));
    if (file.error() != QFileDevice::NoError)
        throw CommandError::failure(path, QStringLiteral("impossible de lire le fichier"));
    if (const QString reason = PartFile::notText(head); !reason.isEmpty())
        throw CommandError::failure(path, reason);
    requireDocument(path, head);
    // A stream cannot be read again: it is read to its end, once.
    if (file.isSequential())
        return readRest(path, file, 0, std::move(head));
    if (head.size() < kDocumentHead || file.atEnd())
        return head;
    if (!file.seek(0))
        throw CommandError::failure(path, QStringLiteral("impossible de lire le fichier"));
    return std::nullopt;
}

QString readText(const QString &path, InputKind kind)
{
    const QByteArray bytes = readBytes(path);
    if (kind == InputKind::Document)
        requireDocument(path, bytes);
    const QString text = TextFile::decode(bytes);
    // The window refuses the same parts.
    if (kind != InputKind::Document) {
        if (const QString reason =
                PartFile::notPart(text, kind == InputKind::Program ? SheetPart::Program : SheetPart::Publisher);
            !reason.isEmpty())
            throw CommandError::failure(path, reason);
    }
    return text;
}

PadXmlFile readXml(const QString &path)
{
    try {
        return PadXmlFile::read(readBytes(path));
    } catch (const KivroError &error) {
        throw CommandError::failure(path, error.message());
    }
}

void usePickListFile(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw CommandError::failure(path, QStringLiteral("fichier introuvable"));
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw CommandError::failure(path, QStringLiteral("impossible d'ouvrir le fichier en lecture"));
    namedListFile = path;
}

QList<LanguageItem> startLanguages()
{
    const QList<LanguageItem> initial = PadDocument::initial().languages;
    const QString path = namedListFile.value_or(QDir(UserFiles::folder()).filePath(PickLists::fileName()));
    QFile file(path);
    // As in the program: a missing or unreadable list file leaves the initial
    // lists, unless the command line named it.
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        if (namedListFile)
            throw CommandError::failure(path, file.exists()
                                                  ? QStringLiteral("impossible d'ouvrir le fichier en lecture")
                                                  : QStringLiteral("fichier introuvable"));
        return initial;
    }
    const std::optional<QList<QStringList>> lists = PickLists::parse(file.readAll());
    if (!lists) {
        Console::message(QDir::toNativeSeparators(path),
                         QStringLiteral("aucune liste reconnue : les listes par défaut sont utilisées"));
        return initial;
    }
    const auto defs = PickLists::lists();
    for (size_t i = 0; i < defs.size(); ++i) {
        if (qstrcmp(defs[i].control, "CheckListBox1") != 0 || qsizetype(i) >= lists->size())
            continue;
        QList<LanguageItem> languages;
        for (const QString &name : lists->at(qsizetype(i)))
            languages.append({name, false});
        return languages;
    }
    return initial;
}

void addNamedLanguages(QList<LanguageItem> &languages, const QString &text)
{
    // The reader's own matching, so that both agree on which names are new.
    QList<LanguageItem> read = languages;
    Pad::tickLanguages(read, Contenu(text, u"<Program_Language>"));
    for (qsizetype i = languages.size(); i < read.size(); ++i)
        languages.append({read.at(i).text, false});
}

PadDocument start(const QList<LanguageItem> &languages)
{
    PadDocument document = PadDocument::initial();
    document.languages = languages;
    return document;
}

void readInto(PadDocument &document, InputKind kind, const QString &text)
{
    if (kind == InputKind::Document) {
        // The import: the declaration's encoding first, then every section,
        // from the text itself (a large file is not copied line by line).
        Pad::importText(document, text);
        return;
    }
    QStringList lines = TextFile::splitLines(text);
    if (kind == InputKind::Program)
        Pad::readProgramPart(document, lines);
    else
        Pad::readPublisherPart(document, lines);
}

std::unique_ptr<QLockFile> lock(const QString &path)
{
    // Beside the file itself, so that every name of it shares one lock.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    auto lockFile = std::make_unique<QLockFile>((canonical.isEmpty() ? path : canonical) + QStringLiteral(".lock"));
    // A lock is stale only when its process has gone, however long the other command takes.
    lockFile->setStaleLockTime(0);
    if (takeWhenFree(*lockFile, path, kLockWait))
        return lockFile;
    switch (lockFile->error()) {
    case QLockFile::LockFailedError:
        throw CommandError::failure(path, QStringLiteral("le fichier est en cours de modification par un autre "
                                                         "programme (verrou %1)")
                                              .arg(QDir::toNativeSeparators(lockFile->fileName())));
    case QLockFile::PermissionError:
        throw CommandError::failure(path, QStringLiteral("impossible d'écrire le fichier : permission refusée "
                                                         "dans son dossier"));
    default:
        throw CommandError::failure(
            path,
            QStringLiteral("impossible de poser le verrou %1").arg(QDir::toNativeSeparators(lockFile->fileName())));
    }
}

CommandError writeFailure(const QString &path, const KivroError &error)
{
    // Reported in the command line's own form, the file named once.
    QString message = QStringLiteral("impossible d'écrire le fichier");
    if (!error.cause().isEmpty())
        message += QStringLiteral(" : ") + error.cause();
    return CommandError::failure(path, message);
}

void write(const QString &path, const QByteArray &bytes, const std::optional<FileStamp> &read)
{
#ifdef KIVRO_TEST_HOOKS
    // The tests' stand-in for another program renaming its file over this one while the command works;
    // only a build with the tests has it.
    if (const QByteArray other = qgetenv("KIVRO_PAD_TEST_RENAME_BEFORE_WRITE"); !other.isEmpty())
        std::rename(other.constData(), QFile::encodeName(path).constData());
#endif
    try {
        TextFile::writeBytes(path, bytes, read);
    } catch (const KivroError &error) {
        throw writeFailure(path, error);
    }
}

} // namespace PadFiles
