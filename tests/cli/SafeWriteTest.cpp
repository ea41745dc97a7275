// set and sync never lose another program's file: one renamed over the file
// while they work is kept, and nothing is written.
#include "KivroPad.h"
#include "TestDir.h"

class SafeWriteTest : public QObject {
    Q_OBJECT
private slots:
    void fileReplacedMeanwhileIsKept_data();
    void fileReplacedMeanwhileIsKept();
};

void SafeWriteTest::fileReplacedMeanwhileIsKept_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments"); // after the command's file
    QTest::newRow("set, PAD XML") << "files/filled.xml" << QStringList{"set", "Program_Version=9.9"};
    QTest::newRow("set, program file") << "files/filled.pml" << QStringList{"set", "Program_Version=9.9"};
    QTest::newRow("sync, PAD XML") << "files/filled.xml" << QStringList{"sync", "--version", "9.9"};
    QTest::newRow("sync, program file") << "files/filled.pml" << QStringList{"sync", "--version", "9.9"};
}

void SafeWriteTest::fileReplacedMeanwhileIsKept()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    const TestDir dir;
    const QString name = "pad" + file.sliced(file.lastIndexOf(u'.'));
    putFile(dir.file(name), fileBytes(testData(file)));
    const QByteArray other = fileBytes(testData(file)).replace("Program_Version", "Program_Version ");
    putFile(dir.file("other"), other);

    arguments.insert(1, name);
    qputenv("KIVRO_PAD_TEST_RENAME_BEFORE_WRITE", QFile::encodeName(dir.file("other")));
    const PadRun run = runKivroPad(arguments);
    qunsetenv("KIVRO_PAD_TEST_RENAME_BEFORE_WRITE");
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("un autre programme l'a modifié ou remplacé depuis sa lecture, rien n'est écrit"),
             run.err.constData());
    QCOMPARE(fileBytes(dir.file(name)), other);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

QTEST_GUILESS_MAIN(SafeWriteTest)
#include "SafeWriteTest.moc"
