#pragma once

#include "pad/FieldTable.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class PadDocument;

/// How much a finding matters.
enum class Severity {
    Error,   ///< "erreur": a site that follows the format rejects the file
    Warning, ///< "avertissement": the format allows it, but sites or readers suffer
};

/// One thing a check found wrong with one field.
struct Finding {
    Severity severity = Severity::Error;
    QString field;   ///< control name, "Edit19"
    QString page;    ///< the page caption as on the sheet, "Infos Logiciel" or "Descriptions > Anglais"
    QString label;   ///< the field's French label, its accessible name when the label alone is ambiguous
    QString message; ///< French: what is wrong and what is expected, the value's excerpt in « »
    friend bool operator==(const Finding &, const Finding &) = default;
};

struct RuleDef;

/// What a check looks at: the field, its value as a validator reads it, and the day.
struct RuleInput {
    const PadDocument &document;
    const FieldDef &field;
    const RuleDef &rule;
    const QString &value;
    QDate today;
};

/// A check: one French message per fault it finds, none when the field passes.
using RuleCheck = QStringList (*)(const RuleInput &);

/// One row of the rule table.
///
/// `field` names the control (its element comes from the field table);
/// nullptr makes the row apply to every text field with an element. The
/// parameters mean what the row's check says of them.
struct RuleDef {
    const char *field;
    Severity severity;
    RuleCheck check;
    const char *expected;                             ///< French: what the field must hold; ends the row's messages
    int min = 0;                                      ///< least length (characters), for the length check
    int max = 0;                                      ///< greatest length (characters), for the length check
    const char *pattern = nullptr;                    ///< regular expression the whole value must match
    const char *related = nullptr;                    ///< other controls the check reads, separated by '|'
    std::span<const char *const> (*list)() = nullptr; ///< the values the field takes
};

namespace PadRules {

/// Every rule: the rows of each field in sheet order, then those for every text field.
std::span<const RuleDef> rules();

/// "erreur" or "avertissement".
QString severityName(Severity severity);

/// How many of the findings are errors.
qsizetype errorCount(const QList<Finding> &findings);

/// The caption of the page that shows the field ("Descriptions > Français" for a description).
QString pageCaption(const FieldDef &field);

/// The field's value as validators read it: a memo's lines trimmed and joined
/// by "\n", the ticked languages joined by ",", a check box "Y" or "N", the
/// expiry criterion's English name.
QString fieldValue(const PadDocument &document, const FieldDef &field);

/// Runs every rule on the document, fields in sheet order. `today` decides
/// what is a future date.
QList<Finding> checkDocument(const PadDocument &document, const QDate &today);
/// The same on the fields of one part only (a .pml or a .cml file).
QList<Finding> checkDocument(const PadDocument &document, const QDate &today, std::optional<SheetPart> part);

} // namespace PadRules
