#include "core/xml/ExpatParser.h"

#include <QStringDecoder>

#include <array>
#include <cstring>
#include <optional>

namespace {

/// The characters of the bytes 0 to 255 in a one-byte encoding, -1 for a byte that has none.
bool singleByteMap(const char *name, int map[256])
{
    QStringDecoder probe(name);
    if (!probe.isValid())
        return false;
    for (int byte = 0; byte < 256; ++byte) {
        QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(QByteArray(1, char(byte)));
        map[byte] = !decoder.hasError() && text.size() == 1 && !text.at(0).isSurrogate() ? text.at(0).unicode() : -1;
        // A byte that stands for another ASCII character would change the markup.
        if (byte < 0x80 && map[byte] != byte)
            return false;
    }
    // Windows-1252 leaves five bytes without a character; converters give them C1 controls.
    const QByteArray given(name);
    if (given.compare("windows-1252", Qt::CaseInsensitive) == 0 || given.compare("cp1252", Qt::CaseInsensitive) == 0) {
        for (const int byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            map[byte] = -1;
    }
    return true;
}

} // namespace

namespace ExpatSupport {

int unknownEncoding(void *, const XML_Char *name, XML_Encoding *info)
{
    // Built once per name: a check of many files meets the same few.
    thread_local std::unordered_map<std::string, std::optional<std::array<int, 256>>> known;
    auto found = known.find(name);
    if (found == known.end()) {
        std::array<int, 256> map{};
        found = known.emplace(name, singleByteMap(name, map.data()) ? std::optional(map) : std::nullopt).first;
    }
    if (!found->second)
        return XML_STATUS_ERROR;
    std::copy(found->second->begin(), found->second->end(), info->map);
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

QString located(const QString &what, int line, int column, const QString &detail)
{
    return QStringLiteral("%1 (ligne %2, colonne %3) : %4").arg(what).arg(line).arg(column).arg(detail);
}

} // namespace ExpatSupport
