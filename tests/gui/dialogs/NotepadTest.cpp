#include "FakePlatform.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "gui/dialogs/TBlocnotes.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class NotepadTest : public QObject {
    Q_OBJECT
private slots:
    void init() { m_platform.reset(); }
    void cleanup() { QVERIFY2(m_platform.problems().isEmpty(), qPrintable(m_platform.problems().join(u'\n'))); }
    void untouchedFileStaysAsItWas_data();
    void untouchedFileStaysAsItWas();
    void typedTextComesBack_data();
    void typedTextComesBack();
    void startDirectoryEvenAfterCurrentDirectoryMoved();
    void unwritableFileKeepsWindowOpen_data();
    void unwritableFileKeepsWindowOpen();
    void printsShownLines();

private:
    FakePlatform m_platform;
};

namespace {

QPlainTextEdit *memo(TBlocnotes &notes) { return notes.findChild<QPlainTextEdit *>(QStringLiteral("Memo1")); }

/// Types the text into the memo as keys, line breaks as Return.
void type(TBlocnotes &notes, const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\n')
            QTest::keyClick(memo(notes), Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, memo(notes), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

void NotepadTest::untouchedFileStaysAsItWas_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no file") << false << QByteArray() << "";
    QTest::newRow("mixed line ends") << true << QByteArray("a\rb\nc\r\n\xE9t\xE9") << "a\nb\nc\nété";
}

void NotepadTest::untouchedFileStaysAsItWas()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    TestDir dir;
    const QString path = dir.file(QStringLiteral("Kivro.nte"));
    const QDateTime old(QDate(2000, 1, 1), QTime(12, 0));
    if (exists) {
        putFile(path, bytes);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    TBlocnotes notes(m_platform);
    notes.Charge(path);
    QCOMPARE(notes.text(), shown);
    QVERIFY(!memo(notes)->document()->isModified());
    notes.reject();
    QCOMPARE(QFileInfo::exists(path), exists);
    if (exists) {
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(QFileInfo(path).lastModified(), old);
    }
}

void NotepadTest::typedTextComesBack_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    // clang-format off
    QTest::newRow("one line") << "abc" << QByteArray("abc");
    QTest::newRow("lines") << "ab\ncé €" << QByteArray("ab\r\nc\xE9 \x80");
    QTest::newRow("final line break") << "ab\n" << QByteArray("ab\r\n");
    QTest::newRow("empty lines and no-break space") << "\n\na\u00A0b" << QByteArray("\r\n\r\na\xA0" "b");
    QTest::newRow("beyond Windows-1252") << "\u0153 \u2713" << QByteArray("\xC5\x93 \xE2\x9C\x93");
    // clang-format on
}

void NotepadTest::typedTextComesBack()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    TestDir dir;
    const QString path = dir.file(QStringLiteral("Kivro.nte"));
    {
        TBlocnotes notes(m_platform);
        notes.Charge(path);
        type(notes, typed);
        QCOMPARE(notes.text(), typed);
        notes.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        QCOMPARE(notes.result(), int(QDialog::Rejected));
    }
    QCOMPARE(fileBytes(path), bytes);
    TBlocnotes again(m_platform);
    again.Charge(path);
    QCOMPARE(again.text(), typed);
}

void NotepadTest::startDirectoryEvenAfterCurrentDirectoryMoved()
{
    TestDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("other")));
    TBlocnotes notes(m_platform);
    // A start directory ending in a separator gives a doubled one.
    notes.Charge(dir.path() + QStringLiteral("//Kivro.nte"));
    QDir::setCurrent(dir.file(QStringLiteral("other")));
    type(notes, QStringLiteral("x"));
    notes.reject();
    QCOMPARE(fileBytes(dir.file(QStringLiteral("Kivro.nte"))), QByteArray("x"));
    QVERIFY(QDir(dir.file(QStringLiteral("other"))).isEmpty());
}

void NotepadTest::unwritableFileKeepsWindowOpen_data()
{
    QTest::addColumn<bool>("repaired");
    QTest::newRow("still unwritable: closes after a second error") << false;
    QTest::newRow("repaired: saves and closes") << true;
}

void NotepadTest::unwritableFileKeepsWindowOpen()
{
    QFETCH(bool, repaired);
    TestDir dir;
    const QString path = dir.file(QStringLiteral("absent/Kivro.nte"));
    const QString message = QStringLiteral("Impossible de créer le fichier %1 : dossier introuvable").arg(path);
    TBlocnotes notes(m_platform);
    notes.Charge(path);
    notes.show();
    QSignalSpy finished(&notes, &QDialog::finished);
    type(notes, QStringLiteral("keep me"));
    m_platform.expectError(message);
    QVERIFY(!notes.close());
    QVERIFY(notes.isVisible());
    QCOMPARE(finished.size(), 0);
    QCOMPARE(notes.text(), QStringLiteral("keep me"));
    if (repaired)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("absent")));
    else
        m_platform.expectError(message);
    notes.close();
    QCOMPARE(finished.size(), 1);
    QVERIFY(!notes.isVisible());
    QCOMPARE(fileBytes(path), repaired ? QByteArray("keep me") : QByteArray());
}

void NotepadTest::printsShownLines()
{
    TestDir dir;
    TBlocnotes notes(m_platform);
    notes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notes));
    auto *print = notes.findChild<QToolButton *>(QStringLiteral("SpeedButton9"));
    QCOMPARE(print->toolTip(), QStringLiteral("Imprimer"));

    // An empty text starts and ends a job with nothing in it.
    print->click();
    QCOMPARE(m_platform.callsOf(QStringLiteral("print")).size(), 1);
    QVERIFY(m_platform.callsOf(QStringLiteral("print")).first().args.isEmpty());

    QString paragraph;
    for (int i = 1; i <= 40; ++i)
        paragraph += QStringLiteral("mot%1 ").arg(i);
    memo(notes)->setPlainText(QStringLiteral("Première ligne\n") + paragraph.trimmed());
    m_platform.printPdfPath = dir.file(QStringLiteral("out.pdf"));
    print->click();
    const auto call = m_platform.callsOf(QStringLiteral("print")).last();
    QCOMPARE(call.caption, memo(notes)->font().family());
    const QStringList lines = call.args;
    QVERIFY2(lines.size() >= 4, "the long paragraph wraps into several shown lines");
    QCOMPARE(lines.first(), QStringLiteral("Première ligne"));
    QCOMPARE(lines.mid(1).join(QString()).trimmed(), paragraph.trimmed());
    const QFontMetrics metrics(memo(notes)->font());
    for (const QString &line : lines)
        QVERIFY(metrics.horizontalAdvance(line.trimmed()) <= memo(notes)->viewport()->width());

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), m_platform.printPdfPath, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QStringList printed = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n');
    QCOMPARE(printed.value(0).trimmed(), lines.at(0));
    QCOMPARE(printed.value(1).trimmed(), lines.at(1).trimmed());
    QCOMPARE(printed.value(2).trimmed(), lines.at(2).trimmed());
}

QTEST_MAIN(NotepadTest)
#include "NotepadTest.moc"
