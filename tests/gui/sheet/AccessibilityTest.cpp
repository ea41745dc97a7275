// What a screen reader reads and where the keyboard goes: value displays
// read their value, every button says what it does, and Tab walks each page
// of the sheet in reading order.
#include "MainFormFixture.h"
#include "core/calc/PocketEngine.h"
#include "core/format/FieldTable.h"
#include "gui/dialogs/TBlocnotes.h"
#include "gui/dialogs/TCalendrier.h"
#include "gui/dialogs/TCombo.h"
#include "gui/dialogs/TFixerNav.h"
#include "gui/dialogs/THorloge.h"
#include "gui/dialogs/TOs.h"
#include "gui/dialogs/TPocket.h"
#include "gui/main/TAboutBox.h"
#include "gui/platform/HelpWindow.h"
#include "gui/sheet/CheckPanel.h"
#include "gui/sheet/TZuzuva.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

// Each row of each test gets a fresh main form from init(), and cleanup() then fails the row if
// the fixture reports problems. Names and descriptions are read through Qt's accessibility
// interface, while the Tab tests send real key presses and follow the application's focus widget.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void valueDisplaysReadTheirValue_data();
    void valueDisplaysReadTheirValue();
    void everyFieldHasAName_data();
    void everyFieldHasAName();
    void everyButtonSaysWhatItDoes_data();
    void everyButtonSaysWhatItDoes();
    void tabOrder_data();
    void tabOrder();
    void tabReachesEveryField_data();
    void tabReachesEveryField();
    void tabFromThePagesTabEntersItsFirstField_data();
    void tabFromThePagesTabEntersItsFirstField();

private:
    // Valid only once init() has built the fixture, as is sheet(), which goes through it.
    TMainForm &form() { return *m_fixture->form; }
    TZuzuva &sheet() { return *form().sheet(); }
    /// The sheet's controls Tab visits from `first` until it leaves `page`.
    QStringList tabWalk(QWidget *page, const QString &first);
    // cleanup() leaves the fixture in place. The next init() builds its successor first, and the
    // assignment then destroys the old one.
    std::unique_ptr<MainFormFixture> m_fixture;
};

namespace {

/// What a screen reader reads as the name of `widget`.
QString accessibleText(QWidget *widget, QAccessible::Text kind = QAccessible::Name)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface reads as an empty string, so the comparison fails
    // instead of crashing. Qt owns the interface, so it is not deleted here.
    return face ? face->text(kind) : QString();
}

/// What a screen reader reads as a field's name. On Linux Qt gives a combo
/// box its text as name: its edit, where the focus is, says the field's.
QString fieldName(QWidget *field)
{
    // Relies on the combo being editable. One without an edit would give a null widget here and
    // therefore an empty name.
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return accessibleText(combo->lineEdit());
    return accessibleText(field);
}

/// The window a row of the tables names, on the fixture's platform; the
/// main window is the fixture's own.
std::unique_ptr<QWidget> makeWindow(const QString &name, FakePlatform &platform, PocketEngine &engine)
{
    if (name == u"calendar")
        return std::make_unique<TCalendrier>(platform);
    if (name == u"clock")
        return std::make_unique<THorloge>(platform);
    if (name == u"calculator")
        return std::make_unique<TPocket>(platform, engine);
    if (name == u"notepad")
        return std::make_unique<TBlocnotes>(platform);
    if (name == u"list editor")
        return std::make_unique<TCombo>();
    if (name == u"supported systems")
        return std::make_unique<TOs>();
    if (name == u"browser path")
        return std::make_unique<TFixerNav>(platform);
    if (name == u"about")
        return std::make_unique<TAboutBox>();
    if (name == u"help")
        return std::make_unique<HelpWindow>(platform, QStringLiteral("Kivro.hlp"));
    // "main window" ends here too: null tells the caller to use the fixture's form.
    return nullptr;
}

} // namespace

