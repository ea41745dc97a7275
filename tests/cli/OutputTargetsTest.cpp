// Where kivro-pad writes: FIFOs and links written through, never replaced;
// standard output that fails; the cause of a failed write; and no document
// that is not well-formed XML.
#include "FileSizeLimit.h"
#include "KivroPad.h"
#include "SpecialFiles.h"
#include "TestDir.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

class OutputTargetsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fifoIsWrittenInto();
    void standardOutputByItsName();
    void linkKeepsPointingWhereItDid_data();
    void linkKeepsPointingWhereItDid();
    void failedStandardOutputIsAnError_data();
    void failedStandardOutputIsAnError();
    void failedWriteNamesItsCause_data();
    void failedWriteNamesItsCause();
    void illFormedDocumentIsNotWritten();

private:
    std::unique_ptr<TestDir> m_dir;
    /// What `export prog.pml soc.cml` writes on standard output.
    QByteArray m_exported;
};

void OutputTargetsTest::init()
{
    m_dir = std::make_unique<TestDir>();
    putFile(m_dir->file("prog.pml"), fileBytes(testData("files/filled.pml")));
    putFile(m_dir->file("soc.cml"), fileBytes(testData("files/filled.cml")));
    const PadRun run = runKivroPad({"export", "prog.pml", "soc.cml"});
    QCOMPARE(run.status, 0);
    m_exported = run.out;
    putFile(m_dir->file("doc.xml"), m_exported);
}

void OutputTargetsTest::cleanup() { m_dir.reset(); }

void OutputTargetsTest::fifoIsWrittenInto()
{
    const QString fifo = m_dir->file("pad.xml");
    if (!makeFifo(fifo))
        QSKIP("no FIFO on this system");
    FifoReader reader(fifo);
    const PadRun run = runKivroPad({"export", "prog.pml", "soc.cml", "-o", "pad.xml"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(reader.received(), m_exported);
    QVERIFY(isFifo(fifo));
}

void OutputTargetsTest::standardOutputByItsName()
{
    if (!QFileInfo::exists("/dev/stdout"))
        QSKIP("no /dev/stdout here");
    const PadRun run = runKivroPad({"export", "prog.pml", "soc.cml", "-o", "/dev/stdout"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, m_exported);
}

void OutputTargetsTest::linkKeepsPointingWhereItDid_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("source");
    QTest::newRow("export") << QStringList{"export", "prog.pml", "soc.cml", "-o", "pad.xml"} << "pad.xml"
                            << "published/pad.xml"
                            << "prog.pml";
    QTest::newRow("set") << QStringList{"set", "link.pml", "Program_Name=Lien"} << "link.pml"
                         << "published/prog.pml"
                         << "prog.pml";
    QTest::newRow("sync") << QStringList{"sync", "link.pml", "--version", "9", "--date", "2024-05-09"} << "link.pml"
                          << "published/prog.pml"
                          << "prog.pml";
    QTest::newRow("set of a PAD XML file") << QStringList{"set", "link.xml", "Program_Name=Lien"} << "link.xml"
                                           << "published/pad.xml"
                                           << "doc.xml";
    QTest::newRow("sync of a PAD XML file") << QStringList{"sync", "link.xml", "--version", "9"} << "link.xml"
                                            << "published/pad.xml"
                                            << "doc.xml";
}

void OutputTargetsTest::linkKeepsPointingWhereItDid()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, source);
    QVERIFY(QDir(m_dir->path()).mkdir("published"));
    putFile(m_dir->file(target), fileBytes(m_dir->file(source)));
    if (!QFile::link(m_dir->file(target), m_dir->file(link)))
        QSKIP("no symbolic links here");
    const QByteArray before = fileBytes(m_dir->file(target));
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, 0);
    QVERIFY(QFileInfo(m_dir->file(link)).isSymLink());
    QCOMPARE(QFileInfo(m_dir->file(link)).symLinkTarget(), m_dir->file(target));
    QVERIFY(fileBytes(m_dir->file(target)) != before);
    QCOMPARE(QDir(m_dir->file("published")).entryList(QDir::Files), QStringList{QFileInfo(target).fileName()});
}

void OutputTargetsTest::failedStandardOutputIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("closedPipe");
    QTest::addColumn<QString>("cause");
    const QStringList exporting{"export", "prog.pml", "soc.cml"};
    const QStringList showing{"show", "prog.pml"};
    QTest::newRow("export to a full disk") << exporting << false << "disque plein";
    QTest::newRow("show to a full disk") << showing << false << "disque plein";
    QTest::newRow("export to a closed pipe") << exporting << true << "le programme qui lisait la sortie l'a fermée";
    QTest::newRow("show to a closed pipe") << showing << true << "le programme qui lisait la sortie l'a fermée";
}

