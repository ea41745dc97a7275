/*
 * Opens the calendar dialog on a fixed date, works it with its buttons and keys, and checks the
 * selected day, the month on show and the label above it. The date comes from m_platform.fixedNow,
 * which has to be set before the dialog is built. Keys are sent straight to a child widget, so the
 * dialog is never shown.
 */
#include "FakePlatform.h"
#include "gui/dialogs/TCalendrier.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

class CalendarTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test. The labels are compared with French month names, so the
    // result must not depend on the machine's own locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void openingShowsToday();
    void monthSteps_data();
    void monthSteps();
    void keysOnButtons();
    void arrowsStayInMonth_data();
    void arrowsStayInMonth();
    void escapeCloses_data();
    void escapeCloses();

private:
    // Shared by all tests and not reset between them, so each test that depends on the date sets
    // fixedNow itself.
    FakePlatform m_platform;
};

namespace {

// Widgets are looked up by object name; findChild returns null for a name that no longer exists,
// and the callers use the result unchecked.
QCalendarWidget *grid(TCalendrier &calendar)
{
    return calendar.findChild<QCalendarWidget *>(QStringLiteral("Calendar1"));
}

QString label(TCalendrier &calendar) { return calendar.findChild<QLabel *>(QStringLiteral("Label1"))->text(); }

QWidget *child(TCalendrier &calendar, const QString &name)
{
    // The calendar widget shows its days in an inner table view, which is where the keys go when a
    // user works in the grid.
    if (name == u"Calendar1")
        return grid(calendar)->findChild<QTableView *>();
    return calendar.findChild<QPushButton *>(name);
}

} // namespace

void CalendarTest::openingShowsToday()
{
    m_platform.fixedNow = QDateTime(QDate(1998, 10, 20), QTime(18, 23));
    TCalendrier calendar(m_platform);
    QCOMPARE(grid(calendar)->selectedDate(), QDate(1998, 10, 20));
    // The week starts on Sunday although the French locale set above starts it on Monday.
    QCOMPARE(grid(calendar)->firstDayOfWeek(), Qt::Sunday);
    // Two spaces separate the month from the year.
    QCOMPARE(label(calendar), QStringLiteral("octobre  1998"));
    // Another day of the same month leaves the label as it was.
    grid(calendar)->setSelectedDate(QDate(1998, 10, 3));
    QCOMPARE(label(calendar), QStringLiteral("octobre  1998"));
}

void CalendarTest::monthSteps_data()
{
    QTest::addColumn<QDate>("start");
    // The sign gives the direction, the size the number of presses.
    QTest::addColumn<int>("steps");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QString>("caption");
    // A day missing from the new month becomes its last day: 31 January gives 28 February 2023,
    // and 31 March gives 29 February in leap year 2024.
    QTest::newRow("31 January forward") << QDate(2023, 1, 31) << 1 << QDate(2023, 2, 28) << "février  2023";
    QTest::newRow("31 March back, leap year") << QDate(2024, 3, 31) << -1 << QDate(2024, 2, 29) << "février  2024";
    QTest::newRow("31 October forward") << QDate(1998, 10, 31) << 1 << QDate(1998, 11, 30) << "novembre  1998";
    QTest::newRow("December forward") << QDate(1998, 12, 15) << 1 << QDate(1999, 1, 15) << "janvier  1999";
    QTest::newRow("January back") << QDate(1999, 1, 15) << -1 << QDate(1998, 12, 15) << "décembre  1998";
    // The second step starts from the shortened day: 31 January, 28 February, then 28 March rather
    // than 31 March.
    QTest::newRow("day kept after a short month") << QDate(2023, 1, 31) << 2 << QDate(2023, 3, 28) << "mars  2023";
}

