#pragma once

#include "core/convert/CatalogSource.h"

#include <QString>

/// What the PAD cannot say of a winget package.
struct WingetOptions {
    QString identifier;      ///< PackageIdentifier; empty: made of Company_Name and Program_Name
    QString installerSha256; ///< the installer's SHA-256, which the installer manifest requires
    QString installerName;   ///< the installer's file name, which tells its type; empty: the download address's
};

/// The multi-file manifests of a winget package in the schema version
/// kManifestVersion: the version manifest, the default locale (en-US, the
/// English descriptions), the installer manifest and one locale manifest per
/// further description language.
class WingetManifests {
public:
    static constexpr const char *kManifestVersion = "1.28.0";
    static constexpr const char *kDefaultLocale = "en-US";

    /// Whether winget takes `identifier` as a PackageIdentifier ("Publisher.App").
    static bool isIdentifier(const QString &identifier);
    /// Company_Name and Program_Name as a PackageIdentifier, without the
    /// characters winget refuses (a change named in `notes`). Throws KivroError when one gives nothing.
    static QString identifierOf(const CatalogSource &source, QStringList &notes);

    /// The manifests, named "<id>.yaml", "<id>.installer.yaml",
    /// "<id>.locale.<tag>.yaml". Throws KivroError, naming the PAD element or
    /// the value, when the PAD lacks what winget requires.
    static CatalogResult write(const CatalogSource &source, const WingetOptions &options);
};
