#include "core/convert/InstallerHash.h"

#include "core/text/KivroError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace InstallerHash {

QString sha256(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw KivroError::cannotOpen(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        throw KivroError::cannotOpen(path);
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace InstallerHash