void OutputTargetsTest::failedStandardOutputIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, closedPipe);
    QFETCH(QString, cause);
#ifdef Q_OS_UNIX
    QProcess process;
    int ends[2] = {-1, -1};
    if (closedPipe) {
        // The reader's end is closed before the program starts: its first write meets no reader.
        QVERIFY(pipe(ends) == 0);
        close(ends[0]);
        const int writeEnd = ends[1];
        process.setChildProcessModifier([writeEnd] { dup2(writeEnd, 1); });
    } else {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full here");
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    }
    process.start(QStringLiteral(KIVRO_PAD), arguments);
    QVERIFY(process.waitForFinished(120000));
    if (closedPipe)
        close(ends[1]);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             "kivro-pad: impossible d'écrire sur la sortie standard : " + cause + "\n");
#else
    Q_UNUSED(arguments);
    Q_UNUSED(closedPipe);
    Q_UNUSED(cause);
    QSKIP("needs /dev/full and pipes");
#endif
}

void OutputTargetsTest::failedWriteNamesItsCause_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing folder") << QStringList{"export", "prog.pml", "-o", "absent/pad.xml"}
                                    << "absent/pad.xml: impossible d'écrire le fichier : dossier introuvable";
    QTest::newRow("a folder") << QStringList{"export", "prog.pml", "--html", "published"}
                              << "published: impossible d'écrire le fichier : c'est un dossier";
    QTest::newRow("no room left") << QStringList{"set", "prog.pml", "Program_Name=Plein"}
                                  << "prog.pml: impossible d'écrire le fichier : taille de fichier maximale atteinte";
    QTest::newRow("no room left for a PAD XML file")
        << QStringList{"set", "doc.xml", "Program_Name=Plein"}
        << "doc.xml: impossible d'écrire le fichier : taille de fichier maximale atteinte";
}

void OutputTargetsTest::failedWriteNamesItsCause()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QVERIFY(QDir(m_dir->path()).mkdir("published"));
    const QByteArray before = fileBytes(m_dir->file("prog.pml"));
    PadRun run;
    {
        // The program starts under the limit and inherits it: no file of it grows past 1 KB.
        const FileSizeLimit limit(1024);
        if (!limit.active())
            QSKIP("no file size limit on this system");
        run = runKivroPad(arguments);
    }
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.err), "kivro-pad: " + message + "\n");
    QCOMPARE(fileBytes(m_dir->file("prog.pml")), before);
    QCOMPARE(fileBytes(m_dir->file("doc.xml")), m_exported);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"doc.xml", "prog.pml", "published", "soc.cml"}));
}

void OutputTargetsTest::illFormedDocumentIsNotWritten()
{
    // Extension lines that leave an element open.
    PadDocument document = PadDocument::initial();
    document.setLines("Memo9", {"<Extra>"});
    TextFile::writeLines(m_dir->file("open.pml"), Pad::programPart(document));
    putFile(m_dir->file("pad.xml"), "previous");
    const QString fault = "le document XML serait mal formé \\(ligne \\d+, colonne \\d+\\) : [^\n]+";

    const PadRun toFile = runKivroPad({"export", "open.pml", "soc.cml", "-o", "pad.xml"});
    QCOMPARE(toFile.status, 1);
    const QRegularExpression fileMessage("^kivro-pad: pad.xml: impossible d'écrire le fichier : " + fault + "\n$");
    QVERIFY2(fileMessage.match(QString::fromUtf8(toFile.err)).hasMatch(), toFile.err.constData());
    QCOMPARE(fileBytes(m_dir->file("pad.xml")), QByteArray("previous"));

    const PadRun toOutput = runKivroPad({"export", "open.pml", "soc.cml"});
    QCOMPARE(toOutput.status, 1);
    QCOMPARE(toOutput.out, QByteArray());
    const QRegularExpression outputMessage("^kivro-pad: rien n'est écrit sur la sortie standard : " + fault + "\n$");
    QVERIFY2(outputMessage.match(QString::fromUtf8(toOutput.err)).hasMatch(), toOutput.err.constData());
}

QTEST_GUILESS_MAIN(OutputTargetsTest)
#include "OutputTargetsTest.moc"
