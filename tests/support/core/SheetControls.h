#pragma once

#include <QString>
#include <QStringList>

class SheetModel;

/// Fields of the sheet by control name, with their values as text: edits and
/// combos their text, memos their lines joined by "\n", check boxes "1" or
/// "0", the check list its ticked items joined by ",", the radio group its
/// index. "Codage" stands for the sheet's encoding name.
namespace SheetControls {

void set(SheetModel &sheet, const QString &name, const QString &value);
QString value(const SheetModel &sheet, const QString &name);

/// Applies "name=value" assignments in order ("\n" in a value breaks lines).
void apply(SheetModel &sheet, const QStringList &assignments);

/// The "name=value" assignments that do not hold, one a line; empty when all hold.
QString mismatches(const SheetModel &sheet, const QStringList &assignments);

/// Every data control of the sheet, Memo10 excepted.
QStringList dataControls();

/// Gives every data control a value of its own: accents, ampersands,
/// markup, memos of several lines with blank and padded lines, extension
/// lines, every language, the third criterion, the distributor ticked.
void fillDistinct(SheetModel &sheet);

/// Empties every edit, combo and memo and unticks everything.
void clearAll(SheetModel &sheet);

/// What a control given `value` holds after the document was written and
/// read back: memo lines lose their padding and the blank lines at the edges,
/// and every line of a memo of several lines ends with one space; extension lines lose their blank lines and take six
/// leading spaces.
QString afterRoundTrip(const QString &name, const QString &value);

} // namespace SheetControls
