#include "core/text/StandardStreams.h"

#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QFile>

#include <csignal>

namespace {

// The descriptors every process starts with; written through them, nothing waits in a C library buffer.
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

/// Writes to a descriptor; the cause of a failure, empty when all went.
QString writeTo(int descriptor, const QByteArray &bytes)
{
    QFile stream;
    if (!stream.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return TextFile::failureCause(stream);
    if (!TextFile::writeAll(stream, bytes) || stream.error() != QFileDevice::NoError)
        return TextFile::failureCause(stream);
    return {};
}

} // namespace

namespace StandardStreams {

void reportClosedPipes()
{
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

void writeOut(const QByteArray &bytes)
{
    if (const QString cause = writeTo(kStandardOutput, bytes); !cause.isEmpty())
        throw KivroError(QStringLiteral("Impossible d'écrire sur la sortie standard : ") + cause, cause);
}

void writeErr(const QByteArray &bytes)
{
    // Nowhere is left to tell that the error stream failed: the exit status still says it.
    [[maybe_unused]] const QString cause = writeTo(kStandardError, bytes);
}

} // namespace StandardStreams
