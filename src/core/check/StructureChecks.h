#pragma once

#include "core/check/PadRules.h"
#include "core/xml/PadXml.h"

#include <QList>

/// What a check finds in the document's elements themselves, beside their
/// values: names the document's version does not know, elements given twice
/// at one place, elements where a field's value is expected.
namespace StructureChecks {

/// The rules of these findings, as Finding::rule names them.
inline constexpr QLatin1StringView kUnknown("pad.unknown-element");
inline constexpr QLatin1StringView kDuplicate("pad.duplicate");

/// Whether the finding is one of the elements' own, which only a change of the elements can make.
bool isStructural(const Finding &finding);

/// The version as findings name it: "PAD 3.11" for a declared version, "PAD 3.x" otherwise.
QString versionName(const PadXml &xml);

/// The findings on unknown and doubled elements, in document order.
QList<Finding> elements(const PadXml &xml);

/// The message for a field that holds elements beside its own `text` or in
/// place of a value, with the value to write where the field takes names
/// from the list of `format`, the row of the document's version (`version`
/// as versionName gives it).
QString nested(const PadXml::Nested &field, const QString &text, const FormatField *format, const QString &version);

} // namespace StructureChecks
