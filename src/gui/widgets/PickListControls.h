#pragma once

#include "core/format/PadDocument.h"

#include <QStringList>

class QListWidget;
class QWidget;

// The pick lists as the sheet's controls hold them.
namespace PickLists {

/// The items of a combo box or of a check list, in order.
QStringList itemsOf(const QWidget *control);

/// A check list's items with their ticks, in order.
QList<LanguageItem> languagesOf(const QListWidget *list);

/// The texts of a check list's ticked items, in order.
QStringList tickedItems(const QListWidget *list);

/// Replaces a check list's items with unticked, tickable items.
void setCheckListItems(QListWidget *list, const QStringList &items);

} // namespace PickLists
