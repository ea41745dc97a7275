// The built program started as a user starts it. Where no display can be
// opened: one French sentence on the standard error and status 1, whatever
// the reason; Qt's own account before it only for one who named a platform.
// --help and --version answer without a display. Its files go to the user's
// folder, or beside a portable copy, and nothing to where it was started.
#include "KivroVersion.h"
#include "TestDir.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {

/// The environment with no display of any kind.
QProcessEnvironment withoutDisplay(const QString &runtimeDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    // An empty runtime directory: no Wayland socket either.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    return environment;
}

/// Whether the process catches SIGTERM yet: then it ends as its close box ends it.
bool catchesTerm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << (15 - 1));
    }
    return false;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void noDisplay_data();
    void noDisplay();
    void answersWithoutWindow_data();
    void answersWithoutWindow();
    void unknownOptionIsRefused();
    void userFiles_data();
    void userFiles();
};

void StartupTest::noDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("qtSays"); // Qt's own lines before the sentence
    QTest::newRow("no display named") << QString() << QString() << QString();
    // A display number no X server listens on (servers started with -a take the low ones).
    int number = 1099;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    const QString display = QStringLiteral(":%1").arg(number);
    QTest::newRow("no server behind DISPLAY") << display << QString() << QString();
    QTest::newRow("no server for the platform named") << display << "xcb"
                                                      << "could not connect to display";
    QTest::newRow("platform unknown") << display << "nulle-part"
                                      << "\"nulle-part\"";
}

void StartupTest::noDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QString, qtSays);
    TestDir dir;
    QProcessEnvironment environment = withoutDisplay(dir.path());
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    QProcess kivro;
    kivro.setProcessEnvironment(environment);
    kivro.setWorkingDirectory(dir.path());
    kivro.start(QStringLiteral(KIVRO_PROGRAM), QStringList());
    if (!kivro.waitForFinished(60000)) {
        kivro.kill();
        kivro.waitForFinished();
        QFAIL("the program did not end");
    }
    QStringList lines = QString::fromUtf8(kivro.readAllStandardError()).split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeLast(), QStringLiteral("Kivro ne peut pas démarrer : aucun affichage graphique n'est "
                                              "disponible (vérifiez DISPLAY ou WAYLAND_DISPLAY)."));
    if (qtSays.isEmpty())
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(u'\n')));
    else
        QVERIFY2(lines.join(u'\n').contains(qtSays), qPrintable(lines.join(u'\n')));
    QVERIFY(kivro.readAllStandardOutput().isEmpty());
    QCOMPARE(kivro.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kivro.exitCode(), 1);
}

void StartupTest::answersWithoutWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer"); // the start of standard output
    QTest::newRow("--help") << QStringList{"--help"} << "Usage : kivro [FICHIER...]\n\nKivro, éditeur de fichiers PAD";
    QTest::newRow("-h among files") << QStringList{"prog.pml", "-h"} << "Usage : kivro [FICHIER...]\n";
    QTest::newRow("--version") << QStringList{"--version"} << "kivro " KIVRO_VERSION "\n";
}

void StartupTest::answersWithoutWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answer);
    TestDir dir;
    QProcess kivro;
    kivro.setProcessEnvironment(withoutDisplay(dir.path()));
    kivro.setWorkingDirectory(dir.path());
    kivro.start(QStringLiteral(KIVRO_PROGRAM), arguments);
    QVERIFY(kivro.waitForFinished(60000));
    const QString out = QString::fromUtf8(kivro.readAllStandardOutput());
    QVERIFY2(out.startsWith(answer), qPrintable(out));
    if (arguments.contains(QStringLiteral("--version")))
        QCOMPARE(out, answer);
    QCOMPARE(QString::fromUtf8(kivro.readAllStandardError()), QString());
    QCOMPARE(kivro.exitCode(), 0);
    QCOMPARE(entries(dir.path()), QStringList());
}

