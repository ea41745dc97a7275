// kivro-pad set and sync as release scripts run them: where the old version
// is replaced, what the rules say of the fields changed, two commands on one
// file at once, and nothing added that the file's version lacks.
#include "CorpusFiles.h"
#include "KivroPad.h"
#include "TestDir.h"
#include "core/format/PadSchema.h"
#include "core/xml/PadXmlFile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>

#include <memory>

namespace {

const QHash<QString, QString> kRelease{
    {"Program_Name", "App"},          {"Program_Version", "2"},
    {"Program_Release_Day", "01"},    {"Program_Release_Month", "01"},
    {"Program_Release_Year", "2020"}, {"Filename_Versioned", "app-2.zip"},
    {"File_Size_Bytes", "2048"},      {"File_Size_K", "2"},
    {"File_Size_MB", "0.00"},
};

/// Writes release.xml, the PAD XML document of release.pml.
void exportRelease() { QCOMPARE(runKivroPad({"export", "release.pml", "-o", "release.xml"}).status, 0); }

/// The lines kivro-pad wrote on standard error.
QStringList errorLines(const PadRun &run) { return QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts); }

} // namespace

class UpdateCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void versionIsReplacedWhereNothingTouchesIt_data();
    void versionIsReplacedWhereNothingTouchesIt();
    void changedFieldsAreChecked_data();
    void changedFieldsAreChecked();
    void heldLockMakesTheCommandWait_data();
    void heldLockMakesTheCommandWait();
    void updatesAtOnceAreAllKept_data();
    void updatesAtOnceAreAllKept();
    void syncAddsOnlyWhatTheVersionHas_data();
    void syncAddsOnlyWhatTheVersionHas();

private:
    std::unique_ptr<TestDir> m_dir;
};

void UpdateCommandsTest::init()
{
    m_dir = std::make_unique<TestDir>();
    writeProgramFile(m_dir->file("release.pml"), kRelease);
    putFile(m_dir->file("empty.zip"), QByteArray(""));
}

void UpdateCommandsTest::cleanup() { m_dir.reset(); }

void UpdateCommandsTest::versionIsReplacedWhereNothingTouchesIt_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("warned"); // the old version told as left there
    const auto row = [](const char *name, const char *previous, const char *next, const char *address,
                        const char *expected, const char *element = "Primary_Download_URL", bool warned = false) {
        QTest::newRow(name) << previous << next << address << expected << element << warned;
    };
    row("after a dash", "3", "4", "https://example.com/app-3.zip", "https://example.com/app-4.zip");
    row("host s3", "3", "4", "https://s3.amazonaws.com/b/app-3.zip", "https://s3.amazonaws.com/b/app-4.zip");
    row("host dl3", "3", "4", "https://dl3.example.com/3/app.zip", "https://dl3.example.com/4/app.zip");
    row("mp3 in a name", "3", "4", "https://example.com/mp3tool-3.zip", "https://example.com/mp3tool-4.zip");
    row("token", "3", "4", "https://example.com/get?v=3&token=abc3", "https://example.com/get?v=4&token=abc3");
    row("letter after", "3", "4", "https://example.com/3rd/app_3.zip", "https://example.com/3rd/app_4.zip");
    row("accented letter", "3", "4", "https://example.com/é3/app-3.zip", "https://example.com/é3/app-4.zip");
    row("digits around", "3", "4", "https://example.com/2034/app-3.zip", "https://example.com/2034/app-4.zip");
    row("version mark", "3", "4", "https://example.com/v3/app-V3.zip", "https://example.com/v4/app-V4.zip");
    row("word ending in v", "3", "4", "https://example.com/dev3/app.zip", "https://example.com/dev3/app.zip");
    row("dotted version", "1.2", "1.3", "https://example.com/11.2/app-1.2.zip?b=1.2.3",
        "https://example.com/11.2/app-1.3.zip?b=1.2.3");
    row("host named like the version", "1.2", "1.3", "https://mirror.1.2.example.com/v1.2/app.zip",
        "https://mirror.1.2.example.com/v1.3/app.zip");
    row("other query parameter", "3", "4", "https://example.com/app-3.zip?size=3&ver=3#3",
        "https://example.com/app-4.zip?size=3&ver=4#3");
    row("letters against a dotted version", "1.2", "1.3", "https://example.com/v1.2/app1.2.zip",
        "https://example.com/v1.3/app1.2.zip", "Primary_Download_URL", true);
    row("underscores for dots", "1.2.9", "1.3.0", "app_1_2_9_setup.exe", "app_1_2_9_setup.exe", "Filename_Versioned",
        true);
    row("underscores in an address", "1.2.9", "1.3.0", "https://example.com/1.2.9/app_1_2_9.zip",
        "https://example.com/1.3.0/app_1_2_9.zip", "Primary_Download_URL", true);
    row("digits against it", "1.2", "1.3", "https://example.com/11.2/app-1.2.zip",
        "https://example.com/11.2/app-1.3.zip");
}