void AccessibilityTest::init()
{
    m_fixture = std::make_unique<MainFormFixture>();
    // Keyboard focus exists only in the active window, so the Tab tests could not follow it
    // without this activation and the wait for it.
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void AccessibilityTest::cleanup()
{
    // Runs after every row, so something the fixture noticed fails the row even when the test's
    // own checks passed.
    const QStringList problems = m_fixture->finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void AccessibilityTest::valueDisplaysReadTheirValue_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("role");
    // The keys are typed one by one: 7/2= has to show 3,5 with a decimal comma, and the screen
    // reader has to get the same characters.
    QTest::newRow("calculator result") << "calculator"
                                       << "7/2="
                                       << "Label1"
                                       << "3,5"
                                       << "Affichage";
    QTest::newRow("calculator entry") << "calculator"
                                      << "12,5"
                                      << "Label1"
                                      << "12,5"
                                      << "Affichage";
    // A constant time and date can match only if the clock does not follow the machine's own time.
    QTest::newRow("clock time") << "clock"
                                << ""
                                << "Label1"
                                << "18:23:00"
                                << "Heure";
    QTest::newRow("clock date") << "clock"
                                << ""
                                << "Label2"
                                << "20/10/1998"
                                << "Date";
}

void AccessibilityTest::valueDisplaysReadTheirValue()
{
    QFETCH(QString, window);
    QFETCH(QString, keys);
    QFETCH(QString, display);
    QFETCH(QString, value);
    QFETCH(QString, role);
    // Declared before the window it is passed to, so it is destroyed after it.
    PocketEngine engine;
    const std::unique_ptr<QWidget> w = makeWindow(window, *m_fixture->platform, engine);
    // The keys go to the window itself, not to a child. For the clock rows the text is empty and
    // nothing is sent.
    QTest::keyClicks(w.get(), keys);
    auto *label = w->findChild<QLabel *>(display);
    QVERIFY(label);
    QCOMPARE(label->text(), value);
    // The value is the name, which is read first, and what the display is for is the description:
    // "3,5", then "Affichage". A fixed name on the label would hide the value.
    QCOMPARE(accessibleText(label), value);
    QCOMPARE(accessibleText(label, QAccessible::Description), role);
}

void AccessibilityTest::everyFieldHasAName_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    for (const FieldDef &field : FieldTable::fields()) {
        // A name made for screen readers goes before the visible label, and the label serves where
        // the table has none.
        const char *name = field.accessibleName ? field.accessibleName : field.label;
        QTest::newRow(field.name) << field.name << QString::fromUtf8(name);
    }
}

// What a screen reader reads for each field of the sheet, wrapped with a
// button or not; a field's button names its field too.
void AccessibilityTest::everyFieldHasAName()
{
    QFETCH(QString, field);
    QFETCH(QString, name);
    QWidget *control = sheet().control(qPrintable(field));
    QVERIFY(control);
    QCOMPARE(fieldName(control), name);
    // Dereferenced without a check because the rows come from this same table, so the name is
    // found.
    const FieldDef &def = *FieldTable::find(qPrintable(field));
    if (def.buttonKind == ButtonKind::None)
        return;
    // The button reads as its own hint, then " : ", then the name of its field, so that buttons
    // with the same hint can be told apart.
    QCOMPARE(accessibleText(sheet().button(def.button)),
             QString::fromUtf8(def.buttonHint) + QStringLiteral(" : ") + name);
}

void AccessibilityTest::everyButtonSaysWhatItDoes_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"main window", "calendar", "clock", "calculator", "notepad", "list editor",
                               "supported systems", "browser path", "about", "help"})
        QTest::newRow(window) << window;
}

