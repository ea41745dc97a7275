/*
 * Checks what the PAD writer produces from a sheet, as whole documents and as single lines. The
 * golden rows compare three outputs of a full and an empty sheet with stored files. The line rows
 * set a few controls on a fresh sheet and look for a run of lines in the full document. The
 * remaining tests cover the rewriting of empty elements on single lines, and the agreement of the
 * section tables with the field table, which needs no sheet.
 */
#include "core/legacy/PadWriter.h"
#include "SheetControls.h"
#include "TestDir.h"
#include "core/document/SheetModel.h"
#include "core/format/FieldTable.h"
#include "core/format/PadSections.h"
#include "core/text/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class PadWriterTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot's namesake ending in _data first, then runs the slot once for each row
    // added there. The two names must therefore change together, or QFETCH finds no data. The last
    // slot has no such partner and runs once.
    void golden_data();
    void golden();
    void lines_data();
    void lines();
    void emptyElementForm_data();
    void emptyElementForm();
    void sectionsAgreeWithFieldTable();
};

namespace {

// Full is a sheet filled by SheetControls::fillDistinct, Empty one passed through clearAll, so
// neither golden sheet depends on what a new SheetModel holds.
enum class Sheet { Full, Empty };
enum class Output { Document, Publisher, Program };

QStringList write(const SheetModel &sheet, Output output)
{
    switch (output) {
    case Output::Document:
        return Pad::Result(sheet.document());
    case Output::Publisher:
        return Pad::publisherPart(sheet.document());
    case Output::Program:
        return Pad::programPart(sheet.document());
    }
    // Reached only if the value matches none of the cases; the golden comparison would then see an
    // empty list.
    return {};
}

} // namespace

void PadWriterTest::golden_data()
{
    // The six rows pair both sheets with all three outputs. The path is relative to the test data,
    // and its last part also names the copy written when a developer asks for fresh files.
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("file");
    QTest::newRow("full document") << Sheet::Full << Output::Document << "pad/full-document.xml";
    QTest::newRow("full publisher") << Sheet::Full << Output::Publisher << "pad/full-publisher.txt";
    QTest::newRow("full program") << Sheet::Full << Output::Program << "pad/full-program.txt";
    QTest::newRow("empty document") << Sheet::Empty << Output::Document << "pad/empty-document.xml";
    QTest::newRow("empty publisher") << Sheet::Empty << Output::Publisher << "pad/empty-publisher.txt";
    QTest::newRow("empty program") << Sheet::Empty << Output::Program << "pad/empty-program.txt";
}

// The documents are compared byte for byte, as Windows-1252 with CR LF line ends.
void PadWriterTest::golden()
{
    QFETCH(Sheet, sheet);
    QFETCH(Output, output);
    QFETCH(QString, file);
    SheetModel model;
    if (sheet == Sheet::Full)
        SheetControls::fillDistinct(model);
    else
        SheetControls::clearAll(model);
    const QStringList lines = write(model, output);
    const QByteArray bytes = TextFile::encode(TextFile::joinLines(lines));

    // KIVRO_GOLDEN_OUT names a folder where a developer wants the documents written afresh.
    if (const QString out = qEnvironmentVariable("KIVRO_GOLDEN_OUT"); !out.isEmpty())
        TextFile::writeBytes(QDir(out).filePath(QFileInfo(file).fileName()), bytes);

    // By now a requested fresh copy is already written, so a golden file that is missing or
    // differs does not prevent it.
    QFile golden(testData(file));
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(file));
    const QByteArray expected = golden.readAll();
    const QStringList expectedLines = TextFile::splitLines(TextFile::decode(expected));
    // Lines are compared first so that a failure shows the first differing pair, not just two
    // large byte arrays. The loop stops at the shorter list, so the size check must follow it to
    // catch missing or extra lines. The final byte comparison catches what decoding and splitting
    // can hide, such as different line ends.
    for (qsizetype i = 0; i < qMin(lines.size(), expectedLines.size()); ++i)
        QCOMPARE(lines.at(i), expectedLines.at(i));
    QCOMPARE(lines.size(), expectedLines.size());
    QCOMPARE(bytes, expected);
}

