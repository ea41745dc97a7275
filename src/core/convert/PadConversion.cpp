#include "core/convert/PadConversion.h"

#include "core/format/FieldPaths.h"
#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"
#include "core/format/PadSchema.h"
#include "core/legacy/PadWriter.h"
#include "core/xml/PadXmlFile.h"
#include "core/xml/WellFormed.h"

#include <algorithm>

namespace PadConversion {
namespace {

using PadSchema::Family;
using PadVersionTable::Mapped;
using PadVersionTable::Target;

constexpr QStringView kOs(u"XML_DIZ_INFO/Program_Info/Program_OS_Support");
constexpr QStringView kLanguage(u"XML_DIZ_INFO/Program_Info/Program_Language");
constexpr QStringView kClass(u"XML_DIZ_INFO/Program_Info/Program_Category_Class");
constexpr QStringView kSpecific(u"XML_DIZ_INFO/Program_Info/Program_Specific_Category");
constexpr QStringView kVersion(u"XML_DIZ_INFO/MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION");
constexpr QStringView kCertified(u"XML_DIZ_INFO/MASTER_PAD_VERSION_INFO/CERTIFIED");
constexpr Family kFamilies[] = {Family::V1, Family::V2, Family::V4};

/// Sets a mapped value where the file has the element, and keeps its notes.
void put(PadXmlFile &file, QStringView path, const Mapped &mapped, QStringList &notes)
{
    notes += mapped.notes;
    if (file.find(path) >= 0 || !mapped.value.isEmpty())
        file.setValue(path, mapped.value);
}

/// A value as a note quotes it: one line, at most 60 characters.
QString excerpt(const QString &value)
{
    QString line = value.simplified();
    if (line.size() > 60)
        line = line.first(59) + u'…';
    return line;
}

/// Whether the element stands in a block some version knows as an extension block.
bool inExtensionBlock(QStringView path)
{
    const qsizetype first = path.indexOf(u'/');
    const qsizetype second = first < 0 ? -1 : path.indexOf(u'/', first + 1);
    const QStringView block = second < 0 ? path : path.first(second);
    return std::any_of(std::begin(kFamilies), std::end(kFamilies), [&](Family family) {
        return PadSchema::originOf(block, family) == PadSchema::Origin::Extension;
    });
}

/// Converts a file read, whose values are said in the terms of `from`: its elements are not read again.
Result convertFile(PadXmlFile file, Family from, Target target)
{
    const Family to = PadVersionTable::familyOf(target);
    Result result;
    // First, so that what the target has is added where the target puts it.
    file.setValue(kVersion, PadVersionTable::versionText(target));

    if (const QString systems = file.value(kOs); !systems.isNull())
        put(file, kOs, PadVersionTable::systems(systems, from, target), result.notes);
    if (const QString languages = file.value(kLanguage); !languages.isNull())
        put(file, kLanguage, PadVersionTable::languages(languages, target), result.notes);
    const QString categoryClass = file.value(kClass);
    const QString specific = file.value(kSpecific);
    if (to != Family::V1 && categoryClass.trimmed().isEmpty() && !specific.trimmed().isEmpty())
        put(file, kClass, PadVersionTable::categoryClass(specific), result.notes);
    if (to == Family::V1 && specific.trimmed().isEmpty() && !categoryClass.trimmed().isEmpty())
        put(file, kSpecific, PadVersionTable::specificCategory(categoryClass), result.notes);
    // 4.0 asks whether the file was certified; one that does not say never was.
    if (to == Family::V4 && file.value(kCertified).trimmed().isEmpty())
        file.setValue(kCertified, QStringLiteral("N"));

    // A field the target has no place for goes, named; a block goes when all
    // it held went. What no version knows (a site's extension) stays, and an
    // extension block travels whole.
    const QList<PadXmlElement> &elements = file.elements();
    QList<bool> going(elements.size(), false);
    QList<int> kept(elements.size(), 0); // children that stay
    for (qsizetype i = elements.size() - 1; i >= 0; --i) {
        const PadXmlElement &element = elements[i];
        const bool placed = PadSchema::inFamily(element.path, to) || !PadSchema::isKnown(element.path) ||
                            inExtensionBlock(element.path);
        going[i] = !placed && (!element.hasChildren || kept[i] == 0);
        if (!going[i] && element.parent >= 0)
            ++kept[element.parent];
    }
    QList<qsizetype> gone;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const PadXmlElement &element = elements[i];
        if (!going[i])
            continue;
        gone.append(i);
        // A "no" loses nothing: the boxes 1.x asked about (Includes_DirectX...).
        const QString value = element.value.trimmed();
        if (!element.hasChildren && !value.isEmpty() && value.compare(u"N", Qt::CaseInsensitive) != 0)
            result.notes << QStringLiteral("%1 : « %2 » n'a pas de place en PAD %3 ; retiré")
                                .arg(element.path.sliced(element.path.indexOf(u'/') + 1), excerpt(element.value),
                                     PadVersionTable::versionText(target));
    }
    if (!gone.isEmpty())
        file.remove(gone);
    result.bytes = file.bytes();
    return result;
}

} // namespace

Result convert(const QByteArray &bytes, Target target)
{
    PadXmlFile file = PadXmlFile::read(bytes);
    const Family from = PadSchema::family(file.version());
    return convertFile(std::move(file), from, target);
}

Result exportDocument(const QString &path, const PadDocument &document, Target target)
{
    if (target == Target::V115)
        return {wellFormedDocument(path, Pad::Result(document)), {}};
    // Guarded and read in one pass. The fields 1.15 has no place for go in first, so that nothing is derived over them.
    PadXmlFile file = wellFormedFile(path, Pad::Result(document));
    file.setValue(kVersion, PadVersionTable::versionText(target));
    for (const FieldDef &field : FieldTable::fields()) {
        if (!field.since)
            continue;
        const QString where = QLatin1StringView("XML_DIZ_INFO/") + FieldPaths::pathOf(field);
        const QString value = document.plainValue(field).trimmed();
        if (!value.isEmpty() && PadSchema::canAdd(where, PadVersionTable::familyOf(target)))
            file.setValue(where, value);
    }
    return convertFile(std::move(file), Family::V1, target);
}

} // namespace PadConversion
