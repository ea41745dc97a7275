/*
 * Pins down the text layer beneath the documents: how bytes become text, how text is cut into
 * lines and trimmed, and which encoding a written file gets. The table-driven tests call one pure
 * function per row, while the file tests write into a TestDir and read back either the raw bytes
 * or the lines. The last tests cover how a KivroError thrown inside a command reaches the platform
 * as an error box, and how classic filter strings are turned into Qt's form.
 */
#include "platform/TextFile.h"
#include "FakePlatform.h"
#include "TestDir.h"
#include "platform/CommandGuard.h"
#include "platform/KivroError.h"
#include "platform/QtPlatform.h"

#include <QFile>
#include <QTest>

class TextFileTest : public QObject {
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void splitLines_data();
    void splitLines();
    void trim_data();
    void trim();
    void writeChoosesEncoding();
    void writeFailureKeepsPreviousFile();
    void readMissingFileThrows();
    void guardShowsErrorAndStopsCommand();
    void classicFilters();
};

void TextFileTest::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("abc") << QStringLiteral("abc");
    // E9 would open a three-byte UTF-8 sequence, but a t follows, so the bytes are not valid UTF-8
    // and are read as Windows-1252.
    QTest::newRow("cp1252 accents") << QByteArray("\xE9t\xE9 \x80") << QStringLiteral("été €");
    QTest::newRow("utf8 multibyte") << QByteArray("\xC3\xA9t\xC3\xA9") << QStringLiteral("été");
    // The literal is split because a hex escape takes every hex digit after it: \xBFabc would be
    // read as one oversized escape.
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF"
                                            "abc")
                              << QStringLiteral("abc");
    // One bad byte decides for the whole input. C3 A9 alone would be é, but the lone E9 at the end
    // makes them read as Ã and ©.
    QTest::newRow("invalid utf8 is cp1252") << QByteArray("\xC3\xA9 \xE9") << QStringLiteral("Ã© é");
    // Windows-1252 assigns no character to 81; the byte is kept as U+0081 instead of being
    // replaced or dropped.
    QTest::newRow("unassigned byte") << QByteArray("\x81") << QString(QChar(0x81));
}

void TextFileTest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFile::decode(bytes), text);
}

void TextFileTest::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    // A line end closes its line and starts no new one, so the final CR LF adds no empty entry.
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("no final end") << QStringLiteral("a\nb") << QStringList{"a", "b"};
    QTest::newRow("cr only") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
    // Three ends in a row, CR LF, LF and CR, give three empty lines before x.
    QTest::newRow("blank lines") << QStringLiteral("\r\n\n\rx") << QStringList{"", "", "", "x"};
    QTest::newRow("lf cr is two ends") << QStringLiteral("a\n\rb") << QStringList{"a", "", "b"};
}

void TextFileTest::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextFile::splitLines(text), lines);
}

void TextFileTest::trim_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("spaces and controls") << QStringLiteral(" \t\x01 a b \r\n") << QStringLiteral("a b");
    // QString::trimmed() would fail here, as it counts U+00A0 as a space, and it would also leave
    // the \x01 of the row above.
    QTest::newRow("no-break space stays") << QStringLiteral("\u00A0a\u00A0") << QStringLiteral("\u00A0a\u00A0");
    QTest::newRow("all blank") << QStringLiteral(" \t ") << QString();
}

void TextFileTest::trim()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(trimText(text), trimmed);
}

void TextFileTest::writeChoosesEncoding()
{
    TestDir dir;
    TextFile::writeLines(QStringLiteral("a.txt"), {QStringLiteral("été €"), QString()});
    QFile a(QStringLiteral("a.txt"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    // Every line ends in CR LF, the last and the empty one included, hence the two pairs at the
    // end.
    QCOMPARE(a.readAll(), QByteArray("\xE9t\xE9 \x80\r\n\r\n"));

    // A character Windows-1252 lacks makes the whole file UTF-8, and it reads back.
    TextFile::writeLines(QStringLiteral("b.txt"), {QStringLiteral("é \u0153 \u4E2D")});
    QFile b(QStringLiteral("b.txt"));
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), QStringLiteral("é \u0153 \u4E2D\r\n").toUtf8());
    QCOMPARE(TextFile::readLines(QStringLiteral("b.txt")), QStringList{QStringLiteral("é \u0153 \u4E2D")});
}

void TextFileTest::writeFailureKeepsPreviousFile()
{
    TestDir dir;
    TextFile::writeLines(QStringLiteral("keep.txt"), {QStringLiteral("old")});
    // The directory "missing" is never created, so the file cannot be opened. This macro checks
    // only the exception's type, so the call is repeated below to read the message.
    QVERIFY_THROWS_EXCEPTION(KivroError, TextFile::writeLines(dir.file("missing/x.txt"), {QStringLiteral("x")}));
    try {
        TextFile::writeLines(dir.file("missing/x.txt"), {});
    } catch (const KivroError &e) {
        QVERIFY(e.message().startsWith(QStringLiteral("Impossible de créer le fichier ")));
    }
    QCOMPARE(TextFile::readLines(QStringLiteral("keep.txt")), QStringList{QStringLiteral("old")});
}

void TextFileTest::readMissingFileThrows()
{
    TestDir dir;
    try {
        TextFile::readLines(QStringLiteral("nothing.txt"));
        QFAIL("no exception");
    } catch (const KivroError &e) {
        QCOMPARE(e.message(), QStringLiteral("Impossible d'ouvrir le fichier nothing.txt"));
    }
}

void TextFileTest::guardShowsErrorAndStopsCommand()
{
    FakePlatform platform;
    platform.expectError(QStringLiteral("Impossible d'ouvrir le fichier x"));
    bool after = false;
    // runGuarded() must catch the exception itself and pass its message to the platform; if it
    // escaped, the checks below would not be reached.
    runGuarded(platform, nullptr, [&] {
        throw KivroError::cannotOpen(QStringLiteral("x"));
        after = true;
    });
    QVERIFY(!after);
    // Checked here because this class has no cleanup() to do it. It fails if the announced error
    // was not shown.
    QVERIFY2(platform.problems().isEmpty(), qPrintable(platform.problems().join('\n')));
}

void TextFileTest::classicFilters()
{
    // The classic string alternates description and pattern, so four fields make two filters. Qt
    // separates patterns by spaces, so *.pml;*.cml becomes *.pml *.cml. The parentheses around the
    // expected list keep its comma from splitting the macro's arguments.
    QCOMPARE(
        qtNameFilters(QStringLiteral("Tous les fichiers (*.pml;*.cml)|*.pml;*.cml|Programs infos (*.pml)|*.pml")),
        (QStringList{QStringLiteral("Tous les fichiers (*.pml *.cml)"), QStringLiteral("Programs infos (*.pml)")}));
}

QTEST_MAIN(TextFileTest)
#include "TextFileTest.moc"
