#pragma once

#include <QWidget>

class QToolButton;

/// A pair of small arrow buttons, up above down, repeating while held.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget *parent = nullptr);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void upClick();
    void downClick();

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