void PadWriterTest::lines_data()
{
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QStringList>("expected"); // consecutive lines of the document
    QTest::addColumn<QString>("absent");       // no line holds this text

    // With -1 the criterion element is left out altogether, not written empty: Expire_Other_Info
    // follows directly on Expire_Count.
    QTest::newRow("no criterion") << QStringList{"RadioGroup1=-1", "Edit33=30"}
                                  << QStringList{"      <Expire_Count>30</Expire_Count>", "      <Expire_Other_Info />"}
                                  << "Expire_Based_On";
    QTest::newRow("criterion days") << QStringList{"RadioGroup1=0"}
                                    << QStringList{"      <Expire_Based_On>Days</Expire_Based_On>"} << "";
    QTest::newRow("criterion uses") << QStringList{"RadioGroup1=1"}
                                    << QStringList{"      <Expire_Based_On>Uses</Expire_Based_On>"} << "";
    QTest::newRow("both languages") << QStringList{"CheckListBox1=French,English"}
                                    << QStringList{"    <Program_Language>French,English</Program_Language>"} << "";
    QTest::newRow("english only") << QStringList{"CheckListBox1=English"}
                                  << QStringList{"    <Program_Language>English</Program_Language>"} << "";
    QTest::newRow("no language") << QStringList{"CheckListBox1="} << QStringList{"    <Program_Language />"} << "";
    QTest::newRow("ticks") << QStringList{"CheckBox1=1", "CheckBox4=1", "CheckBox7=1"}
                           << QStringList{"      <Has_Expire_Info>Y</Has_Expire_Info>"} << "<ES_Member>N";
    // Leading and trailing blanks give way to the writer's own layout, an indent before the text
    // and a single space after it.
    QTest::newRow("memo line trimmed") << QStringList{"Memo1=  Hello  "}
                                       << QStringList{"      <Char_Desc_250>", "      Hello ", "      </Char_Desc_250>"}
                                       << "";
    // The two blank lines stay as two empty lines between the tags, without indent or trailing
    // space, and the element does not shrink to the short form.
    QTest::newRow("memo of blank lines") << QStringList{"Memo7= \n\t"}
                                         << QStringList{"    <Distribution_Permissions>", "", "",
                                                        "    </Distribution_Permissions>"}
                                         << "";
    QTest::newRow("memo encoded") << QStringList{"Memo8=a & b\n\nÉté"}
                                  << QStringList{"    <EULA>", "    a &amp; b ", "", "    &#201;t&#233; ",
                                                 "    </EULA>"}
                                  << "";
    // Both keyword fields write the same element at the same indent, so each row sets only one of
    // them and finds its line by the value.
    QTest::newRow("French keywords encoded")
        << QStringList{"Edit41=R&D <x>"} << QStringList{"      <Keywords>R&amp;D &lt;x&gt;</Keywords>"} << "";
    // Written as typed, these would make the document ill-formed XML.
    QTest::newRow("English keywords encoded")
        << QStringList{"Edit44=R&D <x>"} << QStringList{"      <Keywords>R&amp;D &lt;x&gt;</Keywords>"} << "R&D";
    QTest::newRow("purchase link encoded") << QStringList{"CheckBox9=1", "Edit68=http://a/?x=1&y=2"}
                                           << QStringList{"    <YASKIFO_DIRECT_PURCHASE_LINK>http://a/?x=1&amp;y=2"
                                                          "</YASKIFO_DIRECT_PURCHASE_LINK>"}
                                           << "";
    QTest::newRow("distributor empty") << QStringList{"CheckBox9=1"}
                                       << QStringList{"  </ES>",
                                                      "  <YASKIFO>",
                                                      "    <YASKIFO_AUTHOR_ACCOUNT />",
                                                      "    <YASKIFO_GLOBAL_PURCHASE_LINK />",
                                                      "    <YASKIFO_PRODUCT_ID />",
                                                      "    <YASKIFO_PRODUCT_AFFILIATE_RATE />",
                                                      "    <YASKIFO_DIRECT_PURCHASE_LINK />",
                                                      "  </YASKIFO>"}
                                       << "";
    // Edit64 holds a value here, yet with CheckBox9 off the whole block is left out and the
    // closing root tag follows </ES>.
    QTest::newRow("no distributor") << QStringList{"CheckBox9=0", "Edit64=123"}
                                    << QStringList{"  </ES>", "</XML_DIZ_INFO>"} << "YASKIFO";
    QTest::newRow("extension lines")
        << QStringList{"Memo9=   <Extra>value</Extra>  \n\n<Extra></Extra>\n<a></a><b>x</b>"}
        << QStringList{"  </ES>",         "      <Extra>value</Extra>", "",
                       "      <Extra />", "      <a /><b>x</b>",        "</XML_DIZ_INFO>"}
        << "";
    // XML 1.0 has no place for them, not even as character references.
    QTest::newRow("characters XML forbids") << QStringList{QStringLiteral("Edit17=a\x01"
                                                                          "b\uFFFF") +
                                                               QChar(0xD800),
                                                           QStringLiteral("Memo1=\x02x\x1Fy \x0B")}
                                            << QStringList{"    <Program_Name>ab</Program_Name>"} << "\x02";
    // Characters go before empty elements are shortened: <Y> holds only U+FFFE, so it ends as <Y
    // />, and the line of a lone \x01 becomes an empty line. A \x escape takes every hex digit
    // after it, which is why the row above splits its literal before the b.
    QTest::newRow("characters XML forbids in extension lines")
        << QStringList{QStringLiteral("Memo9=\x1B<X>a\x02</X>\n\x01\n<Y>\uFFFE</Y>")}
        << QStringList{"  </ES>", "      <X>a</X>", "", "      <Y />", "</XML_DIZ_INFO>"} << "\x02";
    // The assigned value includes its quotes, which appear as they are in the declaration.
    QTest::newRow("declaration") << QStringList{"Codage=\"UTF-8\""}
                                 << QStringList{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<XML_DIZ_INFO>"} << "";
}

void PadWriterTest::lines()
{
    QFETCH(QStringList, assignments);
    QFETCH(QStringList, expected);
    QFETCH(QString, absent);
    SheetModel sheet;
    SheetControls::apply(sheet, assignments);
    const QStringList document = Pad::Result(sheet.document());
    // The first expected line must match a whole document line, and the first match is where the
    // comparison starts. Each row therefore needs at least one expected line, preferably one that
    // occurs once.
    const qsizetype at = document.indexOf(expected.constFirst());
    QVERIFY2(at >= 0, qPrintable(expected.constFirst()));
    // Near the end of the document mid() returns fewer lines, which makes the comparison fail
    // rather than read past the end.
    QCOMPARE(document.mid(at, expected.size()), expected);
    if (!absent.isEmpty()) {
        // Unlike the expected lines, the absent text is searched for as a substring, through the
        // whole document.
        for (const QString &line : document)
            QVERIFY2(!line.contains(absent), qPrintable(line));
    }
}

void PadWriterTest::emptyElementForm_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("rewritten");
    QTest::newRow("element") << "    <Company_Name></Company_Name>"
                             << "    <Company_Name />";
    QTest::newRow("with value") << "<a>x</a>"
                                << "<a>x</a>";
    // The first pair is shortened although more follows it, while <b></b> with text behind it
    // stays as it is.
    QTest::newRow("text after stays") << "<a></a> <b></b>tail"
                                      << "<a /> <b></b>tail";
    QTest::newRow("attributes") << "<a id=\"1\"></a>"
                                << "<a id=\"1\" />";
    // This and the next three rows contain "></" without a complete empty element around it: a
    // value ending in >, a different closing name, a closing tag without its >, and nothing before
    // it at all. Each must come back unchanged.
    QTest::newRow("not an empty element") << "<a>x></a>"
                                          << "<a>x></a>";
    QTest::newRow("other closing tag") << "<a></b>"
                                       << "<a></b>";
    QTest::newRow("unclosed") << "<a></a"
                              << "<a></a";
    QTest::newRow("bare") << "></"
                          << "></";
}

