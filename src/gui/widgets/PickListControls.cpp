#include "gui/widgets/PickListControls.h"

#include <QComboBox>
#include <QListWidget>

namespace PickLists {

QStringList itemsOf(const QWidget *control)
{
    QStringList items;
    if (const auto *combo = qobject_cast<const QComboBox *>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
    } else if (const auto *list = qobject_cast<const QListWidget *>(control)) {
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
    }
    return items;
}

QList<LanguageItem> languagesOf(const QListWidget *list)
{
    QList<LanguageItem> languages;
    languages.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        languages.append({list->item(i)->text(), list->item(i)->checkState() == Qt::Checked});
    return languages;
}

QStringList tickedItems(const QListWidget *list)
{
    QStringList ticked;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            ticked.append(list->item(i)->text());
    }
    return ticked;
}

void setCheckListItems(QListWidget *list, const QStringList &items)
{
    list->clear();
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

} // namespace PickLists