void CalendarTest::monthSteps()
{
    QFETCH(QDate, start);
    QFETCH(int, steps);
    QFETCH(QDate, end);
    QFETCH(QString, caption);
    m_platform.fixedNow = QDateTime(start, QTime(12, 0));
    // By the buttons, then by the keys on the grid: one month per press.
    for (const bool byKeys : {false, true}) {
        // A new dialog for each pass makes the keys start from the same date as the buttons did.
        TCalendrier calendar(m_platform);
        for (int i = 0; i < qAbs(steps); ++i) {
            if (byKeys)
                QTest::keyClick(child(calendar, QStringLiteral("Calendar1")),
                                steps > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
            else
                calendar.findChild<QPushButton *>(steps > 0 ? "BitBtn2" : "BitBtn1")->click();
        }
        QCOMPARE(grid(calendar)->selectedDate(), end);
        // The page on show is checked apart from the selection, since both have to move together.
        QCOMPARE(grid(calendar)->monthShown(), end.month());
        QCOMPARE(grid(calendar)->yearShown(), end.year());
        QCOMPARE(label(calendar), caption);
    }
}

void CalendarTest::keysOnButtons()
{
    m_platform.fixedNow = QDateTime(QDate(1998, 10, 20), QTime(18, 23));
    TCalendrier calendar(m_platform);
    QSignalSpy rejected(&calendar, &QDialog::rejected);
    // The key decides the direction, not the button that has the focus: Page Down on BitBtn1,
    // which steps back when clicked, still goes forward. Two presses lead from 20 October to 20
    // December, and Page Up then returns to 20 November.
    QTest::keyClick(child(calendar, QStringLiteral("BitBtn1")), Qt::Key_PageDown);
    QTest::keyClick(child(calendar, QStringLiteral("Button1")), Qt::Key_PageDown);
    QCOMPARE(grid(calendar)->selectedDate(), QDate(1998, 12, 20));
    QTest::keyClick(child(calendar, QStringLiteral("BitBtn2")), Qt::Key_PageUp);
    QCOMPARE(grid(calendar)->selectedDate(), QDate(1998, 11, 20));
    // Button1 closes the dialog when used, so this checks that a page key sent to it did not.
    QCOMPARE(rejected.size(), 0);
}

void CalendarTest::arrowsStayInMonth_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("end");
    // March 2024 starts on a Friday and ends on a Sunday.
    QTest::newRow("left inside") << QDate(2024, 3, 15) << int(Qt::Key_Left) << QDate(2024, 3, 14);
    QTest::newRow("right inside") << QDate(2024, 3, 15) << int(Qt::Key_Right) << QDate(2024, 3, 16);
    QTest::newRow("up inside") << QDate(2024, 3, 15) << int(Qt::Key_Up) << QDate(2024, 3, 8);
    QTest::newRow("down inside") << QDate(2024, 3, 15) << int(Qt::Key_Down) << QDate(2024, 3, 22);
    // An unrestricted Left would land on 29 February.
    QTest::newRow("left on the first") << QDate(2024, 3, 1) << int(Qt::Key_Left) << QDate(2024, 3, 1);
    QTest::newRow("right on the last") << QDate(2024, 3, 31) << int(Qt::Key_Right) << QDate(2024, 3, 31);
    // One week up from 6 March would be 28 February, so the day stays where it is instead of
    // stopping at the first.
    QTest::newRow("up in the first week") << QDate(2024, 3, 6) << int(Qt::Key_Up) << QDate(2024, 3, 6);
    // One week down would be 1 April, so the day stays at 25.
    QTest::newRow("down in the last week") << QDate(2024, 3, 25) << int(Qt::Key_Down) << QDate(2024, 3, 25);
    QTest::newRow("right on 31 December") << QDate(1998, 12, 31) << int(Qt::Key_Right) << QDate(1998, 12, 31);
}

// The arrows move the day within the month on show; the month changes only
// through the buttons and Page Up / Page Down.
void CalendarTest::arrowsStayInMonth()
{
    QFETCH(QDate, start);
    QFETCH(int, key);
    QFETCH(QDate, end);
    m_platform.fixedNow = QDateTime(start, QTime(12, 0));
    TCalendrier calendar(m_platform);
    // Taken before the key press, so the label can be compared with its own earlier text.
    const QString caption = label(calendar);
    QTest::keyClick(child(calendar, QStringLiteral("Calendar1")), Qt::Key(key));
    QCOMPARE(grid(calendar)->selectedDate(), end);
    QCOMPARE(grid(calendar)->monthShown(), start.month());
    QCOMPARE(grid(calendar)->yearShown(), start.year());
    QCOMPARE(label(calendar), caption);
}

// Escape must work from each control that can have the focus, not only from the grid.
void CalendarTest::escapeCloses_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("grid") << "Calendar1";
    QTest::newRow("back") << "BitBtn1";
    QTest::newRow("forward") << "BitBtn2";
    QTest::newRow("close") << "Button1";
}

void CalendarTest::escapeCloses()
{
    QFETCH(QString, focus);
    TCalendrier calendar(m_platform);
    QSignalSpy rejected(&calendar, &QDialog::rejected);
    QTest::keyClick(child(calendar, focus), Qt::Key_Escape);
    // Exactly one signal: the key must close the dialog, and must not be handled a second time on
    // its way from the child to the dialog.
    QCOMPARE(rejected.size(), 1);
}

QTEST_MAIN(CalendarTest)
#include "CalendarTest.moc"
