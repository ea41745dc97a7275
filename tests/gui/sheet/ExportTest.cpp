#include "FakePlatform.h"
#include "FileSizeLimit.h"
#include "FilesTestSupport.h"
#include "ParsedXml.h"
#include "TestDir.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QDir>
#include <QLineEdit>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class ExportTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void writesChosenKind_data();
    void writesChosenKind();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void nothingWithoutName_data();
    void nothingWithoutName();
    void dialogKeepsNameAndType();
    void versionChosenIsKept();
    void htmlTitleIsProgramFile();
    void failureIsReported_data();
    void failureIsReported();
    void illFormedDocumentIsNotExported();
    void killedWriteKeepsPreviousFile_data();
    void killedWriteKeepsPreviousFile();
    void notepadLicenceExportsWhole();
    void sourceEditsReachExport();
};

void ExportTest::init() { setUpSheet(); }

void ExportTest::cleanup() { tearDownSheet(); }

void ExportTest::writesChosenKind_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("written");
    QTest::newRow("xml added") << "pad" << 1 << "pad.xml";
    QTest::newRow("xml in capitals kept") << "Pad.XML" << 1 << "Pad.XML";
    QTest::newRow("folder with .xml") << "v.xml/pad" << 1 << "v.xml/pad.xml";
    QTest::newRow("htm added") << "pad" << 2 << "pad.htm";
    QTest::newRow("html kept") << "page.html" << 2 << "page.html";
    QTest::newRow("txt added") << "pad" << 3 << "pad.txt";
}

void ExportTest::writesChosenKind()
{
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(QString, written);
    QDir(m_dir->path()).mkdir("v.xml");
    m_sheet->edit("Edit17")->setText("x");
    m_fake->answerSaveDialog(chosen(m_dir->file(typed), kind));
    m_sheet->Exporter();
    QVERIFY(QFileInfo(m_dir->file(written)).isFile());
    // Exporting is not saving.
    QVERIFY(m_sheet->model().programChanged);
    QCOMPARE(m_sheet->programFile(), QString());
    QCOMPARE(m_sheet->caption(), "Fiche logiciel");
}

void ExportTest::overwriteQuestion_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("OK replaces") << QMessageBox::Ok;
    QTest::newRow("Cancel keeps") << QMessageBox::Cancel;
}

void ExportTest::overwriteQuestion()
{
    QFETCH(QMessageBox::StandardButton, answer);
    putFile(m_dir->file("pad.htm"), "old\r\n");
    m_fake->answerSaveDialog(chosen(m_dir->file("pad"), 2));
    m_fake->answerQuestion(answer, "Ce fichier existe déjà, le remplacer ?");
    m_sheet->Exporter();
    QCOMPARE(fileBytes(m_dir->file("pad.htm")).startsWith("<html>"), answer == QMessageBox::Ok);
}

void ExportTest::nothingWithoutName_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("cancelled") << false;
    QTest::newRow("empty name") << true;
}

