/*
 * Covers the way from the text of a PAD document to the sheet's controls, from single helpers up
 * to whole documents. Contenu, Formate and LitCodage are checked on their own, then Pad::readAll
 * on short texts, often with controls already filled. The readers change a PadDocument, so
 * readInto takes it from the SheetModel and shows it again afterwards. The last tests write a
 * filled sheet, as one document or as publisher and program lines, read it back, and check what
 * empty lines clear and what they leave.
 */
#include "core/legacy/PadReader.h"
#include "SheetControls.h"
#include "core/document/SheetModel.h"
#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <QTest>

class PadReaderTest : public QObject {
    Q_OBJECT
private slots:
    void contenu_data();
    void contenu();
    void formate_data();
    void formate();
    void litCodage_data();
    void litCodage();
    void sections_data();
    void sections();
    void roundTrip_data();
    void roundTrip();
    void emptyLinesClearProgramPart();
};

namespace {

/// Reads `lines` into the sheet as its own readers do: from its document, shown back.
template <typename Read> void readInto(SheetModel &sheet, Read read)
{
    PadDocument document = sheet.document();
    read(document);
    // The readers change only the document, so the sheet has none of the new values until it is
    // shown.
    sheet.show(document);
}

/// One section reader on the lines' text, as the sheet's LitOnglet1 to LitOnglet6 run it.
void readSection(SheetModel &sheet, const QStringList &lines, void (*read)(PadDocument &, const TagIndex &))
{
    // The index is a temporary that lives until read returns, so a reader must not keep a
    // reference to it.
    readInto(sheet, [&](PadDocument &document) { read(document, TagIndex(TextFile::joinLines(lines))); });
}

// Has the signature readSection takes, so roundTrip can pass it as a plain function pointer.
void readPublisher(PadDocument &document, const TagIndex &text) { Pad::LitOnglet1(document, text); }

} // namespace

void PadReaderTest::contenu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("value");
    // An empty parent means that the whole text is searched; otherwise only the parent's content
    // is.
    QTest::newRow("plain") << "<a><Name> x </Name></a>"
                           << "<Name>"
                           << ""
                           << "x";
    QTest::newRow("first of two") << "<Name>1</Name><Name>2</Name>"
                                  << "<Name>"
                                  << ""
                                  << "1";
    QTest::newRow("decoded once") << "<Name>&amp;lt;b&amp;gt; &#233;</Name>"
                                  << "<Name>"
                                  << ""
                                  << "&lt;b&gt; é";
    // The end is searched in the raw text and the entities are decoded afterwards. In the other
    // order the decoded closing tag of b would cut the value after the a.
    QTest::newRow("encoded markup whole") << "<D>a &lt;/b&gt; c</D>"
                                          << "<D>"
                                          << ""
                                          << "a </b> c";
    // The first closing tag ends the value, whatever its name: here it is that of b, whose opening
    // tag stays in the text.
    QTest::newRow("up to any closing tag") << "<Name>a<b>c</b></Name>"
                                           << "<Name>"
                                           << ""
                                           << "a<b>c";
    // Only the two ends are trimmed; the blank after "one" and the indentation before "two" stay.
    QTest::newRow("multi-line") << "<M>\r\n  one \r\n  two \r\n</M>"
                                << "<M>"
                                << ""
                                << "one \r\n  two";
    QTest::newRow("absent") << "<Other>x</Other>"
                            << "<Name>"
                            << ""
                            << "";
    QTest::newRow("no closing") << "<Name>x"
                                << "<Name>"
                                << ""
                                << "";
    QTest::newRow("case counts") << "<name>x</name>"
                                 << "<Name>"
                                 << ""
                                 << "";
    QTest::newRow("attributes do not match") << "<Name a=\"1\">x</Name>"
                                             << "<Name>"
                                             << ""
                                             << "";
    QTest::newRow("empty element") << "<Name />"
                                   << "<Name>"
                                   << ""
                                   << "";
    QTest::newRow("scoped same line") << "<English><K>en</K></English><French><K>fr</K></French>"
                                      << "<K>"
                                      << "<French>"
                                      << "fr";
    // The search must stop at the closing French tag. Running on would give a French field the
    // English value.
    QTest::newRow("scope holds") << "<French><X>1</X></French><English><K>en</K></English>"
                                 << "<K>"
                                 << "<French>"
                                 << "";
    QTest::newRow("no parent") << "<K>x</K>"
                               << "<K>"
                               << "<French>"
                               << "";
    // Unlike a value, a parent may lack its closing tag: its scope then runs to the end of the
    // text.
    QTest::newRow("parent never closed") << "<French>\r\n<K>x</K>"
                                         << "<K>"
                                         << "<French>"
                                         << "x";
}

