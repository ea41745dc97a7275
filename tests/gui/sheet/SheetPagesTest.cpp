// The sheet's pages are built when first shown: what the user sees and what
// the files get must not depend on which pages were built.
#include "FakePlatform.h"
#include "MainFormFixture.h"
#include "SheetControls.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/format/FieldTable.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/settings/PickLists.h"
#include "core/text/TextFile.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/PickListControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Labels, not data fields: shown() adds them separately and reads their text from the widgets.
const char *const kCounters[] = {"Label84", "Label85", "Label86"};

void buildAllPages(const TZuzuva &sheet)
{
    // Builds the pages without selecting them, so the current tab stays as it is.
    for (const PageDef &page : FieldTable::mainPages())
        sheet.ensurePage(page.name);
}

/// A field's value in a document: a memo's lines are its "\n"-separated
/// parts, the languages "Text+" (ticked) or "Text-" separated by ",".
void setValue(PadDocument &document, const QString &name, const QString &value)
{
    // Kept in a variable because find() takes a plain pointer, which is valid just as long as the
    // array it points into.
    const QByteArray key = name.toLatin1();
    const FieldDef *field = FieldTable::find(key.constData());
    // On failure QVERIFY2 marks the test as failed but returns from this helper only; the calling
    // test goes on.
    QVERIFY2(field, key.constData());
    switch (field->kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
        document.setText(field->name, value);
        break;
    case FieldKind::Memo:
        // Splits at "\n" alone, so any "\r" stays inside a line: "a\r\nb\rc\nd" becomes "a\r",
        // "b\rc" and "d". A final "\n" gives an empty last line.
        document.setLines(field->name, value.split(u'\n'));
        break;
    case FieldKind::CheckBox:
        document.setChecked(field->name, value == u"1");
        break;
    case FieldKind::CheckList:
        document.languages.clear();
        // Without SkipEmptyParts an empty value would give one nameless language instead of an
        // empty list.
        for (const QString &item : value.split(u',', Qt::SkipEmptyParts))
            document.languages.append({item.chopped(1), item.endsWith(u'+')});
        break;
    case FieldKind::RadioGroup:
        // The number is passed on without a range check, which lets a row ask for criterion 7.
        document.criterion = value.toInt();
        break;
    }
}

/// Every data control's value and the counters, as one comparable list.
QStringList shown(const TZuzuva &sheet)
{
    // The field values are taken through the model and the counters from their labels. Each entry
    // carries its name, so a mismatch between two lists shows where it lies.
    QStringList values;
    for (const QString &name : SheetControls::dataControls())
        values << name + u'=' + SheetControls::value(sheet.model(), name);
    for (const char *counter : kCounters)
        values << QString::fromLatin1(counter) + u'=' + sheet.label(counter)->text();
    return values;
}

} // namespace

class SheetPagesTest : public QObject {
    Q_OBJECT
private slots:
    void startBuildsTheFirstPageOnly();
    void shownBeforeBuilt_data();
    void shownBeforeBuilt();
    void openedAtStartSavesAsBuilt_data();
    void openedAtStartSavesAsBuilt();
    void pickListsWaitForTheirPage();
    void lateBuiltPageTakesTheFocus();
    void focusedFieldScrolledIntoView_data();
    void focusedFieldScrolledIntoView();
};

void SheetPagesTest::startBuildsTheFirstPageOnly()
{
    MainFormFixture fixture;
    TZuzuva *sheet = fixture.form->sheet();
    QVERIFY(sheet->isPageBuilt("TabSheet1"));
    // Starts at the second page, since the first is the one expected to be built.
    for (const PageDef &page : FieldTable::mainPages().subspan(1))
        QVERIFY2(!sheet->isPageBuilt(page.name), page.name);
    // findChild() just searches the existing widgets, so asking for the field cannot itself cause
    // its page to be built.
    QVERIFY(!sheet->findChild<QLineEdit *>(QStringLiteral("Edit17")));

    sheet->pages()->setCurrentIndex(1);
    QVERIFY(sheet->isPageBuilt("TabSheet2"));
    auto *name = sheet->findChild<QLineEdit *>(QStringLiteral("Edit17"));
    QVERIFY(name && name->isVisible());
    // Showing the second page must build that page alone, not those after it.
    QVERIFY(!sheet->isPageBuilt("TabSheet3"));
    QVERIFY(fixture.finish().isEmpty());
}

