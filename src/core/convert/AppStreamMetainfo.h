#pragma once

#include "core/convert/CatalogSource.h"

#include <QString>

/// An AppStream metainfo file: one desktop-application component, its
/// descriptions in every language the PAD has (xml:lang), this release.
class AppStreamMetainfo {
public:
    /// The component id: the reversed host of Company_WebSite_URL (else
    /// Application_Info_URL), without "www", then Program_Name, lower case
    /// ("https://www.mindforger.com" and "MindForger" give
    /// "com.mindforger.mindforger"). Throws KivroError when neither address has a host.
    static QString componentId(const CatalogSource &source);

    /// The file, named "<id>.metainfo.xml". Throws KivroError, naming the PAD
    /// element, when the PAD lacks what AppStream requires.
    static CatalogResult write(const CatalogSource &source);
};
