#include "core/xml/WellFormed.h"

#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"
#include "core/xml/XmlReading.h"

namespace {

/// "le document XML serait mal formé (ligne 3, colonne 9) : ..." of the reading's "XML mal formé (ligne 3, ...".
QString written(const QString &fault)
{
    return QStringLiteral("le document XML serait mal formé") +
           fault.sliced(fault.indexOf(QLatin1StringView(" (ligne")));
}

} // namespace

QString xmlFault(const QByteArray &bytes)
{
    // Read as a file would be, and Strict: the writer writes no DOCTYPE nor processing instruction.
    const std::optional<XmlFault> fault = XmlReading::strictFault(bytes);
    return fault ? written(fault->message) : QString();
}

PadXmlFile wellFormedFile(const QString &path, const QStringList &lines)
{
    try {
        return PadXmlFile::read(TextFile::encode(TextFile::joinLines(lines)), XmlReading::Mode::Strict);
    } catch (const KivroError &error) {
        throw KivroError::cannotCreate(path, written(error.message()));
    }
}

QByteArray wellFormedDocument(const QString &path, const QStringList &lines)
{
    QByteArray bytes = TextFile::encode(TextFile::joinLines(lines));
    if (const QString fault = xmlFault(bytes); !fault.isEmpty())
        throw KivroError::cannotCreate(path, fault);
    return bytes;
}
