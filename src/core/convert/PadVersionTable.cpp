// What each PAD version calls the same thing. Sources: the format's own
// descriptions, PAD 3.02 (common-repository/pad-article, include/pad_spec.xml)
// and 4.0 (tandemcommander/tandemcommander-web,
// specs/006-pad-v4-compliance/contracts/pad-4.0-spec.reference.xml), kept in
// tests/data/format; 1.15 as real 1.15 files write it. 3.11 documents are
// validated with the 3.02 lists, as every 1.x to 3.x document is.
#include "core/convert/PadVersionTable.h"

#include "core/format/PadSystems.h"

#include "core/format/PadFormat.h"

#include <QSet>

#include <algorithm>
#include <span>

namespace PadVersionTable {
namespace {

using PadSchema::Family;

/// A system of one list and the one that stands for it in the other.
struct System {
    const char *name;
    const char *other;
    bool same; ///< the other names the same system: no note
};

// clang-format off
// From the 1.x-3.x list to the 4.0 one: the 4.0 list merges the editions.
const System kTo4[] = {
    {"Win 3.1x", "WinOther", false}, {"Win95", "WinOther", false}, {"WinME", "WinOther", false},
    {"WinNT 3.x", "WinOther", false}, {"WinNT 4.x", "WinOther", false},
    {"Windows2000", "Win2000", true}, {"Windows2003", "WinServer", true},
    {"Windows Tablet PC Edition 2005", "WinXP", false}, {"Windows Media Center Edition 2005", "WinXP", false},
    {"Windows Vista Starter", "WinVista", false}, {"Windows Vista Home Basic", "WinVista", false},
    {"Windows Vista Home Premium", "WinVista", false}, {"Windows Vista Business", "WinVista", false},
    {"Windows Vista Enterprise", "WinVista", false}, {"Windows Vista Ultimate", "WinVista", false},
    {"Windows Vista Home Basic x64", "WinVista x64", false}, {"Windows Vista Home Premium x64", "WinVista x64", false},
    {"Windows Vista Business x64", "WinVista x64", false}, {"Windows Vista Enterprise x64", "WinVista x64", false},
    {"Windows Vista Ultimate x64", "WinVista x64", false},
    {"Windows CE", "WinMobile", false}, {"Windows Mobile 2003", "WinMobile", false}, {"Windows Mobile 2005", "WinMobile", false},
    {"AS/400", "Other", false}, {"OS/2", "Other", false}, {"OS/2 Warp", "Other", false}, {"OS/2 Warp 4", "Other", false},
    {"BEOS", "Other", false},
    {"MAC 68k", "Mac Other", false}, {"Mac PPC", "Mac Other", false}, {"Mac OS 9", "Mac Other", false},
    {"Mac OS X 10.1", "Mac OS X", false}, {"Mac OS X 10.2", "Mac OS X", false}, {"Mac OS X 10.3", "Mac OS X", false},
    {"Mac OS X 10.4", "Mac OS X", false}, {"Mac OS X 10.5", "Mac OS X", false},
    {"Palm OS 1.0", "Palm", false}, {"Palm OS 2.0", "Palm", false}, {"Palm OS 2.1", "Palm", false},
    {"Palm OS 3.0", "Palm", false}, {"Palm OS 3.1", "Palm", false}, {"Palm OS 3.2", "Palm", false},
    {"Palm OS 4.0", "Palm", false}, {"Palm OS 5.0", "Palm", false}, {"Palm OS 6.0", "Palm", false},
    {"RIM", "BlackBerry", true},
};

// From the 4.0 list to the 1.x-3.x one, which stops at Windows Vista.
const System kTo3[] = {
    {"Win2000", "Windows2000", true}, {"WinServer", "Windows2003", true},
    {"WinVista", "Windows Vista Ultimate", false}, {"WinVista x64", "Windows Vista Ultimate x64", false},
    {"Win7 x32", "Windows Vista Ultimate", false}, {"Win7 x64", "Windows Vista Ultimate x64", false},
    {"Windows 8", "Windows Vista Ultimate", false}, {"WinOther", "Windows Vista Ultimate", false},
    {"WinMobile", "Windows Mobile 2005", false}, {"Windows RT", "Handheld/Mobile Other", false},
    {"Windows Phone 7", "Handheld/Mobile Other", false}, {"Windows Phone 8", "Handheld/Mobile Other", false},
    {"iPhone", "Handheld/Mobile Other", false}, {"iPad", "Handheld/Mobile Other", false},
    {"iPod", "Handheld/Mobile Other", false}, {"iTouch", "Handheld/Mobile Other", false},
    {"BlackBerry", "RIM", true}, {"Palm", "Palm OS 6.0", false},
};

/// A 1.x Program_Specific_Category and the category class it comes to.
struct Category {
    const char *specific;
    const char *categoryClass;
    bool same;
};

const Category kCategories[] = {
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

/// A class of categories and the 1.x category it falls under.
const Category kClasses[] = {
    {"Audio", "Audio & Multimedia", true},
    {"Business", "Business", true},
    {"Internet", "Communications", false},
    {"Utilities", "Desktop", false},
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

QString quoted(const QString &value) { return QStringLiteral("« %1 »").arg(value); }

QString noEqual(const QString &element, const QString &value, Target to, const QString &written)
{
    return QStringLiteral("%1 : %2 n'existe pas en PAD %3 ; écrit %4")
        .arg(element, quoted(value), versionText(to), quoted(written));
}

/// The names of a list of systems, as a validator splits them: by commas, and
/// by spaces between names it knows ("WinXP Linux").
QStringList systemNames(const QString &value, const QSet<QString> &known)
{
    QStringList names;
    for (const QString &part : value.split(u',')) {
        QString rest = part.trimmed();
        while (!rest.isEmpty()) {
            qsizetype longest = 0;
            for (const QString &name : known) {
                if (name.size() > longest && rest.startsWith(name) &&
                    (rest.size() == name.size() || rest[name.size()] == u' '))
                    longest = name.size();
            }
            if (longest == 0) {
                names.append(rest);
                break;
            }
            names.append(rest.first(longest));
            rest = rest.sliced(longest).trimmed();
        }
    }
    return names;
}

} // namespace

QString versionText(Target target)
{
    switch (target) {
    case Target::V115:
        return QStringLiteral("1.15");
    case Target::V311:
        return QStringLiteral("3.11");
    case Target::V40:
        break;
    }
    return QStringLiteral("4.0");
}

std::optional<Target> targetOf(QStringView text)
{
    for (const Target target : {Target::V115, Target::V311, Target::V40}) {
        if (text == versionText(target))
            return target;
    }
    if (text == u"4")
        return Target::V40;
    return std::nullopt;
}

Family familyOf(Target target)
{
    return target == Target::V115 ? Family::V1 : target == Target::V311 ? Family::V2 : Family::V4;
}

Mapped systems(const QString &value, Family from, Target to)
{
    const bool toV4 = to == Target::V40;
    const QStringList &wanted = PadSystems::systems(toV4 ? PadVersion::V4 : PadVersion::V3);
    const QStringList &had = PadSystems::systems(from == Family::V4 ? PadVersion::V4 : PadVersion::V3);
    QSet<QString> known(wanted.begin(), wanted.end());
    known.unite(QSet<QString>(had.begin(), had.end()));
    for (const System &system : kTo4)
        known.insert(QString::fromLatin1(system.name));
    for (const System &system : kTo3)
        known.insert(QString::fromLatin1(system.name));

    Mapped mapped;
    QStringList written;
    bool changed = false;
    for (const QString &name : systemNames(value, known)) {
        QString write = name;
        if (!wanted.contains(name)) {
            const auto &table = toV4 ? std::span<const System>(kTo4) : std::span<const System>(kTo3);
            const auto found = std::find_if(table.begin(), table.end(), [&](const System &system) {
                return name == QLatin1StringView(system.name);
            });
            if (found != table.end()) {
                write = QString::fromLatin1(found->other);
                if (!found->same)
                    mapped.notes << noEqual(QStringLiteral("Program_OS_Support"), name, to, write);
            } else {
                mapped.notes << QStringLiteral(
                                    "Program_OS_Support : %1 n'est pas un système de PAD %2 ; laissé tel quel")
                                    .arg(quoted(name), versionText(to));
            }
        }
        changed = changed || write != name || written.contains(write);
        if (!written.contains(write))
            written.append(write);
    }
    // Nothing renamed: the value keeps its own separators.
    mapped.value = changed ? written.join(u',') : value;
    return mapped;
}

Mapped languages(const QString &value, Target to)
{
    const bool toV4 = to == Target::V40;
    QStringList names = value.split(u',');
    for (QString &name : names) {
        if (name.trimmed() == (toV4 ? u"Tegulu" : u"Telugu"))
            name = toV4 ? QStringLiteral("Telugu") : QStringLiteral("Tegulu");
    }
    return {names.join(u','), {}};
}

Mapped categoryClass(const QString &specificCategory)
{
    const QString category = specificCategory.trimmed();
    for (const Category &each : kCategories) {
        if (category.compare(QLatin1StringView(each.specific), Qt::CaseInsensitive) != 0)
            continue;
        const QString written = QString::fromLatin1(each.categoryClass);
        if (each.same)
            return {written, {}};
        return {written,
                {QStringLiteral("Program_Category_Class : la catégorie %1 n'a pas d'égale ; écrit %2, à préciser")
                     .arg(quoted(category), quoted(written))}};
    }
    if (category.isEmpty())
        return {};
    return {QString(),
            {QStringLiteral("Program_Category_Class : la catégorie %1 ne correspond à aucune classe ; "
                            "à choisir dans la liste")
                 .arg(quoted(category))}};
}

Mapped specificCategory(const QString &categoryClass)
{
    const QString categoryClassTrimmed = categoryClass.trimmed();
    const QStringView group = QStringView(categoryClassTrimmed).left(categoryClassTrimmed.indexOf(u"::"));
    for (const Category &each : kClasses) {
        if (group != QLatin1StringView(each.categoryClass))
            continue;
        // A class of screen savers is one.
        const QString written = categoryClassTrimmed.contains(QLatin1StringView("Screen Savers"))
                                    ? QStringLiteral("Screen Savers")
                                    : QString::fromLatin1(each.specific);
        if (each.same || written == u"Screen Savers")
            return {written, {}};
        return {written,
                {QStringLiteral("Program_Specific_Category : %1 n'a pas d'égale en PAD 1.15 ; écrit %2")
                     .arg(quoted(categoryClassTrimmed), quoted(written))}};
    }
    return {};
}

} // namespace PadVersionTable
