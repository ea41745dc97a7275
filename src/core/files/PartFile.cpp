#include "core/files/PartFile.h"

#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFile>

namespace {

/// A NUL byte is part of the text only in UTF-16 and UTF-32.
bool hasWideByteOrderMark(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
           bytes.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4));
}

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c <= u' ' || c == QChar::ByteOrderMark; });
}

} // namespace

namespace PartFile {

QString notText(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QStringLiteral("fichier vide");
    if (bytes.contains('\0') && !hasWideByteOrderMark(bytes))
        return QStringLiteral("fichier binaire : ce n'est pas un fichier texte");
    return {};
}

QString notPart(const QString &text, SheetPart part)
{
    const bool program = part == SheetPart::Program;
    const QLatin1StringView element =
        program ? QLatin1StringView("<Program_Info>") : QLatin1StringView("<Company_Info>");
    const QString kind = program ? QStringLiteral("programme") : QStringLiteral("éditeur");
    const qsizetype at = text.indexOf(element);
    if (at < 0)
        return QStringLiteral("ce n'est pas un fichier d'infos %1 : aucun élément %2").arg(kind, element);
    // Only blank text may precede the part's element: a PAD document starts
    // with its declaration or <XML_DIZ_INFO>, a note with its words.
    if (isBlank(QStringView(text).first(at)))
        return {};
    if (text.contains(QLatin1StringView("<XML_DIZ_INFO>")))
        return QStringLiteral("c'est un document PAD complet (élément <XML_DIZ_INFO>), pas un fichier d'infos %1")
            .arg(kind);
    return QStringLiteral("ce n'est pas un fichier d'infos %1 : il ne commence pas par l'élément %2")
        .arg(kind, element);
}

QString read(const QString &path, SheetPart part)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KivroError::cannotOpen(path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw KivroError::cannotOpen(path);
    QString reason = notText(bytes);
    QString text;
    if (reason.isEmpty()) {
        text = TextFile::decode(bytes);
        reason = notPart(text, part);
    }
    if (!reason.isEmpty())
        throw KivroError(
            QStringLiteral("Le fichier %1 n'est pas ouvert : %2.").arg(QDir::toNativeSeparators(path), reason));
    return text;
}

} // namespace PartFile
