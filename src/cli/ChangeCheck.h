#pragma once

#include "pad/FieldTable.h"

#include <QString>

class PadDocument;

/// The rules on what a command changed, told on standard error.
namespace ChangeCheck {

/// Checks `after` with the rules of the part and tells the findings of the
/// fields whose values differ from `before`, and those the change gave other
/// fields (the day once the month changed). Each goes to standard error as
/// "kivro-pad: FICHIER: gravité: Element: message". Gives the number of errors.
qsizetype report(const QString &path, const PadDocument &before, const PadDocument &after, SheetPart part);

/// What `set` and `sync` do with the findings: with `strict`, errors refuse
/// the write (a CommandError, exit status 1); without it they are only told.
void refuseWhenStrict(const QString &path, qsizetype errors, bool strict);

} // namespace ChangeCheck
