#pragma once

#include "core/text/FileStamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QFileDevice;
class QIODevice;

#include <optional>

/// Text files as the format has always had them: Windows-1252 lines ending in CR LF.
namespace TextFile {

/// The text of a file. A byte order mark decides (UTF-8, UTF-16, UTF-32).
/// Else an XML declaration at the start that names an encoding Qt knows
/// decides, unless the bytes are not valid in it (a declared UTF-8 that is not
/// UTF-8). Else UTF-8 when the bytes are valid UTF-8 holding at least one
/// multi-byte sequence, Windows-1252 otherwise.
QString decode(const QByteArray &bytes);

/// What decode() made of bytes, and why.
struct DecodedText {
    QString text;
    /// The encoding the bytes were read in: "UTF-16LE" after its mark, the
    /// declared name, or the guess ("UTF-8", "windows-1252").
    QByteArray encoding;
    /// The bytes of the byte order mark before the text.
    qsizetype byteOrderMark = 0;
    /// A byte order mark or the declaration decided, not a guess.
    bool declared = false;
    /// Every byte had its character: none became U+FFFD.
    bool valid = true;
};
DecodedText decodeDetailed(const QByteArray &bytes);
/// Whether the text decode() reads from the bytes holds `ascii`. Where the
/// encoding writes each ASCII character as its own byte and no other
/// character with one, the bytes are searched as they are.
bool holdsAscii(const QByteArray &bytes, QLatin1StringView ascii);

/// The bytes of the text in the named encoding, UTF-16 and UTF-32 after their
/// byte order mark; nothing when Qt does not know the name or a character of
/// the text has no place in that encoding.
std::optional<QByteArray> encodeExactly(const QString &text, QByteArrayView encoding);

/// The bytes of the text as files are written: in the encoding an XML
/// declaration at its start names; else Windows-1252, or UTF-8 (without byte
/// order mark) when a character needs it or the Windows-1252 bytes would read
/// as UTF-8. A declared encoding that cannot hold the text, or that Qt does
/// not know, gives UTF-8 with the declaration made to say so: the bytes always
/// match what they declare, and decode() gives the text back.
QByteArray encode(const QString &text);

/// The encoding name the XML declaration that opens the text gives, as
/// written, the one encode() goes by; nothing without one.
std::optional<QString> declaredEncoding(QStringView text);

/// Splits at CR LF, CR or LF; a line end at the very end adds no empty line.
QStringList splitLines(const QString &text);

/// The lines joined with CR LF (or `lineEnd`) after every line, the last one included.
QString joinLines(const QStringList &lines, QStringView lineEnd = u"\r\n");

/// The text with LF alone between lines: CR LF and CR become LF.
QString lfBreaks(const QString &text);

/// joinLines(splitLines(text)), without copying a text whose lines all end in CR LF already.
QString normalizeLines(const QString &text);

/// Reads a whole file as lines. Throws KivroError ("Impossible d'ouvrir le fichier %s").
QStringList readLines(const QString &path);

/// Reads a whole file as text. Throws KivroError ("Impossible d'ouvrir le fichier %s").
QString readText(const QString &path);

/// Replaces the file atomically with the lines, CR LF after each.
/// Throws KivroError ("Impossible de créer le fichier %s : cause"); the previous file stays whole.
void writeLines(const QString &path, const QStringList &lines);

/// Writes the bytes as the file's whole content. A regular file is replaced
/// atomically; a symbolic link keeps pointing where it did, its target being
/// written; a device or a FIFO is written into, never replaced. Throws as
/// writeLines does, with the cause: a folder, a missing folder, a permission,
/// a full disk. With `read`, the stamp of the file as it was read, a file
/// that another program has changed or replaced since is left as it is:
/// nothing is written, and the error says so.
void writeBytes(const QString &path, const QByteArray &bytes, const std::optional<FileStamp> &read = std::nullopt);

/// Writes all the bytes to an open device; false when it takes fewer (a full disk).
bool writeAll(QIODevice &device, const QByteArray &bytes);

/// Why the device's last operation on `path` failed, in French: "disque
/// plein", "permission refusée", "dossier introuvable"... The system's own
/// text when the cause is none of those it knows.
QString failureCause(const QFileDevice &device, const QString &path = {});

} // namespace TextFile

/// Removes the characters up to U+0020 (spaces and control characters) at
/// both ends, as the format has always trimmed; a no-break space stays.
QString trimText(const QString &text);
/// The same trim as a view of the text.
QStringView trimmedView(QStringView text);
