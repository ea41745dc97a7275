#pragma once

#include "core/format/FieldTable.h"
#include "core/format/PadFormat.h"
#include "core/format/PadSchema.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class PadDocument;
class PadXml;
class QIODevice;

/// How much a finding matters.
enum class Severity {
    Error,   ///< "erreur": the format rejects the file, so every site that validates it does
    Warning, ///< "avertissement": the format accepts it, but sites or readers suffer
};

/// One thing a check found wrong with one field.
struct Finding {
    Severity severity = Severity::Error;
    QString field;     ///< control name, "Edit19"; empty for an element the sheet does not hold
    QString page;      ///< the page caption as on the sheet, "Infos Logiciel" or "Descriptions > Anglais"
    QString label;     ///< the field's French label, its accessible name when the label alone is ambiguous
    QString message;   ///< French: what is wrong and what is expected, the value's excerpt in « »
    QString element;   ///< the element as the command line names it, "Program_Name" or "German/Keywords"
    int line = 0;      ///< where the element stands in the document checked, from 1; 0 for none
    QString rule = {}; ///< the rule's stable identifier, "pad.length" (PadRules::ruleIds() lists them)
    int column = 0;    ///< the column of the element's "<" on its line, from 1; 0 for none
    friend bool operator==(const Finding &, const Finding &) = default;
};

struct RuleDef;

/// The document a check reads: each field as the format's validators read
/// it, the version whose rules apply, and the day.
class RuleContext {
public:
    RuleContext(const PadXml &xml, QDate today);

    const PadXml &xml() const { return m_xml; }
    PadVersion version() const { return m_version; }
    /// The versions whose elements the document's are: 1.x lacks the 2.0 fields.
    PadSchema::Family family() const { return m_family; }
    QDate today() const { return m_today; }
    /// A sheet field's value at the path the writer gives it; empty when absent.
    QString value(const FieldDef &field) const;

private:
    const PadXml &m_xml;
    QDate m_today;
    PadVersion m_version;
    PadSchema::Family m_family;
};

/// What a check looks at: the field's value as a validator reads it, and where.
struct RuleInput {
    const RuleContext &context;
    const FormatField *format; ///< the format's row for the field in the document's version, nullptr for none
    QStringView element;       ///< the element's own name, "Char_Desc_2000"
    const RuleDef &rule;
    const QString &value;
};

/// A check: one French message per fault it finds, none when the field passes.
using RuleCheck = QStringList (*)(const RuleInput &);

/// One row of the rule table.
///
/// A row of severity Error explains why the format's expression rejects a
/// field: it runs only then, and the field is an error whatever it says. A
/// row of severity Warning is a site's rule beyond the format and runs on
/// every field it names. `field` names the control (its element comes from
/// the field table), `element` an element the sheet does not hold; a row
/// with neither applies to every text field. The parameters mean what the
/// row's check says of them.
struct RuleDef {
    const char *field;
    Severity severity;
    RuleCheck check;
    const char *expected;          ///< French: what the field must hold; ends the row's messages
    int min = 0;                   ///< least length (characters), for the length check
    int max = 0;                   ///< greatest length (characters), for the length check
    const char *pattern = nullptr; ///< regular expression each character must match, for allowedChars
    const char *related = nullptr; ///< other controls the check reads, separated by '|'
    const char *element = nullptr; ///< path under the root of an element the sheet does not hold
};

namespace PadRules {

/// Every rule: the rows of each field in sheet order, then those of other
/// elements, then those for every text field.
std::span<const RuleDef> rules();

/// A rule identifier with the French sentence that says what it checks.
struct RuleId {
    const char *id;
    const char *description;
};

/// Every identifier a finding's `rule` may hold, for the manual and SARIF's rule list.
std::span<const RuleId> ruleIds();
/// The identifier of the findings a rule row's check gives.
QString ruleIdOf(const RuleDef &rule);
/// The identifier of an XML fault, from its message ("xml.malformed", "xml.encoding"...).
QString faultIdOf(const QString &message);

/// "erreur" or "avertissement".
QString severityName(Severity severity);

/// How many of the findings are errors.
qsizetype errorCount(const QList<Finding> &findings);

/// The caption of the page that shows the field ("Descriptions > Français" for a description).
QString pageCaption(const FieldDef &field);

/// Checks the PAD XML document the writer makes of the sheet, as a site
/// would: its layout, values and extension lines as written. `today`
/// decides what is a future date.
QList<Finding> checkDocument(const PadDocument &document, const QDate &today);
/// What the check reads of a sheet: the document the legacy writer makes of
/// it, written and read Strict, so a DOCTYPE or a processing instruction in
/// its extension lines is its fault.
PadXml writtenSheet(const PadDocument &document);
/// The same on the fields of one part only (a .pml or a .cml file).
QList<Finding> checkDocument(const PadDocument &document, const QDate &today, std::optional<SheetPart> part);

/// Checks a PAD XML file's bytes: their encoding and well-formedness first,
/// then every field of the version the file declares at the path the format
/// gives it.
QList<Finding> checkBytes(const QByteArray &bytes, const QDate &today);
/// The same, of the bytes a device holds from its place, parsed as they come.
QList<Finding> checkDevice(QIODevice &device, const QDate &today);

/// Checks a document read: a fault that stops XML parsers first, then its fields in sheet order.
QList<Finding> check(const PadXml &xml, const QDate &today);

} // namespace PadRules