void ExportTest::nothingWithoutName()
{
    QFETCH(bool, accepted);
    m_fake->answerSaveDialog(FileDialogResult{accepted, QString(), 2});
    m_sheet->Exporter();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

// The PAD version is a type of the dialog: its document declares it, and the
// next export, in this run or after a restart (Kivro.ini), offers it first.
void ExportTest::versionChosenIsKept()
{
    m_sheet->edit("Edit24")->setText(QStringLiteral("Windows2000,Linux"));
    m_fake->answerSaveDialog(chosen(m_dir->file("pad"), 5));
    m_sheet->Exporter();
    const QByteArray written = fileBytes(m_dir->file("pad.xml"));
    QVERIFY(written.contains("<MASTER_PAD_VERSION>4.0</MASTER_PAD_VERSION>"));
    QVERIFY(written.contains("<Program_OS_Support>Win2000,Linux</Program_OS_Support>"));
    QCOMPARE(m_sheet->exportTarget(), PadVersionTable::Target::V40);
    m_sheet->SauveIni();

    FakePlatform platform;
    platform.userFolderPath = m_fake->userFolderPath;
    TZuzuva restarted(platform, nullptr);
    restarted.ChargeIni();
    platform.answerSaveDialog({});
    restarted.Exporter();
    QCOMPARE(platform.callsOf("save").constFirst().request.filterIndex, 5);
}

void ExportTest::dialogKeepsNameAndType()
{
    m_fake->answerSaveDialog(chosen(m_dir->file("first"), 3));
    m_sheet->Exporter();
    m_fake->answerSaveDialog({});
    m_sheet->Exporter();
    const auto saves = m_fake->callsOf("save");
    QCOMPARE(saves.size(), 2);
    for (const auto &save : saves) {
        QCOMPARE(save.caption, "Exporter...");
        QCOMPARE(save.request.filter, "PAD 1.15 (*.xml)|*.xml|Fichier HTML (*.htm)|*.htm|Fichiers texte (*.txt)|*.txt|"
                                      "PAD 3.11 (*.xml)|*.xml|PAD 4.0 (*.xml)|*.xml|Manifestes winget (*.yaml)|*.yaml|"
                                      "Métadonnées AppStream (*.metainfo.xml)|*.metainfo.xml|Manifeste Scoop "
                                      "(*.json)|*.json");
        QVERIFY(save.request.defaultSuffix.isEmpty());
    }
    QCOMPARE(saves[0].request.fileName, "");
    QCOMPARE(saves[0].request.filterIndex, 1);
    QCOMPARE(saves[1].request.fileName, m_dir->file("first"));
    QCOMPARE(saves[1].request.filterIndex, 3);
}

void ExportTest::htmlTitleIsProgramFile()
{
    m_fake->answerSaveDialog(chosen(m_dir->file("untitled"), 2));
    m_sheet->Exporter();
    QVERIFY(fileBytes(m_dir->file("untitled.htm"))
                .startsWith("<html>\r\n<head><meta charset=\"windows-1252\"><title></title>\r\n</head>\r\n"));

    m_fake->answerSaveDialog(chosen(m_dir->file("prog"), 1));
    m_sheet->SaveAs();
    m_fake->answerSaveDialog(chosen(m_dir->file("titled"), 2));
    m_sheet->Exporter();
    // The file's name alone: a published page never shows the author's folders.
    QVERIFY(fileBytes(m_dir->file("titled.htm"))
                .startsWith("<html>\r\n<head><meta charset=\"windows-1252\"><title>prog.pml</title>\r\n"));
}

void ExportTest::failureIsReported_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("written");
    QTest::newRow("xml") << 1 << "missing/pad.xml";
    QTest::newRow("html") << 2 << "missing/pad.htm";
    QTest::newRow("text") << 3 << "missing/pad.txt";
}

void ExportTest::failureIsReported()
{
    QFETCH(int, kind);
    QFETCH(QString, written);
    m_fake->answerSaveDialog(chosen(m_dir->file("missing/pad"), kind));
    try {
        m_sheet->Exporter();
        QFAIL("no error");
    } catch (const KivroError &e) {
        QCOMPARE(e.message(), "Impossible de créer le fichier " + m_dir->file(written) + " : dossier introuvable");
    }
}

// The window's export goes through the same check as kivro-pad's: the previous file stays whole.
void ExportTest::illFormedDocumentIsNotExported()
{
    m_sheet->memo("Memo9")->setLines({"<Extra>", "<A>Tom & Jerry</A>"});
    putFile(m_dir->file("pad.xml"), "previous");
    m_fake->answerSaveDialog(chosen(m_dir->file("pad"), 1));
    m_fake->answerQuestion(QMessageBox::Ok, "Ce fichier existe déjà, le remplacer ?");
    try {
        m_sheet->Exporter();
        QFAIL("no error");
    } catch (const KivroError &e) {
        const qsizetype line = m_sheet->session().lines().indexOf(QStringLiteral("      <A>Tom & Jerry</A>")) + 1;
        QVERIFY(line > 0);
        QVERIFY2(e.message().startsWith(QStringLiteral("Impossible de créer le fichier %1 : le document XML serait mal "
                                                       "formé (ligne %2, colonne ")
                                            .arg(m_dir->file("pad.xml"))
                                            .arg(line)),
                 qPrintable(e.message()));
    }
    QCOMPARE(fileBytes(m_dir->file("pad.xml")), QByteArray("previous"));
}

