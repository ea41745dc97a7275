#include "files/FileNames.h"

#include "platform/Platform.h"

#include <QFileInfo>

namespace FileNames {

QString withExtension(const QString &path, const QString &extension)
{
    return QFileInfo(path).fileName().contains(u'.') ? path : path + extension;
}

QString withExportExtension(const QString &path, const QString &extension)
{
    return QFileInfo(path).fileName().toLower().contains(extension) ? path : path + extension;
}

QString extension(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}

bool mayReplace(Platform &platform, QWidget *parent, const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    return platform.question(parent, QStringLiteral("Ce fichier existe déjà, le remplacer ?"),
                             QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

} // namespace FileNames
