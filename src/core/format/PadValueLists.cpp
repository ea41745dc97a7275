// The format's lists as its description gives them (the expressions of the
// 3.02 and 4.0 description files in tests/data/format, kept in PadFormat.cpp),
// and what users' lists and the sheet's default lists hold for them.
#include "core/format/PadValueLists.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using enum ValueList;

constexpr ValueList kLists[] = {ProgramType,   ReleaseStatus,   InstallSupport, Currency, SpecificCategory,
                                CategoryClass, ExpiryCriterion, System,         Language, FeedType};
constexpr size_t kListCount = std::size(kLists);

/// The field of each list, in the order of ValueList: its expression is the list.
constexpr QLatin1StringView kPaths[] = {
    QLatin1StringView("Program_Info/Program_Type"),
    QLatin1StringView("Program_Info/Program_Release_Status"),
    QLatin1StringView("Program_Info/Program_Install_Support"),
    QLatin1StringView("Program_Info/Program_Cost_Other_Code"),
    QLatin1StringView("Program_Info/Program_Specific_Category"),
    QLatin1StringView("Program_Info/Program_Category_Class"),
    QLatin1StringView("Program_Info/Expire_Info/Expire_Based_On"),
    QLatin1StringView("Program_Info/Program_OS_Support"),
    QLatin1StringView("Program_Info/Program_Language"),
    QLatin1StringView("NewsFeed/NewsFeed_Type"),
};
static_assert(std::size(kPaths) == kListCount);

// The default lists' own items, and texts earlier versions or the
// installation field's first text wrote: stored program files hold them.
const PadValueLists::Alias kAliases[] = {
    {ReleaseStatus, "MAJ majeure", "Major Update"},
    {ReleaseStatus, "MAJ Mineure", "Minor Update"},
    {ReleaseStatus, "Nouvelle release", "New Release"},
    {InstallSupport, "Install et Unistall", "Install and Uninstall"},
    {InstallSupport, "Install and Unistall", "Install and Uninstall"},
    {InstallSupport, "Install ans Uninstall", "Install and Uninstall"},
    {InstallSupport, "Install Seulement", "Install Only"},
    {InstallSupport, "Pas d'Install", "No Install Support"},
    {InstallSupport, "Uninstall Seulement", "Uninstall Only"},
    {InstallSupport, "Unistall Only", "Uninstall Only"},
    {SpecificCategory, "Developpement Tools", "Development Tools"},
    {SpecificCategory, "Miscellanous", "Miscellaneous"},
    {ExpiryCriterion, "Other", "Either/Or"},
};

/// The sheet's list at creation, as it was designed: its items separated by
/// '|', "*" standing for the whole list of the newest version; and its text.
struct Defaults {
    ValueList list;
    const char *text;
    const char *items;
};

const Defaults kDefaults[] = {
    {ProgramType, "Shareware", "*"},
    {ReleaseStatus, "Major Update", "MAJ majeure|MAJ Mineure|Nouvelle release|*"},
    {Currency, "EUR", "EUR"},
    {InstallSupport, "Install and Uninstall",
     "Install et Unistall|Install Seulement|Pas d'Install|Uninstall Seulement|"
     "Install and Unistall|Install Only|No Install Support|Unistall Only"},
    {SpecificCategory, "",
     "Audio|Business|Developpement Tools|Education|Games|Graphics|"
     "Home/Hobby|Internet|Miscellanous|Screen Savers|Utilities"},
    {CategoryClass, "", "*"},
    {Language, "", "French|English"},
};

// The types sites ask a price in dollars for.
const char *const kSold[] = {"Shareware", "Commercial", "Data Only"};

size_t slot(ValueList list) { return size_t(list); }
size_t slot(ValueList list, PadVersion version) { return slot(list) * 2 + (version == PadVersion::V4 ? 1 : 0); }

const Defaults *defaultsOf(ValueList list)
{
    const auto found =
        std::find_if(std::begin(kDefaults), std::end(kDefaults), [&](const Defaults &d) { return d.list == list; });
    return found == std::end(kDefaults) ? nullptr : found;
}

template <typename View> std::optional<ValueList> find(View element)
{
    const View name = element.sliced(element.lastIndexOf(u'/') + 1);
    for (const ValueList list : kLists) {
        const QLatin1StringView each = kPaths[slot(list)];
        if (each.sliced(each.lastIndexOf(u'/') + 1) == name)
            return list;
    }
    return std::nullopt;
}

} // namespace