void UpdateCommandsTest::versionIsReplacedWhereNothingTouchesIt()
{
    QFETCH(QString, previous);
    QFETCH(QString, next);
    QFETCH(QString, address);
    QFETCH(QString, expected);
    QFETCH(QString, element);
    QFETCH(bool, warned);
    writeProgramFile(m_dir->file("release.pml"), {{"Program_Version", previous}, {element, address}});
    const PadRun run = runKivroPad({"sync", "release.pml", "--version", next, "--date", "2024-05-09"});
    QCOMPARE(run.status, 0);
    QCOMPARE(shownValue(runKivroPad({"show", "release.pml"}).out, element), expected);
    const QString warning = QStringLiteral("avertissement: %1: l'ancienne version %2 y figure encore : « %3 »")
                                .arg(element, previous, expected);
    QVERIFY2(QString::fromUtf8(run.err).contains(warning) == warned, run.err.constData());
}

void UpdateCommandsTest::changedFieldsAreChecked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("status");
    const auto row = [](const char *name, const QStringList &arguments, const QStringList &findings, bool written,
                        int status) { QTest::newRow(name) << arguments << findings << written << status; };
    // The file lacks most fields: only those the command changes are reported.
    row("good value", {"set", "release.pml", "Program_Version=2.1"}, {}, true, 0);
    row("version with spaces", {"set", "release.pml", "Program_Version=2 beta"}, {"erreur: Program_Version"}, true, 0);
    row("day 45", {"set", "release.pml", "Program_Release_Day=45"}, {"erreur: Program_Release_Day"}, true, 0);
    row("size that no longer agrees", {"set", "release.pml", "File_Size_Bytes=1048576"},
        {"avertissement: File_Size_K", "avertissement: File_Size_MB"}, true, 0);
    row("warnings only, strict", {"set", "release.pml", "File_Size_Bytes=1048576", "--strict"},
        {"avertissement: File_Size_K", "avertissement: File_Size_MB"}, true, 0);
    row("day 45, strict", {"set", "--strict", "release.pml", "Program_Release_Day=45"},
        {"erreur: Program_Release_Day", "--strict : 1 erreur, le fichier n'est pas modifié"}, false, 1);
    row("empty released file", {"sync", "release.pml", "--version", "3", "--date", "2024-05-09", "--file", "empty.zip"},
        {"erreur: File_Size_Bytes"}, true, 0);
    row("empty released file, strict",
        {"sync", "release.pml", "--version", "3", "--date", "2024-05-09", "--file", "empty.zip", "--strict"},
        {"erreur: File_Size_Bytes", "--strict : 1 erreur, le fichier n'est pas modifié"}, false, 1);
    // The document lacks the publisher's fields: their findings were there before and are not told.
    row("PAD XML, good value", {"set", "release.xml", "Program_Version=2.1"}, {}, true, 0);
    row("PAD XML, day 45", {"set", "release.xml", "Program_Release_Day=45"}, {"erreur: Program_Release_Day"}, true, 0);
    row("PAD XML, size that no longer agrees", {"set", "release.xml", "File_Size_Bytes=1048576"},
        {"avertissement: File_Size_K", "avertissement: File_Size_MB"}, true, 0);
    row("PAD XML, day 45, strict", {"set", "--strict", "release.xml", "Program_Release_Day=45"},
        {"erreur: Program_Release_Day", "--strict : 1 erreur, le fichier n'est pas modifié"}, false, 1);
    row("PAD XML, empty released file",
        {"sync", "release.xml", "--version", "3", "--date", "2024-05-09", "--file", "empty.zip"},
        {"erreur: File_Size_Bytes"}, true, 0);
}

void UpdateCommandsTest::changedFieldsAreChecked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, findings);
    QFETCH(bool, written);
    QFETCH(int, status);
    const bool xml = arguments.contains("release.xml");
    if (xml)
        exportRelease();
    const QString file = xml ? "release.xml" : "release.pml";
    const QByteArray before = fileBytes(m_dir->file(file));
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, status);
    const QStringList lines = errorLines(run);
    QCOMPARE(lines.size(), findings.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString prefix = "kivro-pad: " + file + ": " + findings.at(i);
        QVERIFY2(lines.at(i).startsWith(prefix), qPrintable(lines.at(i)));
    }
    QCOMPARE(fileBytes(m_dir->file(file)) != before, written);
    // Nothing but the files themselves is left: the lock went with the command.
    QStringList files{"empty.zip", "release.pml"};
    if (xml)
        files << "release.xml";
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), files);
}

void UpdateCommandsTest::heldLockMakesTheCommandWait_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("program file") << "release.pml";
    QTest::newRow("PAD XML file") << "release.xml";
}

