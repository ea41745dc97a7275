/*
 * Imports PAD documents into a sheet and checks which text reaches its controls, how the bytes
 * were decoded and what state the sheet is left in. Test data starts as raw bytes written to a
 * temporary directory; Importer() reads the file, and SheetControls reads the filled controls back
 * by name. One test first goes the other way, from typed values through Result() and Lignes to a
 * file, and another starts the import from the main window's action. Qt Test runs init() and
 * cleanup() around every data row, so rows share neither files nor platform answers.
 */
#include "FakePlatform.h"
#include "SheetControls.h"
#include "TestDir.h"
#include "app/TMainForm.h"
#include "app/TZuzuva.h"
#include "pad/PadWriter.h"
#include "platform/KivroError.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTest>

class ImportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void decodesEachValueOnce();
    void encodings_data();
    void encodings();
    void writtenDocumentReadsBack_data();
    void writtenDocumentReadsBack();
    void importSetsState();
    void unreadableFileChangesNothing();
    void mainWindowCommand();
    void badInput_data();
    void badInput();
    void fiftyMegabytes();

private:
    // Takes bytes rather than text, so that a test decides the exact encoding on disk, invalid
    // sequences and NULs included.
    void write(const QString &name, const QByteArray &bytes) { TextFile::writeBytes(m_dir->file(name), bytes); }
    std::unique_ptr<TestDir> m_dir;
    // Outlives the sheets and forms, which are locals of the test functions and are gone before
    // cleanup() reads the problems.
    FakePlatform m_platform;
};

void ImportTest::init()
{
    m_dir = std::make_unique<TestDir>();
    m_platform.reset();
}

void ImportTest::cleanup()
{
    // Also catches trouble that a test function does not look at itself, such as the error box
    // mainWindowCommand() announces with expectError().
    QVERIFY2(m_platform.problems().isEmpty(), qPrintable(m_platform.problems().join(u'\n')));
    m_dir.reset();
}

// Values are decoded once, by the lookup: typed entities and markup survive.
void ImportTest::decodesEachValueOnce()
{
    // In the first value &amp;amp; becomes &amp; after one pass; a second pass would leave a bare
    // &. In the second, &amp;lt; becomes &lt;, and a second pass would turn the typed entity into
    // a real <.
    write("a.xml", "<French><Char_Desc_2000>&lt;b&gt;gras&lt;/b&gt; &amp;amp; fin</Char_Desc_2000>"
                   "<Keywords>&amp;lt;b&amp;gt;</Keywords></French>");
    TZuzuva sheet(m_platform, nullptr);
    sheet.Importer(m_dir->file("a.xml"));
    QCOMPARE(SheetControls::value(sheet.model(), "Memo3"), QStringLiteral("<b>gras</b> &amp; fin"));
    QCOMPARE(SheetControls::value(sheet.model(), "Edit41"), QStringLiteral("&lt;b&gt;"));
}

void ImportTest::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codage");
    const QByteArray utf8Declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Without a declaration, bytes E9 and 80 read as é and €, and Codage takes the Windows-1252
    // default. Codage holds the quotation marks as part of its value, so the expected strings
    // carry them too.
    QTest::newRow("windows-1252") << QByteArray("<Company_Name>Soci\xE9t\xE9 \x80</Company_Name>")
                                  << QStringLiteral("Société €") << "\"Windows-1252\"";
    QTest::newRow("utf-8") << utf8Declared + "<Company_Name>Soci\xC3\xA9t\xC3\xA9 \xE2\x82\xAC</Company_Name>"
                           << QStringLiteral("Société €") << "\"UTF-8\"";
    // The mark is dropped from the text but does not count as a declaration: Codage stays at the
    // default.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF<Company_Name>Kivro</Company_Name>")
                                     << QStringLiteral("Kivro") << "\"Windows-1252\"";
    // A declared UTF-8 that is not UTF-8 reads as Windows-1252; the next file is still written in UTF-8.
    QTest::newRow("declared utf-8, bytes windows-1252")
        << utf8Declared + "<Company_Name>\xE9t\xE9</Company_Name>" << QStringLiteral("été") << "\"UTF-8\"";
    // QStringEncoder writes no byte order mark by default, so FF FE is put in front by hand.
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
    TZuzuva sheet(m_platform, nullptr);
    sheet.Importer(m_dir->file("e.xml"));
    QCOMPARE(SheetControls::value(sheet.model(), "Edit1"), name);
    QCOMPARE(sheet.Codage, codage);
}

