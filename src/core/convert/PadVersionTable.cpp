// What each PAD version calls the same thing, as the format's vocabulary
// says it (core/format/PadValueLists.h), in the target's terms. 3.11
// documents are validated with the 3.02 lists, as every 1.x to 3.x document is.
#include "core/convert/PadVersionTable.h"

#include "core/format/PadValueLists.h"

namespace PadVersionTable {
namespace {

using PadSchema::Family;

QString quoted(const QString &value) { return QStringLiteral("« %1 »").arg(value); }

QString noEqual(const QString &element, const QString &value, Target to, const QString &written)
{
    return QStringLiteral("%1 : %2 n'existe pas en PAD %3 ; écrit %4")
        .arg(element, quoted(value), versionText(to), quoted(written));
}

/// The names of a list of systems, as a validator splits them: by commas, and
/// by spaces between names a version knows ("WinXP Linux").
QStringList systemNames(const QString &value)
{
    const NameIndex &known = PadValueLists::anyVersion(ValueList::System);
    QStringList names;
    for (const QStringView part : QStringView(value).tokenize(u',')) {
        const QStringView rest = known.takeNames(part, [&](QStringView name) { names << name.toString(); });
        if (!rest.isEmpty())
            names << rest.toString();
    }
    return names;
}

PadVersion versionOf(Target target) { return target == Target::V40 ? PadVersion::V4 : PadVersion::V3; }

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

Mapped systems(const QString &value, Family, Target to)
{
    const QStringList &wanted = PadValueLists::values(ValueList::System, versionOf(to));
    Mapped mapped;
    QStringList written;
    bool changed = false;
    for (const QString &name : systemNames(value)) {
        QString write = name;
        if (!wanted.contains(name)) {
            if (const auto other = PadValueLists::counterpart(ValueList::System, name, versionOf(to))) {
                write = other->value;
                if (!other->same)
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
    QStringList names = value.split(u',');
    for (QString &name : names) {
        if (const auto other = PadValueLists::counterpart(ValueList::Language, name.trimmed(), versionOf(to)))
            name = other->value;
    }
    return {names.join(u','), {}};
}

Mapped categoryClass(const QString &specificCategory)
{
    const QString category = specificCategory.trimmed();
    if (const auto found = PadValueLists::categoryClassOf(category)) {
        if (found->same)
            return {found->value, {}};
        return {found->value,
                {QStringLiteral("Program_Category_Class : la catégorie %1 n'a pas d'égale ; écrit %2, à préciser")
                     .arg(quoted(category), quoted(found->value))}};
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
    const QString trimmed = categoryClass.trimmed();
    const auto found = PadValueLists::specificCategoryOf(trimmed);
    if (!found)
        return {};
    if (found->same)
        return {found->value, {}};
    return {found->value,
            {QStringLiteral("Program_Specific_Category : %1 n'a pas d'égale en PAD 1.15 ; écrit %2")
                 .arg(quoted(trimmed), quoted(found->value))}};
}

} // namespace PadVersionTable
