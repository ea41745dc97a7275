// What stands for a value where a list lacks it: in the other version's list
// (the 4.0 list merges the 1.x-3.x editions and stops naming old systems), for
// a system no list has, and between the 1.x categories and the later classes.
// Sources: the format's descriptions (tests/data/format) and the real files
// of ../shared/corpus, which write "Win10", "Windows 10" and "macOS".
#include "core/format/PadValueLists.h"

#include <algorithm>

namespace {

using enum ValueList;
constexpr PadVersion V3 = PadVersion::V3;
constexpr PadVersion V4 = PadVersion::V4;

/// A name of one version's list and the one that stands for it in `to`'s list.
struct Pair {
    ValueList list;
    PadVersion to;
    const char *name;
    const char *value;
    bool same; ///< the same thing under another name
};

// clang-format off
const Pair kPairs[] = {
    // To 4.0: its list merges the editions.
    {System, V4, "Win 3.1x", "WinOther", false}, {System, V4, "Win95", "WinOther", false}, {System, V4, "WinME", "WinOther", false},
    {System, V4, "WinNT 3.x", "WinOther", false}, {System, V4, "WinNT 4.x", "WinOther", false},
    {System, V4, "Windows2000", "Win2000", true}, {System, V4, "Windows2003", "WinServer", true},
    {System, V4, "Windows Tablet PC Edition 2005", "WinXP", false}, {System, V4, "Windows Media Center Edition 2005", "WinXP", false},
    {System, V4, "Windows Vista Starter", "WinVista", false}, {System, V4, "Windows Vista Home Basic", "WinVista", false},
    {System, V4, "Windows Vista Home Premium", "WinVista", false}, {System, V4, "Windows Vista Business", "WinVista", false},
    {System, V4, "Windows Vista Enterprise", "WinVista", false}, {System, V4, "Windows Vista Ultimate", "WinVista", false},
    {System, V4, "Windows Vista Home Basic x64", "WinVista x64", false}, {System, V4, "Windows Vista Home Premium x64", "WinVista x64", false},
    {System, V4, "Windows Vista Business x64", "WinVista x64", false}, {System, V4, "Windows Vista Enterprise x64", "WinVista x64", false},
    {System, V4, "Windows Vista Ultimate x64", "WinVista x64", false},
    {System, V4, "Windows CE", "WinMobile", false}, {System, V4, "Windows Mobile 2003", "WinMobile", false}, {System, V4, "Windows Mobile 2005", "WinMobile", false},
    {System, V4, "AS/400", "Other", false}, {System, V4, "OS/2", "Other", false}, {System, V4, "OS/2 Warp", "Other", false}, {System, V4, "OS/2 Warp 4", "Other", false},
    {System, V4, "BEOS", "Other", false},
    {System, V4, "MAC 68k", "Mac Other", false}, {System, V4, "Mac PPC", "Mac Other", false}, {System, V4, "Mac OS 9", "Mac Other", false},
    {System, V4, "Mac OS X 10.1", "Mac OS X", false}, {System, V4, "Mac OS X 10.2", "Mac OS X", false}, {System, V4, "Mac OS X 10.3", "Mac OS X", false},
    {System, V4, "Mac OS X 10.4", "Mac OS X", false}, {System, V4, "Mac OS X 10.5", "Mac OS X", false},
    {System, V4, "Palm OS 1.0", "Palm", false}, {System, V4, "Palm OS 2.0", "Palm", false}, {System, V4, "Palm OS 2.1", "Palm", false},
    {System, V4, "Palm OS 3.0", "Palm", false}, {System, V4, "Palm OS 3.1", "Palm", false}, {System, V4, "Palm OS 3.2", "Palm", false},
    {System, V4, "Palm OS 4.0", "Palm", false}, {System, V4, "Palm OS 5.0", "Palm", false}, {System, V4, "Palm OS 6.0", "Palm", false},
    {System, V4, "RIM", "BlackBerry", true},
    {Language, V4, "Tegulu", "Telugu", true},
    // To 1.x-3.x: the list stops at Windows Vista.
    {System, V3, "Win2000", "Windows2000", true}, {System, V3, "WinServer", "Windows2003", true},
    {System, V3, "WinVista", "Windows Vista Ultimate", false}, {System, V3, "WinVista x64", "Windows Vista Ultimate x64", false},
    {System, V3, "Win7 x32", "Windows Vista Ultimate", false}, {System, V3, "Win7 x64", "Windows Vista Ultimate x64", false},
    {System, V3, "Windows 8", "Windows Vista Ultimate", false}, {System, V3, "WinOther", "Windows Vista Ultimate", false},
    {System, V3, "WinMobile", "Windows Mobile 2005", false}, {System, V3, "Windows RT", "Handheld/Mobile Other", false},
    {System, V3, "Windows Phone 7", "Handheld/Mobile Other", false}, {System, V3, "Windows Phone 8", "Handheld/Mobile Other", false},
    {System, V3, "iPhone", "Handheld/Mobile Other", false}, {System, V3, "iPad", "Handheld/Mobile Other", false},
    {System, V3, "iPod", "Handheld/Mobile Other", false}, {System, V3, "iTouch", "Handheld/Mobile Other", false},
    {System, V3, "BlackBerry", "RIM", true}, {System, V3, "Palm", "Palm OS 6.0", false},
    {Language, V3, "Telugu", "Tegulu", true},
};

/// A 1.x category and a category class, or the beginning of classes ("Desktop").
struct Category {
    const char *specific;
    const char *categoryClass;
    bool same;
};

// The class each 1.x category comes to.
const Category kClassOf[] = {
    {"Audio", "Audio & Multimedia::Other", true},
    {"Business", "Business::Other", true},
    {"Development Tools", "Development::Other", true},
    {"Education", "Education::Other", true},
    {"Games", "Games & Entertainment::Other", true},
    {"Graphics", "Graphic Apps::Other", true},
    {"Home/Hobby", "Home & Hobby::Other", true},
    {"Internet", "Network & Internet::Other", true},
    {"Miscellaneous", "System Utilities::Other", false},
    {"Screen Savers", "Desktop::Screen Savers: Other", true},
    {"Utilities", "System Utilities::Other", true},
};

// The 1.x category each class, or group of classes, falls under: the longest beginning decides.
const Category kCategoryOf[] = {
    {"Audio", "Audio & Multimedia", true},
    {"Business", "Business", true},
    {"Internet", "Communications", false},
    {"Utilities", "Desktop", false},
    {"Screen Savers", "Desktop::Screen Savers", true},
    {"Development Tools", "Development", true},
    {"Education", "Education", true},
    {"Games", "Games & Entertainment", true},
    {"Graphics", "Graphic Apps", true},
    {"Home/Hobby", "Home & Hobby", true},
    {"Internet", "Network & Internet", true},
    {"Utilities", "Security & Privacy", false},
    {"Internet", "Servers", false},
    {"Utilities", "System Utilities", true},
    {"Development Tools", "Web Development", false},
};
// clang-format on

/// What to write for a system the lists never had.
struct Advice {
    const char *folded;      ///< the name's beginning, lower case without spaces, dots or dashes
    const char *v3;          ///< the value to write under the 1.x-3.x list
    const char *v4;          ///< the value to write under the 4.0 list
    bool afterVista = false; ///< the 1.x-3.x value only stands in for a newer Windows
};

// The 1.x-3.x list stops at Windows Vista and has no "other Windows"; the 4.0 list has no Windows after 8.
const Advice kAdvice[] = {
    {"windows10", "Windows Vista Ultimate", "WinOther", true},
    {"win10", "Windows Vista Ultimate", "WinOther", true},
    {"windows11", "Windows Vista Ultimate", "WinOther", true},
    {"win11", "Windows Vista Ultimate", "WinOther", true},
    {"windows8", "Windows Vista Ultimate", "Windows 8", true},
    {"win8", "Windows Vista Ultimate", "Windows 8", true},
    {"windows7", "Windows Vista Ultimate", "Win7 x32", true},
    {"win7", "Windows Vista Ultimate", "Win7 x32", true},
    {"windowsvista", "Windows Vista Ultimate", "WinVista"},
    {"winvista", "Windows Vista Ultimate", "WinVista"},
    {"vista", "Windows Vista Ultimate", "WinVista"},
    {"winother", "Windows Vista Ultimate", "WinOther", true},
    {"winmobile", "Windows Mobile 2005", "WinMobile"},
    {"windowsmobile", "Windows Mobile 2005", "WinMobile"},
    {"windows2000", "Windows2000", "Win2000"},
    {"win2000", "Windows2000", "Win2000"},
    {"windowsserver", "Windows2003", "WinServer"},
    {"winserver", "Windows2003", "WinServer"},
    {"windows2003", "Windows2003", "WinServer"},
    {"win2003", "Windows2003", "WinServer"},
    {"macos", "Mac OS X", "Mac OS X"},
    {"osx", "Mac OS X", "Mac OS X"},
};

/// The names the systems dialog once wrote its systems as, slash-separated
/// ("Win95/98/Me/NT"), and the format's name each stands for.
struct FormerName {
    const char *written;
    const char *name;
};
const FormerName kFormerNames[] = {
    {"Win95", "Win95"},         {"98", "Win98"},          {"Win98", "Win98"},     {"Me", "WinME"},
    {"WinMe", "WinME"},         {"NT", "WinNT 4.x"},      {"WinNT", "WinNT 4.x"}, {"2000", "Windows2000"},
    {"Win2000", "Windows2000"}, {"XP", "WinXP"},          {"WinXP", "WinXP"},     {"Linux", "Linux"},
    {"Mac OS 9", "Mac OS 9"},   {"Mac OS X", "Mac OS X"}, {"Unix", "Unix"},       {"Win3.1", "Win 3.1x"},
    {"WinCE", "Windows CE"},    {"MS-DOS", "MS-DOS"},     {"MS/DOS", "MS-DOS"},   {"OS 2", "OS/2"},
    {"OS/2", "OS/2"},
};

/// The name lower case without white space, dots, dashes or underscores.
QString adviceKey(QStringView name)
{
    QString key = name.toString().toLower();
    key.removeIf(
        [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'.' || c == u'-' || c == u'_'; });
    return key;
}

/// The value to write for a system name, in one version's terms.
QString adviceValue(const Advice &each, const QString &folded, bool v4)
{
    QString value = QString::fromLatin1(v4 ? each.v4 : each.v3);
    // A 64-bit edition where the list tells them apart.
    if (folded.contains(QLatin1StringView("x64")) || folded.contains(QLatin1StringView("64bit"))) {
        if (value.endsWith(QLatin1StringView(" x32")))
            value.replace(QLatin1StringView(" x32"), QLatin1StringView(" x64"));
        else if (value.startsWith(QLatin1StringView("Windows Vista")))
            value += QLatin1StringView(" x64");
    }
    return value;
}

/// Whether `name` is `beginning` or a class under it ("Desktop::Other", "Desktop::Screen Savers: Art").
bool under(QStringView name, QLatin1StringView beginning)
{
    return name.startsWith(beginning) && (name.size() == beginning.size() || name[beginning.size()] == u':');
}

} // namespace

