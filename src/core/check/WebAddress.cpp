#include "core/check/WebAddress.h"

#include "core/text/TextFile.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

bool isWebUrl(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https" || scheme == u"ftp");
}

/// Dot-separated labels ending in a label of letters, then the end or the
/// start of a port, path, query or fragment.
bool startsLikeHostName(const QString &text)
{
    static const QRegularExpression host(
        QStringLiteral(R"(^(?:[\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?\.)+\p{L}{2,}(?:[:/?#]|$))"));
    return host.match(text).hasMatch();
}

} // namespace

namespace WebAddress {

std::optional<QString> forLinkCheck(const QString &text)
{
    const QString address = trimText(text);
    if (isWebUrl(address))
        return address;
    if (startsLikeHostName(address)) {
        const QString withScheme = QStringLiteral("http://") + address;
        if (isWebUrl(withScheme))
            return withScheme;
    }
    return std::nullopt;
}

} // namespace WebAddress
