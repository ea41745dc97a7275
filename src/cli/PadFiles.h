#pragma once

#include "cli/CommandError.h"
#include "core/format/PadDocument.h"
#include "core/text/FileStamp.h"

#include <QByteArray>
#include <QFile>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

class KivroError;
class PadXmlFile;

/// What a file given to a command holds, told by its extension.
enum class InputKind {
    Program,   ///< a program file (.pml)
    Publisher, ///< a publisher file (.cml)
    Document,  ///< any other name: a whole PAD XML document
};

/// The files a command reads and writes. Every check throws a CommandError
/// (exit status 1) naming the file, so a bad input never reaches the readers.
namespace PadFiles {

/// Files above this size are refused before they are read, streams once they reach it.
constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;

InputKind kindOf(const QString &path);

/// Whether the name is "-": standard input, or standard output as an output.
bool isStandard(const QString &path);

/// Opens an input: standard input for "-", else the file, which must exist,
/// not be a folder and be no bigger than kMaxFileSize. Gives its size (0 for
/// a stream).
qint64 openInput(const QString &path, QFile &file);

/// The bytes of an input, read once (a FIFO, a pipe or standard input cannot
/// be read again): it must open as openInput() says, be readable, hold no
/// more than kMaxFileSize, hold something and be text (no NUL byte unless a
/// UTF-16 or UTF-32 byte order mark says so).
QByteArray readBytes(const QString &path);

/// The text of an input file, read as readBytes() reads it, that holds the
/// opening tag its kind always has.
QString readText(const QString &path, InputKind kind);
/// Refuses bytes without <XML_DIZ_INFO>, found without decoding a large file whole.
void requireDocument(const QString &path, const QByteArray &bytes);
/// Opens a PAD XML input as openInput() does and refuses it as readBytes()
/// and requireDocument() would, from its first kDocumentHead bytes: for a
/// command that then reads it as it goes. Gives the whole bytes when they
/// are read already (a small file, or a stream, read once); nothing when the
/// file is left open at its start.
std::optional<QByteArray> openDocument(const QString &path, QFile &file);
constexpr qint64 kDocumentHead = 1 << 16;

/// A PAD XML file to edit in place, read as readBytes() reads it; one that
/// PadXmlFile refuses (not well-formed, with its line and column) stops the command.
PadXmlFile readXml(const QString &path);

/// Makes startLanguages() read this pick-list file (the option --lists);
/// throws a CommandError (exit status 1) when it is missing or cannot be read.
void usePickListFile(const QString &path);

/// The languages the program's list starts with: those of the pick-list file
/// when it is there and holds lists, else the initial ones. The file is the
/// one --lists named, else "Kivro.cbx" where the program keeps it
/// (UserFiles::folder()). A list file without any list is reported on
/// standard error and left aside; a named one that cannot be read stops the
/// command.
QList<LanguageItem> startLanguages();

/// Appends, unticked, each language the text's Program_Language names (split
/// at commas, trimmed) that the list lacks in any case: reading and writing
/// the file back then loses none of them.
void addNamedLanguages(QList<LanguageItem> &languages, const QString &text);

/// The sheet as created, with these languages.
PadDocument start(const QList<LanguageItem> &languages);

/// Reads a file's text onto the document as the program opens a program or
/// publisher file, or imports any other PAD file.
void readInto(PadDocument &document, InputKind kind, const QString &text);

/// How long a command waits for another one to finish with a file, in milliseconds.
constexpr int kLockWait = 30000;

/// Takes the lock of a file the command reads and then replaces (a lock file
/// beside it, named after it with ".lock"), waiting up to kLockWait for
/// another command that holds it; held until the returned object goes. Two
/// commands on one file then never lose an update. Throws a CommandError
/// (exit status 1) when the lock cannot be had.
std::unique_ptr<QLockFile> lock(const QString &path);

/// Writes a file the command line named: a regular file is replaced
/// atomically, a device or a FIFO written into, a link's target written.
/// Throws a CommandError (exit status 1) with the cause when it cannot be
/// written; the previous file then stays whole. With `read`, the file's
/// stamp before the command read it: a file changed or replaced since is
/// not overwritten (exit status 1).
void write(const QString &path, const QByteArray &bytes, const std::optional<FileStamp> &read = std::nullopt);

/// The command line's error for a failed write of `path`: "impossible d'écrire le fichier : cause".
CommandError writeFailure(const QString &path, const KivroError &error);

} // namespace PadFiles
