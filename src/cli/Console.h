#pragma once

#include <QByteArray>
#include <QString>

/// The program's two streams: results on standard output, messages on
/// standard error as "kivro-pad: FICHIER: message".
namespace Console {

/// Writes bytes to standard output as they are. Throws a CommandError
/// (exit status 1) with the cause when they do not all go: a full disk, a closed pipe.
void out(const QByteArray &bytes);
/// Writes text to standard output in UTF-8; throws as above.
void out(const QString &text);
/// A file name as a line of text shows it: as it is, or between double
/// quotation marks with C escapes when it holds a line break or another
/// control character (or starts with a quotation mark), so that it cannot
/// make a line of its own.
QString shownName(const QString &path);
/// Writes "kivro-pad: FILE: message" (or "kivro-pad: message" without a file) and a line end to standard error.
void message(const QString &file, const QString &text);
/// Writes text to standard error in UTF-8.
void err(const QString &text);

} // namespace Console
