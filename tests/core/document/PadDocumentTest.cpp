// The core on its own: documents read, written and compared without a widget.
#include "core/format/PadDocument.h"
#include "FailingDevice.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/format/FieldTable.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/settings/SettingsFile.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

class PadDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void filesGiveTheGoldenExport();
    void wholeReadMatchesLineRead_data();
    void wholeReadMatchesLineRead();
    void normalizedLines_data();
    void normalizedLines();
    void tagsWithSpaces();
    void failingDeviceStopsTheWrite();
    void settingsLines_data();
    void settingsLines();
    void languagesTickedByItem_data();
    void languagesTickedByItem();
    void manyLanguagesTakeLinearTime();
    void laterFieldsInOwnFiles();
};

namespace {

/// "French+,English-": the items of a language list, ticked (+) or not (-).
QString languageList(const QList<LanguageItem> &languages)
{
    QStringList items;
    for (const LanguageItem &language : languages)
        items << language.text + (language.ticked ? u'+' : u'-');
    return items.join(u',');
}

} // namespace

// The program and publisher files of the golden set give back their own
// lines (less the extension's blank line, which the reader drops) and,
// together, the golden PAD document, byte for byte.
void PadDocumentTest::filesGiveTheGoldenExport()
{
    const QStringList program = TextFile::readLines(testData(QStringLiteral("files/filled.pml")));
    const QStringList publisher = TextFile::readLines(testData(QStringLiteral("files/filled.cml")));
    PadDocument document = PadDocument::initial();
    QStringList lines = program;
    Pad::readProgramPart(document, lines);
    Pad::readPublisherPart(document, publisher);

    QCOMPARE(TextFile::encode(TextFile::joinLines(Pad::programPart(document))),
             fileBytes(testData(QStringLiteral("files/filled.pml"))).replace("</Extra>\r\n\r\n", "</Extra>\r\n"));
    QCOMPARE(Pad::publisherPart(document), publisher);
    QCOMPARE(TextFile::encode(TextFile::joinLines(Pad::Result(document))),
             fileBytes(testData(QStringLiteral("files/filled.xml"))).replace("</Extra>\r\n\r\n", "</Extra>\r\n"));
}

void PadDocumentTest::wholeReadMatchesLineRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QDir dir(testData(QStringLiteral("corpus")));
    for (const QString &file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(file)) << fileBytes(dir.filePath(file));
    const QByteArray golden = fileBytes(testData(QStringLiteral("files/filled.xml")));
    QTest::newRow("golden export") << golden;
    QTest::newRow("line feeds") << QByteArray(golden).replace("\r\n", "\n");
    QTest::newRow("carriage returns") << QByteArray(golden).replace("\r\n", "\r");
    QTest::newRow("mixed, no end") << QByteArray(golden).replace("\r\n<", "\n\r<").chopped(2);
    // A line end written as an entity next to the file's own.
    QTest::newRow("entity line ends") << QByteArray(
        "<?xml version=\"1.0\"?>\n<Program_Info>\n<Program_Name>a&#13;\nb</Program_Name>\n"
        "<Program_Version>1&#10;\r2</Program_Version>\n</Program_Info>\n<Program_Descriptions>\n"
        "<English>\n<Char_Desc_250>un&#13;\n deux &amp; \r\n\n trois</Char_Desc_250>\n</English>\n"
        "</Program_Descriptions>\n<Permissions>\n</Permissions>\n<Extra>x</Extra>\r<More/>\n");
}

// The import reads the bytes as one text whatever their line ends; the
// sheet's readers go through lines. Both must give the same document.
void PadDocumentTest::wholeReadMatchesLineRead()
{
    QFETCH(QByteArray, bytes);
    PadDocument whole = PadDocument::initial();
    Pad::importBytes(whole, bytes);

    PadDocument byLines = PadDocument::initial();
    QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
    byLines.codage = Pad::LitCodage(lines, byLines.codage);
    Pad::readAll(byLines, lines);
    for (const FieldDef &field : FieldTable::fields()) {
        QCOMPARE(whole.text(field.name), byLines.text(field.name));
        QCOMPARE(whole.lines(field.name), byLines.lines(field.name));
    }
    QVERIFY(whole == byLines);
    QVERIFY(!(whole == PadDocument::initial()));
}

