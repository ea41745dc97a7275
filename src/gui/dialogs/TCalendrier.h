#pragma once

#include <QDialog>

class Platform;
class QCalendarWidget;
class QLabel;

/// The desk calendar: a month grid under a teal bar naming the month and year,
/// with buttons to step one month back or forward.
class TCalendrier : public QDialog {
    Q_OBJECT
public:
    explicit TCalendrier(Platform &platform, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Calendar1Change();
    /// One month back (-1) or forward (+1), the day kept where the month has it.
    void stepMonth(int months);
    /// True for an arrow key that would take the grid's day out of the month on show.
    bool leavesShownMonth(int key) const;

    QCalendarWidget *m_calendar;
    QWidget *m_grid;
    QLabel *m_label;
};
