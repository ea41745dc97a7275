/*
 * Opens the clock dialog at a fixed time, edits the time shown and checks what reaches the
 * platform as a "set-time" call. A first press of "Set" stops the timer and starts adjusting mode;
 * the radio group then picks a value for the arrows to change, and a second press submits the
 * result and starts the timer again. The fake platform is reset before each test, so recorded
 * calls belong to that test alone. The expected UTC times depend on the zone set in main.
 */
#include "FakePlatform.h"
#include "gui/dialogs/THorloge.h"
#include "gui/widgets/RadioGroup.h"
#include "gui/widgets/SpinButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The time is set after the reset, so it holds whatever the reset does to it.
        m_platform.reset();
        m_platform.fixedNow = QDateTime(QDate(1998, 10, 20), QTime(18, 23));
    }
    // A problem noted by the fake fails the test even when all its own checks passed.
    void cleanup() { QVERIFY2(m_platform.problems().isEmpty(), qPrintable(m_platform.problems().join(u'\n'))); }
    void openingShowsNowAndRuns();
    void arrows_data();
    void arrows();
    void setTwiceSetsShownTimeAsUtc_data();
    void setTwiceSetsShownTimeAsUtc();
    void activationEndsAdjustingMode();
    void escapeClosesWithoutSetting();
    void enterNeverSetsTheClock_data();
    void enterNeverSetsTheClock();
    void spaceOnSetSetsTheClock();

private:
    FakePlatform m_platform;
};

namespace {

QString text(const THorloge &clock, const char *label)
{
    return clock.findChild<QLabel *>(QLatin1String(label))->text();
}

// The tests use the timer to tell the modes apart: it runs in normal mode and stands still while
// adjusting.
bool running(const THorloge &clock) { return clock.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive(); }

void clickSet(THorloge &clock) { clock.findChild<QPushButton *>(QStringLiteral("Button2"))->click(); }

/// Selects a radio item (-1 for none) and presses an arrow |presses| times, up when positive.
void adjust(THorloge &clock, int item, int presses)
{
    // Items count from 0: hour, minute, day, month, year.
    clock.findChild<RadioGroup *>(QStringLiteral("RadioGroup1"))->setItemIndex(item);
    auto *spin = clock.findChild<SpinButton *>(QStringLiteral("SpinButton1"));
    for (int i = 0; i < qAbs(presses); ++i)
        (presses > 0 ? spin->upButton() : spin->downButton())->click();
}

/// The controls Tab reaches in the shown clock, in order.
QList<QWidget *> focusableControls(THorloge &clock)
{
    QList<QWidget *> controls;
    // The focus chain is a ring, so the walk ends when it comes back to the dialog itself.
    for (QWidget *w = clock.nextInFocusChain(); w != &clock; w = w->nextInFocusChain()) {
        // The policy is tested as a bit mask because Qt::StrongFocus and Qt::WheelFocus include
        // the Tab bit.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&clock) && w->isEnabled())
            controls.append(w);
    }
    return controls;
}

// Gives the test rows readable names: the accessible name first, for buttons without text, then
// the button text, then the class name.
QString controlName(const QWidget *w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return QString::fromLatin1(w->metaObject()->className());
}

// Builds a local time, which is why the expected UTC values differ by one or two hours.
QDateTime at(int y, int mo, int d, int h, int mi) { return QDateTime(QDate(y, mo, d), QTime(h, mi)); }

} // namespace

void ClockTest::openingShowsNowAndRuns()
{
    THorloge clock(m_platform);
    QCOMPARE(text(clock, "Label1"), QStringLiteral("18:23:00"));
    QCOMPARE(text(clock, "Label2"), QStringLiteral("20/10/1998"));
    QVERIFY(running(clock));
    QCOMPARE(clock.findChild<QTimer *>(QStringLiteral("Timer1"))->interval(), 1000);
    // No value is selected at first, so the arrows have nothing to change until the user picks
    // one.
    QCOMPARE(clock.findChild<RadioGroup *>(QStringLiteral("RadioGroup1"))->itemIndex(), -1);
}

