#pragma once

#include <QDialog>

class Platform;
class PocketEngine;
class QLabel;
class QPushButton;

/// The pocket calculator window; its arithmetic lives in a PocketEngine that
/// its opener owns and hands to every opening, so that `NouvelleSaisie`
/// carries over.
class TPocket : public QDialog {
    Q_OBJECT
public:
    TPocket(Platform &platform, PocketEngine &engine, QWidget *parent = nullptr);

    /// The engine the window works on.
    PocketEngine &engine() const { return m_engine; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addButton(int number, const QString &caption, int column, int row);
    /// Runs one step of the engine behind the error guard, then shows the display.
    template <typename F> void connectStep(QPushButton *button, F step);
    void FormActivate();
    void showDisplay();

    Platform &m_platform;
    PocketEngine &m_engine;
    QLabel *m_display;
};
