// kivro-pad sync from a forge's release JSON: what each forge's object gives,
// the refusals that write nothing, and --check as a CI gate.
#include "KivroPad.h"
#include "TestDir.h"
#include "core/xml/PadXmlFile.h"

#include <QFileInfo>

#include <memory>

using Values = QHash<QString, QString>;

namespace {

const QHash<QString, QString> kProgram{
    {"Program_Name", "Hello"},        {"Program_Version", "2.0.0"},
    {"Program_Release_Day", "01"},    {"Program_Release_Month", "01"},
    {"Program_Release_Year", "2026"}, {"Filename_Versioned", "hello-2.0.0.zip"},
    {"File_Size_Bytes", "2048"},      {"File_Size_K", "2"},
    {"File_Size_MB", "0.00"},         {"Primary_Download_URL", "https://example.com/hello-2.0.0.zip"},
};

QString sample(const char *name) { return testData(QStringLiteral("releases/%1").arg(QLatin1StringView(name))); }

/// The bytes `before` would be with these elements (by name) set, all others as they were.
QByteArray withValues(const QByteArray &before, const QHash<QString, QString> &values)
{
    PadXmlFile file = PadXmlFile::read(before);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        file.setValue(it.key(), it.value());
    return file.bytes();
}

} // namespace

class ReleaseSyncTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachForgeGivesTheRelease_data();
    void eachForgeGivesTheRelease();
    void releaseThatNamesNoOneFileIsRefused_data();
    void releaseThatNamesNoOneFileIsRefused();
    void checkWritesNothingAndTells_data();
    void checkWritesNothingAndTells();
    void releaseIsReadFromStandardInput();

private:
    std::unique_ptr<TestDir> m_dir;
};

void ReleaseSyncTest::init()
{
    m_dir = std::make_unique<TestDir>();
    writeProgramFile(m_dir->file("hello.pml"), kProgram);
    QCOMPARE(runKivroPad({"export", "hello.pml", "-o", "hello.xml", "--pad-version", "3.11"}).status, 0);
}

void ReleaseSyncTest::cleanup() { m_dir.reset(); }

void ReleaseSyncTest::eachForgeGivesTheRelease_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Values>("expected");
    const auto release = [](const char *version, const char *day, const char *month, const char *file,
                            const char *url) {
        return QHash<QString, QString>{{"Program_Version", version},     {"Program_Release_Day", day},
                                       {"Program_Release_Month", month}, {"Program_Release_Year", "2026"},
                                       {"Filename_Versioned", file},     {"Primary_Download_URL", url}};
    };
    const auto sized = [](QHash<QString, QString> values, const char *bytes, const char *k, const char *mb) {
        values.insert("File_Size_Bytes", bytes);
        values.insert("File_Size_K", k);
        values.insert("File_Size_MB", mb);
        return values;
    };
    QTest::newRow("GitHub, one of two assets") << sample("github-rest.json") << QStringList{"--asset", "*.exe"}
                                               << sized(release("2.1.0", "31", "03", "hello-2.1.0-setup.exe",
                                                                "https://github.com/octocat/Hello-World/releases/"
                                                                "download/v2.1.0/hello-2.1.0-setup.exe"),
                                                        "3145728", "3072", "3.00");
    QTest::newRow("gh, its only asset") << sample("gh-release-view.json") << QStringList{}
                                        << sized(release("2.2.0", "02", "04", "hello-2.2.0.zip",
                                                         "https://github.com/octocat/Hello-World/releases/download/"
                                                         "v2.2.0/hello-2.2.0.zip"),
                                                 "2048000", "2000", "1.95");
    // GitLab's links give no size: the file's sizes stay.
    QTest::newRow("GitLab, a link, no size")
        << sample("gitlab.json") << QStringList{"--asset", "*.msi"}
        << release("0.3", "09", "05", "awesome-v0.3.msi",
                   "https://gitlab.example.com/root/awesome-app/-/package_files/2/download");
    // 01:20 at +02:00 is the day before in UTC; --version wins over the tag.
    QTest::newRow("Gitea, UTC date, --version")
        << sample("gitea.json") << QStringList{"--version", "1.4.2-final"}
        << sized(release("1.4.2-final", "30", "06", "tool-1.4.2-win64.zip",
                         "https://codeberg.org/example/tool/releases/download/v1.4.2/tool-1.4.2-win64.zip"),
                 "5242880", "5120", "5.00");
}

void ReleaseSyncTest::eachForgeGivesTheRelease()
{
    QFETCH(QString, json);
    QFETCH(QStringList, options);
    QFETCH(Values, expected);
    const QByteArray before = fileBytes("hello.xml");
    const PadRun run = runKivroPad(QStringList{"sync", "hello.xml", "--release", json} + options);
    QVERIFY2(run.status == 0, run.err.constData());
    QHash<QString, QString> changed = expected;
    // The previous file's name moves where the file has the element.
    if (PadXmlFile::read(before).find(u"Filename_Previous") >= 0)
        changed.insert("Filename_Previous", "hello-2.0.0.zip");
    // Only the elements the release changes differ, byte for byte.
    QCOMPARE(fileBytes("hello.xml"), withValues(before, changed));
    // Each change is told, as ancien -> nouveau.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const bool changes = kProgram.value(it.key()) != it.value();
        QCOMPARE(run.out.contains(
                     QStringLiteral("%1: %2 -> %3\n").arg(it.key(), kProgram.value(it.key()), it.value()).toUtf8()),
                 changes);
    }

    // A program file takes the same values.
    QCOMPARE(runKivroPad(QStringList{"sync", "hello.pml", "--release", json} + options).status, 0);
    const PadRun shown = runKivroPad({"show", "hello.pml"});
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(shownValue(shown.out, it.key()), std::optional<QString>(it.value()));
}

