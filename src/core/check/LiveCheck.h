#pragma once

#include "core/check/PadRules.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

/// The check of the fields one change concerns, while the user types: the
/// findings the whole check ("Vérifier") gives those fields, from their
/// values and those their rules read, without the rest of the document.
namespace LiveCheck {

/// A field's value as the document written holds it (PadDocument::plainValue).
using Values = std::function<QString(const FieldDef &)>;

/// The fields whose findings a change of `field` may change: the field
/// itself, then those whose rules read it (the sizes, the dates), in sheet order.
QList<const FieldDef *> tiedTo(const FieldDef &field);

/// The findings of `field` alone, in a document of `version`
/// (MASTER_PAD_VERSION, "1.15" for the sheet's own files).
QList<Finding> check(const FieldDef &field, const Values &values, const QString &version, const QDate &today);

/// The findings of one text of a language's block beyond French and English
/// ("German", its place in DescriptionLanguages), as the whole check gives them.
QList<Finding> checkDescription(const QString &language, int field, const QString &text, const QString &version,
                                const QDate &today);

} // namespace LiveCheck
