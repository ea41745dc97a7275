/*
 * Writes files to a test directory, imports them into a SheetModel with importInto and compares
 * the sheet's controls with the values expected. This takes in the choice of the encoding, the
 * lookup of tags and the decoding of entities. One test goes round: a sheet is written with
 * writePadDocument and read into a second one. The last tests feed broken or very large input,
 * where the import must still come to its end.
 */
#include "ModelImport.h"
#include "SheetControls.h"
#include "TestDir.h"
#include "core/document/SheetModel.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTest>

#include <memory>

class ImportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each data row too, so each row works with its
    // own TestDir. The write helper needs the one that init makes.
    void init();
    void cleanup();
    void decodesEachValueOnce();
    void encodings_data();
    void encodings();
    void writtenDocumentReadsBack_data();
    void writtenDocumentReadsBack();
    void badInput_data();
    void badInput();
    void fiftyMegabytes();

private:
    void write(const QString &name, const QByteArray &bytes) { TextFile::writeBytes(m_dir->file(name), bytes); }
    std::unique_ptr<TestDir> m_dir;
};

void ImportTest::init() { m_dir = std::make_unique<TestDir>(); }

void ImportTest::cleanup() { m_dir.reset(); }

// Values are decoded once, by the lookup: typed entities and markup survive.
void ImportTest::decodesEachValueOnce()
{
    write("a.xml", "<French><Char_Desc_2000>&lt;b&gt;gras&lt;/b&gt; &amp;amp; fin</Char_Desc_2000>"
                   "<Keywords>&amp;lt;b&amp;gt;</Keywords></French>");
    SheetModel sheet;
    importInto(sheet, m_dir->file("a.xml"));
    QCOMPARE(SheetControls::value(sheet, "Memo3"), QStringLiteral("<b>gras</b> &amp; fin"));
    QCOMPARE(SheetControls::value(sheet, "Edit41"), QStringLiteral("&lt;b&gt;"));
}

void ImportTest::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codage");
    // The codage column is the encoding name the sheet holds after the import, quotes included,
    // not how the bytes were read. In these rows only a declaration changes it; a byte order mark
    // does not.
    const QByteArray utf8Declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    QTest::newRow("windows-1252") << QByteArray("<Company_Name>Soci\xE9t\xE9 \x80</Company_Name>")
                                  << QStringLiteral("Société €") << "\"Windows-1252\"";
    QTest::newRow("utf-8") << utf8Declared + "<Company_Name>Soci\xC3\xA9t\xC3\xA9 \xE2\x82\xAC</Company_Name>"
                           << QStringLiteral("Société €") << "\"UTF-8\"";
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF<Company_Name>Kivro</Company_Name>")
                                     << QStringLiteral("Kivro") << "\"Windows-1252\"";
    // A declared UTF-8 that is not UTF-8 reads as Windows-1252; the next file is still written in UTF-8.
    QTest::newRow("declared utf-8, bytes windows-1252")
        << utf8Declared + "<Company_Name>\xE9t\xE9</Company_Name>" << QStringLiteral("été") << "\"UTF-8\"";
    QTest::newRow("utf-16 with byte order mark")
        << QByteArray("\xFF\xFE", 2) +
               QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(u"<Company_Name>Société €</Company_Name>"))
        << QStringLiteral("Société €") << "\"Windows-1252\"";
    // A declaration decides, even where the bytes would also be valid UTF-8.
    QTest::newRow("declared iso-8859-1") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                                       "<Company_Name>\xC3\xA9</Company_Name>")
                                         << QStringLiteral("Ã©") << "\"ISO-8859-1\"";
}

void ImportTest::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, codage);
    write("e.xml", bytes);
    SheetModel sheet;
    importInto(sheet, m_dir->file("e.xml"));
    QCOMPARE(SheetControls::value(sheet, "Edit1"), name);
    QCOMPARE(sheet.codage, codage);
}

// What the export writes under any declaration reads back as it was typed.
void ImportTest::writtenDocumentReadsBack_data()
{
    QTest::addColumn<QString>("codage");
    QTest::addColumn<QString>("text");
    // US-ASCII has no accents, ISO-8859-1 lacks ™, €, œ and the typographic apostrophe, and the
    // last name is no known encoding; the text must come back all the same.
    for (const char *codage : {"Windows-1252", "UTF-8", "ISO-8859-1", "US-ASCII", "UTF-16", "x-kivro-unknown"}) {
        for (const char *text : {"PIÑ™", "l’outil à 10 € – œuvre"})
            QTest::addRow("%s: %s", codage, text) << '"' + QString::fromLatin1(codage) + '"' << QString::fromUtf8(text);
    }
}