void SheetPagesTest::shownBeforeBuilt_data()
{
    QTest::addColumn<QStringList>("assignments");
    QTest::newRow("initial values") << QStringList{"ComboBox1=Shareware", "ComboBox3=EUR"};
    QTest::newRow("edit and combo") << QStringList{"Edit30=603858", "ComboBox5=Games", "Edit64=12"};
    // Mixes the three kinds of line break, which a text box and a document that has not yet met
    // one could treat differently.
    QTest::newRow("line ends in a memo") << QStringList{"Memo7=a\r\nb\rc\nd"};
    QTest::newRow("blank last line") << QStringList{"Memo8=x\n", "Memo9=\n"};
    QTest::newRow("descriptions") << QStringList{"Memo1=un\ndeux", "Memo4=one", "Memo6=a\r\nb", "Memo3=\n"};
    QTest::newRow("check boxes") << QStringList{"CheckBox1=1", "CheckBox9=1", "CheckBox3=0"};
    QTest::newRow("criterion") << QStringList{"RadioGroup1=1"};
    // No button has this index; what becomes of it must not depend on whether the buttons exist
    // yet.
    QTest::newRow("criterion out of range") << QStringList{"RadioGroup1=7"};
    QTest::newRow("ticks") << QStringList{"CheckListBox1=French-,English+"};
    QTest::newRow("other languages") << QStringList{"CheckListBox1=Deutsch+,Italiano-"};
    QTest::newRow("no language") << QStringList{"CheckListBox1="};
}

void SheetPagesTest::shownBeforeBuilt()
{
    // A sheet shows a document the same, and reports the same changes,
    // whether its pages were built before or only after.
    QFETCH(QStringList, assignments);
    TestDir dir;
    FakePlatform platform;
    // Both sheets get the same document and differ in one thing: this one has no page built
    // beforehand, the other has them all.
    TZuzuva lazy(platform, nullptr);
    TZuzuva built(platform, nullptr);
    buildAllPages(built);
    PadDocument document = built.document();
    for (const QString &assignment : assignments) {
        // Cuts at the first equals sign, so the value may contain more of them.
        const qsizetype equals = assignment.indexOf(u'=');
        setValue(document, assignment.left(equals), assignment.mid(equals + 1));
    }

    lazy.show(document);
    built.show(document);
    // Guards the test itself: if show() had built these pages, both sheets would be alike and the
    // comparisons would prove nothing.
    QVERIFY(!lazy.isPageBuilt("TabSheet2"));
    QVERIFY(!lazy.isPageBuilt("TabSheet3"));
    // The flags are compared with each other and not with a fixed value, because what counts as a
    // change differs from row to row.
    QCOMPARE(lazy.model().programChanged, built.model().programChanged);
    QCOMPARE(lazy.model().publisherChanged, built.model().publisherChanged);
    QVERIFY(lazy.document() == built.document());

    // Built now: its controls show what it was given.
    buildAllPages(lazy);
    QCOMPARE(shown(lazy), shown(built));
    // Checked again because building a page fills its controls, and those must not write anything
    // different back into the document.
    QVERIFY(lazy.document() == built.document());
    QVERIFY(platform.problems().isEmpty());
}

void SheetPagesTest::openedAtStartSavesAsBuilt_data()
{
    QTest::addColumn<QString>("file");
    for (const char *name :
         {"01-etherbone-dumphex-pad110-cp1252.xml", "17-salat-pad301.xml", "21-emphasize-pad310-en-de-fr-es.xml",
          "31-smplayer-appvisor-pad40-41langs-fr.xml", "38-shapeshifter-appvisor-pad40-placeholders.xml"})
        QTest::newRow(name) << testData(QStringLiteral("corpus/") + QLatin1String(name));
    QTest::newRow("filled") << testData(QStringLiteral("files/filled.xml"));
}

