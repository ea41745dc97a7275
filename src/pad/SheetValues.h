#pragma once

#include <QString>

class TZuzuva;

/// The text of an edit or a combo of the sheet.
QString fieldText(const TZuzuva &sheet, const char *name);

/// Sets the text of an edit or a combo of the sheet; the same text reports no change.
void setFieldText(TZuzuva &sheet, const char *name, const QString &text);

/// The value of `Expire_Based_On` for the radio group's index 0, 1 and 2.
QLatin1StringView expiryCriterion(int index);
/// The radio group's index for a value of `Expire_Based_On`, -1 for an unknown one.
int expiryCriterionIndex(const QString &value);
