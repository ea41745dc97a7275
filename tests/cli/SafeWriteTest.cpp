// set and sync never lose another program's file: one renamed over the file
// while they work is kept, and nothing is written; a file with several names
// is not split, and the file's owner stays.
#include "KivroPad.h"
#include "TestDir.h"

#include <sys/stat.h>
#include <unistd.h>

class SafeWriteTest : public QObject {
    Q_OBJECT
private slots:
    void fileReplacedMeanwhileIsKept_data();
    void fileReplacedMeanwhileIsKept();
    void hardLinkedFileIsRefused_data();
    void hardLinkedFileIsRefused();
    void ownerAndGroupAreKept();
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

void SafeWriteTest::hardLinkedFileIsRefused_data() { fileReplacedMeanwhileIsKept_data(); }

void SafeWriteTest::hardLinkedFileIsRefused()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    const TestDir dir;
    const QString name = "pad" + file.sliced(file.lastIndexOf(u'.'));
    const QByteArray bytes = fileBytes(testData(file));
    putFile(dir.file(name), bytes);
    QCOMPARE(::link(QFile::encodeName(dir.file(name)).constData(), QFile::encodeName(dir.file("other")).constData()),
             0);

    arguments.insert(1, name);
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains("le fichier a 2 noms (liens physiques) : le remplacer les séparerait, rien n'est écrit"),
             run.err.constData());
    QCOMPARE(fileBytes(dir.file(name)), bytes);
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(dir.file("other")).constData(), &status), 0);
    QCOMPARE(status.st_nlink, nlink_t(2));
}

void SafeWriteTest::ownerAndGroupAreKept()
{
    if (::geteuid() != 0)
        QSKIP("only root can give a file to another owner");
    const TestDir dir;
    putFile(dir.file("pad.xml"), fileBytes(testData("files/filled.xml")));
    const QByteArray path = QFile::encodeName(dir.file("pad.xml"));
    QCOMPARE(::chown(path.constData(), 1234, 5678), 0);
    QCOMPARE(runKivroPad({"set", "pad.xml", "Program_Version=9.9"}).status, 0);
    struct stat status;
    QCOMPARE(::stat(path.constData(), &status), 0);
    QCOMPARE(status.st_uid, uid_t(1234));
    QCOMPARE(status.st_gid, gid_t(5678));
    QVERIFY(fileBytes(dir.file("pad.xml")).contains("9.9"));
}

QTEST_GUILESS_MAIN(SafeWriteTest)
#include "SafeWriteTest.moc"
