#include "core/format/PadSystems.h"

#include "core/format/PadValueLists.h"
#include "core/text/TextFile.h"

#include <algorithm>

namespace {

const NameIndex &indexOf(PadVersion version)
{
    static const NameIndex v3(PadSystems::systems(PadVersion::V3));
    static const NameIndex v4(PadSystems::systems(PadVersion::V4));
    return version == PadVersion::V4 ? v4 : v3;
}

/// The names the dialog once wrote its systems as, slash-separated
/// ("Win95/98/Me/NT"), and the format's name each stands for.
struct FormerName {
    QLatin1StringView written;
    QLatin1StringView name;
};
constexpr FormerName kFormerNames[] = {
    {QLatin1StringView("Win95"), QLatin1StringView("Win95")},
    {QLatin1StringView("98"), QLatin1StringView("Win98")},
    {QLatin1StringView("Win98"), QLatin1StringView("Win98")},
    {QLatin1StringView("Me"), QLatin1StringView("WinME")},
    {QLatin1StringView("WinMe"), QLatin1StringView("WinME")},
    {QLatin1StringView("NT"), QLatin1StringView("WinNT 4.x")},
    {QLatin1StringView("WinNT"), QLatin1StringView("WinNT 4.x")},
    {QLatin1StringView("2000"), QLatin1StringView("Windows2000")},
    {QLatin1StringView("Win2000"), QLatin1StringView("Windows2000")},
    {QLatin1StringView("XP"), QLatin1StringView("WinXP")},
    {QLatin1StringView("WinXP"), QLatin1StringView("WinXP")},
    {QLatin1StringView("Linux"), QLatin1StringView("Linux")},
    {QLatin1StringView("Mac OS 9"), QLatin1StringView("Mac OS 9")},
    {QLatin1StringView("Mac OS X"), QLatin1StringView("Mac OS X")},
    {QLatin1StringView("Unix"), QLatin1StringView("Unix")},
    {QLatin1StringView("Win3.1"), QLatin1StringView("Win 3.1x")},
    {QLatin1StringView("WinCE"), QLatin1StringView("Windows CE")},
    {QLatin1StringView("MS-DOS"), QLatin1StringView("MS-DOS")},
    {QLatin1StringView("OS 2"), QLatin1StringView("OS/2")},
};

/// The listed names a part in the dialog's former writing stands for; none
/// when it is not that writing or names a system the version lacks.
QStringList formerNames(QStringView part, PadVersion version)
{
    if (!part.contains(u'/'))
        return {};
    // Only the first system kept its own slash: "MS/DOS/98", "OS/2/Linux".
    QString text = part.toString();
    if (text.startsWith(u"MS/DOS"))
        text.replace(0, 6, QStringLiteral("MS-DOS"));
    else if (text.startsWith(u"OS/2"))
        text.replace(0, 4, QStringLiteral("OS 2"));
    const QStringList &listed = PadSystems::systems(version);
    QStringList names;
    for (const QStringView piece : QStringView(text).tokenize(u'/')) {
        const QStringView written = trimmedView(piece);
        const auto former = std::find_if(std::begin(kFormerNames), std::end(kFormerNames), [&](const FormerName &f) {
            return written.compare(f.written, Qt::CaseInsensitive) == 0;
        });
        if (former == std::end(kFormerNames) || !listed.contains(former->name))
            return {};
        names << former->name;
    }
    return names;
}

} // namespace

namespace PadSystems {

const QStringList &systems(PadVersion version)
{
    // The list is the alternatives of the version's expression: what the check accepts.
    return PadFormat::values(*PadFormat::find(u"Program_Info/Program_OS_Support", version));
}

Reading read(QStringView value, PadVersion version)
{
    const NameIndex &known = indexOf(version);
    Reading reading;
    for (const QStringView part : value.tokenize(u',')) {
        const QStringView name = trimmedView(part);
        QStringList names;
        if (known.takeNames(name, [&](QStringView listed) { names << listed.toString(); }).isEmpty())
            reading.listed << names;
        else if (const QStringList former = formerNames(name, version); !former.isEmpty())
            reading.listed << former;
        else
            reading.others << name.toString();
    }
    return reading;
}

} // namespace PadSystems
