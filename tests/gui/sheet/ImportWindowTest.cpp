// The import as the window runs it: its pages, focus, file names and change
// flags, and the main window's command with its file dialog.
#include "FakePlatform.h"
#include "SheetControls.h"
#include "TestDir.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

class ImportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void importSetsState();
    void unreadableFileChangesNothing();
    void mainWindowCommand();

private:
    void write(const QString &name, const QByteArray &bytes) { TextFile::writeBytes(m_dir->file(name), bytes); }
    std::unique_ptr<TestDir> m_dir;
    FakePlatform m_platform;
};

void ImportWindowTest::init()
{
    m_dir = std::make_unique<TestDir>();
    m_platform.reset();
}

void ImportWindowTest::cleanup()
{
    QVERIFY2(m_platform.problems().isEmpty(), qPrintable(m_platform.problems().join(u'\n')));
    m_dir.reset();
}

void ImportWindowTest::importSetsState()
{
    write("s.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Company_Name>A</Company_Name>\r\n"
                   "<Program_Name>P</Program_Name>\r\n</Permissions>\r\n<Extra/>\r\n");
    TZuzuva sheet(m_platform, nullptr);
    sheet.show();
    sheet.pages()->setCurrentWidget(sheet.page("TabSheet10"));
    sheet.tabs("PageControl2")->setCurrentIndex(1);
    sheet.session().part(SheetPart::Program).path = QStringLiteral("p.pml");
    sheet.Importer(m_dir->file("s.xml"));
    QCOMPARE(sheet.pages()->currentIndex(), 0);
    QCOMPARE(sheet.tabs("PageControl2")->currentIndex(), 0);
    QCOMPARE(SheetControls::value(sheet.model(), "Edit1"), QStringLiteral("A"));
    QCOMPARE(SheetControls::value(sheet.model(), "Edit17"), QStringLiteral("P"));
    QCOMPARE(SheetControls::value(sheet.model(), "Memo9"), QStringLiteral("<Extra/>"));
    QCOMPARE(sheet.session().lines(), QStringList({"", "<Extra/>"}));
    QCOMPARE(sheet.model().codage, QStringLiteral("\"ISO-8859-1\""));
    QVERIFY(!sheet.model().programChanged);
    QVERIFY(!sheet.model().publisherChanged);
    // The imported document has no files yet: the next save asks for names.
    QCOMPARE(sheet.programFile(), QString());
    QCOMPARE(sheet.focusWidget(), sheet.edit("Edit1"));
}

void ImportWindowTest::unreadableFileChangesNothing()
{
    TZuzuva sheet(m_platform, nullptr);
    SheetControls::fillDistinct(sheet.model());
    sheet.model().codage = QStringLiteral("\"UTF-8\"");
    sheet.model().programChanged = true;
    sheet.model().publisherChanged = false;
    sheet.Result();
    const QStringList before = sheet.session().lines();
    const QString missing = m_dir->file("absent.xml");
    try {
        sheet.Importer(missing);
        QFAIL("no error");
    } catch (const KivroError &e) {
        QCOMPARE(e.message(), KivroError::cannotOpen(missing).message());
    }
    sheet.session().lines().clear();
    sheet.Result();
    QCOMPARE(sheet.session().lines(), before);
    QVERIFY(sheet.model().programChanged);
    QVERIFY(!sheet.model().publisherChanged);
}

void ImportWindowTest::mainWindowCommand()
{
    write("Mon Logiciel.xml", "<Company_Name>A</Company_Name>");
    TMainForm form(m_platform);
    form.start();
    m_platform.answerOpenDialog({true, m_dir->file("Mon Logiciel.xml"), 1});
    form.action("Importer1")->trigger();
    const auto open = m_platform.callsOf("open");
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.at(0).request.filter, QStringLiteral("Fichiers xml (*.xml)|*.xml"));
    QCOMPARE(open.at(0).request.fileName, QStringLiteral("*.xml"));
    QCOMPARE(form.sheet()->caption(), QStringLiteral("Mon Logiciel.xml"));
    QCOMPARE(SheetControls::value(form.sheet()->model(), "Edit1"), QStringLiteral("A"));
    QVERIFY(!form.sheet()->model().publisherChanged);
    QVERIFY(!form.sheet()->model().programChanged);
    QVERIFY(form.action("SaveItem")->isEnabled());

    const QString missing = m_dir->file("absent.xml");
    m_platform.answerOpenDialog({true, missing, 1});
    m_platform.expectError(KivroError::cannotOpen(missing).message());
    form.action("Importer1")->trigger();
    QCOMPARE(SheetControls::value(form.sheet()->model(), "Edit1"), QStringLiteral("A"));
}

QTEST_MAIN(ImportWindowTest)
#include "ImportWindowTest.moc"
