// kivro-pad on streams: "-" as standard input and as standard output, a FIFO read once, the size limit of a stream.
#include "FilledDocument.h"
#include "KivroPad.h"
#include "TestDir.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class StreamsTest : public QObject {
    Q_OBJECT
private slots:
    void standardInput_data();
    void standardInput();
    void standardOutput_data();
    void standardOutput();
    void fifoReadOnce_data();
    void fifoReadOnce();
    void streamOverTheLimit();
};

namespace {

const QString kPad = QStringLiteral("03-ups-debugger-pad115.xml");

/// The test's files: a PAD XML file of the corpus, and a program and a publisher file.
void writeInputs()
{
    QFile::copy(testData(QStringLiteral("corpus/") + kPad), QStringLiteral("pad.xml"));
    TextFile::writeLines(QStringLiteral("prog.pml"), Pad::programPart(filled()));
    TextFile::writeLines(QStringLiteral("soc.cml"), Pad::publisherPart(filled()));
}

/// What a run says of its input, the stream told as the file's name.
QByteArray named(QByteArray output, const QByteArray &stream, const QByteArray &file)
{
    return output.replace(stream + ':', file + ':').replace("\"file\": \"" + stream + '"', "\"file\": \"" + file + '"');
}

} // namespace

void StreamsTest::standardInput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the file, or the stream
    QTest::addColumn<QString>("stream");
    QTest::newRow("check") << "pad.xml" << QStringList{"check", "@"} << "-";
    QTest::newRow("check as JSON") << "pad.xml" << QStringList{"check", "--json", "@"} << "-";
    QTest::newRow("check of /dev/stdin") << "pad.xml" << QStringList{"check", "@"} << "/dev/stdin";
    QTest::newRow("show") << "pad.xml" << QStringList{"show", "@"} << "-";
    QTest::newRow("show as JSON") << "pad.xml" << QStringList{"show", "--json", "@"} << "-";
    QTest::newRow("show of /dev/stdin") << "pad.xml" << QStringList{"show", "@"} << "/dev/stdin";
    QTest::newRow("convert") << "pad.xml" << QStringList{"convert", "@", "--pad-version", "4.0"} << "-";
    QTest::newRow("export of a program file") << "prog.pml" << QStringList{"export", "@", "soc.cml"} << "-";
    QTest::newRow("export of a publisher file") << "soc.cml" << QStringList{"export", "prog.pml", "@"} << "-";
}

// A pipe on standard input gives what the file gives, read once.
void StreamsTest::standardInput()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, stream);
    TestDir dir;
    writeInputs();
    QStringList fromFile = arguments;
    fromFile.replaceInStrings(QStringLiteral("@"), file);
    QStringList fromPipe = arguments;
    fromPipe.replaceInStrings(QStringLiteral("@"), stream);
    const PadRun expected = runKivroPad(fromFile);
    const PadRun run = runKivroPadOn(fileBytes(file), fromPipe);
    QCOMPARE(run.status, expected.status);
    QCOMPARE(named(run.out, stream.toUtf8(), file.toUtf8()), expected.out);
    QCOMPARE(named(run.err, stream.toUtf8(), file.toUtf8()), expected.err);
    QVERIFY(!QFile::exists(QStringLiteral("-")));
}

void StreamsTest::standardOutput_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the output, a file or "-"
    QTest::newRow("convert -o") << QStringList{"convert", "pad.xml", "--pad-version", "3.11", "-o", "@"};
    QTest::newRow("export -o") << QStringList{"export", "prog.pml", "soc.cml", "-o", "@"};
    QTest::newRow("export -o 4.0") << QStringList{"export", "prog.pml", "-o", "@", "--pad-version", "4.0"};
    QTest::newRow("export --html") << QStringList{"export", "prog.pml", "--html", "@", "-o", "pad.out.xml"};
    QTest::newRow("export --txt") << QStringList{"export", "prog.pml", "--txt", "@"};
}

// "-" as an output is standard output, never a file of that name; its bytes are the file's.
void StreamsTest::standardOutput()
{
    QFETCH(QStringList, arguments);
    TestDir dir;
    writeInputs();
    QStringList toFile = arguments;
    toFile.replaceInStrings(QStringLiteral("@"), QStringLiteral("written.out"));
    QStringList toStream = arguments;
    toStream.replaceInStrings(QStringLiteral("@"), QStringLiteral("-"));
    const PadRun written = runKivroPad(toFile);
    QCOMPARE(written.status, 0);
    const PadRun run = runKivroPad(toStream);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, fileBytes(QStringLiteral("written.out")));
    QVERIFY(!QFile::exists(QStringLiteral("-")));
}

void StreamsTest::fifoReadOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("check") << QStringList{"check"};
    QTest::newRow("show") << QStringList{"show"};
    QTest::newRow("convert") << QStringList{"convert", "--pad-version", "4.0"};
}

// A FIFO gives its bytes once: the command reads them once and ends, as on the file.
void StreamsTest::fifoReadOnce()
{
#ifdef Q_OS_UNIX
    QFETCH(QStringList, arguments);
    TestDir dir;
    writeInputs();
    QVERIFY(::mkfifo("fifo", 0600) == 0);
    QProcess writer;
    writer.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("cat pad.xml > fifo")});
    PadRun run = runKivroPad(arguments + QStringList{QStringLiteral("fifo")});
    QVERIFY(writer.waitForFinished());
    const PadRun expected = runKivroPad(arguments + QStringList{QStringLiteral("pad.xml")});
    QCOMPARE(run.status, expected.status);
    QCOMPARE(run.out.replace("fifo:", "pad.xml:"), expected.out);
#else
    QSKIP("FIFOs are a Unix matter");
#endif
}

// A stream larger than a file may be is refused once it passes the limit, not held whole.
void StreamsTest::streamOverTheLimit()
{
    TestDir dir;
    QProcess shell;
    shell.start(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("{ printf '<XML_DIZ_INFO>'; head -c 270000000 /dev/zero | tr '\\0' "
                                              "' '; } | '%1' check -")
                                   .arg(QStringLiteral(KIVRO_PAD))});
    QVERIFY(shell.waitForFinished(120000));
    QCOMPARE(shell.exitCode(), 1);
    QCOMPARE(shell.readAllStandardError(), QByteArray("kivro-pad: -: fichier trop volumineux (plus de 256 Mo)\n"));
    QCOMPARE(shell.readAllStandardOutput(),
             QByteArray("-: erreur: fichier trop volumineux (plus de 256 Mo) [file.refused]\n"));
}

QTEST_GUILESS_MAIN(StreamsTest)
#include "StreamsTest.moc"
