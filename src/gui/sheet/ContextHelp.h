#pragma once

#include <QObject>

class QWidget;

/// F1 in the main window and the windows it owns: the help topic of the
/// window or page that has the focus.
///
/// A widget names its topic with the property "helpContext" (a help context
/// number); the nearest one from the focused widget up to its window wins,
/// an open menu's own before the focus under it, and a popup without one
/// takes the topic of what it pops up from. Where the main window
/// names none, F1 asks for the contents; another window without a topic
/// leaves the key alone.
class ContextHelp : public QObject {
    Q_OBJECT
public:
    explicit ContextHelp(QWidget *mainWindow);

    /// The help context F1 on `widget` asks for: 0 for the contents, -1 for none.
    int contextOf(const QWidget *widget) const;

signals:
    /// F1 was pressed: `context` as contextOf() gives it, never -1.
    void requested(int context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_mainWindow;
};
