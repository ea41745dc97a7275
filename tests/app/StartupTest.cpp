// The program started where no display can be opened: one French sentence
// on the standard error and status 1, whatever the reason; Qt's own
// account before it only for one who named a platform.
#include "TestDir.h"

#include <QFile>
#include <QProcess>
#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void noDisplay_data();
    void noDisplay();
};

// An empty display or platform leaves that variable unset. An empty qtSays means that nothing at
// all may come before the French sentence.
void StartupTest::noDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("qtSays"); // Qt's own lines before the sentence
    QTest::newRow("no display named") << QString() << QString() << QString();
    // A display number no X server listens on (servers started with -a take the low ones).
    int number = 1099;
    // Goes up until no socket file is there: with X1099 and X1100 taken it stops at 1101, and
    // DISPLAY becomes ":1101".
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    const QString display = QStringLiteral(":%1").arg(number);
    QTest::newRow("no server behind DISPLAY") << display << QString() << QString();
    // Only a fragment of Qt's message is given, and it is looked for inside the lines, so the
    // wording around it may differ.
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // An empty runtime directory: no Wayland socket either.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());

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

// The test itself opens no window, so it needs no display of its own either.
QTEST_GUILESS_MAIN(StartupTest)
#include "StartupTest.moc"
