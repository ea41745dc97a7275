#pragma once

#include <QDialog>

class Platform;
class PocketEngine;
class QLabel;
class QPushButton;

/// The pocket calculator window; its arithmetic lives in PocketEngine, one
/// engine shared by every opening so that `NouvelleSaisie` carries over.
class TPocket : public QDialog {
    Q_OBJECT
public:
    explicit TPocket(Platform &platform, QWidget *parent = nullptr);

    /// The engine every calculator window works on.
    static PocketEngine &engine();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addButton(int number, const QString &caption, int column, int row);
    /// Runs one step of the engine behind the error guard, then shows the display.
    template <typename F>
    void connectStep(QPushButton *button, F step);
    void FormActivate();
    void showDisplay();

    Platform &m_platform;
    QLabel *m_display;
};