void SheetPagesTest::openedAtStartSavesAsBuilt()
{
    // Opening the last files at start fills pages never shown; saving them
    // writes what a sheet whose pages were all built writes.
    QFETCH(QString, file);
    TestDir dir;
    FakePlatform platform;
    PadDocument document = PadDocument::initial();
    Pad::importBytes(document, fileBytes(file));
    // Two copies of each part with the same content: the form works on p.pml and s.cml, the
    // prebuilt sheet on the ref files, so each saves over its own and the results can be compared.
    for (const char *name : {"p.pml", "ref.pml"})
        TextFile::writeLines(dir.file(name), Pad::programPart(document));
    for (const char *name : {"s.cml", "ref.cml"})
        TextFile::writeLines(dir.file(name), Pad::publisherPart(document));
    // The 1 on line three makes the form open both files at start.
    TextFile::writeLines(QStringLiteral("Kivro.ini"), {dir.file("p.pml"), dir.file("s.cml"), "1", "", ""});
    TMainForm form(platform);
    form.start();
    TZuzuva *lazy = form.sheet();
    TZuzuva built(platform, nullptr);
    buildAllPages(built);
    // Publisher first, then program, the order in which the form opens them at start.
    built.OpenFile(dir.file("ref.cml"));
    built.OpenFile(dir.file("ref.pml"));

    // The opening must have filled the model without building these pages; otherwise the saved
    // files would not test that case.
    for (const PageDef &page : FieldTable::mainPages().subspan(1))
        QVERIFY2(!lazy->isPageBuilt(page.name), page.name);
    QVERIFY(lazy->document() == built.document());
    QCOMPARE(lazy->model().programChanged, built.model().programChanged);
    QCOMPARE(lazy->model().publisherChanged, built.model().publisherChanged);
    for (TZuzuva *sheet : {lazy, &built}) {
        sheet->SaveProg();
        sheet->Savesoc();
    }
    QCOMPARE(fileBytes(dir.file("p.pml")), fileBytes(dir.file("ref.pml")));
    QCOMPARE(fileBytes(dir.file("s.cml")), fileBytes(dir.file("ref.cml")));

    // Goes through each tab as a user would, which builds the remaining pages after the save, then
    // returns to the first.
    for (int i = 0; i < lazy->pages()->count(); ++i)
        lazy->pages()->setCurrentIndex(i);
    lazy->pages()->setCurrentIndex(0);
    QCOMPARE(shown(*lazy), shown(built));
    QVERIFY(platform.problems().isEmpty());
}

void SheetPagesTest::pickListsWaitForTheirPage()
{
    TestDir dir;
    FakePlatform platform;
    // The first five lists belong to ComboBox1 to ComboBox5 and the sixth to the languages. The
    // fourth is empty on purpose, to show that it keeps its place.
    const QList<QStringList> lists = {{"Libre", "Payant"},  {"Majeure"}, {"EUR", "CHF"}, {}, {"Jeux"},
                                      {"Deutsch", "French"}};
    const QStringList lines = PickLists::format(lists);
    TextFile::writeLines(PickLists::fileName(), lines);
    // Taken before the first run, to compare after it.
    const QByteArray bytes = fileBytes(PickLists::fileName());
    {
        // The first form lives in its own block, so it is destroyed before a second one starts
        // from the same file.
        TMainForm form(platform);
        form.start();
        QVERIFY(!form.sheet()->isPageBuilt("TabSheet2"));
        QVERIFY(!form.sheet()->model().programChanged);
        QVERIFY(form.close());
        QVERIFY(!form.sheet()->isPageBuilt("TabSheet2"));
    }
    // Closing without ever building the page must leave the file as it was: lists saved from
    // missing controls would come out empty.
    QCOMPARE(fileBytes(PickLists::fileName()), bytes);

    TMainForm form(platform);
    form.start();
    TZuzuva *sheet = form.sheet();
    sheet->pages()->setCurrentIndex(1);
    // Counts from 0 in the lists but from 1 in the names: list 0 belongs to ComboBox1, list 4 to
    // ComboBox5.
    for (int i = 0; i < 5; ++i) {
        QComboBox *combo = sheet->combo(qPrintable(QStringLiteral("ComboBox%1").arg(i + 1)));
        QCOMPARE(PickLists::itemsOf(combo), lists.at(i));
        // Filling the choices must not select one, or the first item would appear as a value
        // nobody chose.
        QCOMPARE(combo->currentText(), QString());
    }
    QCOMPARE(PickLists::itemsOf(sheet->checkList("CheckListBox1")), lists.at(5));
    QCOMPARE(PickLists::tickedItems(sheet->checkList("CheckListBox1")), QStringList());
    QVERIFY(!sheet->model().programChanged);
    QVERIFY(platform.problems().isEmpty());
}

