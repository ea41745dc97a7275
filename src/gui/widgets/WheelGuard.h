#pragma once

#include <QObject>

/// Keeps the mouse wheel from changing a drop-down or a number box the user
/// is only scrolling past: over one that does not have the focus, the wheel
/// scrolls what holds it (the page) and changes nothing. A click or Tab
/// gives the box the focus, and the wheel then steps its value as usual.
///
/// Installed on the application, it watches every combo box and spin box.
class WheelGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
