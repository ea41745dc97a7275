#pragma once

#include "core/format/FieldTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class PadDocument;
class PadXmlFile;

/// The rules on what a command changed, told on standard error.
namespace ChangeCheck {

/// Checks `after` with the rules of the part and tells the findings of the
/// fields whose values differ from `before`, and those the change gave other
/// fields (the day once the month changed). Each goes to standard error as
/// "kivro-pad: FICHIER: gravité: Element: message". Gives the number of errors.
qsizetype report(const QString &path, const PadDocument &before, const PadDocument &after, SheetPart part);

/// The same for a PAD XML file changed from the bytes `before` to `after` at
/// the elements of `changed` (whole paths), with the rules of the version
/// the file declares. `after` is checked as edited, not read again; `before`
/// is read only when a finding elsewhere may be new.
qsizetype report(const QString &path, const QByteArray &before, const PadXmlFile &after, const QStringList &changed);

/// What `set` and `sync` do with the findings: with `strict`, errors refuse
/// the write (a CommandError, exit status 1); without it they are only told.
void refuseWhenStrict(const QString &path, qsizetype errors, bool strict);

} // namespace ChangeCheck