// A button read as "..." or "+" or nothing at all tells a screen reader's
// user nothing: each one a window shows says what it does in a word or a
// number, on every page.
void AccessibilityTest::everyButtonSaysWhatItDoes()
{
    QFETCH(QString, window);
    PocketEngine engine;
    std::unique_ptr<QWidget> owned = makeWindow(window, *m_fixture->platform, engine);
    // Any name makeWindow() does not know falls back to the main form. A new window therefore
    // needs a branch there as well as a row, or its row would check the main form again.
    QWidget *root = owned ? owned.get() : &form();
    QStringList silent;
    // Adds to one common list at each call, so the main window can be searched in several states
    // before the verdict.
    const auto walk = [&] {
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
            const QString name = accessibleText(button);
            // Visible relative to the root means it would show if the root did, so windows that
            // were never shown can be checked. Buttons on a page that is not current do not count,
            // hence the walk page by page. A name such as "7" passes, while "..." and an empty
            // name are listed.
            if (button->isVisibleTo(root) &&
                std::none_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); }))
                silent << QStringLiteral("%1 %2 \"%3\" in %4")
                              .arg(QString::fromLatin1(button->metaObject()->className()), button->objectName(), name,
                                   button->parentWidget()->objectName());
        }
    };
    walk();
    if (!owned) {
        // The form has been walked once before this action and is walked again after it, so the
        // buttons of both states are checked.
        form().action("Verifier1")->trigger();
        for (int i = 0; i < sheet().pages()->count(); ++i) {
            sheet().pages()->setCurrentIndex(i);
            walk();
        }
        sheet().pages()->setCurrentWidget(sheet().page("TabSheet3"));
        // The loop above saw this page with only one of its inner tabs in front. Its second tab is
        // brought forward and walked separately.
        sheet().tabs("PageControl2")->setCurrentIndex(1);
        walk();
    }
    // A button outside the pages is met on every walk and would otherwise be reported several
    // times.
    silent.removeDuplicates();
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(u'\n')));
}

QStringList AccessibilityTest::tabWalk(QWidget *page, const QString &first)
{
    QWidget *start = sheet().control(qPrintable(first));
    start->setFocus();
    QStringList visited;
    // The limit ends the walk if the focus goes round in a circle that never returns to the first
    // control.
    for (int step = 0; step < 200; ++step) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || !page->isAncestorOf(focus))
            break;
        // The control the focus is in: a combo's edit, a group's radio button.
        QString name;
        // Climbs from the focused widget towards the page and stops at the nearest ancestor that
        // is a control of the sheet. An inner edit or a radio button thus counts under the name of
        // the field around it.
        for (QWidget *w = focus; w && w != page && name.isEmpty(); w = w->parentWidget()) {
            // Having a name is not enough: the sheet must give back this very widget for it, which
            // rules out named inner parts of a control.
            if (!w->objectName().isEmpty() && sheet().control(qPrintable(w->objectName())) == w)
                name = w->objectName();
        }
        // Tab has come full circle. The first step is exempt because the walk starts on this
        // control, which is taken to be a single Tab stop.
        if (step > 0 && name == first)
            break;
        // Several stops in a row inside one control count once. Coming back to a control later
        // would list it again and so break the expected order.
        if (!name.isEmpty() && (visited.isEmpty() || visited.constLast() != name))
            visited << name;
        // Sent to the widget that has the focus now, as a real key press would be, so a control
        // that keeps Tab for itself would show up here.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return visited;
}

