#include "core/xml/WellFormed.h"

#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QXmlStreamReader>

QString xmlFault(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    if (!reader.hasError())
        return {};
    return QStringLiteral("le document XML serait mal formé (ligne %1, colonne %2)")
        .arg(reader.lineNumber())
        .arg(reader.columnNumber());
}

QByteArray wellFormedDocument(const QString &path, const QStringList &lines)
{
    QByteArray bytes = TextFile::encode(TextFile::joinLines(lines));
    if (const QString fault = xmlFault(bytes); !fault.isEmpty())
        throw KivroError::cannotCreate(path, fault);
    return bytes;
}
