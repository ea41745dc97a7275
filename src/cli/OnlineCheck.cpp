// check --online: the core's link check run to its end on the command line's event loop.
#include "cli/OnlineCheck.h"

#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "core/legacy/PadWriter.h"
#include "core/net/LinkCheck.h"
#include "core/text/TextFile.h"

#include <QEventLoop>

OnlineCheck::OnlineCheck(const Arguments &arguments) : m_enabled(arguments.flag(flag()))
{
    const std::optional<QString> timeout = arguments.value(QStringLiteral("--timeout"));
    if (!timeout)
        return;
    if (!m_enabled)
        throw CommandError::usage(QStringLiteral("l'option --timeout s'emploie avec --online"));
    bool ok = false;
    const double seconds = timeout->toDouble(&ok);
    if (!ok || !(seconds > 0) || seconds > 3600)
        throw CommandError::usage(
            QStringLiteral("délai incorrect : « %1 » (un nombre de secondes plus grand que 0, 3600 au plus)")
                .arg(*timeout));
    m_timeout = std::max(1, int(seconds * 1000));
}

void OnlineCheck::add(qsizetype file, const QByteArray &document, Placer place)
{
    m_documents.append({file, document});
    if (place)
        m_placers.insert(file, std::move(place));
}

QByteArray OnlineCheck::documentOf(const PadDocument &document)
{
    return TextFile::encode(TextFile::joinLines(Pad::Result(document)));
}

void OnlineCheck::run()
{
    if (!m_enabled || m_documents.isEmpty())
        return;
    LinkCheck check;
    check.setTimeout(m_timeout);
    for (const auto &[file, bytes] : std::as_const(m_documents))
        check.addDocument(bytes);
    QEventLoop loop;
    QObject::connect(&check, &LinkCheck::finished, &loop, &QEventLoop::quit);
    check.start();
    if (check.running())
        loop.exec();
    for (qsizetype i = 0; i < m_documents.size(); ++i) {
        const qsizetype file = m_documents.at(i).first;
        QList<Finding> found = check.findings(int(i));
        if (const auto place = m_placers.constFind(file); place != m_placers.cend())
            (*place)(found);
        m_findings.insert(file, found);
    }
}
