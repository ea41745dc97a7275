#pragma once

#include "core/convert/CatalogSource.h"

#include <QString>

/// A Scoop app manifest: version, description, homepage, license, url and hash.
class ScoopManifest {
public:
    /// The manifest, named after Program_Name ("<name>.json", as a bucket
    /// names it). `sha256` is the installer's, which the hash holds. Throws
    /// KivroError, naming the PAD element or the value, when the PAD lacks what Scoop requires.
    static CatalogResult write(const CatalogSource &source, const QString &sha256);
};
