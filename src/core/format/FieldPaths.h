#pragma once

#include "core/format/FieldTable.h"

#include <QString>
#include <QStringView>

/// Where the writer puts each field of the sheet, as a path under the
/// document's root ("Company_Info/Contact_Info/Contact_Email"), read from the
/// writer's own section tables.
namespace FieldPaths {

/// The field's path; empty for a field without an element.
const QString &pathOf(const FieldDef &field);
/// The field whose element the writer puts at `path`, or nullptr.
const FieldDef *fieldAt(QStringView path);

} // namespace FieldPaths
