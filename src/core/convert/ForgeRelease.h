#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/// One file attached to a release.
struct ReleaseAsset {
    QString name;
    QString url;                ///< where it is downloaded from
    std::optional<qint64> size; ///< in bytes; GitLab's links give none
};

/// A release as a forge describes it in JSON: GitHub's REST release object
/// and `gh release view --json` output, GitLab's release object (its asset
/// links; the source archives it makes are not assets) and Gitea's or
/// Forgejo's release object. Read offline: nothing is fetched.
class ForgeRelease {
public:
    enum class Forge { GitHub, GitHubCli, GitLab, Gitea };

    /// Reads the JSON. Throws a KivroError naming what is missing when it is
    /// not one release object, or has no tag.
    static ForgeRelease read(const QByteArray &json);

    Forge forge() const { return m_forge; }
    /// "GitHub", "gh", "GitLab", "Gitea/Forgejo".
    QString forgeName() const;
    const QString &tag() const { return m_tag; }
    /// The tag without a leading "v" before a digit: "v1.2" gives "1.2".
    QString version() const;
    /// When it was published, in UTC; invalid for a draft.
    const QDateTime &published() const { return m_published; }
    const QList<ReleaseAsset> &assets() const { return m_assets; }

    /// The asset whose name the wildcard pattern matches ("*.exe"), or the
    /// only one without a pattern. Throws a KivroError when there is none,
    /// when none matches or when several do, naming the assets.
    const ReleaseAsset &asset(const std::optional<QString> &pattern) const;

private:
    Forge m_forge = Forge::GitHub;
    QString m_tag;
    QDateTime m_published;
    QList<ReleaseAsset> m_assets;
};
