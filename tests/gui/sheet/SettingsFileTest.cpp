/*
 * Checks how the sheet keeps its settings in Kivro.ini: five lines holding program path, publisher
 * path, automatic opening, default publisher path and browser path. Smaller cases drive a bare
 * TZuzuva through ChargeIni(), SauveIni() or FormActivate(), while the start and close cases run a
 * whole TMainForm. Files are mostly named relative to the current directory, so the cases depend
 * on the directory that init() prepares. FakePlatform stands in for dialogs and error boxes:
 * answers and expected errors are queued before the call that uses them, and cleanup() checks that
 * script after the test.
 */
#include "FakePlatform.h"
#include "FileSizeLimit.h"
#include "FilesTestSupport.h"
#include "TestDir.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>

// Qt Test runs the private slots in declaration order. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name, which then runs once per row, with
// init() and cleanup() around each row.
class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesFiveLines();
    void reads_data();
    void reads();
    void noFileKeepsCreationValues();
    void unreadableFileReadsEmpty();
    void getAndSet();
    void editeur_data();
    void editeur();
    void unopenedPathsAreNotWritten();
    void firstRunWritesSettingsAtClose();
    void automaticOpeningPublisherFirst();
    void failedWriteAtCloseSaysWhyOnce_data();
    void failedWriteAtCloseSaysWhyOnce();

private:
    // Declared before m_fake, so even without cleanup() the directory would be destroyed last.
    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<FakePlatform> m_fake;
};

void SettingsFileTest::init()
{
    m_dir = std::make_unique<TestDir>();
    m_fake = std::make_unique<FakePlatform>();
}

void SettingsFileTest::cleanup()
{
    // Must come before the reset below, since it dereferences m_fake.
    CHECK_SCRIPT(*m_fake);
    m_fake.reset();
    m_dir.reset();
}

void SettingsFileTest::writesFiveLines()
{
    TZuzuva sheet(*m_fake, nullptr);
    sheet.session().part(SheetPart::Program).path = "/p/prog.pml";
    sheet.session().part(SheetPart::Publisher).path = "/p/soc é.cml";
    sheet.setAutoOpen(1);
    sheet.setBrowser("/usr/bin/firefox");
    sheet.SauveIni();
    // Each line ends in CR LF, the last included. The fourth is empty because no default publisher
    // file was set, yet it is still written so that the browser stays on line five. The é is
    // written as the single byte E9, not as UTF-8. In the literal, the dot ends the \x escape; a
    // hex digit in its place would be read as part of it.
    QCOMPARE(fileBytes("Kivro.ini"), "/p/prog.pml\r\n/p/soc \xE9.cml\r\n1\r\n\r\n/usr/bin/firefox\r\n");
}

