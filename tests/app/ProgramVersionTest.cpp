// kivro --version answers from the command line: the project's version,
// without a display and without opening a window.
#include "KivroVersion.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class ProgramVersionTest : public QObject {
    Q_OBJECT
private slots:
    void versionWithoutDisplay();
};

void ProgramVersionTest::versionWithoutDisplay()
{
    // A platform plugin or display named in the test run's own environment would be inherited and
    // hide a need for one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KIVRO_PROGRAM), {QStringLiteral("--version")});
    // The limit is two minutes; a program that cannot be started also makes this false.
    QVERIFY(program.waitForFinished(120000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(program.readAllStandardOutput(), QByteArray("kivro " KIVRO_VERSION "\n"));
    QCOMPARE(program.exitCode(), 0);
}

// The guiless main creates a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(ProgramVersionTest)
#include "ProgramVersionTest.moc"
