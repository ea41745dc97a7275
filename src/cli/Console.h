#pragma once

#include <QByteArray>
#include <QString>

/// The program's two streams: results on standard output, messages on
/// standard error as "kivro-pad: FICHIER: message".
namespace Console {

/// Writes bytes to standard output as they are.
void out(const QByteArray &bytes);
/// Writes text to standard output in UTF-8.
void out(const QString &text);
/// Writes "kivro-pad: FILE: message" (or "kivro-pad: message" without a file) and a line end to standard error.
void message(const QString &file, const QString &text);
/// Writes text to standard error in UTF-8.
void err(const QString &text);

} // namespace Console