void StartupTest::unknownOptionIsRefused()
{
    TestDir dir;
    QProcessEnvironment environment = withoutDisplay(dir.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess kivro;
    kivro.setProcessEnvironment(environment);
    kivro.setWorkingDirectory(dir.path());
    // Qt's own options stay Qt's.
    kivro.start(QStringLiteral(KIVRO_PROGRAM), {"-style", "fusion", "--inconnue", "prog.pml"});
    QVERIFY(kivro.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(kivro.readAllStandardError()),
             QStringLiteral("kivro: option inconnue : inconnue\nPour l'aide : kivro --help\n"));
    QCOMPARE(kivro.exitCode(), 2);
}

void StartupTest::userFiles_data()
{
    // The program runs with its own home and start folder, closed as the
    // session's end closes it; "portable" runs a copy with a Kivro.ini beside it.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("folder"); // where the files must be: "config" or "portable"
    QTest::newRow("first run") << ""
                               << "config";
    QTest::newRow("settings kept in the configuration folder") << "config ini"
                                                               << "config";
    QTest::newRow("start folder not writable") << "read-only start"
                                               << "config";
    QTest::newRow("portable copy") << "portable"
                                   << "portable";
    QTest::newRow("portable copy in a folder not writable") << "portable read-only"
                                                            << "config";
}

void StartupTest::userFiles()
{
    QFETCH(QString, setup);
    QFETCH(QString, folder);
    TestDir dir;
    for (const char *name : {"home", "start", "tmp", "runtime", "portable"})
        QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(name)));
    // A runtime directory of the user's alone, as Qt wants it.
    QVERIFY(QFile::setPermissions(dir.file(QStringLiteral("runtime")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString config = dir.file(QStringLiteral("home/.config/Kivro"));
    const QString portable = dir.file(QStringLiteral("portable"));
    const QString settings = QStringLiteral("\r\n\r\n0\r\n\r\n/opt/navigateur\r\n");
    QString program = QStringLiteral(KIVRO_PROGRAM);
    if (setup == u"config ini") {
        QVERIFY(QDir().mkpath(config));
        putFile(config + QStringLiteral("/Kivro.ini"), settings.toUtf8());
    } else if (setup.startsWith(u"portable")) {
        program = portable + QStringLiteral("/kivro");
        QVERIFY(QFile::copy(QStringLiteral(KIVRO_PROGRAM), program));
        putFile(portable + QStringLiteral("/Kivro.ini"), settings.toUtf8());
    }
    const QString locked = setup == u"read-only start"      ? dir.file(QStringLiteral("start"))
                           : setup == u"portable read-only" ? portable
                                                            : QString();
    if (!locked.isEmpty()) {
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (setup == u"portable read-only" && QFileInfo(locked).isWritable())
            QSKIP("permissions do not bind this user");
    }

    QProcessEnvironment environment = withoutDisplay(dir.file(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), dir.file(QStringLiteral("home")));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("TMPDIR"), dir.file(QStringLiteral("tmp")));
    QProcess kivro;
    kivro.setProcessEnvironment(environment);
    kivro.setWorkingDirectory(dir.file(QStringLiteral("start")));
    kivro.start(program, QStringList());
    QVERIFY(kivro.waitForStarted(60000));
    bool catches = false;
    for (int waited = 0; waited < 60000 && !catches && kivro.state() == QProcess::Running; waited += 20) {
        QThread::msleep(20);
        catches = catchesTerm(kivro.processId());
    }
    if (!catches && !QFile::exists(QStringLiteral("/proc/self/status")))
        QSKIP("no /proc to tell when the program is ready");
    QVERIFY2(catches, kivro.readAllStandardError().constData());
    kivro.terminate();
    QVERIFY(kivro.waitForFinished(60000));
    if (!locked.isEmpty())
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(kivro.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kivro.exitCode(), 0);

    const QString where = folder == u"portable" ? portable : config;
    for (const char *name : {"Kivro.ini", "Kivro.cbx"})
        QVERIFY2(QFileInfo(where + u'/' + QString::fromLatin1(name)).isFile(), name);
    if (setup == u"config ini" || folder == u"portable")
        QCOMPARE(fileBytes(where + QStringLiteral("/Kivro.ini")), settings.toUtf8());
    if (folder == u"portable")
        QVERIFY(!QFileInfo::exists(config));
    // Nothing where it was started, and its temporary folder is gone.
    QCOMPARE(entries(dir.file(QStringLiteral("start"))), QStringList());
    QVERIFY2(entries(dir.file(QStringLiteral("tmp"))).isEmpty(),
             qPrintable(entries(dir.file(QStringLiteral("tmp"))).join(u' ')));
}

QTEST_GUILESS_MAIN(StartupTest)
#include "StartupTest.moc"
