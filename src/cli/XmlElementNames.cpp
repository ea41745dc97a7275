#include "cli/XmlElementNames.h"

#include "cli/CommandError.h"
#include "cli/FieldValues.h"
#include "core/document/SheetModel.h"
#include "core/format/FieldPaths.h"
#include "core/format/PadFormat.h"
#include "core/format/PadSchema.h"
#include "core/xml/PadXmlFile.h"

#include <QSet>

namespace {

constexpr QLatin1StringView kUnderRoot("XML_DIZ_INFO/");

QStringView underRoot(QStringView path) { return path.startsWith(kUnderRoot) ? path.sliced(kUnderRoot.size()) : path; }

qsizetype nameCount(QStringView path) { return path.count(u'/') + 1; }

/// The last `count` names of a path, the whole path when it has no more.
QStringView lastNames(QStringView path, qsizetype count)
{
    qsizetype at = path.size();
    for (qsizetype i = 0; i < count; ++i) {
        at = at > 0 ? path.lastIndexOf(u'/', at - 1) : -1;
        if (at < 0)
            return path;
    }
    return path.sliced(at + 1);
}

bool endsWithNames(QStringView path, QStringView names) { return lastNames(path, nameCount(names)) == names; }

CommandError holdsElements(const QString &name)
{
    return CommandError::usage(
        QStringLiteral("l'élément %1 regroupe d'autres éléments : il n'a pas de valeur à modifier").arg(name));
}

} // namespace

XmlElementNames::XmlElementNames(const PadXmlFile &file) : m_file(file)
{
    // Whether some element at each path holds no other: the file's paths are shared, few and short.
    QHash<QString, bool> leaves;
    for (const PadXmlElement &element : file.elements()) {
        auto found = leaves.find(element.path);
        if (found == leaves.end()) {
            m_paths.append(element.path);
            found = leaves.insert(element.path, false);
        }
        *found = *found || !element.hasChildren;
    }
    QStringList valued;
    for (const QString &path : std::as_const(m_paths)) {
        if (leaves.value(path) && !PadSchema::isBlock(path))
            valued.append(path);
    }
    // The ends of the paths that hold a value, counted by their number of names.
    QList<QHash<QStringView, int>> ends;
    const auto endCount = [&](qsizetype names, QStringView end) {
        while (ends.size() < names) {
            QHash<QStringView, int> counts;
            for (const QString &path : std::as_const(valued))
                ++counts[lastNames(path, ends.size() + 1)];
            ends.append(std::move(counts));
        }
        return ends[names - 1].value(end);
    };
    for (const QString &path : std::as_const(valued)) {
        qsizetype names = nameCount(PadFormat::shortName(underRoot(path)));
        while (names < nameCount(path) && endCount(names, lastNames(path, names)) > 1)
            ++names;
        m_names.insert(path, lastNames(path, names).toString());
    }
}

QString XmlElementNames::pathInFile(const QString &name) const
{
    QStringList matches;
    bool block = false;
    for (const QString &path : m_paths) {
        if (!endsWithNames(path, name))
            continue;
        if (holdsValue(path))
            matches.append(path);
        else
            block = true;
    }
    if (matches.size() > 1)
        throw CommandError::usage(QStringLiteral("élément ambigu : %1 peut désigner %2 ; le nommer par son chemin (%3)")
                                      .arg(name, matches.join(QLatin1StringView(", ")), nameOf(matches.first())));
    if (matches.size() == 1)
        return matches.first();
    if (block)
        throw holdsElements(name);
    return {};
}

QString XmlElementNames::pathOf(const QString &name) const
{
    if (QString path = pathInFile(name); !path.isEmpty())
        return path;
    const PadSchema::Family family = PadSchema::family(m_file.version());
    const QString path = name.isEmpty() ? QString() : PadSchema::canonicalPath(name, family);
    if (path.isEmpty() || PadSchema::siblings(path, family).isEmpty())
        throw CommandError::usage(QStringLiteral("élément inconnu : %1").arg(name));
    if (PadSchema::isBlock(path))
        throw holdsElements(name);
    // Nothing the file's version lacks is added, not even what older files of it carry.
    if (!PadSchema::canAdd(path, family))
        throw CommandError::usage(QStringLiteral("%1 n'a pas de place en PAD %2 : l'élément n'est pas ajouté")
                                      .arg(name, PadSchema::familyName(family)));
    return path;
}

namespace XmlValues {

const FieldDef *fieldOf(const QString &path) { return FieldPaths::fieldAt(PadFormat::englishPath(underRoot(path))); }

QString fromOneLine(const QString &path, const QString &value, const QString &current, const QString &name,
                    const QList<LanguageItem> &languages)
{
    // The value the file holds, as show gives it, is kept byte for byte: no field's reading applies.
    const QString plain = FieldValues::fromOneLine(value);
    if (plain == current)
        return current;
    const FieldDef *field = fieldOf(path);
    if (!field)
        return plain;
    // The field's own reading of the value, as in a .pml.
    SheetModel scratch;
    scratch.setLanguages(languages);
    FieldValues::setText(scratch, *field, value, name);
    return scratch.document().plainValue(*field);
}

} // namespace XmlValues