void ReleaseSyncTest::releaseThatNamesNoOneFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    const QByteArray asset =
        R"("assets": [{"name": "a.zip", "size": 1, "browser_download_url": "https://e.com/a.zip"}])";
    QTest::newRow("not JSON") << QByteArray("{\"tag_name\": ") << QStringList{} << "ce n'est pas du JSON";
    QTest::newRow("a list of releases") << QByteArray("[]") << QStringList{} << "pas un tableau";
    QTest::newRow("no tag") << "{\"published_at\": \"2026-01-01T00:00:00Z\", " + asset + "}" << QStringList{}
                            << "sans tag : tag_name manque";
    QTest::newRow("gh, no tag") << QByteArray(R"({"tagName": "", "publishedAt": "2026-01-01T00:00:00Z"})")
                                << QStringList{} << "publication gh sans tag : tagName";
    QTest::newRow("no assets") << QByteArray(R"({"tag_name": "v1", "published_at": "2026-01-01T00:00:00Z",
                                                 "assets": []})")
                               << QStringList{} << "sans fichier joint (assets est vide)";
    QTest::newRow("GitLab, sources only")
        << QByteArray(R"({"tag_name": "v1", "released_at": "2026-01-01T00:00:00Z",
                          "assets": {"sources": [{"format": "zip", "url": "https://e.com/s.zip"}], "links": []}})")
        << QStringList{} << "publication GitLab sans fichier joint (assets.links est vide)";
    QTest::newRow("a draft, no date") << "{\"tag_name\": \"v1\", \"published_at\": null, " + asset + "}"
                                      << QStringList{} << "sans date de publication";
    QTest::newRow("glob matches none") << fileBytes(sample("github-rest.json")) << QStringList{"--asset", "*.dmg"}
                                       << "aucun fichier joint ne correspond à « *.dmg » ; la publication a : "
                                          "hello-2.1.0-setup.exe, hello-2.1.0.zip";
    QTest::newRow("glob matches two") << fileBytes(sample("github-rest.json")) << QStringList{"--asset", "hello-*"}
                                      << "plusieurs fichiers joints correspondent à « hello-* »";
    QTest::newRow("two, no glob") << fileBytes(sample("gitlab.json")) << QStringList{}
                                  << "plusieurs fichiers joints : awesome-v0.3.msi, awesome-v0.3.dmg ; --asset";
    QTest::newRow("and --file") << fileBytes(sample("gh-release-view.json")) << QStringList{"--file", "hello.pml"}
                                << "--file et --release s'excluent";
}

void ReleaseSyncTest::releaseThatNamesNoOneFileIsRefused()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    putFile("release.json", json);
    for (const char *target : {"hello.xml", "hello.pml"}) {
        const QByteArray before = fileBytes(target);
        const PadRun run = runKivroPad(QStringList{"sync", target, "--release", "release.json"} + options);
        QCOMPARE(run.status, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
        QCOMPARE(fileBytes(target), before);
        QVERIFY(run.out.isEmpty());
    }
}

void ReleaseSyncTest::checkWritesNothingAndTells_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("PAD XML file") << "hello.xml";
    QTest::newRow("program file") << "hello.pml";
}

void ReleaseSyncTest::checkWritesNothingAndTells()
{
    QFETCH(QString, target);
    const QStringList sync{"sync", target, "--release", sample("gh-release-view.json")};
    const QByteArray outdated = fileBytes(target);
    const PadRun stale = runKivroPad(sync + QStringList{"--check"});
    QCOMPARE(stale.status, 1);
    QVERIFY(stale.out.contains("Program_Version: 2.0.0 -> 2.2.0\n"));
    QCOMPARE(fileBytes(target), outdated);
    // Nothing beside it either: no lock file, no temporary one.
    QCOMPARE(QDir().entryList(QDir::Files).size(), 2);

    QCOMPARE(runKivroPad(sync).status, 0);
    const QByteArray synced = fileBytes(target);
    const PadRun fresh = runKivroPad(sync + QStringList{"--check"});
    QCOMPARE(fresh.status, 0);
    QCOMPARE(fresh.out, QByteArray());
    QCOMPARE(fileBytes(target), synced);
}

void ReleaseSyncTest::releaseIsReadFromStandardInput()
{
    const PadRun run =
        runKivroPadServed({"sync", "hello.xml", "--release", "-", "--check"}, fileBytes(sample("gitea.json")));
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.contains("Program_Version: 2.0.0 -> 1.4.2\n"));
}

QTEST_GUILESS_MAIN(ReleaseSyncTest)
#include "ReleaseSyncTest.moc"