void PadDocumentTest::normalizedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("no end") << QStringLiteral("a\r\nb");
    QTest::newRow("lf") << QStringLiteral("a\nb\n");
    QTest::newRow("lone cr") << QStringLiteral("a\rb\r\n");
    QTest::newRow("cr at end") << QStringLiteral("a\r");
    QTest::newRow("blank lines") << QStringLiteral("\r\n\n\r\r\n");
}

void PadDocumentTest::normalizedLines()
{
    QFETCH(QString, text);
    QCOMPARE(TextFile::normalizeLines(text), TextFile::joinLines(TextFile::splitLines(text)));
}

// XML lets a tag end with spaces before its ">": the import reads the value, so the export keeps it.
void PadDocumentTest::tagsWithSpaces()
{
    PadDocument document = PadDocument::initial();
    Pad::importBytes(document, "<XML_DIZ_INFO>\r\n<Program_Info>\r\n  <Program_Name >Notes</Program_Name >\r\n"
                               "  <Program_Version\t>2.1</Program_Version>\r\n</Program_Info>\r\n"
                               "<Program_Descriptions><French ><Keywords >notes</Keywords></French>"
                               "</Program_Descriptions>\r\n</XML_DIZ_INFO>\r\n");
    QCOMPARE(document.text("Edit17"), QStringLiteral("Notes"));
    QCOMPARE(document.text("Edit18"), QStringLiteral("2.1"));
    QCOMPARE(document.text("Edit41"), QStringLiteral("notes"));
    QVERIFY(Pad::Result(document).contains(QStringLiteral("    <Program_Name>Notes</Program_Name>")));
}

void PadDocumentTest::failingDeviceStopsTheWrite()
{
    FailingDevice full(5);
    QVERIFY(!TextFile::writeAll(full, QByteArrayLiteral("previous content")));
    QCOMPARE(full.written(), QByteArrayLiteral("previ"));

    FailingDevice roomy(100);
    QVERIFY(TextFile::writeAll(roomy, QByteArrayLiteral("content")));
    QCOMPARE(roomy.written(), QByteArrayLiteral("content"));
}

void PadDocumentTest::settingsLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("autoOpen");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("whole") << QStringList{"p.pml", "s.cml", "1", "d.cml", "nav"} << 1
                           << QStringList{"p.pml", "s.cml", "1", "d.cml", "nav"};
    QTest::newRow("short file") << QStringList{"p.pml"} << 0 << QStringList{"p.pml", "", "0", "", ""};
    QTest::newRow("number with text") << QStringList{"", "", " 1 oui", "", ""} << 1 << QStringList{"", "", "1", "", ""};
    QTest::newRow("no number") << QStringList{"a", "b", "oui", "c", "d"} << 0 << QStringList{"a", "b", "0", "c", "d"};
    QTest::newRow("recent files") << QStringList{"", "", "0", "", "", "[RECENTS]", "/p/a.pml", "", "/p/b.cml"} << 0
                                  << QStringList{"", "", "0", "", "", "[RECENTS]", "/p/a.pml", "/p/b.cml"};
    QTest::newRow("no recent files without their line")
        << QStringList{"", "", "0", "", "", "/p/a.pml"} << 0 << QStringList{"", "", "0", "", ""};
    QTest::newRow("eight recent files at most")
        << QStringList{"", "", "0", "", "", "[RECENTS]", "1", "2", "3", "4", "5", "6", "7", "8", "9"} << 0
        << QStringList{"", "", "0", "", "", "[RECENTS]", "1", "2", "3", "4", "5", "6", "7", "8"};
    QTest::newRow("PAD version after the recent files")
        << QStringList{"", "", "0", "", "", "[RECENTS]", "/p/a.pml", "[PAD]", "4.0"} << 0
        << QStringList{"", "", "0", "", "", "[RECENTS]", "/p/a.pml", "[PAD]", "4.0"};
    QTest::newRow("PAD version alone") << QStringList{"", "", "0", "", "", "[PAD]", "3.11"} << 0
                                       << QStringList{"", "", "0", "", "", "[PAD]", "3.11"};
}

