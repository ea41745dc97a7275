#include "core/net/LinkDocument.h"

#include "core/check/WebAddress.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"

namespace {

bool hasScheme(const QString &text)
{
    for (const char *scheme : {"http://", "https://", "ftp://"}) {
        if (text.startsWith(QLatin1StringView(scheme), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

/// The line and column (from 1) of `offset`: line ends as XML counts them
/// (CR LF, CR or LF), the column in characters of the UTF-8 or single-byte text.
std::pair<int, int> placeOf(const QByteArray &bytes, qsizetype offset)
{
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    int column = 1;
    for (qsizetype i = lineStart; i < offset && i < bytes.size(); ++i)
        column += (uchar(bytes[i]) & 0xC0) != 0x80;
    return {line, column};
}

} // namespace

LinkTarget::Kind LinkDocument::kindOf(const QString &path)
{
    const QStringView name = QStringView(path).mid(path.lastIndexOf(u'/') + 1);
    if (name == u"Primary_Download_URL" || name == u"Secondary_Download_URL" || name == u"Additional_Download_URL_1" ||
        name == u"Additional_Download_URL_2")
        return LinkTarget::Kind::Download;
    if (name == u"Application_XML_File_URL")
        return LinkTarget::Kind::PadFile;
    if (name == u"Application_Screenshot_URL")
        return LinkTarget::Kind::Screenshot;
    if (name == u"Application_Icon_URL")
        return LinkTarget::Kind::Icon;
    return LinkTarget::Kind::Page;
}

LinkDocument LinkDocument::read(const QByteArray &bytes)
{
    LinkDocument document;
    std::optional<PadXmlFile> file;
    try {
        file.emplace(PadXmlFile::read(bytes));
    } catch (const KivroError &) {
        // Not well-formed: the rules' check reports it; nothing here is asked.
        return document;
    }
    const QString root = QStringLiteral("XML_DIZ_INFO/");
    for (const PadXmlElement &element : file->elements()) {
        if (element.value.isEmpty() || !element.path.startsWith(root))
            continue;
        const QString text = trimText(element.value);
        const QString path = element.path.mid(root.size());
        const bool named = path.mid(path.lastIndexOf(u'/') + 1).contains(QLatin1StringView("URL"));
        if (!hasScheme(text) && !named)
            continue;
        const std::optional<QString> address = WebAddress::forLinkCheck(text);
        if (!address)
            continue;
        const auto [line, column] = placeOf(bytes, element.start);
        document.targets.append({kindOf(path), path, text, *address, line, column});
    }
    document.programName = trimText(file->value(u"Program_Info/Program_Name"));
    document.programVersion = trimText(file->value(u"Program_Info/Program_Version"));
    document.sizeBytes = trimText(file->value(u"Program_Info/File_Info/File_Size_Bytes"));
    return document;
}