namespace PadValueLists {

std::optional<SystemAdvice> systemAdvice(QStringView name, PadVersion version)
{
    // The beginnings are short: a long name is folded whole only when its beginning is not enough.
    constexpr qsizetype kBeginning = 64;
    bool whole = name.size() <= kBeginning;
    QString folded = adviceKey(name.left(kBeginning));
    if (!whole && folded.size() < 16) {
        folded = adviceKey(name);
        whole = true;
    }
    for (const Advice &each : kAdvice) {
        if (!folded.startsWith(QLatin1StringView(each.folded)))
            continue;
        if (!whole)
            folded = adviceKey(name);
        const QString value = adviceValue(each, folded, version == V4);
        if (!index(System, version).contains(value))
            return std::nullopt;
        return SystemAdvice{value, each.afterVista && version == V3};
    }
    return std::nullopt;
}

std::optional<Counterpart> counterpart(ValueList list, QStringView name, PadVersion to)
{
    for (const Pair &pair : kPairs) {
        if (pair.list == list && pair.to == to && QLatin1StringView(pair.name) == name)
            return Counterpart{QString::fromLatin1(pair.value), pair.same};
    }
    return std::nullopt;
}

std::optional<Counterpart> categoryClassOf(QStringView specificCategory)
{
    for (const Category &each : kClassOf) {
        if (specificCategory.compare(QLatin1StringView(each.specific), Qt::CaseInsensitive) == 0)
            return Counterpart{QString::fromLatin1(each.categoryClass), each.same};
    }
    return std::nullopt;
}

std::optional<Counterpart> specificCategoryOf(QStringView categoryClass)
{
    const Category *best = nullptr;
    for (const Category &each : kCategoryOf) {
        const QLatin1StringView beginning(each.categoryClass);
        if (under(categoryClass, beginning) && (!best || beginning.size() > qsizetype(qstrlen(best->categoryClass))))
            best = &each;
    }
    if (!best)
        return std::nullopt;
    return Counterpart{QString::fromLatin1(best->specific), best->same};
}

QString formerSystem(QStringView written)
{
    const auto former = std::find_if(std::begin(kFormerNames), std::end(kFormerNames), [&](const FormerName &f) {
        return written.compare(QLatin1StringView(f.written), Qt::CaseInsensitive) == 0;
    });
    return former == std::end(kFormerNames) ? QString() : QString::fromLatin1(former->name);
}

} // namespace PadValueLists
