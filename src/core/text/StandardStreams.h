#pragma once

#include <QByteArray>

/// The process's standard output and error, written without a buffer so
/// that a failed write is known when it happens.
namespace StandardStreams {

/// From now on a write to a pipe whose reader has gone fails with an error
/// instead of ending the process without a word.
void reportClosedPipes();

/// Writes all the bytes to standard output. Throws KivroError ("Impossible
/// d'écrire sur la sortie standard : cause") when it takes fewer.
void writeOut(const QByteArray &bytes);

/// Writes all the bytes to standard error; a failure there has nowhere to be told.
void writeErr(const QByteArray &bytes);

} // namespace StandardStreams
