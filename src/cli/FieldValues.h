#pragma once

#include "core/format/FieldTable.h"

#include <QList>
#include <QString>

#include <optional>

class PadDocument;
class SheetModel;

/// A field as the command line names it: its PAD element, with its language
/// for the descriptions ("French/Keywords").
struct NamedField {
    QString name;
    const FieldDef *field;
};

/// The fields' values in the one-line text form `show` prints and `set` reads.
namespace FieldValues {

/// The fields with an element, in document order; only those of `part` when given.
QList<NamedField> fields(std::optional<SheetPart> part = std::nullopt);

/// The field a name designates, or nullptr.
const FieldDef *find(const QString &name);

/// The field's value on one line (oneLine()): a list's item as the format's
/// value it stands for, check boxes "Y" or "N", the ticked languages joined
/// by ", ", the expiry criterion's English name.
QString text(const PadDocument &document, const FieldDef &field);

/// A value on one line, the same rule for every field: a line break is the
/// two characters "\n", a backslash is doubled.
QString oneLine(QStringView value);

/// Whether oneLine() gives the value as it is: no line break, no backslash.
bool isOneLine(QStringView value);

/// The value a one-line form stands for: "\n" and real line breaks break a
/// line, "\\" is a backslash, any other backslash stays.
QString fromOneLine(const QString &value);

/// The same, but a memo's lines joined by real line breaks.
QString plainText(const PadDocument &document, const FieldDef &field);

/// Throws a usage CommandError, naming `name`, for a value the field cannot
/// take (a check box's other than Y or N, an unknown expiry criterion).
void check(const FieldDef &field, const QString &value, const QString &name);

/// Sets the field of the sheet's model from its one-line form, as the window
/// takes it. Program_Language ticks exactly the languages named, adding to
/// the list those it lacks. Throws a usage CommandError for a value the
/// field cannot take, naming `name`.
void setText(SheetModel &model, const FieldDef &field, const QString &value, const QString &name);

} // namespace FieldValues
