#include "core/text/KivroError.h"

#include <QDir>

KivroError KivroError::cannotCreate(const QString &path, const QString &cause)
{
    QString message = QStringLiteral("Impossible de créer le fichier %1").arg(QDir::toNativeSeparators(path));
    if (!cause.isEmpty())
        message += QStringLiteral(" : ") + cause;
    return KivroError(message, cause);
}

KivroError KivroError::cannotOpen(const QString &path)
{
    return KivroError(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(QDir::toNativeSeparators(path)));
}
