#include "cli/Console.h"

#include "cli/CommandError.h"
#include "core/text/KivroError.h"
#include "core/text/StandardStreams.h"

#include <algorithm>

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

QString shownName(const QString &path)
{
    const bool plain = !path.startsWith(u'"') && std::none_of(path.begin(), path.end(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
    if (plain)
        return path;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        switch (c.unicode()) {
        case '\n':
            quoted += QStringLiteral("\\n");
            break;
        case '\r':
            quoted += QStringLiteral("\\r");
            break;
        case '\t':
            quoted += QStringLiteral("\\t");
            break;
        case '\\':
        case '"':
            quoted += u'\\';
            quoted += c;
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                quoted += c;
        }
    }
    return quoted + u'"';
}

void message(const QString &file, const QString &text)
{
    QString line = QStringLiteral("kivro-pad: ");
    if (!file.isEmpty())
        line += shownName(file) + QStringLiteral(": ");
    err(line + text + u'\n');
}

} // namespace Console
