#include "cli/Console.h"

#include <QFile>

#include <cstdio>

namespace {

void writeTo(FILE *stream, const QByteArray &bytes)
{
    QFile file;
    // Unbuffered through Qt onto the C stream: both streams keep their order.
    if (file.open(stream, QIODevice::WriteOnly | QIODevice::Unbuffered))
        file.write(bytes);
}

} // namespace

namespace Console {

void out(const QByteArray &bytes) { writeTo(stdout, bytes); }

void out(const QString &text) { writeTo(stdout, text.toUtf8()); }

void err(const QString &text) { writeTo(stderr, text.toUtf8()); }

void message(const QString &file, const QString &text)
{
    QString line = QStringLiteral("kivro-pad: ");
    if (!file.isEmpty())
        line += file + QStringLiteral(": ");
    err(line + text + u'\n');
}

} // namespace Console
