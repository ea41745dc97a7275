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
    // The 4.0 list mended the 1.x-3.x spelling.
    const QLatin1StringView other(family == PadSchema::Family::V4 ? "Tegulu" : "Telugu");
    QStringList names;
    for (const char *name : PadValueLists::languages()) {
        const QLatin1StringView view(name);
        if (view != other && view != QLatin1StringView("Other"))
            names << QString(view);
    }
    return names;
}

bool isLanguage(QStringView name)
{
    return name != u"Other" && PadValueLists::contains(PadValueLists::languages(), name);
}

QString pathOf(const QString &language, int field)
{
    return QLatin1StringView("Program_Descriptions/") + language + u'/' + fieldName(field);
}

} // namespace DescriptionLanguages
