#pragma once

#include "pad/PadDocument.h"

#include <QByteArray>
#include <QString>

/// What a file given to a command holds, told by its extension.
enum class InputKind {
    Program,   ///< a program file (.pml)
    Publisher, ///< a publisher file (.cml)
    Document,  ///< any other name: a whole PAD XML document
};

/// The files a command reads and writes. Every check throws a CommandError
/// (exit status 1) naming the file, so a bad input never reaches the readers.
namespace PadFiles {

/// Files above this size are refused before they are read.
constexpr qint64 kMaxFileSize = qint64(256) * 1024 * 1024;

InputKind kindOf(const QString &path);

/// The text of an input file: it must exist, be a file no bigger than
/// kMaxFileSize, be readable, hold something, be text (no NUL byte unless a
/// UTF-16 or UTF-32 byte order mark says so) and hold the opening tag its
/// kind always has.
QString readText(const QString &path, InputKind kind);

/// Makes startLanguages() read this pick-list file (the option --lists).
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

/// Replaces a file the command line named, atomically. Throws a CommandError
/// (exit status 1) when it cannot be written; the previous file then stays whole.
void write(const QString &path, const QByteArray &bytes);

} // namespace PadFiles
