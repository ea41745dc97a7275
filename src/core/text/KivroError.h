#pragma once

#include <QString>

#include <exception>

/// A failed file or number operation, carrying the French message the user sees.
class KivroError : public std::exception {
public:
    explicit KivroError(QString message, QString cause = {})
        : m_message(std::move(message)), m_cause(std::move(cause)), m_utf8(m_message.toUtf8())
    {
    }

    const QString &message() const noexcept { return m_message; }
    /// Why it failed, in French ("disque plein"), when known; the message ends with it.
    const QString &cause() const noexcept { return m_cause; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    /// "Impossible de créer le fichier %s", followed by " : cause" when one is given.
    static KivroError cannotCreate(const QString &path, const QString &cause = {});
    /// "Impossible d'ouvrir le fichier %s"
    static KivroError cannotOpen(const QString &path);

private:
    QString m_message;
    QString m_cause;
    QByteArray m_utf8;
};
