#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// How a text file is written.
enum class FileEncoding {
    /// Windows-1252, or UTF-8 when the text holds a character Windows-1252 lacks.
    Windows1252OrUtf8,
    /// Always UTF-8 (a PAD document that declares UTF-8).
    Utf8,
};

/// Text files as the format has always had them: Windows-1252 lines ending in CR LF.
namespace TextFile {

/// UTF-8 when the bytes start with a UTF-8 byte order mark, or are valid UTF-8
/// holding at least one multi-byte sequence; Windows-1252 otherwise.
QString decode(const QByteArray &bytes);

/// True when every character of the text has a Windows-1252 byte.
bool fitsWindows1252(const QString &text);

/// The bytes of the text in the given encoding (UTF-8 without byte order mark).
QByteArray encode(const QString &text, FileEncoding encoding);

/// Splits at CR LF, CR or LF; a line end at the very end adds no empty line.
QStringList splitLines(const QString &text);

/// The lines joined with CR LF after every line, the last one included.
QString joinLines(const QStringList &lines);

/// Reads a whole file as lines. Throws KivroError ("Impossible d'ouvrir le fichier %s").
QStringList readLines(const QString &path);

/// Reads a whole file as text. Throws KivroError ("Impossible d'ouvrir le fichier %s").
QString readText(const QString &path);

/// Replaces the file atomically with the lines, CR LF after each.
/// Throws KivroError ("Impossible de créer le fichier %s"); the previous file stays whole.
void writeLines(const QString &path, const QStringList &lines, FileEncoding encoding = FileEncoding::Windows1252OrUtf8);

/// Replaces the file atomically with the bytes. Throws as writeLines does.
void writeBytes(const QString &path, const QByteArray &bytes);

/// Test seam: while `bytes` is not negative, every write stops after that many
/// bytes and fails as a full disk would. -1 turns it off.
void failWritesAfter(qint64 bytes);

} // namespace TextFile

/// Removes the characters up to U+0020 (spaces and control characters) at
/// both ends, as the format has always trimmed; a no-break space stays.
QString trimText(const QString &text);