void PadReaderTest::contenu()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(QString, parent);
    QFETCH(QString, value);
    QCOMPARE(Contenu(text, tag, parent), value);
}

void PadReaderTest::formate_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("tidied");
    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("one line stays") << QStringList{" a "} << QStringList{" a "};
    // In a list of several lines the later ones are trimmed and end in one blank, so "c" becomes
    // "c ", while lines of blanks become empty. A single line, as in the row above, keeps its
    // blanks as they are.
    QTest::newRow("others trimmed") << QStringList{"a ", "   b  ", "", " \t", "c"}
                                    << QStringList{"a ", "b ", "", "", "c "};
}

void PadReaderTest::formate()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, tidied);
    QCOMPARE(Formate(lines), tidied);
}

void PadReaderTest::litCodage_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("codage");
    // The quotes belong to the stored name, and this is the value a new SheetModel starts with.
    const QString initial = QStringLiteral("\"Windows-1252\"");
    QTest::newRow("utf-8") << QStringList{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"} << "\"UTF-8\"";
    QTest::newRow("single quotes") << QStringList{"<?xml version='1.0' encoding='UTF-8'?>"} << initial;
    QTest::newRow("no declaration") << QStringList{"<XML_DIZ_INFO>"} << initial;
    // The name is looked for in each line, not just in a declaration, and a later one replaces an
    // earlier one. An empty name, as in the next row, replaces nothing.
    QTest::newRow("last wins") << QStringList{"encoding=\"a\"", "x", "y encoding=\"b\" z"} << "\"b\"";
    QTest::newRow("empty name keeps") << QStringList{"encoding=\"a\"", "encoding=\"\""} << "\"a\"";
    QTest::newRow("unclosed quote") << QStringList{"encoding=\"UTF-8"} << initial;
    // The quoted name stands behind 300 blanks, past the 255 characters that count, so it is not
    // seen.
    QTest::newRow("within 255 characters") << QStringList{"encoding=" + QString(300, u' ') + "\"far\""} << initial;
}

void PadReaderTest::litCodage()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, codage);
    SheetModel sheet;
    // The current name goes in as the fallback that comes back when the lines give none.
    sheet.codage = Pad::LitCodage(lines, sheet.codage);
    QCOMPARE(sheet.codage, codage);
}

