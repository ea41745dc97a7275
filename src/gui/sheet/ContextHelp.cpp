#include "gui/sheet/ContextHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

ContextHelp::ContextHelp(QWidget *mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow)
{
    // Key events reach the focused widget first: only the application sees
    // every one of them, in the modal windows too.
    qApp->installEventFilter(this);
}

int ContextHelp::contextOf(const QWidget *widget) const
{
    const QWidget *window = widget;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant context = w->property("helpContext");
        if (context.isValid())
            return context.toInt();
        window = w;
        // A popup (a combo's list, a context menu) belongs to the window under it.
        if (w->isWindow() && w->windowType() != Qt::Popup)
            break;
    }
    return window == m_mainWindow ? 0 : -1;
}

bool ContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !watched->isWidgetType())
        return false;
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = static_cast<QWidget *>(watched);
    bool owned = false;
    for (const QWidget *w = target; w && !owned; w = w->parentWidget())
        owned = w == m_mainWindow;
    const int context = owned ? contextOf(target) : -1;
    if (context < 0)
        return false;
    // Taken before the menu's shortcut (the contents) can claim the key.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        // The help window opens over the window, not under an open menu.
        while (QWidget *popup = QApplication::activePopupWidget()) {
            if (!popup->close())
                break;
        }
        emit requested(context);
    }
    return true;
}
