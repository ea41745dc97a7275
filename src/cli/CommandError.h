#pragma once

#include <QString>

#include <exception>

/// The exit statuses scripts rely on.
enum ExitStatus {
    ExitSuccess = 0, ///< done
    ExitFailure = 1, ///< the command failed: a file missing, unreadable, not a PAD document, not written
    ExitUsage = 2,   ///< the command line itself is wrong
};

/// A command that stops: the file it concerns (empty when none), the French
/// message, and the exit status. Nothing has been written when it is thrown
/// before the writing step.
class CommandError : public std::exception {
public:
    CommandError(QString file, QString message, ExitStatus status)
        : m_file(std::move(file)), m_message(std::move(message)), m_status(status)
    {
    }

    /// A mistake in the command line: exit status 2.
    static CommandError usage(QString message, QString file = {})
    {
        return CommandError(std::move(file), std::move(message), ExitUsage);
    }
    /// A file the command could not use: exit status 1.
    static CommandError failure(QString file, QString message)
    {
        return CommandError(std::move(file), std::move(message), ExitFailure);
    }

    const QString &file() const noexcept { return m_file; }
    const QString &message() const noexcept { return m_message; }
    ExitStatus status() const noexcept { return m_status; }
    const char *what() const noexcept override { return "kivro-pad command error"; }

private:
    QString m_file;
    QString m_message;
    ExitStatus m_status;
};