void UpdateCommandsTest::heldLockMakesTheCommandWait()
{
    QFETCH(QString, file);
    exportRelease();
    QLockFile lock(QFileInfo(m_dir->file(file)).canonicalFilePath() + ".lock");
    QVERIFY(lock.lock());
    const QByteArray before = fileBytes(m_dir->file(file));
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(KIVRO_PAD), {"set", file, "Program_Name=Suivant"});
    // The command says it waits: the test waits for that, not for a time.
    QVERIFY(process.waitForReadyRead(60000));
    QVERIFY2(process.readAllStandardError().contains("en attente : le fichier est en cours de modification"),
             "no waiting said");
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(fileBytes(m_dir->file(file)), before);
    lock.unlock();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(shownValue(runKivroPad({"show", file}).out, "Program_Name"), "Suivant");
}

void UpdateCommandsTest::updatesAtOnceAreAllKept_data() { heldLockMakesTheCommandWait_data(); }

void UpdateCommandsTest::updatesAtOnceAreAllKept()
{
    QFETCH(QString, file);
    exportRelease();
    // Fifteen started together, as a release script's jobs are: the waiters are woken in turn, none gives up.
    const QStringList fields{"Program_Name",
                             "Program_Change_Info",
                             "Filename_Generic",
                             "Filename_Long",
                             "Filename_Previous",
                             "Application_Info_URL",
                             "Application_Order_URL",
                             "Application_Screenshot_URL",
                             "Application_Icon_URL",
                             "Primary_Download_URL",
                             "Secondary_Download_URL",
                             "Program_OS_Support",
                             "Program_System_Requirements",
                             "Program_Cost_Other",
                             "Program_Version"};
    QElapsedTimer alone;
    alone.start();
    QCOMPARE(runKivroPad({"set", file, "Program_Name=seul"}).status, 0);
    const qint64 oneRun = alone.elapsed();
    QElapsedTimer together;
    together.start();
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QString &field : fields) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(QStringLiteral(KIVRO_PAD), {"set", file, field + "=valeur-" + field});
    }
    for (const auto &process : processes) {
        QVERIFY(process->waitForFinished(120000));
        QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
    }
    // A few times fifteen runs one after the other at most: no waiter sleeps past its turn.
    QVERIFY2(together.elapsed() < 5 * fields.size() * oneRun + 2000,
             qPrintable(QStringLiteral("%1 ms, one run %2 ms").arg(together.elapsed()).arg(oneRun)));
    const QByteArray shown = runKivroPad({"show", file}).out;
    for (const QString &field : fields)
        QCOMPARE(shownValue(shown, field), "valeur-" + field);
}

void UpdateCommandsTest::syncAddsOnlyWhatTheVersionHas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const QString &file : corpusFiles(true))
        QTest::newRow(qPrintable(file)) << fileBytes(testData(QStringLiteral("corpus/") + file));
    // Sizes where sites do not read them, and no file name.
    QTest::newRow("sizes outside File_Info") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                           "<XML_DIZ_INFO>\n"
                                                           "  <MASTER_PAD_VERSION_INFO>\n"
                                                           "    <MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION>\n"
                                                           "  </MASTER_PAD_VERSION_INFO>\n"
                                                           "  <Program_Info>\n"
                                                           "    <Program_Version>1.0</Program_Version>\n"
                                                           "    <File_Size_Bytes>10</File_Size_Bytes>\n"
                                                           "  </Program_Info>\n"
                                                           "</XML_DIZ_INFO>\n");
}

// Every element sync adds is one the file's version has: the file names
// change only where the file has them, the rest of the release goes where
// the version puts it.
void UpdateCommandsTest::syncAddsOnlyWhatTheVersionHas()
{
    QFETCH(QByteArray, bytes);
    putFile(m_dir->file("pad.xml"), bytes);
    putFile(m_dir->file("kivro-9.9.zip"), QByteArray(2048, 'z'));
    const PadRun run = runKivroPad({"sync", "pad.xml", "--version", "9.9", "--file", "kivro-9.9.zip"});
    QCOMPARE(run.status, 0);
    const PadXmlFile before = PadXmlFile::read(bytes);
    const PadXmlFile after = PadXmlFile::read(fileBytes(m_dir->file("pad.xml")));
    const PadSchema::Family family = PadSchema::family(before.version());
    QSet<QString> had;
    for (const PadXmlElement &element : before.elements())
        had.insert(element.path);
    for (const PadXmlElement &element : after.elements()) {
        if (!had.contains(element.path))
            QVERIFY2(PadSchema::canAdd(element.path, family), qPrintable(element.path));
    }
    const bool versioned = before.find(u"Filename_Versioned") >= 0;
    const bool previous = before.find(u"Filename_Previous") >= 0;
    QCOMPARE(after.find(u"Filename_Versioned") >= 0, versioned);
    QCOMPARE(after.find(u"Filename_Previous") >= 0, previous);
    QCOMPARE(run.out.contains("Filename_Versioned: "), versioned);
    if (!previous)
        QVERIFY(!run.out.contains("Filename_Previous: "));
    QCOMPARE(after.value(u"Program_Version"), "9.9");
    QCOMPARE(after.value(u"File_Size_Bytes"), "2048");
}

QTEST_GUILESS_MAIN(UpdateCommandsTest)
#include "UpdateCommandsTest.moc"
