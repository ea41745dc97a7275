#pragma once

#include <QString>

#include <exception>

/// A failed file or number operation, carrying the French message the user sees.
class KivroError : public std::exception {
public:
    explicit KivroError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    /// "Impossible de créer le fichier %s"
    static KivroError cannotCreate(const QString &path);
    /// "Impossible d'ouvrir le fichier %s"
    static KivroError cannotOpen(const QString &path);

private:
    QString m_message;
    QByteArray m_utf8;
};
