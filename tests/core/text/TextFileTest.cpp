#include "core/text/TextFile.h"
#include "TestDir.h"
#include "core/text/KivroError.h"

#include <QFile>
#include <QStringEncoder>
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
    void encodeReadsBack_data();
    void encodeReadsBack();
    void readLinesAfterDecoding();
    void writeFailureKeepsPreviousFile();
    void readMissingFileThrows();
};

void TextFileTest::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("abc") << QStringLiteral("abc");
    QTest::newRow("cp1252 accents") << QByteArray("\xE9t\xE9 \x80") << QStringLiteral("été €");
    QTest::newRow("utf8 multibyte") << QByteArray("\xC3\xA9t\xC3\xA9") << QStringLiteral("été");
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF"
                                            "abc")
                              << QStringLiteral("abc");
    QTest::newRow("invalid utf8 is cp1252") << QByteArray("\xC3\xA9 \xE9") << QStringLiteral("Ã© é");
    QTest::newRow("unassigned byte") << QByteArray("\x81") << QString(QChar(0x81));

    // A byte order mark decides, whatever the declaration says.
    QTest::newRow("utf-16le bom, as Notepad saves")
        << QByteArray("\xFF\xFEL\0i\0c\0.\0 \0\xE9\0\r\0\n\0", 18) << QStringLiteral("Lic. é\r\n");
    QTest::newRow("utf-16be bom") << QByteArray("\xFE\xFF\0a\x20\xAC", 6) << QStringLiteral("a€");
    QTest::newRow("bom beats declaration")
        << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\xC3\xA9")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1252\"?>é");

    // Else a declaration that names an encoding Qt knows decides.
    const QByteArray cp1252 = "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n";
    QTest::newRow("declared windows-1252, bytes also valid utf-8")
        << cp1252 + "PI\xD1\x99" << QString::fromLatin1(cp1252) + QStringLiteral("PIÑ™");
    QTest::newRow("declared iso-8859-1") << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><A>\xC3\xA9</A>")
                                         << QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1'?><A>Ã©</A>");
    QTest::newRow("declared utf-8") << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\xE2\x82\xAC")
                                    << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>€");
    QTest::newRow("declared utf-8, bytes are not") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\xE9\x80")
                                                   << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>é€");
    QTest::newRow("declared us-ascii, bytes are not")
        << QByteArray("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\xE9")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>é");
    QTest::newRow("unknown name") << QByteArray("<?xml version=\"1.0\" encoding=\"x-kivro\"?>\xC3\xA9")
                                  << QStringLiteral("<?xml version=\"1.0\" encoding=\"x-kivro\"?>é");
    // Bytes that hold "<?xml" in ASCII cannot be UTF-16, whatever they say.
    QTest::newRow("declared utf-16 without its bytes")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\xE9")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>é");
    QTest::newRow("not a declaration") << QByteArray("<A encoding=\"ISO-8859-1\">\xC3\xA9</A>")
                                       << QStringLiteral("<A encoding=\"ISO-8859-1\">é</A>");
    QTest::newRow("encoding after the declaration")
        << QByteArray("<?xml version=\"1.0\"?><A encoding=\"ISO-8859-1\">\xC3\xA9</A>")
        << QStringLiteral("<?xml version=\"1.0\"?><A encoding=\"ISO-8859-1\">é</A>");
}

void TextFileTest::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFile::decode(bytes), text);
    // Looking for ASCII text in the bytes finds what the decoded text holds, whether it decodes them or not.
    for (const char *ascii : {"<A>", "Lic", "abc", "a", "PI", "?>"})
        QCOMPARE(TextFile::holdsAscii(bytes, QLatin1StringView(ascii)), text.contains(QLatin1StringView(ascii)));
}

void TextFileTest::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("no final end") << QStringLiteral("a\nb") << QStringList{"a", "b"};
    QTest::newRow("cr only") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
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
    QCOMPARE(a.readAll(), QByteArray("\xE9t\xE9 \x80\r\n\r\n"));

    // A character Windows-1252 lacks makes the whole file UTF-8, and it reads back.
    TextFile::writeLines(QStringLiteral("b.txt"), {QStringLiteral("é \u0153 \u4E2D")});
    QFile b(QStringLiteral("b.txt"));
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), QStringLiteral("é \u0153 \u4E2D\r\n").toUtf8());
    QCOMPARE(TextFile::readLines(QStringLiteral("b.txt")), QStringList{QStringLiteral("é \u0153 \u4E2D")});
}

// Whatever is written reads back the same: a declaration names the bytes'
// encoding, and undeclared Windows-1252 bytes never look like UTF-8.
void TextFileTest::encodeReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("windows-1252") << QStringLiteral("été €") << QByteArray("\xE9t\xE9 \x80") << QStringLiteral("été €");
    QTest::newRow("needs utf-8") << QStringLiteral("é 中") << QStringLiteral("é 中").toUtf8() << QStringLiteral("é 中");
    QTest::newRow("windows-1252 bytes would read as utf-8")
        << QStringLiteral("PIÑ™") << QStringLiteral("PIÑ™").toUtf8() << QStringLiteral("PIÑ™");
    // Windows-1252's converter drops U+FEFF without a word.
    QTest::newRow("windows-1252 has no zero-width no-break space")
        << QStringLiteral("a\uFEFFb") << QStringLiteral("a\uFEFFb").toUtf8() << QStringLiteral("a\uFEFFb");
    QTest::newRow("windows-1252 bytes would read as a bom")
        << QStringLiteral("ï»¿x") << QStringLiteral("ï»¿x").toUtf8() << QStringLiteral("ï»¿x");
    const QString latin1 = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n");
    QTest::newRow("declared iso-8859-1") << latin1 + QStringLiteral("é") << latin1.toLatin1() + "\xE9"
                                         << latin1 + QStringLiteral("é");
    const QString utf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>");
    QTest::newRow("declared utf-16 has its bom")
        << utf16 + QStringLiteral("€")
        << QByteArray("\xFF\xFE", 2) + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(utf16 + u'€'))
        << utf16 + QStringLiteral("€");
    QTest::newRow("declared encoding cannot hold a character")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>€")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>€").toUtf8()
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>€");
    QTest::newRow("declared name unknown") << QStringLiteral("<?xml version='1.0' encoding='x-kivro'?>é")
                                           << QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>é").toUtf8()
                                           << QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>é");
    QTest::newRow("declared name not a name") << QStringLiteral("<?xml version=\"1.0\" encoding=\"a?><b\"?>")
                                              << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
                                              << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

void TextFileTest::encodeReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, readBack);
    const QByteArray written = TextFile::encode(text);
    QCOMPARE(written, bytes);
    QCOMPARE(TextFile::decode(written), readBack);
}

// Lines are split after decoding: a UTF-16 file's line ends are not bytes.
void TextFileTest::readLinesAfterDecoding()
{
    TestDir dir;
    TextFile::writeBytes(QStringLiteral("licence.txt"),
                         QByteArray("\xFF\xFEL\0\xE9\0\r\0\n\0\r\0\n\0\x26\x20\r\0\n\0", 20));
    QCOMPARE(TextFile::readLines(QStringLiteral("licence.txt")),
             (QStringList{QStringLiteral("Lé"), QString(), QStringLiteral("…")}));
}

void TextFileTest::writeFailureKeepsPreviousFile()
{
    TestDir dir;
    TextFile::writeLines(QStringLiteral("keep.txt"), {QStringLiteral("old")});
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

QTEST_GUILESS_MAIN(TextFileTest)
#include "TextFileTest.moc"
