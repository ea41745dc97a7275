#include "core/format/PadSystems.h"

#include "core/format/PadValueLists.h"
#include "core/text/TextFile.h"

namespace {

const NameIndex &indexOf(PadVersion version)
{
    static const NameIndex v3(PadSystems::systems(PadVersion::V3));
    static const NameIndex v4(PadSystems::systems(PadVersion::V4));
    return version == PadVersion::V4 ? v4 : v3;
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
        QStringView rest = name;
        while (!rest.isEmpty()) {
            const qsizetype length = known.longestAt(rest);
            if (length == 0)
                break;
            names << rest.first(length).toString();
            rest = trimmedView(rest.sliced(length));
        }
        if (rest.isEmpty())
            reading.listed << names;
        else
            reading.others << name.toString();
    }
    return reading;
}

} // namespace PadSystems