void SettingsFileTest::reads_data()
{
    // "{dir}" stands for the start directory.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("state"); // FichierProg, FichierSoc, AutoOuvre, CheminCml, CheminNav
    QTest::newRow("five lines") << QByteArray("{dir}/prog.pml\r\n/s.cml\r\n1\r\n\r\n/nav\r\n")
                                << QStringList{"{dir}/prog.pml", "/s.cml", "1", "", "/nav"};
    // A bare LF separates lines too, and lines absent from the end read as 0 or empty.
    QTest::newRow("missing lines") << QByteArray("{dir}/prog.pml\n/s.cml")
                                   << QStringList{"{dir}/prog.pml", "/s.cml", "0", "", ""};
    QTest::newRow("bad third line") << QByteArray("\r\n/s.cml\r\nyes\r\n\r\n/nav\r\n")
                                    << QStringList{"", "/s.cml", "0", "", "/nav"};
    // The blank line still counts as line three: were it dropped, "/nav" would be taken for line
    // four.
    QTest::newRow("empty third line shifts nothing")
        << QByteArray("\r\n/s.cml\r\n\r\n\r\n/nav\r\n") << QStringList{"", "/s.cml", "0", "", "/nav"};
    // Leading blanks are skipped and reading stops after the digits, so "  1 junk" gives 1, while
    // "yes" above has no digits to read and gives 0.
    QTest::newRow("number with blanks and rest")
        << QByteArray("\r\n\r\n  1 junk\r\n\r\n\r\n") << QStringList{"", "", "1", "", ""};
    // Loading keeps the number as it is; it is GetIni() that reduces it to on or off, see
    // getAndSet().
    QTest::newRow("other number") << QByteArray("\r\n\r\n2\r\n\r\n\r\n") << QStringList{"", "", "2", "", ""};
    // A filled line four replaces line two: "/s.cml" is dropped and both publisher values become
    // "/default.cml".
    QTest::newRow("default publisher file wins") << QByteArray("\r\n/s.cml\r\n0\r\n/default.cml\r\n\r\n")
                                                 << QStringList{"", "/default.cml", "0", "/default.cml", ""};
    // The stored path leads nowhere, but a file of the same name lies in the start directory,
    // because reads() creates prog.pml there for every row. In the next row lost.pml exists in
    // neither place, so the path becomes empty. Publisher paths get no such check: "/s.cml" is
    // kept although the test creates no such file.
    QTest::newRow("moved program file found here")
        << QByteArray("/gone/prog.pml\r\n\r\n0\r\n\r\n\r\n") << QStringList{"{dir}/prog.pml", "", "0", "", ""};
    QTest::newRow("lost program file forgotten")
        << QByteArray("/gone/lost.pml\r\n\r\n0\r\n\r\n\r\n") << QStringList{"", "", "0", "", ""};
}

void SettingsFileTest::reads()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, state);
    putFile("prog.pml", "");
    putFile("Kivro.ini", content.replace("{dir}", m_dir->path().toUtf8()));
    state.replaceInStrings("{dir}", m_dir->path());
    TZuzuva sheet(*m_fake, nullptr);
    sheet.FormActivate();
    // The extra parentheses are needed: the preprocessor does not group by braces, so the commas
    // of the list would otherwise split the macro's arguments.
    QCOMPARE((QStringList{sheet.programFile(), sheet.publisherFile(), QString::number(sheet.autoOpen()),
                          sheet.defaultPublisherFile(), sheet.browser()}),
             state);
}

void SettingsFileTest::noFileKeepsCreationValues()
{
    TZuzuva sheet(*m_fake, nullptr);
    // No Kivro.ini was put in the directory, so loading must leave what a new sheet has: empty
    // paths and automatic opening at 0.
    sheet.ChargeIni();
    QCOMPARE((QStringList{sheet.programFile(), sheet.publisherFile(), sheet.defaultPublisherFile(), sheet.browser()}),
             QStringList(4));
    QCOMPARE(sheet.autoOpen(), 0);
}

void SettingsFileTest::unreadableFileReadsEmpty()
{
    // A folder with the settings file's name exists but cannot be read as a file. Unlike a missing
    // file, this must clear the values, hence the "x" and 1 set beforehand: without them a load
    // that did nothing would pass.
    QVERIFY(QDir().mkdir("Kivro.ini"));
    TZuzuva sheet(*m_fake, nullptr);
    sheet.setAutoOpen(1);
    sheet.session().part(SheetPart::Program).path = "x";
    sheet.ChargeIni();
    QCOMPARE(sheet.programFile(), QString());
    QCOMPARE(sheet.autoOpen(), 0);
}

void SettingsFileTest::getAndSet()
{
    TZuzuva sheet(*m_fake, nullptr);
    sheet.session().part(SheetPart::Program).path = "p";
    sheet.session().part(SheetPart::Publisher).path = "s";
    // Starts at a value GetIni() does not give here, so a call that left the argument alone would
    // show.
    int autoOuvre = -1;
    QString prog, soc;
    sheet.setAutoOpen(2); // only 1 means on
    sheet.GetIni(autoOuvre, prog, soc);
    QCOMPARE((QList<QVariant>{autoOuvre, prog, soc}), (QList<QVariant>{0, "p", "s"}));
    sheet.SetIni(1);
    sheet.GetIni(autoOuvre, prog, soc);
    QCOMPARE(autoOuvre, 1);
    sheet.SetIni(0);
    QCOMPARE(sheet.autoOpen(), 0);
}

