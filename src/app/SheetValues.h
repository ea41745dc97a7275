#pragma once

#include "pad/PadDocument.h"

#include <QString>

class TZuzuva;

/// The text of an edit or a combo of the sheet.
QString fieldText(const TZuzuva &sheet, const char *name);

/// Sets the text of an edit or a combo of the sheet; the same text reports no change.
void setFieldText(TZuzuva &sheet, const char *name, const QString &text);