// What the export writes under any declaration reads back as it was typed.
void ImportTest::writtenDocumentReadsBack_data()
{
    QTest::addColumn<QString>("codage");
    QTest::addColumn<QString>("text");
    for (const char *codage : {"Windows-1252", "UTF-8", "ISO-8859-1", "US-ASCII", "UTF-16", "x-kivro-unknown"}) {
        // ™, œ, € and the curly apostrophe have no code in ISO-8859-1 or US-ASCII, so a plain
        // conversion to the declared encoding would lose them. Six encodings with two texts give
        // twelve rows.
        for (const char *text : {"PIÑ™", "l’outil à 10 € – œuvre"})
            QTest::addRow("%s: %s", codage, text) << '"' + QString::fromLatin1(codage) + '"' << QString::fromUtf8(text);
    }
}

void ImportTest::writtenDocumentReadsBack()
{
    QFETCH(QString, codage);
    QFETCH(QString, text);
    TZuzuva writer(m_platform, nullptr);
    writer.Codage = codage;
    SheetControls::apply(writer.model(), {"Edit1=" + text, "Memo8=" + text});
    // Result() has to run after the controls and Codage are set, because writePadDocument() gets
    // only Lignes and not the sheet.
    writer.Result();
    writePadDocument(m_dir->file("w.xml"), writer.Lignes);
    // A second sheet does the reading, so the compared values can only come from the file and not
    // from what was typed into the writer.
    TZuzuva reader(m_platform, nullptr);
    reader.Importer(m_dir->file("w.xml"));
    QCOMPARE(SheetControls::value(reader.model(), "Edit1"), text);
    QCOMPARE(SheetControls::value(reader.model(), "Memo8"), text);
}

void ImportTest::importSetsState()
{
    write("s.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Company_Name>A</Company_Name>\r\n"
                   "<Program_Name>P</Program_Name>\r\n</Permissions>\r\n<Extra/>\r\n");
    TZuzuva sheet(m_platform, nullptr);
    sheet.show();
    sheet.PageControl1->setCurrentWidget(sheet.page("TabSheet10"));
    // Leaves the first inner tab, so that the index 0 checked below must come from the import.
    sheet.tabs("PageControl2")->setCurrentIndex(1);
    sheet.FichierProg = QStringLiteral("p.pml");
    sheet.Importer(m_dir->file("s.xml"));
    QCOMPARE(sheet.PageControl1->currentIndex(), 0);
    QCOMPARE(sheet.tabs("PageControl2")->currentIndex(), 0);
    QCOMPARE(SheetControls::value(sheet.model(), "Edit1"), QStringLiteral("A"));
    QCOMPARE(SheetControls::value(sheet.model(), "Edit17"), QStringLiteral("P"));
    QCOMPARE(SheetControls::value(sheet.model(), "Memo9"), QStringLiteral("<Extra/>"));
    // Lignes keeps what follows </Permissions>: first the empty rest of that line, then <Extra/>.
    // Memo9 shows the same text without the leading blank line.
    QCOMPARE(sheet.Lignes, QStringList({"", "<Extra/>"}));
    QCOMPARE(sheet.Codage, QStringLiteral("\"ISO-8859-1\""));
    QVERIFY(!sheet.ProgModifie);
    QVERIFY(!sheet.SocModifie);
    // The imported document has no files yet: the next save asks for names.
    QCOMPARE(sheet.FichierProg, QString());
    QCOMPARE(sheet.focusWidget(), sheet.edit("Edit1"));
}

void ImportTest::unreadableFileChangesNothing()
{
    TZuzuva sheet(m_platform, nullptr);
    SheetControls::fillDistinct(sheet.model());
    sheet.Codage = QStringLiteral("\"UTF-8\"");
    // The two flags start out different, so an import that cleared both before it failed to open
    // the file would be noticed.
    sheet.ProgModifie = true;
    sheet.SocModifie = false;
    sheet.Result();
    const QStringList before = sheet.Lignes;
    const QString missing = m_dir->file("absent.xml");
    try {
        sheet.Importer(missing);
        QFAIL("no error");
    } catch (const KivroError &e) {
        QCOMPARE(e.message(), KivroError::cannotOpen(missing).message());
    }
    // Emptied first, so that the comparison tests the controls from which Result() builds the
    // lines again, and not a list that was merely left alone.
    sheet.Lignes.clear();
    sheet.Result();
    QCOMPARE(sheet.Lignes, before);
    QVERIFY(sheet.ProgModifie);
    QVERIFY(!sheet.SocModifie);
}

