#include "gui/widgets/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace {

bool takesValueFromWheel(QObject *object)
{
    return qobject_cast<QComboBox *>(object) || qobject_cast<QAbstractSpinBox *>(object);
}

/// Hands the wheel to the widgets that hold `box`, innermost first, until
/// one takes it, as Qt does with a wheel no widget wants.
void passToParents(QWidget *box, const QWheelEvent &wheel)
{
    for (QWidget *holder = box->parentWidget(); holder; holder = holder->parentWidget()) {
        QWheelEvent passed(box->mapTo(holder, wheel.position()), wheel.globalPosition(), wheel.pixelDelta(),
                           wheel.angleDelta(), wheel.buttons(), wheel.modifiers(), wheel.phase(), wheel.inverted(),
                           wheel.source(), wheel.pointingDevice());
        passed.ignore();
        QCoreApplication::sendEvent(holder, &passed);
        if (passed.isAccepted() || holder->isWindow())
            return;
    }
}

} // namespace

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType() || !takesValueFromWheel(watched))
        return false;
    auto *box = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Polish && box->focusPolicy() == Qt::WheelFocus) {
        // The wheel must not give the focus either: it would then change the value.
        box->setFocusPolicy(Qt::StrongFocus);
    } else if (event->type() == QEvent::Wheel && !box->hasFocus() && !box->isAncestorOf(QApplication::focusWidget())) {
        passToParents(box, *static_cast<QWheelEvent *>(event));
        return true;
    }
    return false;
}
