#include "FakePlatform.h"
#include "FilesTestSupport.h"
#include "TestDir.h"
#include "app/TZuzuva.h"
#include "platform/KivroError.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QLineEdit>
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
    void htmlTitleIsProgramFile();
    void failureIsReported_data();
    void failureIsReported();
    void killedWriteKeepsPreviousFile_data();
    void killedWriteKeepsPreviousFile();
};

void ExportTest::init() { setUpSheet(); }

void ExportTest::cleanup()
{
    TextFile::failWritesAfter(-1);
    tearDownSheet();
}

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
    QVERIFY(m_sheet->ProgModifie);
    QCOMPARE(m_sheet->FichierProg, QString());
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
        QCOMPARE(save.request.filter,
                 "Fichier XML (*.xml)|*.xml|Fichier HTML (*.htm)|*.htm|Fichiers texte (*.txt)|*.txt");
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
    QVERIFY(fileBytes(m_dir->file("untitled.htm")).startsWith("<html>\r\n<head><title></title>\r\n</head>\r\n"));

    m_fake->answerSaveDialog(chosen(m_dir->file("prog"), 1));
    m_sheet->SaveAs();
    m_fake->answerSaveDialog(chosen(m_dir->file("titled"), 2));
    m_sheet->Exporter();
    QVERIFY(fileBytes(m_dir->file("titled.htm"))
                .startsWith("<html>\r\n<head><title>" + m_dir->file("prog.pml").toUtf8() + "</title>\r\n"));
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
        QCOMPARE(e.message(), "Impossible de créer le fichier " + m_dir->file(written));
    }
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
    TextFile::failWritesAfter(5);
    QVERIFY_THROWS_EXCEPTION(KivroError, operation == "save"     ? m_sheet->SaveAs()
                                         : operation == "export" ? m_sheet->Exporter()
                                                                 : m_sheet->SauveIni());
    QCOMPARE(fileBytes(m_dir->file(file)), previous);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{file});
    QVERIFY(m_sheet->ProgModifie);
    QVERIFY(m_sheet->SocModifie);
}

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