void PadReaderTest::sections_data()
{
    // Values set before the reading show whether a missing or refused tag clears a control or
    // leaves it alone.
    QTest::addColumn<QStringList>("before"); // assignments before reading
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("expected"); // assignments that must hold after

    // Only a capital Y checks a box. The lower-case y clears CheckBox1, which was set before, and
    // CheckBox3, without a tag, is 0.
    QTest::newRow("Y only") << QStringList{"CheckBox1=1", "CheckBox2=1"}
                            << "<Has_Expire_Info>y</Has_Expire_Info><Includes_JAVA_VM>Y</Includes_JAVA_VM>"
                            << QStringList{"CheckBox1=0", "CheckBox2=1", "CheckBox3=0"};
    // The choices come out in the order of the list, not in that of the document.
    QTest::newRow("languages") << QStringList{} << "<Program_Language>English, French</Program_Language>"
                               << QStringList{"CheckListBox1=French,English"};
    QTest::newRow("language case") << QStringList{"CheckListBox1=French"}
                                   << "<Program_Language>english</Program_Language>"
                                   << QStringList{"CheckListBox1=English"};
    // A name beyond French and English is accepted and checked, and the earlier choices are
    // cleared.
    QTest::newRow("other language joins the list")
        << QStringList{"CheckListBox1=French,English"} << "<Program_Language>German</Program_Language>"
        << QStringList{"CheckListBox1=German"};
    QTest::newRow("no language") << QStringList{"CheckListBox1=French,English"}
                                 << "<Program_Language></Program_Language>" << QStringList{"CheckListBox1="};
    // An absent criterion does not leave the group at -1 but sets it to 1.
    QTest::newRow("criterion absent") << QStringList{"RadioGroup1=-1"} << "" << QStringList{"RadioGroup1=1"};
    QTest::newRow("criterion case") << QStringList{"RadioGroup1=2"} << "<Expire_Based_On>days</Expire_Based_On>"
                                    << QStringList{"RadioGroup1=1"};
    QTest::newRow("criterion other") << QStringList{} << "<Expire_Based_On>Other</Expire_Based_On>"
                                     << QStringList{"RadioGroup1=2"};
    QTest::newRow("combo takes any text")
        << QStringList{} << "<Program_Type>Freemium</Program_Type><Program_Name>P</Program_Name>"
        << QStringList{"ComboBox1=Freemium", "Edit17=P", "ComboBox2="};
    // Both blocks use the tag Keywords, so each language must be read within its own block. Edit42
    // stays empty: it must not borrow the English e45.
    QTest::newRow("French from its block") << QStringList{}
                                           << "<English><Keywords>en</Keywords><Char_Desc_45>e45</Char_Desc_45>"
                                              "</English>\r\n<French><Keywords>fr</Keywords></French>"
                                           << QStringList{"Edit41=fr", "Edit42=", "Edit44=en", "Edit45=e45"};
    // Two steps show here: the lookup trims the ends of the value, then the lines are tidied as
    // Formate does, so that "un ", "" and "  deux" become "un ", "" and "deux ".
    QTest::newRow("memo tidied") << QStringList{}
                                 << "<French><Char_Desc_250>\r\n  un \r\n\r\n  deux  \r\n  </Char_Desc_250></French>"
                                 << QStringList{"Memo1=un \n\ndeux "};
    // Reading does not shorten: the 300 characters arrive whole.
    QTest::newRow("memo over its limit stays whole")
        << QStringList{} << "<English><Char_Desc_250>" + QString(300, u'x') + "</Char_Desc_250></English>"
        << QStringList{"Memo4=" + QString(300, u'x')};
    // The account decides for the whole group. When it is empty the box is cleared and the other
    // fields are left alone, so even the old account stays in Edit64.
    QTest::newRow("distributor without account")
        << QStringList{"CheckBox9=1", "Edit64=old", "Edit68=kept"}
        << "<YASKIFO><YASKIFO_AUTHOR_ACCOUNT></YASKIFO_AUTHOR_ACCOUNT>"
           "<YASKIFO_DIRECT_PURCHASE_LINK>new</YASKIFO_DIRECT_PURCHASE_LINK></YASKIFO>"
        << QStringList{"CheckBox9=0", "Edit64=old", "Edit68=kept"};
    // With an account the fields are replaced, and Edit65, which gets no value here, is emptied.
    // The tags are found although no YASKIFO block surrounds them.
    QTest::newRow("distributor") << QStringList{"Edit65=old"}
                                 << "<YASKIFO_AUTHOR_ACCOUNT>42</YASKIFO_AUTHOR_ACCOUNT>"
                                    "<YASKIFO_PRODUCT_ID>7</YASKIFO_PRODUCT_ID>"
                                 << QStringList{"CheckBox9=1", "Edit64=42", "Edit65=", "Edit66=7"};
    QTest::newRow("memberships") << QStringList{}
                                 << "<ASP><ASP_FORM>N</ASP_FORM><ASP_Member>Y</ASP_Member>"
                                    "<ASP_Member_Number>12</ASP_Member_Number></ASP>"
                                 << QStringList{"CheckBox8=1", "Edit62=12", "CheckBox5=0"};
    // The ASP and YASKIFO blocks and the blank line go; the two lines kept hold their own
    // indentation and the raw entity.
    QTest::newRow("extensions") << QStringList{}
                                << "<Permissions></Permissions>\r\n  <ASP>\r\n  </ASP>\r\n\r\n"
                                   "      <Extra>&amp;</Extra>\r\n  <YASKIFO>x</YASKIFO>\r\n <B/>\r\n"
                                   "</XML_DIZ_INFO>\r\n<After/>"
                                << QStringList{"Memo9=      <Extra>&amp;</Extra>\n <B/>"};
    // Without the end of the permissions, the text is no document the writer made: nothing is kept.
    QTest::newRow("extensions without permissions")
        << QStringList{"Memo9=old"} << "<XML_DIZ_INFO>\r\n<ES>x</ES><Y/>\r\n</XML_DIZ_INFO>" << QStringList{"Memo9="};
    // A block opened and never closed is cut to the end of the text.
    QTest::newRow("block never closed") << QStringList{}
                                        << "</Permissions>\r\n<Before/>\r\n<RUSH>\r\n<Inside/>\r\n</XML_DIZ_INFO>"
                                        << QStringList{"Memo9=<Before/>"};
    QTest::newRow("closing tag before opening")
        << QStringList{} << "</Permissions>\r\n</ES>\r\n<ES>x</ES>\r\n<Z/>" << QStringList{"Memo9=<Z/>"};
}

