#include "cli/ChangeCheck.h"

#include "cli/CommandError.h"
#include "cli/Console.h"
#include "cli/FieldValues.h"
#include "pad/PadDocument.h"
#include "pad/PadRules.h"

#include <QDate>
#include <QHash>
#include <QSet>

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
        Console::message(path, PadRules::severityName(finding.severity) + QStringLiteral(": ") +
                                   elements.value(finding.field, finding.field) + QStringLiteral(": ") +
                                   finding.message);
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