void SettingsFileTest::editeur_data()
{
    // The optional tells Cancel (no value) from OK on an empty box (an empty string): the first
    // keeps the old default, the second removes it.
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("cheminCml");
    QTest::newRow("OK") << std::optional<QString>("/new.cml") << "/new.cml";
    QTest::newRow("Cancel changes nothing") << std::optional<QString>() << "/old default.cml";
    QTest::newRow("OK on empty removes the default") << std::optional<QString>("") << "";
}

void SettingsFileTest::editeur()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, cheminCml);
    TZuzuva sheet(*m_fake, nullptr);
    sheet.session().part(SheetPart::Publisher).path = "/current.cml";
    sheet.setDefaultPublisherFile("/old default.cml");
    m_fake->answerInput(answer, "Chemin cml par défaut");
    // The answer goes to the default publisher path alone. The box opens with the current
    // publisher file, "/current.cml", not with the old default, and that current file must stay as
    // it was.
    sheet.Editeur();
    QCOMPARE(sheet.defaultPublisherFile(), cheminCml);
    QCOMPARE(sheet.publisherFile(), "/current.cml");
    const auto input = m_fake->callsOf("input").constFirst();
    QCOMPARE(input.text, "Chemin cml");
    QCOMPARE(input.args, QStringList{"/current.cml"});
}

void SettingsFileTest::unopenedPathsAreNotWritten()
{
    putFile("prog.pml", "program\r\n");
    putFile("soc.cml", "publisher\r\n");
    putFile("Kivro.ini", "prog.pml\r\nsoc.cml\r\n0\r\n\r\n\r\n");
    TZuzuva sheet(*m_fake, nullptr);
    // Line three is 0, so the paths are taken over but the files are not opened. The sheet is then
    // still blank, and saving it straight to those paths would wipe both files.
    sheet.FormActivate();
    QCOMPARE(sheet.programFile(), "prog.pml");
    // Two empty answers, so Enregistrer() gets no file name from either save dialog and has
    // nowhere to write.
    m_fake->answerSaveDialog({});
    m_fake->answerSaveDialog({});
    sheet.Enregistrer();
    QCOMPARE(fileBytes("prog.pml"), "program\r\n");
    QCOMPARE(fileBytes("soc.cml"), "publisher\r\n");
    // The paths still reach the next run.
    sheet.SauveIni();
    QCOMPARE(fileBytes("Kivro.ini"), "prog.pml\r\nsoc.cml\r\n0\r\n\r\n\r\n");
}

void SettingsFileTest::firstRunWritesSettingsAtClose()
{
    TMainForm form(*m_fake);
    form.start();
    QVERIFY(!form.action("Ouvrirautomatiquement1")->isChecked());
    // Wherever the current directory is, the settings go to the user's folder.
    QVERIFY(QDir().mkdir("elsewhere"));
    QDir::setCurrent("elsewhere");
    // Triggering a checkable action toggles it, so this turns automatic opening on; it is the lone
    // 1 expected in the file below.
    form.action("Ouvrirautomatiquement1")->trigger();
    QVERIFY(form.close());
    QCOMPARE(fileBytes(m_dir->file("Kivro.ini")), "\r\n\r\n1\r\n\r\n\r\n");
}