void PadReaderTest::sections()
{
    QFETCH(QStringList, before);
    QFETCH(QString, document);
    QFETCH(QStringList, expected);
    SheetModel sheet;
    SheetControls::apply(sheet, before);
    QStringList lines = TextFile::splitLines(document);
    readInto(sheet, [&](PadDocument &read) { Pad::readAll(read, lines); });
    const QString wrong = SheetControls::mismatches(sheet, expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void PadReaderTest::roundTrip_data()
{
    QTest::addColumn<bool>("publisherFile");
    QTest::newRow("document") << false;
    QTest::newRow("publisher and program files") << true;
}

// Every control gets its value back, but for the memo differences that
// afterRoundTrip describes.
void PadReaderTest::roundTrip()
{
    QFETCH(bool, publisherFile);
    SheetModel writer;
    SheetControls::fillDistinct(writer);
    SheetModel reader;
    const PadDocument source = writer.document();
    if (publisherFile) {
        // The Onglet writers add to the list they are given, so six calls build one program text,
        // while the publisher's section stays apart in its own list.
        QStringList publisher, program;
        Pad::Onglet1(source, publisher);
        Pad::Onglet2(source, program);
        Pad::Onglet3(source, program);
        Pad::Onglet4(source, program);
        Pad::Onglet5(source, program);
        Pad::Onglet6(source, program);
        Pad::Onglet7(source, program);
        Pad::BalisesVides(publisher);
        Pad::BalisesVides(program);
        readSection(reader, publisher, readPublisher);
        for (auto read : {Pad::LitOnglet2, Pad::LitOnglet3, Pad::LitOnglet4, Pad::LitOnglet5, Pad::LitOnglet6})
            readSection(reader, program, read);
        readInto(reader, [&](PadDocument &document) { Pad::LitOnglet7(document, program); });
    } else {
        QStringList lines = Pad::Result(source);
        readInto(reader, [&](PadDocument &document) { Pad::readAll(document, lines); });
    }
    // Each name that dataControls gives must be known to FieldTable, as the result of find is
    // dereferenced at once.
    for (const QString &name : SheetControls::dataControls()) {
        // A PAD 1.15 document has no place for what later versions brought.
        const bool later = FieldTable::find(name.toLatin1().constData())->since;
        const QString written = later ? QString() : SheetControls::value(writer, name);
        // The name stands in both texts so that a failure tells which control differs.
        QCOMPARE(name + u'=' + SheetControls::value(reader, name),
                 name + u'=' + SheetControls::afterRoundTrip(name, written));
    }
}

void PadReaderTest::emptyLinesClearProgramPart()
{
    SheetModel sheet;
    SheetControls::fillDistinct(sheet);
    // These two must survive: no publisher section is read below, and without an account the
    // distributor's fields are left alone.
    const QString publisher = SheetControls::value(sheet, "Edit1");
    const QString distributor = SheetControls::value(sheet, "Edit66");
    QStringList lines;
    for (auto read : {Pad::LitOnglet2, Pad::LitOnglet3, Pad::LitOnglet4, Pad::LitOnglet5, Pad::LitOnglet6})
        readSection(sheet, lines, read);
    readInto(sheet, [&](PadDocument &document) { Pad::LitOnglet7(document, lines); });
    QCOMPARE(SheetControls::value(sheet, "Edit1"), publisher);
    QCOMPARE(SheetControls::value(sheet, "Edit66"), distributor);
    QCOMPARE(SheetControls::value(sheet, "RadioGroup1"), QStringLiteral("1"));
    // Program fields whose tags are absent are emptied, not skipped, so nothing of the former
    // program stays in them.
    for (const char *name : {"Edit17", "ComboBox1", "Memo3", "Memo9", "CheckListBox1", "Edit62"})
        QCOMPARE(SheetControls::value(sheet, name), QString());
    for (const char *name : {"CheckBox1", "CheckBox5", "CheckBox9"})
        QCOMPARE(SheetControls::value(sheet, name), QStringLiteral("0"));
    // LitOnglet7 receives the list itself, where the other readers get an index of the joined
    // text, and must not have added to it.
    QVERIFY(lines.isEmpty());
}

QTEST_GUILESS_MAIN(PadReaderTest)
#include "PadReaderTest.moc"