void AccessibilityTest::tabOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");
    // Block by block as they read, left column before right, each
    // field's button after it.
    QTest::newRow("Infos Editeur") << "TabSheet1"
                                   << QStringList{"Edit1",  "Edit2",  "Edit3",        "Edit4",  "Edit63", "Edit5",
                                                  "Edit6",  "Edit7",  "SpeedButton4", "Edit69", "Edit8",  "Edit9",
                                                  "Edit10", "Edit25", "Edit56",       "Edit57", "Edit11", "Edit12",
                                                  "Edit13", "Edit14", "Edit15",       "Edit16", "Edit58"};
    // RadioGroup1 stands once in the list although the focus lands on a radio button inside it,
    // and SpeedButton3 comes directly after Edit24.
    QTest::newRow("Infos Logiciel")
        << "TabSheet2"
        << QStringList{"Edit17",    "Edit18",    "Edit19",    "Edit20",    "Edit21", "ComboBox1",    "ComboBox2",
                       "Edit22",    "ComboBox3", "Edit23",    "ComboBox4", "Edit24", "SpeedButton3", "CheckListBox1",
                       "Edit26",    "Edit27",    "Edit28",    "Edit29",    "Edit30", "Edit31",       "Edit32",
                       "CheckBox1", "Edit33",    "Edit34",    "Edit35",    "Edit36", "RadioGroup1",  "Edit37",
                       "Edit38",    "ComboBox5", "ComboBox6", "Edit70",    "Edit39", "Edit40",       "CheckBox2",
                       "CheckBox3", "CheckBox4"};
}

void AccessibilityTest::tabOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    // The page has to be in front first, because a widget on a hidden page cannot take the focus.
    sheet().pages()->setCurrentWidget(sheet().page(qPrintable(page)));
    QCOMPARE(tabWalk(sheet().page(qPrintable(page)), order.constFirst()), order);
}

void AccessibilityTest::tabReachesEveryField_data()
{
    QTest::addColumn<QString>("page");
    for (const PageDef &page : FieldTable::mainPages()) {
        // The description pages below take the place of this page. Each row must name a page that
        // at least one field carries, since the test starts from the first of them.
        if (QLatin1StringView(page.name) != QLatin1StringView("TabSheet3"))
            QTest::newRow(page.caption) << page.name;
    }
    for (const PageDef &page : FieldTable::descriptionPages())
        QTest::newRow(qPrintable(QStringLiteral("Descriptions, ") + QString::fromUtf8(page.caption))) << page.name;
}

// Every field of a page, in the order the field table lists them (the
// order they read in), buttons aside.
void AccessibilityTest::tabReachesEveryField()
{
    QFETCH(QString, page);
    QStringList fields;
    for (const FieldDef &field : FieldTable::fields()) {
        if (QLatin1StringView(field.page) == page)
            fields << QString::fromLatin1(field.name);
    }
    // Has to come before the walk, which can give the focus only to a field that is showing.
    sheet().showField(fields.constFirst());
    QStringList reached = tabWalk(sheet().page(qPrintable(page)), fields.constFirst());
    // The field table lists fields only, so the buttons met on the way are taken out before
    // comparing. tabOrder() checks their places on two pages.
    reached.removeIf([](const QString &name) { return name.startsWith(QLatin1String("SpeedButton")); });
    // Compares content and order together: a field that Tab skips, an extra control or two fields
    // swapped all fail.
    QCOMPARE(reached, fields);
}

void AccessibilityTest::tabFromThePagesTabEntersItsFirstField_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("first");
    for (const PageDef &page : FieldTable::mainPages()) {
        // The first match in table order is the page's first field, and the break keeps it to one
        // row per page. A page without fields of its own gets no row.
        for (const FieldDef &field : FieldTable::fields()) {
            if (QLatin1StringView(field.page) == QLatin1StringView(page.name)) {
                QTest::newRow(page.caption) << page.name << field.name;
                break;
            }
        }
    }
}

// No invisible stop between a page's tab and its first field.
void AccessibilityTest::tabFromThePagesTabEntersItsFirstField()
{
    QFETCH(QString, page);
    QFETCH(QString, first);
    sheet().pages()->setCurrentWidget(sheet().page(qPrintable(page)));
    QTabBar *tabs = sheet().pages()->tabBar();
    tabs->setFocus();
    QVERIFY(tabs->hasFocus());
    QTest::keyClick(tabs, Qt::Key_Tab);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    // Compares the focused widget's own name, without climbing to a parent as tabWalk() does. The
    // field itself must have the focus after a single Tab.
    QCOMPARE(focus->objectName(), first);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