void SettingsFileTest::automaticOpeningPublisherFirst()
{
    putFile("prog.pml", "  <Program_Info>\r\n    <Program_Name>Logiciel</Program_Name>\r\n  </Program_Info>\r\n");
    putFile("soc.cml", "  <Company_Info>\r\n    <Company_Name>Editeur</Company_Name>\r\n  </Company_Info>\r\n");
    // Line three is 1, so start() opens both files by itself.
    putFile("Kivro.ini", (m_dir->file("prog.pml") + "\r\n" + m_dir->file("soc.cml") + "\r\n1\r\n\r\n\r\n").toUtf8());
    TMainForm form(*m_fake);
    form.start();
    TZuzuva &sheet = *form.sheet();
    QVERIFY(form.action("Ouvrirautomatiquement1")->isChecked());
    QCOMPARE(sheet.edit("Edit1")->text(), "Editeur");
    QCOMPARE(sheet.edit("Edit17")->text(), "Logiciel");
    QCOMPARE(sheet.publisherFile(), m_dir->file("soc.cml"));
    QCOMPARE(sheet.programFile(), m_dir->file("prog.pml"));
    // The caption names the program file, which fits its being opened after the publisher file.
    QCOMPARE(sheet.caption(), m_dir->file("prog.pml"));
    // The program file was read last: the working lines hold nothing of the publisher file.
    QVERIFY(!sheet.session().lines().join(u' ').contains("Company_Info"));
    // Filling the fields from files must not count as the user's change in either part.
    QVERIFY(!sheet.model().programChanged);
    QVERIFY(!sheet.model().publisherChanged);
}

void SettingsFileTest::failedWriteAtCloseSaysWhyOnce_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message"); // "{folder}" stands for the user's folder
    QTest::newRow("disk full") << "full disk"
                               << "Impossible d'enregistrer Kivro.ini et Kivro.cbx dans {folder} : le disque est "
                                  "plein.";
    QTest::newRow("no permission") << "read-only folder"
                                   << "Impossible d'enregistrer Kivro.ini et Kivro.cbx dans {folder} : permission "
                                      "refusée.";
    // The folder blocks just the one name, so Kivro.cbx can still be written and the message
    // speaks of Kivro.ini alone.
    QTest::newRow("name taken by a folder")
        << "folder named Kivro.ini"
        << "Impossible d'enregistrer Kivro.ini dans {folder} : Kivro.ini est un dossier.";
}

// One error box, however many files failed, and the program closes all the same.
void SettingsFileTest::failedWriteAtCloseSaysWhyOnce()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    // A folder of its own inside the test directory, so the read-only case leaves the rest of the
    // directory writable.
    const QString folder = m_dir->file("config");
    QVERIFY(QDir().mkdir(folder));
    m_fake->userFolderPath = folder;
    TMainForm form(*m_fake);
    form.start();
    // Declared out here so that the limit set in the branch below still holds when the form
    // closes.
    std::optional<FileSizeLimit> limit;
    const QFileDevice::Permissions permissions = QFile::permissions(folder);
    if (situation == u"full disk") {
        // Bigger than the limit: the settings file holds a long browser path.
        form.sheet()->setBrowser(QString(100, u'n'));
        limit.emplace(50);
        if (!limit->active())
            QSKIP("no file size limit on this system");
    } else if (situation == u"read-only folder") {
        // Read and execute let the folder still be entered and listed, but no file can be created
        // in it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // An administrator account may write despite the permissions, so no error would appear.
        // They are put back first because QSKIP leaves the function at once.
        if (QFileInfo(folder).isWritable()) {
            QFile::setPermissions(folder, permissions);
            QSKIP("permissions do not bind this user");
        }
    } else {
        QVERIFY(QDir().mkdir(folder + "/Kivro.ini"));
    }
    m_fake->expectError(message.replace("{folder}", QDir::toNativeSeparators(folder)));
    // The result is kept and checked only after the limit and permissions are undone: a QVERIFY
    // failing here would return and leave the folder read-only.
    const bool closed = form.close();
    limit.reset();
    QFile::setPermissions(folder, permissions);
    QVERIFY(closed);
    QCOMPARE(m_fake->callsOf("error").size(), 1);
}

// The .moc file below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
