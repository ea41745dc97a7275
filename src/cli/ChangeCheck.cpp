#include "cli/ChangeCheck.h"

#include "cli/CommandError.h"
#include "cli/Console.h"
#include "cli/FieldValues.h"
#include "core/check/PadRules.h"
#include "core/check/StructureChecks.h"
#include "core/format/FieldPaths.h"
#include "core/format/PadDocument.h"
#include "core/format/PadFormat.h"
#include "core/xml/PadXml.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace {

void tell(const QString &path, const Finding &finding, const QString &element)
{
    Console::message(path, PadRules::severityName(finding.severity) + QStringLiteral(": ") + element +
                               QStringLiteral(": ") + finding.message);
}

/// Findings compared wherever their elements stand: a change moves the lines after it.
QList<Finding> withoutLines(QList<Finding> findings)
{
    for (Finding &finding : findings)
        finding.line = 0;
    return findings;
}

/// Whether a rule that gave the finding reads one of the controls besides its own field.
bool readsAny(const Finding &finding, const QSet<QString> &controls)
{
    // A value changed leaves the elements as they stand: their own findings are not new.
    if (StructureChecks::isStructural(finding))
        return false;
    // A finding without a field comes from a rule of no one field.
    if (finding.field.isEmpty())
        return true;
    for (const RuleDef &rule : PadRules::rules()) {
        if (!rule.field || !rule.related || finding.field != QLatin1StringView(rule.field))
            continue;
        for (const QLatin1StringView related : QLatin1StringView(rule.related).tokenize(QLatin1Char('|'))) {
            if (controls.contains(related))
                return true;
        }
    }
    return false;
}

} // namespace

namespace ChangeCheck {

qsizetype report(const QString &path, const PadDocument &before, const PadDocument &after, SheetPart part)
{
    QHash<QString, QString> elements;
    QSet<QString> changed;
    for (const NamedField &named : FieldValues::fields(part)) {
        const QString control = QLatin1StringView(named.field->name);
        elements.insert(control, named.name);
        if (FieldValues::text(before, *named.field) != FieldValues::text(after, *named.field))
            changed.insert(control);
    }
    if (changed.isEmpty())
        return 0;
    // Besides the changed fields' own findings, those the change gave other
    // fields: the day once the month changed, the sizes once the bytes did.
    const QDate today = QDate::currentDate();
    const QList<Finding> earlier = PadRules::checkDocument(before, today, part);
    qsizetype errors = 0;
    for (const Finding &finding : PadRules::checkDocument(after, today, part)) {
        if (!changed.contains(finding.field) && earlier.contains(finding))
            continue;
        if (finding.severity == Severity::Error)
            ++errors;
        tell(path, finding, elements.value(finding.field, finding.field));
    }
    return errors;
}

qsizetype report(const QString &path, const QByteArray &before, const PadXmlFile &after, const QStringList &changed)
{
    // The file as edited, without reading its bytes again: each change spliced its value where the reading found it.
    const PadXml xml = PadXml::of(after);
    QSet<QString> names;
    QSet<QString> controls;
    // A change whose effects the rules' relations do not tell: every finding is then compared with the earlier ones.
    bool wide = false;
    for (const QString &changedPath : changed) {
        const QStringView under = QStringView(changedPath).sliced(changedPath.indexOf(u'/') + 1);
        names.insert(PadFormat::shortName(under));
        const FieldDef *field = FieldPaths::fieldAt(under);
        if (field)
            controls.insert(QLatin1StringView(field->name));
        wide = wide || !field || under == u"MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION";
    }
    const QDate today = QDate::currentDate();
    // The file before the change is checked only when a finding elsewhere may be new.
    std::optional<QList<Finding>> earlier;
    qsizetype errors = 0;
    for (const Finding &finding : PadRules::check(xml, today)) {
        if (!names.contains(finding.element)) {
            if (!wide && !readsAny(finding, controls))
                continue;
            if (!earlier)
                earlier = withoutLines(PadRules::checkBytes(before, today));
            if (earlier->contains(withoutLines({finding}).constFirst()))
                continue;
        }
        if (finding.severity == Severity::Error)
            ++errors;
        tell(path, finding, finding.element.isEmpty() ? finding.field : finding.element);
    }
    return errors;
}

void refuseWhenStrict(const QString &path, qsizetype errors, bool strict)
{
    if (strict && errors > 0)
        throw CommandError::failure(path, QStringLiteral("--strict : %1 erreur%2, le fichier n'est pas modifié")
                                              .arg(errors)
                                              .arg(QLatin1StringView(errors > 1 ? "s" : "")));
}

} // namespace ChangeCheck
