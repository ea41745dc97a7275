/*
 * Edits a working copy of a list's entries, held in ListBox1. The caller loads it with Init or
 * Init2, and Result or Result2 writes it back to the same kind of control. The selection in
 * ListBox1 is the mode switch: with an entry selected, Envoi overwrites it, otherwise it appends.
 * Picking an entry copies its text to Edit1, and clearEntry returns to appending after Enter, the
 * apply button or Delete. Enter and Delete arrive through the event filter.
 */
#include "gui/dialogs/TCombo.h"

#include "core/settings/PickLists.h"
#include "gui/widgets/PickListControls.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// The widgets are created without a parent; the layouts below place them in Panel1 and the dialog,
// which then own and delete them.
TCombo::TCombo(QWidget *parent)
    : QDialog(parent), Panel1(new QFrame), Button1(new QPushButton(QStringLiteral("Fermer"))), Label1(new QLabel),
      Edit1(new QLineEdit), SpeedButton1(new QToolButton), ListBox1(new QListWidget)
{
    setObjectName(QStringLiteral("Combo"));
    setProperty("helpContext", 41);
    setFixedSize(255, 256);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(33);
    Button1->setObjectName(QStringLiteral("Button1"));
    // "Fermer" is the cancel button only: Enter belongs to the edit box.
    Button1->setAutoDefault(false);
    auto *bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(Button1);
    bar->addStretch();

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(Edit1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    SpeedButton1->setToolTip(QStringLiteral("Valider"));
    SpeedButton1->setAccessibleName(QStringLiteral("Valider"));
    SpeedButton1->setAutoRaise(true);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setAccessibleName(QStringLiteral("Entrées de la liste"));

    auto *entry = new QHBoxLayout;
    entry->addWidget(Edit1, 1);
    entry->addWidget(SpeedButton1);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 6, 8, 8);
    body->addWidget(Label1);
    body->addLayout(entry);
    body->addWidget(ListBox1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addLayout(body, 1);

    // setTabOrder needs both widgets in the same window, so these calls must follow the layouts
    // that bring them into the dialog.
    setTabOrder(Edit1, SpeedButton1);
    setTabOrder(SpeedButton1, ListBox1);
    setTabOrder(ListBox1, Button1);
    Edit1->setFocus();

    Edit1->installEventFilter(this);
    ListBox1->installEventFilter(this);
    connect(SpeedButton1, &QToolButton::clicked, this, &TCombo::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TCombo::Button1Click);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TCombo::ListBox1Click);
    // Clicking an entry that is already selected changes no selection, so this second signal is
    // what reloads its text into Edit1 after the text there was altered.
    connect(ListBox1, &QListWidget::itemClicked, this, &TCombo::ListBox1Click);
}

void TCombo::Init(const QComboBox *combo) { setEntries(PickLists::itemsOf(combo)); }

void TCombo::Init2(const QListWidget *checkList) { setEntries(PickLists::itemsOf(checkList)); }

void TCombo::Result(QComboBox *combo) const
{
    // Replacing the items is no edit of the field: its text stays, unannounced.
    const QSignalBlocker blocker(combo);
    // Read before clear(), which empties the edit text as well. Filling an emptied combo can make
    // its first item current, so the text is put back last. setEditText acts only on an editable
    // combo.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(entries());
    combo->setEditText(text);
}

void TCombo::Result2(QListWidget *checkList) const
{
    // Languages still offered keep their ticks, a repeated one as often as it was ticked.
    QStringList ticked = PickLists::tickedItems(checkList);
    // Rebuilding the items is no edit of the field; the caller judges the ticks.
    const QSignalBlocker blocker(checkList);
    PickLists::setCheckListItems(checkList, entries());
    for (int i = 0; i < checkList->count(); ++i) {
        // removeOne uses up one tick per match: with "A" ticked once and listed twice, only the
        // first "A" is ticked again. Matching is by exact text, so an entry renamed here loses its
        // tick.
        if (ticked.removeOne(checkList->item(i)->text()))
            checkList->item(i)->setCheckState(Qt::Checked);
    }
}

void TCombo::Envoi()
{
    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    if (selected.isEmpty())
        ListBox1->addItem(Edit1->text());
    else
        selected.constFirst()->setText(Edit1->text());
    // Dropping the selection makes the next Envoi append instead of overwriting the entry just
    // changed.
    clearEntry();
}

void TCombo::Supprime()
{
    // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is needed.
    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    if (!selected.isEmpty())
        delete selected.constFirst();
}

bool TCombo::Edit1KeyPress(const QKeyEvent &key)
{
    // Return is the main key and Enter the one on the numeric pad. Consuming them keeps them from
    // the dialog's own Enter handling.
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    Envoi();
    return true;
}

void TCombo::SpeedButton1Click() { Envoi(); }

void TCombo::ListBox1Click()
{
    // Also called when the selection has just been cleared; Edit1 is then left alone.
    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    if (!selected.isEmpty())
        Edit1->setText(selected.constFirst()->text());
}

bool TCombo::ListBox1KeyDown(const QKeyEvent &key)
{
    if (key.key() != Qt::Key_Delete)
        return false;
    Supprime();
    // In single selection mode the view may select a neighbour of the deleted entry, and
    // ListBox1Click then copies its text to Edit1. Clearing after the deletion undoes both.
    clearEntry();
    return true;
}

void TCombo::Button1Click() { close(); }

bool TCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        // The handler's answer is returned as it is: false lets the key go on to the widget, so
        // typing and list navigation work as usual.
        if (watched == Edit1)
            return Edit1KeyPress(key);
        if (watched == ListBox1)
            return ListBox1KeyDown(key);
    }
    return QDialog::eventFilter(watched, event);
}

QStringList TCombo::entries() const
{
    QStringList items;
    for (int i = 0; i < ListBox1->count(); ++i)
        items.append(ListBox1->item(i)->text());
    return items;
}

void TCombo::setEntries(const QStringList &entries)
{
    // Replaces what an earlier load left and selects nothing, so the first Envoi appends.
    ListBox1->clear();
    ListBox1->addItems(entries);
    Edit1->clear();
}

void TCombo::clearEntry()
{
    ListBox1->clearSelection();
    Edit1->clear();
}
