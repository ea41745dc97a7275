// The folder of the user's files: where a portable install keeps them, how
// they are written, why a write failed; and the recent files they keep.
#include "core/settings/UserFiles.h"
#include "FileSizeLimit.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/settings/SettingsFile.h"
#include "core/text/KivroError.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

namespace {

/// Makes a path read-only (a folder: nothing may be created in it) for the
/// life of the object.
class ReadOnly {
public:
    explicit ReadOnly(const QString &path) : m_path(path), m_previous(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~ReadOnly() { QFile::setPermissions(m_path, m_previous); }
    ReadOnly(const ReadOnly &) = delete;
    ReadOnly &operator=(const ReadOnly &) = delete;

    /// False where permissions do not bind this user (root).
    bool binds() const { return !QFileInfo(m_path).isWritable(); }

private:
    QString m_path;
    QFileDevice::Permissions m_previous;
};

QString failureOf(const QString &folder, const QList<UserFiles::File> &files)
{
    try {
        UserFiles::write(folder, files);
    } catch (const KivroError &error) {
        return error.message();
    }
    return {};
}

} // namespace

class UserFilesTest : public QObject {
    Q_OBJECT
private slots:
    void portableFolder_data();
    void portableFolder();
    void configFolderIsKivros();
    void writesIntoANewFolder();
    void failedWriteSaysWhy_data();
    void failedWriteSaysWhy();
    void recentFiles_data();
    void recentFiles();
};

void UserFilesTest::portableFolder_data()
{
    QTest::addColumn<QString>("beside"); // what stands beside the program: "file", "folder" or ""
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("portable");
    QTest::newRow("Kivro.ini beside the program") << "file" << false << true;
    QTest::newRow("nothing beside the program") << "" << false << false;
    QTest::newRow("a folder named Kivro.ini") << "folder" << false << false;
    QTest::newRow("Kivro.ini in a folder the user may not write") << "file" << true << false;
}

void UserFilesTest::portableFolder()
{
    QFETCH(QString, beside);
    QFETCH(bool, readOnly);
    QFETCH(bool, portable);
    TestDir dir;
    const QString ini = dir.file(QStringLiteral("Kivro.ini"));
    if (beside == u"file")
        putFile(ini, "");
    else if (beside == u"folder")
        QVERIFY(QDir().mkdir(ini));
    std::optional<ReadOnly> locked;
    if (readOnly) {
        locked.emplace(dir.path());
        if (!locked->binds())
            QSKIP("permissions do not bind this user");
    }
    QCOMPARE(UserFiles::portableFolder(dir.path()), portable ? QDir(dir.path()).absolutePath() : QString());
}

void UserFilesTest::configFolderIsKivros()
{
    // This test program has no Kivro.ini beside it: the user's configuration
    // folder, under Kivro's name whatever the program's.
    const QString expected =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath(QStringLiteral("Kivro"));
    QCOMPARE(UserFiles::folder(), expected);
}

void UserFilesTest::writesIntoANewFolder()
{
    TestDir dir;
    const QString folder = dir.file(QStringLiteral("home/.config/Kivro"));
    UserFiles::write(folder, {{QStringLiteral("Kivro.ini"), "ini\r\n"}, {QStringLiteral("Kivro.cbx"), "[TYPE]\r\n"}});
    QCOMPARE(fileBytes(folder + QStringLiteral("/Kivro.ini")), "ini\r\n");
    QCOMPARE(fileBytes(folder + QStringLiteral("/Kivro.cbx")), "[TYPE]\r\n");
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"Kivro.cbx", "Kivro.ini"}));
}