void ClockTest::arrows_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    // With no item selected the presses have no effect.
    QTest::newRow("no item") << at(1998, 10, 20, 18, 23) << -1 << 2 << "18:23:00"
                             << "20/10/1998";
    // Each value stops at its own limit and never wraps: 23 plus 3 ends at 24, not at 02, and the
    // date does not move.
    QTest::newRow("hour up to 24") << at(1998, 10, 20, 23, 5) << 0 << 3 << "24:05:00"
                                   << "20/10/1998";
    QTest::newRow("hour down to 00") << at(1998, 10, 20, 1, 5) << 0 << -2 << "00:05:00"
                                     << "20/10/1998";
    // 58 plus 3 stops at 59, and the hour is left alone.
    QTest::newRow("minute up, no carry") << at(1998, 10, 20, 18, 58) << 1 << 3 << "18:59:00"
                                         << "20/10/1998";
    QTest::newRow("minute down at 00") << at(1998, 10, 20, 18, 0) << 1 << -1 << "18:00:00"
                                       << "20/10/1998";
    QTest::newRow("day down to 00") << at(1998, 10, 1, 18, 23) << 2 << -1 << "18:23:00"
                                    << "00/10/1998";
    // 27 plus 6 stops at 31 even in February: the arrows do not check the day against the month.
    // Such a date is refused only when it is set.
    QTest::newRow("day up to 31") << at(1998, 2, 27, 18, 23) << 2 << 6 << "18:23:00"
                                  << "31/02/1998";
    QTest::newRow("month down to 00") << at(1998, 1, 20, 18, 23) << 3 << -2 << "18:23:00"
                                      << "20/00/1998";
    QTest::newRow("month up at 12") << at(1998, 12, 20, 18, 23) << 3 << 1 << "18:23:00"
                                    << "20/12/1998";
    // The year stays between 1900 and 2099.
    QTest::newRow("year up at 2099") << at(2099, 10, 20, 18, 23) << 4 << 1 << "18:23:00"
                                     << "20/10/2099";
    QTest::newRow("year down at 1900") << at(1900, 10, 20, 18, 23) << 4 << -1 << "18:23:00"
                                       << "20/10/1900";
}

void ClockTest::arrows()
{
    QFETCH(QDateTime, now);
    QFETCH(int, item);
    QFETCH(int, presses);
    m_platform.fixedNow = now;
    THorloge clock(m_platform);
    // Enters adjusting mode; with the timer stopped, no tick can come between the presses and the
    // checks.
    clickSet(clock);
    QVERIFY(!running(clock));
    adjust(clock, item, presses);
    QTEST(text(clock, "Label1"), "time");
    QTEST(text(clock, "Label2"), "date");
}

void ClockTest::setTwiceSetsShownTimeAsUtc_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("utc"); // empty: nothing set
    // Three presses turn 18:23 into 18:26, and summer time is two hours ahead of UTC, hence 16:26.
    QTest::newRow("summer time") << at(1998, 10, 20, 18, 23) << 1 << 3 << "1998-10-20T16:26:00Z";
    QTest::newRow("winter time") << at(1998, 12, 20, 18, 23) << -1 << 0 << "1998-12-20T17:23:00Z";
    // One hour back from 00:30 crosses both midnight and the year's end.
    QTest::newRow("across midnight") << at(1999, 1, 1, 0, 30) << -1 << 0 << "1998-12-31T23:30:00Z";
    // The arrows allow 24, but it is not a valid hour, so nothing may be set.
    QTest::newRow("hour 24") << at(1998, 10, 20, 23, 0) << 0 << 1 << "";
    QTest::newRow("day 00") << at(1998, 10, 1, 18, 23) << 2 << -1 << "";
    QTest::newRow("month 00") << at(1998, 1, 20, 18, 23) << 3 << -1 << "";
    QTest::newRow("31 February") << at(1998, 2, 28, 18, 23) << 2 << 3 << "";
    // 01:30 plus one hour gives 02:30, which does not exist on 29 March 1998, when clocks go from
    // 02:00 to 03:00.
    QTest::newRow("skipped by summer time") << at(1998, 3, 29, 1, 30) << 0 << 1 << "";
}

void ClockTest::setTwiceSetsShownTimeAsUtc()
{
    QFETCH(QDateTime, now);
    QFETCH(int, item);
    QFETCH(int, presses);
    QFETCH(QString, utc);
    m_platform.fixedNow = now;
    THorloge clock(m_platform);
    clickSet(clock);
    adjust(clock, item, presses);
    // Neither the first press of "Set" nor the arrows may touch the system clock.
    QVERIFY(m_platform.callsOf(QStringLiteral("set-time")).isEmpty());
    clickSet(clock);
    const auto calls = m_platform.callsOf(QStringLiteral("set-time"));
    QCOMPARE(calls.size(), utc.isEmpty() ? 0 : 1);
    if (!utc.isEmpty())
        QCOMPARE(calls.first().text, utc);
    // The second press ends adjusting mode even when the value was refused.
    QVERIFY(running(clock));
    // The shown date returns to the current one, so an impossible entry such as 00/10/1998 does
    // not stay on show.
    QCOMPARE(text(clock, "Label2"), now.date().toString(QStringLiteral("dd/MM/yyyy")));
}

