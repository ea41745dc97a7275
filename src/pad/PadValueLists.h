#pragma once

#include <QString>
#include <QStringList>

#include <span>

/// The value lists PAD validators hold for the fields that take a name from a list.
namespace PadValueLists {

std::span<const char *const> programTypes();    ///< Program_Type
std::span<const char *const> releaseStatuses(); ///< Program_Release_Status
std::span<const char *const> installSupports(); ///< Program_Install_Support
std::span<const char *const> currencies();      ///< Program_Cost_Other_Code, ISO 4217
std::span<const char *const> categories();      ///< Program_Specific_Category
std::span<const char *const> expiryCriteria();  ///< Expire_Based_On
/// Program_OS_Support: the ids of the 2.x-3.x list and of the 4.0 list.
std::span<const char *const> operatingSystems();
/// Program_Language: the ISO 639 names (with both spellings of Telugu).
std::span<const char *const> languages();

/// The format's value that an item of a user's list stands for in a field
/// feeding `element` ("MAJ majeure" for "Major Update" in
/// Program_Release_Status); any other text is its own value. Lists keep their
/// items, French ones included; the PAD document gets the format's values.
QString formatValue(QLatin1StringView element, const QString &text);

/// Whether `value` is one of `list`, exactly.
bool contains(std::span<const char *const> list, QStringView value);

/// Up to `count` names of `list` nearest to `value` (edit distance less the
/// shared beginning, case and accents ignored), nearest first; list order breaks ties.
QStringList nearest(std::span<const char *const> list, QStringView value, int count = 3);

/// Splits an OS list the way validators read it: names separated by commas
/// and/or spaces, each taken as the longest known id at its place. Returns
/// the comma-separated parts that are not entirely known ids, trimmed, as
/// views of `value`.
QList<QStringView> unknownOperatingSystems(QStringView value);

} // namespace PadValueLists