void UserFilesTest::failedWriteSaysWhy_data()
{
    // "{folder}" stands for the user's folder, "{dir}" for the test's directory.
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("iniAfter"); // Kivro.ini's bytes after the write
    QTest::newRow("folder not writable") << "read-only folder"
                                         << "Impossible d'enregistrer Kivro.ini et Kivro.cbx dans {folder} : "
                                            "permission refusée."
                                         << QByteArray("previous\r\n");
    QTest::newRow("file not writable") << "read-only file"
                                       << "Impossible d'enregistrer Kivro.ini dans {folder} : permission refusée."
                                       << QByteArray("previous\r\n");
    QTest::newRow("disk full") << "full disk"
                               << "Impossible d'enregistrer Kivro.ini et Kivro.cbx dans {folder} : le disque est "
                                  "plein."
                               << QByteArray("previous\r\n");
    QTest::newRow("folder under a file") << "folder under a file"
                                         << "Impossible d'enregistrer Kivro.ini et Kivro.cbx dans {folder} : "
                                            "{dir}/fichier n'est pas un dossier."
                                         << QByteArray();
    QTest::newRow("name taken by a folder") << "folder named Kivro.ini"
                                            << "Impossible d'enregistrer Kivro.ini dans {folder} : Kivro.ini est un "
                                               "dossier."
                                            << QByteArray();
}

void UserFilesTest::failedWriteSaysWhy()
{
    QFETCH(QString, situation);
    QFETCH(QString, message);
    QFETCH(QByteArray, iniAfter);
    TestDir dir;
    QString folder = dir.file(QStringLiteral("config"));
    QVERIFY(QDir().mkdir(folder));
    const QString ini = folder + QStringLiteral("/Kivro.ini");
    putFile(ini, "previous\r\n");
    const QList<UserFiles::File> files{{QStringLiteral("Kivro.ini"), QByteArray(100, 'i')},
                                       {QStringLiteral("Kivro.cbx"), QByteArray(100, 'c')}};

    std::optional<ReadOnly> locked;
    std::optional<FileSizeLimit> limit;
    if (situation == u"read-only folder" || situation == u"read-only file") {
        locked.emplace(situation == u"read-only folder" ? folder : ini);
        if (!locked->binds())
            QSKIP("permissions do not bind this user");
    } else if (situation == u"full disk") {
        limit.emplace(5);
        if (!limit->active())
            QSKIP("no file size limit on this system");
    } else if (situation == u"folder under a file") {
        putFile(dir.file(QStringLiteral("fichier")), "");
        folder = dir.file(QStringLiteral("fichier/Kivro"));
    } else {
        QVERIFY(QFile::remove(ini));
        QVERIFY(QDir().mkdir(ini));
    }

    const QString said = failureOf(folder, files);
    limit.reset();
    locked.reset();
    QCOMPARE(said, QString(message)
                       .replace(QStringLiteral("{folder}"), QDir::toNativeSeparators(folder))
                       .replace(QStringLiteral("{dir}"), QDir::toNativeSeparators(dir.path())));
    // A file not written keeps what it held.
    if (!iniAfter.isEmpty())
        QCOMPARE(fileBytes(ini), iniAfter);
}

void UserFilesTest::recentFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("after");
    const QStringList eight{"/p/1.pml", "/p/2.cml", "/p/3.pml", "/p/4.pml",
                            "/p/5.pml", "/p/6.pml", "/p/7.pml", "/p/8.pml"};
    QTest::newRow("first") << QStringList() << "/p/a.pml" << QStringList{"/p/a.pml"};
    QTest::newRow("new goes first") << QStringList{"/p/a.pml"} << "/p/b.cml" << QStringList{"/p/b.cml", "/p/a.pml"};
    QTest::newRow("again moves first") << QStringList{"/p/a.pml", "/p/b.cml", "/p/c.pml"} << "/p/b.cml"
                                       << QStringList{"/p/b.cml", "/p/a.pml", "/p/c.pml"};
    QTest::newRow("same path written otherwise")
        << QStringList{"/p/x/../a.pml", "/p/b.cml"} << "/p/a.pml" << QStringList{"/p/a.pml", "/p/b.cml"};
    QTest::newRow("ninth drops the oldest") << eight << "/p/9.pml" << (QStringList{"/p/9.pml"} << eight.mid(0, 7));
}

void UserFilesTest::recentFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QString, opened);
    QFETCH(QStringList, after);
    QCOMPARE(SettingsFile::withRecentFile(files, opened), after);
}

QTEST_GUILESS_MAIN(UserFilesTest)
#include "UserFilesTest.moc"