void PadWriterTest::emptyElementForm()
{
    QFETCH(QString, line);
    QFETCH(QString, rewritten);
    // The :: is needed because the test slot of the same name hides the free function inside this
    // class.
    QCOMPARE(::emptyElementForm(line), rewritten);
}

// Each section row names a field of the table that has an element, and every
// such field is written exactly once.
void PadWriterTest::sectionsAgreeWithFieldTable()
{
    QStringList seen;
    for (const auto section : PadSections::all()) {
        for (const SectionRow &row : section) {
            // Exactly one of the two pointers must be set: the negations turn them into booleans,
            // which differ only then. Both null or both set fails.
            QVERIFY(!row.field != !row.literal);
            if (!row.field)
                continue;
            const FieldDef *field = FieldTable::find(row.field);
            QVERIFY2(field && field->element, row.field);
            // A field listed in two sections, or twice in one, would be written twice, so a
            // repeated name fails here.
            QVERIFY2(!seen.contains(QLatin1StringView(row.field)), row.field);
            seen << QString::fromLatin1(row.field);
        }
    }
    // The opposite direction: the loop above cannot notice a field that no section names. Fields
    // without an element are not required to appear.
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.element)
            QVERIFY2(seen.contains(QLatin1StringView(field.name)), field.name);
    }
}

// Provides a main() with a QCoreApplication, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(PadWriterTest)
#include "PadWriterTest.moc"