void ExportTest::killedWriteKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("file");
    QTest::newRow("program file") << "save" << 1 << "pad.pml";
    QTest::newRow("publisher file") << "save" << 2 << "pad.cml";
    QTest::newRow("xml export") << "export" << 1 << "pad.xml";
    QTest::newRow("html export") << "export" << 2 << "pad.htm";
    QTest::newRow("text export") << "export" << 3 << "pad.txt";
    QTest::newRow("settings") << "settings" << 0 << "Kivro.ini";
}

void ExportTest::killedWriteKeepsPreviousFile()
{
    QFETCH(QString, operation);
    QFETCH(int, filter);
    QFETCH(QString, file);
    const QByteArray previous("previous\r\ncontent\r\n");
    putFile(m_dir->file(file), previous);
    m_sheet->edit("Edit1")->setText("Société");
    m_sheet->edit("Edit17")->setText("Programme");
    if (operation != "settings") {
        m_fake->answerSaveDialog(chosen(m_dir->file(file), filter));
        m_fake->answerQuestion(QMessageBox::Ok, "Ce fichier existe déjà, le remplacer ?");
    }
    {
        const FileSizeLimit fullDisk(5);
        if (!fullDisk.active())
            QSKIP("no file size limit on this system");
        QVERIFY_THROWS_EXCEPTION(KivroError, operation == "save"     ? m_sheet->SaveAs()
                                             : operation == "export" ? m_sheet->Exporter()
                                                                     : m_sheet->SauveIni());
    }
    QCOMPARE(fileBytes(m_dir->file(file)), previous);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{file});
    QVERIFY(m_sheet->model().programChanged);
    QVERIFY(m_sheet->model().publisherChanged);
}

// A licence saved by Windows Notepad (UTF-16 with its byte order mark) fills
// the memo with its text, and the export holds it as well-formed XML.
void ExportTest::notepadLicenceExportsWhole()
{
    putFile(m_dir->file("licence.txt"),
            QByteArray("\xFF\xFE", 2) +
                QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(u"Licence Kivro\r\nLigne 2 é\r\n")));
    m_fake->answerOpenDialog(chosen(m_dir->file("licence.txt")));
    m_sheet->SpeedButton2Click();
    QCOMPARE(m_sheet->memo("Memo8")->lines(), (QStringList{"Licence Kivro", "Ligne 2 é"}));
    m_fake->answerSaveDialog(chosen(m_dir->file("pad.xml"), 1));
    m_sheet->Exporter();
    QCOMPARE(parseXml(fileBytes(m_dir->file("pad.xml")), u"EULA").value, "\n    Licence Kivro \n    Ligne 2 é \n    ");
}

// An edit on the Source page reaches the export without leaving the page.
void ExportTest::sourceEditsReachExport()
{
    m_sheet->edit("Edit1")->setText("Avant");
    m_sheet->pages()->setCurrentWidget(m_sheet->page("TabSheet10"));
    Memo *source = m_sheet->memo("Memo10");
    source->setText(source->text().replace("<Company_Name>Avant<", "<Company_Name>Après<"));
    m_fake->answerSaveDialog(chosen(m_dir->file("edited"), 1));
    m_sheet->Exporter();
    QVERIFY(fileBytes(m_dir->file("edited.xml")).contains("<Company_Name>Apr&#232;s</Company_Name>"));
}

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