namespace PadValueLists {

std::span<const ValueList> lists() { return kLists; }

QLatin1StringView path(ValueList list) { return kPaths[slot(list)]; }

std::optional<ValueList> listOf(QStringView element) { return find(element); }
std::optional<ValueList> listOf(QLatin1StringView element) { return find(element); }

const QStringList &values(ValueList list, PadVersion version)
{
    static const std::vector<const QStringList *> all = [] {
        static const QStringList none;
        std::vector<const QStringList *> lists(kListCount * 2, &none);
        for (const ValueList each : kLists) {
            for (const PadVersion v : {PadVersion::V3, PadVersion::V4}) {
                if (const FormatField *row = PadFormat::find(QString(path(each)), v))
                    lists[slot(each, v)] = &PadFormat::values(*row);
            }
        }
        return lists;
    }();
    return *all[slot(list, version)];
}

const QStringList &values(ValueList list, PadSchema::Family family)
{
    static const QStringList none;
    const PadVersion version = family == PadSchema::Family::V4 ? PadVersion::V4 : PadVersion::V3;
    // Only 1.x lacks fields that carry a list: known once.
    static const std::array<bool, kListCount> inVersion1 = [] {
        std::array<bool, kListCount> has{};
        for (const ValueList each : kLists)
            has[slot(each)] =
                PadSchema::inFamily(QLatin1StringView("XML_DIZ_INFO/") + path(each), PadSchema::Family::V1);
        return has;
    }();
    return family == PadSchema::Family::V1 && !inVersion1[slot(list)] ? none : values(list, version);
}

const NameIndex &index(ValueList list, PadVersion version)
{
    static const std::vector<NameIndex> indexes = [] {
        std::vector<NameIndex> all;
        for (size_t i = 0; i < kListCount * 2; ++i)
            all.emplace_back(values(kLists[i / 2], i % 2 ? PadVersion::V4 : PadVersion::V3));
        return all;
    }();
    return indexes[slot(list, version)];
}

const NameIndex &anyVersion(ValueList list)
{
    static const std::vector<NameIndex> indexes = [] {
        std::vector<NameIndex> all;
        for (const ValueList each : kLists) {
            QStringList names = values(each, PadVersion::V3);
            for (const QString &name : values(each, PadVersion::V4)) {
                if (!names.contains(name))
                    names << name;
            }
            all.emplace_back(std::move(names));
        }
        return all;
    }();
    return indexes[slot(list)];
}

const QStringList &values(const FormatField &row) { return PadFormat::values(row); }

const NameIndex &index(const FormatField &row)
{
    const std::span<const FormatField> rows = PadFormat::fields();
    static const std::vector<NameIndex> indexes = [&] {
        std::vector<NameIndex> all;
        for (const FormatField &each : rows)
            all.emplace_back(PadFormat::values(each));
        return all;
    }();
    return indexes[size_t(&row - rows.data())];
}

std::span<const Alias> aliases() { return kAliases; }

QString formatValue(ValueList list, const QString &text)
{
    for (const Alias &alias : kAliases) {
        if (alias.list == list && QAnyStringView::equal(text, QUtf8StringView(alias.item)))
            return QString::fromUtf8(alias.value);
    }
    return text;
}

QString formatValue(QLatin1StringView element, const QString &text)
{
    const std::optional<ValueList> list = listOf(element);
    return list ? formatValue(*list, text) : text;
}

bool hasDefaults(ValueList list) { return defaultsOf(list) != nullptr; }

QStringList defaultItems(ValueList list)
{
    const Defaults *defaults = defaultsOf(list);
    if (!defaults)
        return {};
    QStringList items;
    for (const QString &item : QString::fromUtf8(defaults->items).split(u'|')) {
        if (item == u"*")
            items << values(list, PadVersion::V4);
        else
            items << item;
    }
    return items;
}

QString defaultText(ValueList list)
{
    const Defaults *defaults = defaultsOf(list);
    return defaults ? QString::fromUtf8(defaults->text) : QString();
}

bool isSold(QStringView programType)
{
    return std::any_of(std::begin(kSold), std::end(kSold),
                       [&](const char *type) { return QLatin1StringView(type) == programType; });
}

} // namespace PadValueLists
