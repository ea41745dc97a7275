// kivro-pad export writes the bytes the program's "Exporter" writes from the
// same program and publisher files, for each of its three renderings.
#include "KivroPad.h"
#include "SheetFixture.h"
#include "core/legacy/PadReader.h"

class ExportAgreesTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init() { setUpSheet(); }
    void cleanup() { tearDownSheet(); }
    void exportGivesTheProgramsBytes_data();
    void exportGivesTheProgramsBytes();
};

void ExportAgreesTest::exportGivesTheProgramsBytes_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("filled files") << "files/filled" << QStringList();
    // Every list holds the languages the files name: the program keeps the others in its own way.
    QTest::newRow("filled files, language list") << "files/filled" << QStringList{"Deutsch", "French", "English"};
    QTest::newRow("Windows-1252 document") << "corpus/01-etherbone-dumphex-pad110-cp1252.xml" << QStringList();
    QTest::newRow("four languages") << "corpus/21-emphasize-pad310-en-de-fr-es.xml"
                                    << QStringList{"English", "German", "French", "Spanish"};
    QTest::newRow("many languages") << "corpus/31-smplayer-appvisor-pad40-41langs-fr.xml"
                                    << QStringList{"French", "English", "Arabic", "Chinese", "German", "Spanish"};
}

void ExportAgreesTest::exportGivesTheProgramsBytes()
{
    QFETCH(QString, source);
    QFETCH(QStringList, listed);
    if (source.endsWith(".xml")) {
        // The two files the program would save after importing the document.
        PadDocument document = PadDocument::initial();
        for (const char *language : {"English", "German", "French", "Spanish", "Arabic", "Chinese"})
            document.languages.append({QString::fromLatin1(language), false});
        Pad::importBytes(document, fileBytes(testData(source)));
        TextFile::writeLines(m_dir->file("prog.pml"), Pad::programPart(document));
        TextFile::writeLines(m_dir->file("soc.cml"), Pad::publisherPart(document));
    } else {
        putFile(m_dir->file("prog.pml"), fileBytes(testData(source + ".pml")));
        putFile(m_dir->file("soc.cml"), fileBytes(testData(source + ".cml")));
    }
    // The program and kivro-pad read the same list file.
    m_fake->userFolderPath = QFileInfo(homeListFile(m_dir->path())).absolutePath();
    if (!listed.isEmpty()) {
        writeLanguageList(homeListFile(m_dir->path()), listed);
    }

    // The program: started, both files opened, then exported three times.
    m_sheet->FormActivate();
    m_sheet->OpenFile(m_dir->file("prog.pml"));
    m_sheet->OpenFile(m_dir->file("soc.cml"));
    const QStringList extensions{".xml", ".htm", ".txt"};
    for (int filter = 1; filter <= 3; ++filter) {
        m_fake->answerSaveDialog(FileDialogResult{true, m_dir->file("sheet" + extensions.at(filter - 1)), filter});
        m_sheet->Exporter();
    }

    const PadRun run =
        runKivroPad({"export", "prog.pml", "soc.cml", "-o", "pad.xml", "--html", "pad.htm", "--txt", "pad.txt"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    for (const QString &extension : extensions) {
        const QByteArray expected = fileBytes(m_dir->file("sheet" + extension));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(fileBytes(m_dir->file("pad" + extension)), expected);
    }
}

QTEST_MAIN(ExportAgreesTest)
#include "ExportAgreesTest.moc"