void PadDocumentTest::settingsLines()
{
    QFETCH(QStringList, lines);
    QFETCH(int, autoOpen);
    QFETCH(QStringList, written);
    const Settings settings = SettingsFile::parse(lines);
    QCOMPARE(settings.autoOpen, autoOpen);
    QCOMPARE(SettingsFile::format(settings), written);
}

void PadDocumentTest::languagesTickedByItem_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    const QStringList initial{"French", "English"};
    QTest::newRow("an item equals, never contains")
        << QStringList{"Chinese", "ChineseSimplified", "Malay", "Malayalam"} << "ChineseSimplified,Malayalam"
        << "Chinese-,ChineseSimplified+,Malay-,Malayalam+";
    QTest::newRow("trimmed, any case") << initial << " english ,\tFRENCH"
                                       << "French+,English+";
    QTest::newRow("case beyond ASCII") << QStringList{"Français"} << "FRANÇAIS"
                                       << "Français+";
    QTest::newRow("case beyond the basic plane") << QStringList{"\U00010428x"} << "\U00010400X"
                                                 << "\U00010428x+";
    QTest::newRow("a sign that folds to a letter") << QStringList{"Kazakh"} << "\u212Aazakh"
                                                   << "Kazakh+";
    QTest::newRow("unknown ones join, ticked, once, in order") << initial << "German,French,german,Italian"
                                                               << "French+,English-,German+,Italian+";
    QTest::newRow("a longer name is another language") << initial << "FrenchCanadian"
                                                       << "French-,English-,FrenchCanadian+";
    QTest::newRow("empty items") << initial << ", ,,"
                                 << "French-,English-";
    QTest::newRow("empty value unticks") << initial << ""
                                         << "French-,English-";
}

// Program_Language ticks the languages its comma-separated items name, and
// a language the list lacks joins it: no language of a file is lost.
void PadDocumentTest::languagesTickedByItem()
{
    QFETCH(QStringList, list);
    QFETCH(QString, value);
    QFETCH(QString, result);
    QList<LanguageItem> languages;
    for (const QString &name : list)
        languages.append({name, true});
    Pad::tickLanguages(languages, value);
    QCOMPARE(languageList(languages), result);
}

// 8,000 languages, new and then all listed, in far less than the seconds a
// name-by-name search of the list took.
void PadDocumentTest::manyLanguagesTakeLinearTime()
{
    QStringList names;
    for (int i = 0; i < 8000; ++i)
        names << QStringLiteral("Langue%1").arg(i);
    const QString value = names.join(u',');
    QList<LanguageItem> languages = PadDocument::initial().languages;
    QElapsedTimer timer;
    timer.start();
    Pad::tickLanguages(languages, value);
    Pad::tickLanguages(languages, value);
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(languages.size(), 8002);
    QVERIFY(languages.constLast().ticked);
    QVERIFY2(elapsed < 2000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

// The fields PAD 1.15 has no place for live in Kivro's own files once given;
// files that give none are as they always were, and the document never has them.
void PadDocumentTest::laterFieldsInOwnFiles()
{
    const PadDocument fresh = PadDocument::initial();
    PadDocument given = fresh;
    given.setText("Edit69", QStringLiteral("pid-0123456789ab"));
    given.setText("ComboBox6", QStringLiteral("Business::Accounting & Finance"));
    given.setText("Edit70", QStringLiteral("app-0123456789ab"));

    QStringList publisher = Pad::publisherPart(given);
    QStringList program = Pad::programPart(given);
    PadDocument read = PadDocument::initial();
    Pad::readPublisherPart(read, publisher);
    Pad::readProgramPart(read, program);
    for (const char *name : {"Edit69", "ComboBox6", "Edit70"})
        QCOMPARE(read.text(name), given.text(name));

    const QString files = (Pad::publisherPart(fresh) + Pad::programPart(fresh)).join(u'\n');
    for (const char *element : {"PublisherID", "Program_Category_Class", "AppID"}) {
        QVERIFY2(!files.contains(QLatin1StringView(element)), element);
        QVERIFY2(!Pad::Result(given).join(u'\n').contains(QLatin1StringView(element)), element);
    }
}

QTEST_GUILESS_MAIN(PadDocumentTest)
#include "PadDocumentTest.moc"