void ClockTest::activationEndsAdjustingMode()
{
    THorloge clock(m_platform);
    clickSet(clock);
    adjust(clock, 1, 2);
    QCOMPARE(text(clock, "Label1"), QStringLiteral("18:25:00"));
    // The window events are sent by hand, so the test needs no real change of active window.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&clock, &deactivate);
    QVERIFY(!running(clock));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&clock, &activate);
    QVERIFY(running(clock));
    QCOMPARE(text(clock, "Label1"), QStringLiteral("18:23:00")); // the edits are lost
    // Adjusting mode is over: "Set" enters it again rather than setting the clock.
    clickSet(clock);
    QVERIFY(!running(clock));
    QVERIFY(m_platform.callsOf(QStringLiteral("set-time")).isEmpty());
}

void ClockTest::escapeClosesWithoutSetting()
{
    THorloge clock(m_platform);
    clickSet(clock);
    adjust(clock, 0, 1);
    // QDialog::Rejected is 0, which is also the initial result, so -1 is put in first to show that
    // Escape really set it.
    clock.setResult(-1);
    QTest::keyClick(clock.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::Key_Escape);
    QCOMPARE(clock.result(), int(QDialog::Rejected));
    QVERIFY(m_platform.callsOf(QStringLiteral("set-time")).isEmpty());
}

void ClockTest::enterNeverSetsTheClock_data()
{
    QTest::addColumn<int>("control"); // index among the focusable controls
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The rows come from a real clock, so a control added to the dialog is tested without a change
    // here. The index stays valid because the test walks the focus chain of its own clock in the
    // same way.
    THorloge clock(m_platform);
    clock.show();
    const QList<QWidget *> controls = focusableControls(clock);
    // Guards against a walk that finds too few controls and so leaves some of them untested.
    QVERIFY(controls.size() >= 9); // five values, two arrows, "Set", "Fermer"
    for (int i = 0; i < controls.size(); ++i) {
        const QByteArray name = controlName(controls.at(i)).toUtf8();
        // The main keyboard and the keypad send different key codes, so each control gets a row
        // for both.
        QTest::addRow("%s, Return", name.constData()) << i << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::addRow("%s, Enter", name.constData()) << i << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
}

// The program may run with the rights to set the clock: a stray Enter must
// never press "Set", whichever control has the focus and whatever was pressed before.
void ClockTest::enterNeverSetsTheClock()
{
    QFETCH(int, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    THorloge clock(m_platform);
    clock.show();
    // A widget can hold the keyboard focus only while its window is active, so setFocus has to
    // wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&clock));
    QWidget *target = focusableControls(clock).at(control);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    // Two presses, because the first could enter adjusting mode and only the second would set the
    // clock.
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(m_platform.callsOf(QStringLiteral("set-time")).isEmpty());
    // A QDialog passes Enter to its default button, and a push button in a dialog is autoDefault
    // unless told otherwise. Both have to be off, or Enter could press "Set".
    for (const QPushButton *button : clock.findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->text()));
}

void ClockTest::spaceOnSetSetsTheClock()
{
    THorloge clock(m_platform);
    clock.show();
    QVERIFY(QTest::qWaitForWindowActive(&clock));
    auto *set = clock.findChild<QPushButton *>(QStringLiteral("Button2"));
    set->setFocus(Qt::TabFocusReason);
    // Space presses the focused button: once to enter adjusting mode, once more to set the clock.
    QTest::keyClick(set, Qt::Key_Space);
    QVERIFY(!running(clock));
    QTest::keyClick(set, Qt::Key_Space);
    const auto calls = m_platform.callsOf(QStringLiteral("set-time"));
    QCOMPARE(calls.size(), 1);
    // 18:23 in summer time, with nothing adjusted.
    QCOMPARE(calls.constFirst().text, QStringLiteral("1998-10-20T16:23:00Z"));
}

// Replaces QTEST_MAIN so that the zone is set before any date is converted. In 1998 its rules put
// the changes on the last Sundays of March and October, the 29th and the 25th, so the default date
// of 20 October is still in summer time.
int main(int argc, char *argv[])
{
    // Central European rules, written out so that no time zone database is needed.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    QApplication app(argc, argv);
    ClockTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ClockTest.moc"
