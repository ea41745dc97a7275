// check --online: the core's link check run to its end on the command line's event loop.
#include "cli/OnlineCheck.h"

#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "core/legacy/PadWriter.h"
#include "core/net/LinkCheck.h"
#include "core/text/TextFile.h"

#include <QEventLoop>

namespace OnlineCheck {

QStringList valuedOptions() { return {QStringLiteral("--timeout")}; }

QString flag() { return QStringLiteral("--online"); }

QByteArray documentOf(const QString &path, InputKind kind, const QString &text)
{
    if (kind == InputKind::Document)
        return PadFiles::readBytes(path);
    QList<LanguageItem> languages = PadFiles::startLanguages();
    PadFiles::addNamedLanguages(languages, text);
    PadDocument document = PadFiles::start(languages);
    PadFiles::readInto(document, kind, text);
    return TextFile::encode(TextFile::joinLines(Pad::Result(document)));
}

QList<QList<Finding>> findings(const Arguments &arguments, const QList<QByteArray> &documents)
{
    const std::optional<QString> timeout = arguments.value(QStringLiteral("--timeout"));
    if (!arguments.flag(flag())) {
        if (timeout)
            throw CommandError::usage(QStringLiteral("l'option --timeout s'emploie avec --online"));
        return {};
    }
    bool ok = true;
    const double seconds = timeout ? timeout->toDouble(&ok) : 10.0;
    if (!ok || !(seconds > 0) || seconds > 3600)
        throw CommandError::usage(
            QStringLiteral("délai incorrect : « %1 » (un nombre de secondes plus grand que 0, 3600 au plus)")
                .arg(timeout.value_or(QString())));

    LinkCheck check;
    check.setTimeout(std::max(1, int(seconds * 1000)));
    for (const QByteArray &bytes : documents)
        check.addDocument(bytes);
    QEventLoop loop;
    QObject::connect(&check, &LinkCheck::finished, &loop, &QEventLoop::quit);
    check.start();
    if (check.running())
        loop.exec();
    QList<QList<Finding>> found;
    for (qsizetype i = 0; i < documents.size(); ++i)
        found.append(check.findings(int(i)));
    return found;
}

} // namespace OnlineCheck
