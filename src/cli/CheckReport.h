#pragma once

#include "core/check/PadRules.h"

#include <QByteArray>
#include <QList>
#include <QString>

/// The findings of a check of one file or more, written in the form a reader
/// asks for: lines for a person, JSON for a script, GitHub Actions workflow
/// commands, or a SARIF 2.1.0 log for code-scanning tools.
class CheckReport {
public:
    enum class Format { Text, Json, Github, Sarif };

    /// The format a --format value names; nothing for another.
    static std::optional<Format> formatOf(const QString &name);

    /// Adds a file's findings, put in line and column order (those of no line last).
    void add(const QString &file, QList<Finding> findings);
    /// Whether a finding added is an error.
    bool hasErrors() const { return m_errors; }

    /// The report's bytes; `errorsOnly` leaves the warnings out.
    QByteArray render(Format format, bool errorsOnly) const;

private:
    struct Entry {
        QString file;
        Finding finding;
    };
    using Entries = QList<const Entry *>;
    static QByteArray text(const Entries &entries);
    static QByteArray json(const Entries &entries);
    static QByteArray github(const Entries &entries);
    static QByteArray sarif(const Entries &entries);

    QList<Entry> m_entries;
    bool m_errors = false;
};
