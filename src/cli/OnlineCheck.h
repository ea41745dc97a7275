#pragma once

#include "core/check/PadRules.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Arguments;
class PadDocument;

/// check --online: what the web addresses of the files checked answer, each
/// address asked once for all the files. Without --online nothing is asked
/// and no network library is loaded.
class OnlineCheck {
public:
    /// Places a file's findings where the file has their elements.
    using Placer = std::function<void(QList<Finding> &)>;

    /// Reads --online and --timeout S; a usage CommandError for --timeout
    /// without --online, or a timeout that is not seconds above zero.
    explicit OnlineCheck(const Arguments &arguments);

    /// The options check takes for it.
    static QStringList valuedOptions() { return {QStringLiteral("--timeout")}; }
    static QString flag() { return QStringLiteral("--online"); }
    bool enabled() const { return m_enabled; }

    /// The PAD XML document of a file, by the file's index; `place` puts its
    /// findings where a .pml or .cml has the elements.
    void add(qsizetype file, const QByteArray &document, Placer place = {});
    /// The document the program writes of a sheet, as a .pml or .cml gives it.
    static QByteArray documentOf(const PadDocument &document);
    /// Asks every address, to the end.
    void run();
    /// A file's findings; none for a file not added.
    QList<Finding> findings(qsizetype file) const { return m_findings.value(file); }

private:
    bool m_enabled = false;
    int m_timeout = 10000;
    QList<std::pair<qsizetype, QByteArray>> m_documents;
    QHash<qsizetype, Placer> m_placers;
    QHash<qsizetype, QList<Finding>> m_findings;
};
