#include "core/format/DescriptionBlock.h"

#include "core/format/PadFormat.h"
#include "core/format/PadValueLists.h"

namespace DescriptionLanguages {

QLatin1StringView fieldName(int field) { return QLatin1StringView(PadFormat::descriptionFields()[size_t(field)]); }

int fieldIndex(QStringView name)
{
    const auto names = PadFormat::descriptionFields();
    for (size_t i = 0; i < names.size(); ++i) {
        if (QLatin1StringView(names[i]) == name)
            return int(i);
    }
    return -1;
}

QStringList offered(PadSchema::Family family)
{
    // The version's own list decides the spelling (Tegulu up to 3.x, Telugu in 4.0); 1.x has the 2.x list.
    const PadSchema::Family listed = family == PadSchema::Family::V1 ? PadSchema::Family::V2 : family;
    QStringList names = PadValueLists::values(ValueList::Language, listed);
    names.removeAll(QStringLiteral("Other"));
    return names;
}

bool isLanguage(QStringView name)
{
    return name != u"Other" && PadValueLists::anyVersion(ValueList::Language).contains(name);
}

QString pathOf(const QString &language, int field)
{
    return QLatin1StringView("Program_Descriptions/") + language + u'/' + fieldName(field);
}

} // namespace DescriptionLanguages