void SheetPagesTest::lateBuiltPageTakesTheFocus()
{
    // A page built as it is shown takes the focus from the page left, and
    // Tab walks its fields in order.
    MainFormFixture fixture;
    TMainForm &form = *fixture.form;
    TZuzuva *sheet = form.sheet();
    form.activateWindow();
    // Focus is given only in an active window, and activation is up to the window system, so the
    // test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    sheet->edit("Edit1")->setFocus();
    QCOMPARE(QApplication::focusWidget(), sheet->edit("Edit1"));
    QVERIFY(!sheet->isPageBuilt("TabSheet4"));

    QWidget *page = sheet->page("TabSheet4");
    sheet->pages()->setCurrentWidget(page);
    // The field focused before is now on a hidden page; the focus has to move into the new page
    // and not stay behind or get lost.
    QVERIFY(page->isAncestorOf(QApplication::focusWidget()));
    sheet->edit("Edit47")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    // 17 presses after the starting field make 18 names, matching the nine pairs expected below.
    for (int i = 0; i < 17; ++i) {
        // Each press goes to the widget that has the focus at that moment, so one wrong step
        // shifts all the names after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    // Fields and buttons alternate, from Edit47 with SpeedButton5 (47 - 42) to Edit55 with
    // SpeedButton13.
    for (int i = 47; i <= 55; ++i)
        expected << QStringLiteral("Edit%1").arg(i) << QStringLiteral("SpeedButton%1").arg(i - 42);
    QCOMPARE(order, expected);
    QVERIFY(fixture.finish().isEmpty());
}

void SheetPagesTest::focusedFieldScrolledIntoView_data()
{
    QTest::addColumn<QString>("name");
    for (const FieldDef &field : FieldTable::fields()) {
        // Wrapped in views to compare the characters; comparing the two plain pointers would
        // compare addresses.
        if (QLatin1StringView(field.page) == QLatin1StringView("TabSheet2"))
            QTest::newRow(field.name) << QString::fromLatin1(field.name);
    }
    // Added by hand because the loop takes its rows from the field table only.
    QTest::newRow("SpeedButton3") << QStringLiteral("SpeedButton3");
}

void SheetPagesTest::focusedFieldScrolledIntoView()
{
    // "Infos Logiciel" is taller than the window at its start size: however
    // a field gets the focus, it is scrolled into view.
    QFETCH(QString, name);
    MainFormFixture fixture;
    TMainForm &form = *fixture.form;
    // The rest relies on this start size: in a taller window the page might fit and need no
    // scrolling.
    QCOMPARE(form.size(), QSize(640, 500));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TZuzuva *sheet = form.sheet();
    sheet->pages()->setCurrentWidget(sheet->page("TabSheet2"));
    auto *area = sheet->page("TabSheet2")->findChild<QScrollArea *>();
    QVERIFY(area);
    QWidget *field = sheet->control(qPrintable(name));
    // A radio group takes the focus in its buttons.
    if (auto *first = field->findChild<QRadioButton *>())
        field = first;
    // The layout may settle only after some events have run, so this keeps trying until the view
    // has a usable height.
    QTRY_VERIFY(area->viewport()->height() > 100);
    QVERIFY2(area->verticalScrollBar()->maximum() > 0, "the page fits: nothing to scroll");

    // QScrollArea scrolls by itself when Tab moves the focus, but not on a direct setFocus(), so
    // this is the case the sheet has to handle.
    field->setFocus();
    QCOMPARE(QApplication::focusWidget(), field);
    // The field's rectangle in the coordinates of the visible area. The next check wants all of it
    // inside, so a field half cut off fails as well.
    const QRect place(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
    QVERIFY2(area->viewport()->rect().contains(place),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside the view %6x%7")
                            .arg(name)
                            .arg(place.x())
                            .arg(place.y())
                            .arg(place.width())
                            .arg(place.height())
                            .arg(area->viewport()->width())
                            .arg(area->viewport()->height())));
    QVERIFY(fixture.finish().isEmpty());
}

QTEST_MAIN(SheetPagesTest)
#include "SheetPagesTest.moc"