void ImportTest::mainWindowCommand()
{
    write("Mon Logiciel.xml", "<Company_Name>A</Company_Name>");
    TMainForm form(m_platform);
    form.start();
    // The answer must be queued before trigger(), which runs the whole command, dialog included,
    // before it returns.
    m_platform.answerOpenDialog({true, m_dir->file("Mon Logiciel.xml"), 1});
    form.action("Importer1")->trigger();
    const auto open = m_platform.callsOf("open");
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.at(0).request.filter, QStringLiteral("Fichiers xml (*.xml)|*.xml"));
    QCOMPARE(open.at(0).request.fileName, QStringLiteral("*.xml"));
    QCOMPARE(form.sheet()->caption(), QStringLiteral("Mon Logiciel.xml"));
    QCOMPARE(SheetControls::value(form.sheet()->model(), "Edit1"), QStringLiteral("A"));
    QVERIFY(!form.sheet()->SocModifie);
    QVERIFY(!form.sheet()->ProgModifie);
    QVERIFY(form.action("SaveItem")->isEnabled());

    const QString missing = m_dir->file("absent.xml");
    m_platform.answerOpenDialog({true, missing, 1});
    // The error is announced before the command runs. After it, the sheet must still hold the
    // value of the first import.
    m_platform.expectError(KivroError::cannotOpen(missing).message());
    form.action("Importer1")->trigger();
    QCOMPARE(SheetControls::value(form.sheet()->model(), "Edit1"), QStringLiteral("A"));
}

void ImportTest::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QByteArray binary(64 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same 64 KB in every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char &b : binary)
        b = char(random.bounded(256));
    const QByteArray longLine(1'000'000, 'x');
    QTest::newRow("empty") << QByteArray() << QStringList{"Edit1=", "Memo9="};
    // No control is compared here: the row only requires that the import returns without an
    // exception and leaves both flags clear.
    QTest::newRow("binary") << binary << QStringList{};
    // The explicit length is needed because a QByteArray built from a pointer alone would end at
    // the first NUL.
    QTest::newRow("nul bytes") << QByteArray("<Company_Name>a\0b</Company_Name>\0<Program_Name>\0</Program_Name>", 62)
                               << QStringList{"Edit1=a" + QString(QChar(0)) + "b"};
    // The value of Company_Name ends at </Address_2>, the first closing tag, although the names
    // differ, and the <Address_1> inside it stays as plain text. Address_1 itself still yields b.
    QTest::newRow("unbalanced") << QByteArray("<Company_Name>a<Address_1>b</Address_2></Company_Name><Country>")
                                << QStringList{"Edit1=a<Address_1>b", "Edit2=b", "Edit6="};
    // The unclosed ASP block is still read, which ticks CheckBox8, but Memo9 stops before it:
    // neither the block nor the <B/> behind it is kept.
    QTest::newRow("block never closed") << QByteArray("</Permissions>\n<A/>\n<ASP><ASP_Member>Y</ASP_Member>\n<B/>")
                                        << QStringList{"CheckBox8=1", "Memo9=<A/>"};
    // EULA has a million characters but no closing tag, so Memo8 stays empty. The next row closes
    // the tag and expects the full text.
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
    TZuzuva sheet(m_platform, nullptr);
    sheet.Importer(m_dir->file("bad.xml"));
    // Each expected entry is "control=value"; mismatches() returns a text for the failure message,
    // empty when all of them agree.
    const QString wrong = SheetControls::mismatches(sheet.model(), expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(!sheet.ProgModifie && !sheet.SocModifie);
}

// A large file of tags without closing tags: a lookup that searched the
// text would run to its end each time.
void ImportTest::fiftyMegabytes()
{
    QByteArray bytes = "<Company_Name>big</Company_Name>\r\n<Program_Name>";
    const QByteArray line = "<Keywords>&amp; &#233; text of a large document without closing tags\r\n";
    // Each line is 70 bytes, so the loop overshoots by at most 69, and the ending adds 25. The 100
    // spare bytes cover both without another allocation of this size.
    bytes.reserve(50 * 1024 * 1024 + 100);
    while (bytes.size() < 50 * 1024 * 1024)
        bytes += line;
    bytes += "</Permissions>\r\n<Tail/>\r\n";
    write("big.xml", bytes);
    // Releases the 50 MB before the import builds its own copy of the text.
    bytes.clear();
    TZuzuva sheet(m_platform, nullptr);
    sheet.Importer(m_dir->file("big.xml"));
    QCOMPARE(SheetControls::value(sheet.model(), "Edit1"), QStringLiteral("big"));
    // Program_Name is never closed by its own tag, so its value begins with the first <Keywords>
    // line, entities decoded. Only the start is compared. Edit41 stays empty although Keywords is
    // opened about 749,000 times.
    QVERIFY(SheetControls::value(sheet.model(), "Edit17").startsWith(QStringLiteral("<Keywords>& é text")));
    QCOMPARE(SheetControls::value(sheet.model(), "Edit41"), QString());
    QCOMPARE(SheetControls::value(sheet.model(), "Memo9"), QStringLiteral("<Tail/>"));
    QVERIFY(!sheet.ProgModifie && !sheet.SocModifie);
}

// The sheets are widgets and need the application object this macro creates. The moc include must
// follow because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ImportTest)
#include "ImportTest.moc"
