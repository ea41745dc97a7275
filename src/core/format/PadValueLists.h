#pragma once

#include "core/format/NameIndex.h"
#include "core/format/PadFormat.h"
#include "core/format/PadSchema.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

/// A list of names the format gives a field.
enum class ValueList {
    ProgramType,      ///< Program_Type
    ReleaseStatus,    ///< Program_Release_Status
    InstallSupport,   ///< Program_Install_Support
    Currency,         ///< Program_Cost_Other_Code: ISO 4217 codes, as the format lists them
    SpecificCategory, ///< Program_Specific_Category: the 1.x categories
    CategoryClass,    ///< Program_Category_Class: "Class::Subclass", from 2.0
    ExpiryCriterion,  ///< Expire_Based_On
    System,           ///< Program_OS_Support: names separated by commas or spaces
    Language,         ///< Program_Language: names separated by a bare comma
    FeedType,         ///< NewsFeed_Type, of the NewsFeed extension
};

/// The format's vocabulary: the lists of each version, read from the
/// expressions of the format's description (PadFormat), the items users'
/// lists hold for its values, the sheet's default lists, and what to write
/// for a value a version lacks. Nothing else spells a value of the format.
namespace PadValueLists {

/// Every list, in the order of ValueList.
std::span<const ValueList> lists();
/// The path of the list's field under the root: "Program_Info/Program_Type".
QLatin1StringView path(ValueList list);
/// The list the field of `element` takes ("Program_Type", or its path); none for another field.
std::optional<ValueList> listOf(QStringView element);
std::optional<ValueList> listOf(QLatin1StringView element);

/// The names a document of `version` may write, in the format's order: the
/// alternatives of the version's expression; empty where it has no such field.
const QStringList &values(ValueList list, PadVersion version);
/// The same for a family, empty where the family has no such element (1.x has no category class).
const QStringList &values(ValueList list, PadSchema::Family family);
/// values(list, version), prepared for lookups.
const NameIndex &index(ValueList list, PadVersion version);
/// The names of the list in either version, prepared: how a value of any version is split.
const NameIndex &anyVersion(ValueList list);
/// The names of the format's row, as the version of the row lists them; empty for a row that is no list.
const QStringList &values(const FormatField &row);
/// values(row), prepared for lookups.
const NameIndex &index(const FormatField &row);

/// An item of a user's list that stands for a value of the format.
struct Alias {
    ValueList list;
    const char *item;  ///< as the list holds it: "MAJ majeure"
    const char *value; ///< the format's: "Major Update"
};
/// The default lists' own items and texts earlier versions wrote.
std::span<const Alias> aliases();
/// The value an item of a user's list stands for ("MAJ majeure": "Major
/// Update"); any other text is its own value. Lists keep their items, French
/// ones included; the PAD document gets the format's values.
QString formatValue(ValueList list, const QString &text);
/// The same for the field of `element`; the text itself for a field of no list.
QString formatValue(QLatin1StringView element, const QString &text);

/// Whether the sheet offers a default list for `list`.
bool hasDefaults(ValueList list);
/// The items the sheet's list starts with, French ones included, as long as no pick-list file was read.
QStringList defaultItems(ValueList list);
/// The sheet's text at creation; empty for none.
QString defaultText(ValueList list);

/// Whether a Program_Type is sold: sites ask the price of such a program.
bool isSold(QStringView programType);

/// What to write for a system no list has ("Windows 10", "macOS").
struct SystemAdvice {
    QString value; ///< a name of the version's list
    bool newest;   ///< the list has no equal: the value is the newest it names
};
/// The advice for a name, in the terms of `version`; none when nothing is known of it.
std::optional<SystemAdvice> systemAdvice(QStringView name, PadVersion version);

/// A value of one list and the one that stands for it in another.
struct Counterpart {
    QString value;
    bool same; ///< it names the same thing: nothing is lost
};
/// The name of `to`'s list that stands for `name`, a name of the other
/// version's list that `to` lacks ("Windows2000": "Win2000"); none when none is known.
std::optional<Counterpart> counterpart(ValueList list, QStringView name, PadVersion to);
/// The category class a 1.x category comes to (case ignored); none for another text.
std::optional<Counterpart> categoryClassOf(QStringView specificCategory);
/// The 1.x category a category class falls under; none for another text.
std::optional<Counterpart> specificCategoryOf(QStringView categoryClass);
/// The system a name of the dialog's former writing stands for ("98":
/// "Win98", case ignored; "Win95/98/Me" was its whole value); empty for another.
QString formerSystem(QStringView written);

} // namespace PadValueLists