void ImportTest::writtenDocumentReadsBack()
{
    QFETCH(QString, codage);
    QFETCH(QString, text);
    SheetModel writer;
    writer.codage = codage;
    SheetControls::apply(writer, {"Edit1=" + text, "Memo8=" + text});
    writePadDocument(m_dir->file("w.xml"), Pad::Result(writer.document()));
    SheetModel reader;
    importInto(reader, m_dir->file("w.xml"));
    QCOMPARE(SheetControls::value(reader, "Edit1"), text);
    QCOMPARE(SheetControls::value(reader, "Memo8"), text);
}

void ImportTest::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // Random bytes have no expected values: the row only asks that the import comes to its end.
    // The fixed seed keeps them the same on each run.
    QByteArray binary(64 * 1024, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &b : binary)
        b = char(random.bounded(256));
    const QByteArray longLine(1'000'000, 'x');
    QTest::newRow("empty") << QByteArray() << QStringList{"Edit1=", "Memo9="};
    QTest::newRow("binary") << binary << QStringList{};
    // The length is given because a QByteArray made from a bare pointer stops at the first NUL.
    // The NUL inside the name is kept.
    QTest::newRow("nul bytes") << QByteArray("<Company_Name>a\0b</Company_Name>\0<Program_Name>\0</Program_Name>", 62)
                               << QStringList{"Edit1=a" + QString(QChar(0)) + "b"};
    // A value runs to the next closing tag of whatever name: Company_Name takes in the opening
    // Address_1 tag and stops at the closing Address_2. Country has no closing tag after it, so it
    // reads as empty.
    QTest::newRow("unbalanced") << QByteArray("<Company_Name>a<Address_1>b</Address_2></Company_Name><Country>")
                                << QStringList{"Edit1=a<Address_1>b", "Edit2=b", "Edit6="};
    // Reading and cutting treat the open ASP block differently: its member tag still sets
    // CheckBox8, while the extension lines lose the rest of the text, B included.
    QTest::newRow("block never closed") << QByteArray("</Permissions>\n<A/>\n<ASP><ASP_Member>Y</ASP_Member>\n<B/>")
                                        << QStringList{"CheckBox8=1", "Memo9=<A/>"};
    QTest::newRow("million-character line")
        << "<Company_Name>" + longLine + "</Company_Name><EULA>" + longLine << QStringList{"Memo8="};
    QTest::newRow("million-character value")
        << "<EULA>" + longLine + "</EULA>" << QStringList{"Memo8=" + QString::fromLatin1(longLine)};
}

void ImportTest::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    write("bad.xml", bytes);
    SheetModel sheet;
    importInto(sheet, m_dir->file("bad.xml"));
    const QString wrong = SheetControls::mismatches(sheet, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A large file of tags without closing tags: a lookup that searched the
// text would run to its end each time.
void ImportTest::fiftyMegabytes()
{
    QByteArray bytes = "<Company_Name>big</Company_Name>\r\n<Program_Name>";
    const QByteArray line = "<Keywords>&amp; &#233; text of a large document without closing tags\r\n";
    // The margin holds the overshoot: the last line of 70 bytes can pass the limit by 69, and the
    // tail adds 25, which makes 94 of the 100.
    bytes.reserve(50 * 1024 * 1024 + 100);
    while (bytes.size() < 50 * 1024 * 1024)
        bytes += line;
    // This first closing tag after the open Program_Name ends its value, so Edit17 takes nearly
    // the whole text. It also starts the extension lines, which leaves Tail in Memo9.
    bytes += "</Permissions>\r\n<Tail/>\r\n";
    write("big.xml", bytes);
    // Gives the 50 MB back, so that they are not held during the import.
    bytes.clear();
    SheetModel sheet;
    importInto(sheet, m_dir->file("big.xml"));
    QCOMPARE(SheetControls::value(sheet, "Edit1"), QStringLiteral("big"));
    QVERIFY(SheetControls::value(sheet, "Edit17").startsWith(QStringLiteral("<Keywords>& é text")));
    // Edit41 is read inside a French block, and there is none.
    QCOMPARE(SheetControls::value(sheet, "Edit41"), QString());
    QCOMPARE(SheetControls::value(sheet, "Memo9"), QStringLiteral("<Tail/>"));
}

QTEST_GUILESS_MAIN(ImportTest)
#include "ImportTest.moc"
