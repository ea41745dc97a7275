// The file module's write path: what is replaced, what is written into, and
// the cause a failure gives.
#include "FileSizeLimit.h"
#include "SpecialFiles.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <optional>

class FileWriteTest : public QObject {
    Q_OBJECT
private slots:
    void fifoIsWrittenInto();
    void linkKeepsPointingWhereItDid_data();
    void linkKeepsPointingWhereItDid();
    void failureNamesItsCause_data();
    void failureNamesItsCause();
    void fileChangedSinceReadIsKept_data();
    void fileChangedSinceReadIsKept();
};

void FileWriteTest::fifoIsWrittenInto()
{
    TestDir dir;
    const QString fifo = dir.file("pipe");
    if (!makeFifo(fifo))
        QSKIP("no FIFO on this system");
    FifoReader reader(fifo);
    TextFile::writeBytes(fifo, "contenu\r\n");
    QCOMPARE(reader.received(), QByteArray("contenu\r\n"));
    QVERIFY(isFifo(fifo));
}

void FileWriteTest::linkKeepsPointingWhereItDid_data()
{
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<bool>("targetExists");
    // Each link points at the next name; the last one is the target.
    QTest::newRow("link to a file") << QStringList{"link.xml", "target.xml"} << true;
    QTest::newRow("link to no file yet") << QStringList{"link.xml", "target.xml"} << false;
    QTest::newRow("link to a link") << QStringList{"outer.xml", "inner.xml", "target.xml"} << true;
    QTest::newRow("link into a folder") << QStringList{"link.xml", "sub/target.xml"} << true;
}

void FileWriteTest::linkKeepsPointingWhereItDid()
{
    QFETCH(QStringList, links);
    QFETCH(bool, targetExists);
    TestDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    const QString target = dir.file(links.last());
    if (targetExists)
        putFile(target, "avant");
    for (qsizetype i = links.size() - 2; i >= 0; --i) {
        if (!QFile::link(dir.file(links.at(i + 1)), dir.file(links.at(i))))
            QSKIP("no symbolic links here");
    }
    TextFile::writeBytes(dir.file(links.first()), "après");
    for (qsizetype i = 0; i + 1 < links.size(); ++i) {
        const QFileInfo link(dir.file(links.at(i)));
        QVERIFY2(link.isSymLink(), qPrintable(links.at(i)));
        QCOMPARE(link.symLinkTarget(), dir.file(links.at(i + 1)));
    }
    QCOMPARE(fileBytes(target), QByteArray("après"));
    // Nothing else was made beside them.
    QStringList expected = links;
    expected.removeIf([](const QString &name) { return name.contains(u'/'); });
    expected << "sub";
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name), expected);
}

void FileWriteTest::failureNamesItsCause_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing folder") << "absent/pad.xml"
                                    << "dossier introuvable";
    QTest::newRow("a folder") << "sub"
                              << "c'est un dossier";
    QTest::newRow("under a file") << "previous.xml/pad.xml"
                                  << "un élément du chemin n'est pas un dossier";
    QTest::newRow("no room left") << "previous.xml"
                                  << "taille de fichier maximale atteinte";
    QTest::newRow("folder without permission") << "locked/pad.xml"
                                               << "permission refusée";
    QTest::newRow("file without permission") << "locked.xml"
                                             << "permission refusée";
}

void FileWriteTest::failureNamesItsCause()
{
    QFETCH(QString, name);
    QFETCH(QString, cause);
    TestDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    const QByteArray previous(4096, 'p');
    putFile(dir.file("previous.xml"), previous);
    putFile(dir.file("locked.xml"), previous);
    QVERIFY(QFile::setPermissions(dir.file("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(QFile::setPermissions(dir.file("locked.xml"), QFileDevice::ReadOwner));
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(dir.file("locked"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    if (name.startsWith("locked")) {
        if (QFile probe(dir.file("locked.xml")); probe.open(QIODevice::Append))
            QSKIP("this user writes files whatever their permissions");
    }

    const QString path = dir.file(name);
    // A file may not grow past 1 KB: the write fails as on a full disk.
    std::optional<FileSizeLimit> limit;
    if (name == u"previous.xml" && !limit.emplace(1024).active())
        QSKIP("no file size limit on this system");
    try {
        TextFile::writeBytes(path, QByteArray(8192, 'n'));
        QFAIL("written");
    } catch (const KivroError &error) {
        QCOMPARE(error.cause(), cause);
        QCOMPARE(error.message(), "Impossible de créer le fichier " + QDir::toNativeSeparators(path) + " : " + cause);
    }
    QCOMPARE(fileBytes(dir.file("previous.xml")), previous);
    QCOMPARE(fileBytes(dir.file("locked.xml")), previous);
}

void FileWriteTest::fileChangedSinceReadIsKept_data()
{
    QTest::addColumn<bool>("renamedOver"); // else rewritten in place, a byte longer
    QTest::newRow("another file renamed over it") << true;
    QTest::newRow("changed in place") << false;
}

void FileWriteTest::fileChangedSinceReadIsKept()
{
    QFETCH(bool, renamedOver);
    const TestDir dir;
    const QString path = dir.file("pad.xml");
    putFile(path, "read");
    const std::optional<FileStamp> read = FileStamp::of(path);
    QVERIFY(read);
    // Unchanged, it is replaced.
    TextFile::writeBytes(path, "mine", FileStamp::of(path));
    QCOMPARE(fileBytes(path), QByteArray("mine"));

    const std::optional<FileStamp> before = FileStamp::of(path);
    if (renamedOver) {
        putFile(dir.file("other.xml"), "mine");
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(dir.file("other.xml"), path));
    } else {
        putFile(path, "other");
    }
    try {
        TextFile::writeBytes(path, "lost", before);
        QFAIL("written over another program's file");
    } catch (const KivroError &error) {
        QVERIFY2(error.cause().contains("remplacé depuis sa lecture"), qPrintable(error.message()));
    }
    QCOMPARE(fileBytes(path), QByteArray(renamedOver ? "mine" : "other"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"pad.xml"});
}

QTEST_GUILESS_MAIN(FileWriteTest)
#include "FileWriteTest.moc"
