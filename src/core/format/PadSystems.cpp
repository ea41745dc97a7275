#include "core/format/PadSystems.h"

#include "core/format/PadValueLists.h"
#include "core/text/TextFile.h"

namespace {

/// The listed names a part in the dialog's former writing stands for; none
/// when it is not that writing or names a system the version lacks.
QStringList formerNames(QStringView part, PadVersion version)
{
    if (!part.contains(u'/'))
        return {};
    const QStringList &listed = PadSystems::systems(version);
    QList<QStringView> pieces;
    for (const QStringView piece : part.tokenize(u'/'))
        pieces << trimmedView(piece);
    QStringList names;
    qsizetype next = 0;
    // Only the first system kept its own slash: "MS/DOS/98", "OS/2/Linux".
    if (const QString first = PadValueLists::formerSystem(pieces[0].toString() + u'/' + pieces.value(1).toString());
        !first.isEmpty()) {
        if (!listed.contains(first))
            return {};
        names << first;
        next = 2;
    }
    for (; next < pieces.size(); ++next) {
        const QString name = PadValueLists::formerSystem(pieces[next]);
        if (name.isEmpty() || !listed.contains(name))
            return {};
        names << name;
    }
    return names;
}

} // namespace

namespace PadSystems {

const QStringList &systems(PadVersion version) { return PadValueLists::values(ValueList::System, version); }

Reading read(QStringView value, PadVersion version)
{
    const NameIndex &known = PadValueLists::index(ValueList::System, version);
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
