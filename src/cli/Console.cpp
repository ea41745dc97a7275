#include "cli/Console.h"

#include "cli/CommandError.h"
#include "core/text/KivroError.h"
#include "core/text/StandardStreams.h"

namespace Console {

void out(const QByteArray &bytes)
{
    try {
        StandardStreams::writeOut(bytes);
    } catch (const KivroError &error) {
        // A result that did not reach its reader is a failed command.
        throw CommandError::failure({},
                                    QStringLiteral("impossible d'écrire sur la sortie standard : ") + error.cause());
    }
}

void out(const QString &text) { out(text.toUtf8()); }

void err(const QString &text) { StandardStreams::writeErr(text.toUtf8()); }

void message(const QString &file, const QString &text)
{
    QString line = QStringLiteral("kivro-pad: ");
    if (!file.isEmpty())
        line += file + QStringLiteral(": ");
    err(line + text + u'\n');
}

} // namespace Console
