#pragma once

#include <QDialog>

class Platform;
class QLabel;
class QTimer;
class RadioGroup;

/// The desk clock: local time and date refreshed every second, and an
/// adjusting mode in which the arrows edit the frozen displays and "Set"
/// writes them to the system clock.
class THorloge : public QDialog {
    Q_OBJECT
public:
    explicit THorloge(Platform &platform, QWidget *parent = nullptr);

    /// Sets the system clock from the displays, read as local date and time.
    void Modifie();

protected:
    bool event(QEvent *event) override;

private:
    void Timer1Timer();
    void FormActivate();
    void FormDeactivate();
    void Button2Click();
    /// Raises or lowers the value chosen in the radio group, within its bounds.
    void step(int delta);

    Platform &m_platform;
    QTimer *Timer1;
    QLabel *m_time;
    QLabel *m_date;
    RadioGroup *m_choice;
    bool EnReglage = false;
};
