#pragma once

#include <QString>

/// What a catalog says of a program's licence, from the PAD's licence kind
/// (Program_Type) and its licence text (EULA).
struct CatalogLicense {
    /// The SPDX id when the licence text names a licence SPDX lists, else the
    /// catalogs' word for the kind ("Freeware", "Proprietary"); empty for no kind.
    QString name;
    /// The SPDX id alone, empty when the text names none.
    QString spdx;
};

namespace LicenseKinds {

/// The catalogs' word for a licence kind: "Commercial" and "Demo" are
/// "Proprietary", as winget and Scoop write it; a kind the format's list
/// lacks ("Freemium") stays as written.
QString kindName(const QString &programType);

/// The SPDX id of the licence a licence text names in its opening words
/// ("GNU GENERAL PUBLIC LICENSE Version 2" gives "GPL-2.0-only", "... version 2
/// or any later version" "GPL-2.0-or-later"); empty when it names none SPDX lists.
QString spdxOf(const QString &eula);

CatalogLicense of(const QString &programType, const QString &eula);

} // namespace LicenseKinds
