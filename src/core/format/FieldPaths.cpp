#include "core/format/FieldPaths.h"

#include "core/format/PadSections.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace {

struct Paths {
    std::vector<QString> byField; // one per row of the field table
    QHash<QString, const FieldDef *> fields;
};

const Paths &paths()
{
    // A fixed line "<Block>" opens a level and "</Block>" closes it; a line
    // holding a whole element ("<ASP_FORM>Y</ASP_FORM>") does neither.
    static const Paths all = [] {
        Paths made;
        made.byField.resize(FieldTable::fields().size());
        for (const std::span<const SectionRow> section : PadSections::all()) {
            QStringList open;
            for (const SectionRow &row : section) {
                if (!row.field) {
                    const QLatin1StringView line(row.literal);
                    if (line.startsWith(QLatin1StringView("</")))
                        open.removeLast();
                    else if (!line.contains(QLatin1StringView("</")))
                        open << QString(line.sliced(1, line.size() - 2));
                    continue;
                }
                const FieldDef *field = FieldTable::find(row.field);
                if (!field->element)
                    continue;
                const QString path = (open + QStringList{QString::fromLatin1(field->element)}).join(u'/');
                made.byField[size_t(field - FieldTable::fields().data())] = path;
                made.fields.insert(path, field);
            }
        }
        return made;
    }();
    return all;
}

} // namespace

namespace FieldPaths {

const QString &pathOf(const FieldDef &field) { return paths().byField[size_t(&field - FieldTable::fields().data())]; }

const FieldDef *fieldAt(QStringView path) { return paths().fields.value(path.toString()); }

} // namespace FieldPaths
