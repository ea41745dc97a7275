// The release objects of GitHub (REST and gh), GitLab and Gitea/Forgejo, read into one shape.
#include "core/convert/ForgeRelease.h"

#include "core/text/KivroError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

/// The names each forge gives the same facts.
struct Keys {
    const char *tag;
    const char *date;
    const char *url;
    const char *size;
};

Keys keysOf(ForgeRelease::Forge forge)
{
    switch (forge) {
    case ForgeRelease::Forge::GitHubCli:
        return {"tagName", "publishedAt", "url", "size"};
    case ForgeRelease::Forge::GitLab:
        return {"tag_name", "released_at", "url", nullptr};
    case ForgeRelease::Forge::GitHub:
    case ForgeRelease::Forge::Gitea:
        break;
    }
    return {"tag_name", "published_at", "browser_download_url", "size"};
}

ForgeRelease::Forge forgeOf(const QJsonObject &object)
{
    if (object.contains(QLatin1StringView("tagName")))
        return ForgeRelease::Forge::GitHubCli;
    // GitLab's assets are an object of links and sources; its date is released_at.
    if (object.value(QLatin1StringView("assets")).isObject() || object.contains(QLatin1StringView("released_at")))
        return ForgeRelease::Forge::GitLab;
    // GitHub's objects carry a node id; Gitea's and Forgejo's do not.
    if (object.contains(QLatin1StringView("node_id")))
        return ForgeRelease::Forge::GitHub;
    const QJsonArray assets = object.value(QLatin1StringView("assets")).toArray();
    if (!assets.isEmpty() && assets.first().toObject().contains(QLatin1StringView("uuid")))
        return ForgeRelease::Forge::Gitea;
    return object.contains(QLatin1StringView("html_url")) && !object.contains(QLatin1StringView("assets_url"))
               ? ForgeRelease::Forge::Gitea
               : ForgeRelease::Forge::GitHub;
}

QString nameList(const QList<ReleaseAsset> &assets)
{
    QStringList names;
    for (const ReleaseAsset &asset : assets)
        names << asset.name;
    return names.join(QStringLiteral(", "));
}

} // namespace

ForgeRelease ForgeRelease::read(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        throw KivroError(QStringLiteral("ce n'est pas du JSON (octet %1 : %2) ; une publication GitHub, GitLab ou "
                                        "Gitea/Forgejo est attendue")
                             .arg(error.offset)
                             .arg(error.errorString()));
    if (!document.isObject())
        throw KivroError(QStringLiteral("une seule publication (un objet JSON) est attendue, pas %1")
                             .arg(document.isArray() ? QStringLiteral("un tableau") : QStringLiteral("une valeur")));
    const QJsonObject object = document.object();
    ForgeRelease release;
    release.m_forge = forgeOf(object);
    const Keys keys = keysOf(release.m_forge);
    release.m_tag = object.value(QLatin1StringView(keys.tag)).toString().trimmed();
    if (release.m_tag.isEmpty())
        throw KivroError(QStringLiteral("publication %1 sans tag : %2 manque ou est vide")
                             .arg(release.forgeName(), QLatin1StringView(keys.tag)));
    release.m_published =
        QDateTime::fromString(object.value(QLatin1StringView(keys.date)).toString(), Qt::ISODateWithMs).toUTC();

    QJsonArray assets = object.value(QLatin1StringView("assets")).toArray();
    if (release.m_forge == Forge::GitLab)
        assets = object.value(QLatin1StringView("assets")).toObject().value(QLatin1StringView("links")).toArray();
    for (const QJsonValue &each : std::as_const(assets)) {
        const QJsonObject asset = each.toObject();
        ReleaseAsset made{asset.value(QLatin1StringView("name")).toString(),
                          asset.value(QLatin1StringView(keys.url)).toString(), std::nullopt};
        if (keys.size && asset.value(QLatin1StringView(keys.size)).isDouble())
            made.size = qint64(asset.value(QLatin1StringView(keys.size)).toDouble());
        release.m_assets.append(made);
    }
    return release;
}

QString ForgeRelease::forgeName() const
{
    switch (m_forge) {
    case Forge::GitHub:
        return QStringLiteral("GitHub");
    case Forge::GitHubCli:
        return QStringLiteral("gh");
    case Forge::GitLab:
        return QStringLiteral("GitLab");
    case Forge::Gitea:
        break;
    }
    return QStringLiteral("Gitea/Forgejo");
}

QString ForgeRelease::version() const
{
    const bool marked = m_tag.size() > 1 && (m_tag[0] == u'v' || m_tag[0] == u'V') && m_tag[1].isDigit();
    return marked ? m_tag.mid(1) : m_tag;
}

const ReleaseAsset &ForgeRelease::asset(const std::optional<QString> &pattern) const
{
    const char *where = m_forge == Forge::GitLab ? "assets.links" : "assets";
    if (m_assets.isEmpty())
        throw KivroError(QStringLiteral("publication %1 sans fichier joint (%2 est vide)")
                             .arg(forgeName(), QLatin1StringView(where)));
    QList<const ReleaseAsset *> matching;
    const QRegularExpression wildcard =
        pattern ? QRegularExpression::fromWildcard(*pattern, Qt::CaseSensitive) : QRegularExpression();
    for (const ReleaseAsset &asset : m_assets) {
        if (!pattern || wildcard.match(asset.name).hasMatch())
            matching.append(&asset);
    }
    if (matching.isEmpty())
        throw KivroError(QStringLiteral("aucun fichier joint ne correspond à « %1 » ; la publication a : %2")
                             .arg(pattern.value_or(QString()), nameList(m_assets)));
    if (matching.size() > 1) {
        QList<ReleaseAsset> several;
        for (const ReleaseAsset *asset : matching)
            several.append(*asset);
        throw KivroError(pattern ? QStringLiteral("plusieurs fichiers joints correspondent à « %1 » : %2 ; "
                                                  "--asset doit en désigner un seul")
                                       .arg(*pattern, nameList(several))
                                 : QStringLiteral("plusieurs fichiers joints : %1 ; --asset MOTIF choisit lequel")
                                       .arg(nameList(several)));
    }
    const ReleaseAsset &found = *matching.constFirst();
    if (found.name.isEmpty() || found.url.isEmpty())
        throw KivroError(QStringLiteral("le fichier joint « %1 » n'a pas %2")
                             .arg(found.name, found.name.isEmpty() ? QStringLiteral("de nom")
                                                                   : QStringLiteral("d'adresse de téléchargement")));
    return found;
}
