/*
 * Builds the French messages for files that cannot be created or opened, showing paths with the
 * platform's own separators.
 */
#include "platform/KivroError.h"

#include <QDir>

KivroError KivroError::cannotCreate(const QString &path)
{
    return KivroError(QStringLiteral("Impossible de créer le fichier %1").arg(QDir::toNativeSeparators(path)));
}

KivroError KivroError::cannotOpen(const QString &path)
{
    return KivroError(QStringLiteral("Impossible d'ouvrir le fichier %1").arg(QDir::toNativeSeparators(path)));
}
