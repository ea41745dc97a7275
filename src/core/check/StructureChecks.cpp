#include "core/check/StructureChecks.h"

#include "core/format/PadFormat.h"
#include "core/format/PadSchema.h"
#include "core/format/PadValueLists.h"
#include "core/xml/PadXml.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

constexpr QLatin1StringView kRootStep("XML_DIZ_INFO/");

Finding warning(const PadXml::Seen &seen, const QString &message, QLatin1StringView rule)
{
    const QString element = PadFormat::shortName(seen.path);
    return {Severity::Warning, QString(), QString(), element, message, element, seen.line, rule, seen.column};
}

QString parentOf(QStringView path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.first(slash).toString();
}

/// "XML_DIZ_INFO/Program_Info" for "Program_Info/Program_Name".
QString blockOf(QStringView path)
{
    const QString parent = parentOf(path);
    return parent.isEmpty() ? QStringLiteral("XML_DIZ_INFO") : kRootStep + parent;
}

/// What the finding says of an element the document's version does not know where it stands.
QString unknown(const QString &path, PadSchema::Family family, const QString &version)
{
    const QString whole = kRootStep + path;
    const QString name = path.section(u'/', -1);
    using PadSchema::Family;
    const bool v1 = PadSchema::inFamily(whole, Family::V1);
    const bool v2 = PadSchema::inFamily(whole, Family::V2);
    const bool v4 = PadSchema::inFamily(whole, Family::V4);
    if (v1 || v2 || v4) {
        const QString versions = v1 && v2   ? QStringLiteral("1.x à 3.x")
                                 : v2 && v4 ? QStringLiteral("2.0 et suivants")
                                 : v1 && v4 ? QStringLiteral("1.x et 4.0")
                                 : v1       ? QStringLiteral("1.x")
                                 : v2       ? QStringLiteral("2.x et 3.x")
                                            : QStringLiteral("4.0");
        return QStringLiteral("élément de PAD %1 que %2 n'a pas").arg(versions, version);
    }
    QString message = QStringLiteral("élément inconnu de %1").arg(version);
    const QString nearest = PadSchema::nearestName(whole, family);
    const QString placed = PadSchema::canonicalPath(name, family);
    if (!nearest.isEmpty())
        message += QStringLiteral(" ; voulez-vous dire %1 ?").arg(nearest);
    else if (!placed.isEmpty() && PadSchema::inFamily(placed, family))
        message += QStringLiteral(" à cet endroit ; sa place est dans %1").arg(placed.section(u'/', 0, -2));
    return message;
}

/// The same, found once for each path and version: a document checked again
/// and again (as it is edited, or file after file of one maker) holds the same
/// unknown names, and the nearest name costs a search of its block.
QString unknownOnce(const QString &path, PadSchema::Family family, const QString &version)
{
    thread_local QHash<QString, QString> said;
    const QString key = version + u'\n' + path;
    if (const auto found = said.constFind(key); found != said.cend())
        return *found;
    if (said.size() > 1024)
        said.clear();
    return *said.insert(key, unknown(path, family, version));
}

/// An item of a list written as an element's name, "Win7_x64", in the list's own spelling; empty for none.
QString listItem(const QString &name, const QStringList &items)
{
    const auto folded = [](QString text) { return text.remove(u'_').remove(u' ').remove(u'-').toLower(); };
    const QString wanted = folded(name);
    for (const QString &item : items) {
        if (folded(item) == wanted)
            return item;
    }
    return {};
}

} // namespace

namespace StructureChecks {

QString versionName(const PadXml &xml)
{
    const PadXml::Element *version = xml.element(u"MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION");
    // Digits, a dot, digits: a version as its users write it.
    const auto isVersion = [](QStringView text) {
        const qsizetype dot = text.indexOf(u'.');
        const auto digits = [](QStringView part) {
            return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
        };
        return dot > 0 && digits(text.first(dot)) && digits(text.sliced(dot + 1));
    };
    if (version && isVersion(version->text))
        return QStringLiteral("PAD ") + version->text;
    return QStringLiteral("PAD ") + PadSchema::familyName(PadSchema::family(version ? version->text : QString()));
}

bool isStructural(const Finding &finding) { return finding.rule == kUnknown || finding.rule == kDuplicate; }

QList<Finding> elements(const PadXml &xml)
{
    QList<Finding> findings;
    if (xml.root() != u"XML_DIZ_INFO")
        return findings;
    const PadXml::Element *declared = xml.element(u"MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION");
    const PadSchema::Family family = PadSchema::family(declared ? declared->text : QString());
    const QString version = versionName(xml);
    QSet<QString> fields; // holding elements: told with the field
    for (const PadXml::Nested &field : xml.nested())
        fields.insert(field.path);
    QSet<QString> reported;
    for (const PadXml::Seen &seen : xml.unlisted()) {
        const QString parent = parentOf(seen.path);
        const QString whole = kRootStep + seen.path;
        if (PadSchema::inFamily(whole, family) || reported.contains(parent) || fields.contains(parent))
            continue;
        reported.insert(seen.path);
        // A field of the format found only out of its place is told where the field is checked.
        if (const PadXml::Element *elsewhere = xml.elsewhere(seen.path);
            elsewhere && elsewhere->line == seen.line && elsewhere->path == seen.path) {
            const QString placed = PadSchema::canonicalPath(seen.path.section(u'/', -1), family);
            if (!placed.startsWith(kRootStep) || !xml.element(QStringView(placed).sliced(kRootStep.size())))
                continue;
        }
        findings.append(warning(seen, unknownOnce(seen.path, family, version), kUnknown));
    }
    for (const PadXml::Seen &seen : xml.repeated()) {
        if (fields.contains(parentOf(seen.path)))
            continue;
        findings.append(warning(
            seen,
            QStringLiteral("en double dans %1 ; les validateurs lisent celui de la ligne %2 et ignorent celui-ci")
                .arg(blockOf(seen.path))
                .arg(seen.firstLine),
            kDuplicate));
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return findings;
}

QString nested(const PadXml::Nested &field, const QString &text, const FormatField *format, const QString &version)
{
    QStringList names;
    QStringList written;
    QStringList missing;
    const QStringList items = format ? PadValueLists::values(*format) : QStringList();
    static const QStringList no = {QStringLiteral("no"), QStringLiteral("n"), QStringLiteral("false"),
                                   QStringLiteral("0")};
    for (const auto &[name, childText] : field.children) {
        names << name;
        if (items.isEmpty() || no.contains(childText.toLower()))
            continue;
        const QString item = listItem(name, items);
        (item.isEmpty() ? missing : written) << (item.isEmpty() ? name : item);
    }
    if (!text.isEmpty())
        return QStringLiteral("des éléments (%1) dans la valeur ; les validateurs n'en lisent que le texte")
            .arg(names.join(QStringLiteral(", ")));
    QString message = QStringLiteral("des éléments (%1) à la place d'une valeur").arg(names.join(QStringLiteral(", ")));
    if (items.isEmpty())
        return message + QStringLiteral(" ; écrire la valeur elle-même entre les balises");
    message += QStringLiteral(" ; écrire la liste entre les balises");
    if (!written.isEmpty())
        message += QStringLiteral(" : « %1 »").arg(written.join(u','));
    if (!missing.isEmpty())
        message += QStringLiteral(" (sans équivalent dans la liste de %1 : %2)")
                       .arg(version, missing.join(QStringLiteral(", ")));
    return message;
}

} // namespace StructureChecks
