#include "core/files/FileNames.h"

#include "core/text/KivroError.h"

#include <QDir>
#include <QFileInfo>

namespace FileNames {

QString partExtension(SheetPart part)
{
    return part == SheetPart::Program ? QStringLiteral(".pml") : QStringLiteral(".cml");
}

QString forPart(const QString &path, SheetPart part)
{
    const QString own = partExtension(part);
    const QString other = partExtension(otherPart(part));
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(own, Qt::CaseInsensitive))
        return path;
    // The other part's extension would let both parts share a file.
    if (name.endsWith(other, Qt::CaseInsensitive))
        return path.chopped(other.size()) + own;
    return path + own;
}

SheetPart partOf(const QString &path)
{
    const QString kind = extension(path);
    if (kind == QLatin1String("pml"))
        return SheetPart::Program;
    if (kind == QLatin1String("cml"))
        return SheetPart::Publisher;
    throw KivroError(QStringLiteral("Le fichier %1 n'est ni un fichier programme (.pml) ni un fichier éditeur "
                                    "(.cml) : il n'est pas ouvert.")
                         .arg(QDir::toNativeSeparators(path)));
}

bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Existing files are compared by their canonical paths, under the file
    // system's case rule; QFileInfo would call any two missing files equal.
    if (first.exists() || second.exists())
        return first.exists() && second.exists() && first == second;
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

QString withExportExtension(const QString &path, const QString &extension)
{
    return QFileInfo(path).fileName().toLower().contains(extension) ? path : path + extension;
}

QString extension(const QString &path) { return QFileInfo(path).suffix().toLower(); }

bool isPadXml(const QString &path) { return extension(path) == u"xml"; }

} // namespace FileNames
