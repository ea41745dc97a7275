// A PAD XML document read as the format's validators read it: values as an
// XML parser gives them, at their path, and the faults that stop a parser,
// with their place.
#include "core/xml/PadXml.h"
#include "CorpusFiles.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/check/PadRules.h"
#include "core/format/FieldPaths.h"
#include "core/format/PadDocument.h"
#include "core/format/PadFormat.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/xml/PadXmlFile.h"

#include <QBuffer>
#include <QDir>
#include <QStringEncoder>

#include <QTest>

class PadXmlTest : public QObject {
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void otherLanguages();
    void faults_data();
    void faults();
    void unreadPartIsNotMissing();
    void sheetReadWithoutWriting_data();
    void sheetReadWithoutWriting();
    void readAsItComes_data();
    void readAsItComes();
    void fileViewIsTheReadingsView_data();
    void fileViewIsTheReadingsView();
};

namespace {

QByteArray document(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n" + body + "\n</XML_DIZ_INFO>\n";
}

const QString kAbsent = QStringLiteral("(absent)");

} // namespace

void PadXmlTest::values_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("elsewhere"); // the first element of its name that validators do not read

    const QString name = QStringLiteral("Program_Info/Program_Name");
    // clang-format off
    QTest::newRow("plain") << QByteArray("<Program_Info><Program_Name>Notes</Program_Name></Program_Info>") << name << "Notes" << QString();
    QTest::newRow("space before >") << QByteArray("<Program_Info><Program_Name >Notes</Program_Name ></Program_Info>") << name << "Notes" << QString();
    QTest::newRow("CDATA") << QByteArray("<Program_Info><Program_Name><![CDATA[Notes <Pro> & Co]]></Program_Name></Program_Info>") << name << "Notes <Pro> & Co" << QString();
    QTest::newRow("comment in the value") << QByteArray("<Program_Info><Program_Name>No<!-- draft -->tes</Program_Name></Program_Info>") << name << "Notes" << QString();
    QTest::newRow("references") << QByteArray("<Program_Info><Program_Name>Notes &amp; Co &#233;t&#xE9;</Program_Name></Program_Info>") << name << "Notes & Co été" << QString();
    QTest::newRow("own text only") << QByteArray("<Program_Info><Program_Name>Notes <b>Pro</b> plus</Program_Name></Program_Info>") << name << "Notes  plus" << QString();
    QTest::newRow("trimmed") << QByteArray("<Program_Info><Program_Name>\n   Notes  \n</Program_Name></Program_Info>") << name << "Notes" << QString();
    QTest::newRow("empty element") << QByteArray("<Program_Info><Program_Name/></Program_Info>") << name << "" << QString();
    QTest::newRow("first of its name") << QByteArray("<Program_Info><Program_Name>A</Program_Name><Program_Name>B</Program_Name></Program_Info>") << name << "A" << "Program_Info/Program_Name";
    QTest::newRow("first block only") << QByteArray("<Program_Info><Program_Version>1</Program_Version></Program_Info><Program_Info><Program_Name>Notes</Program_Name></Program_Info>") << name << kAbsent << "Program_Info/Program_Name";
    QTest::newRow("out of its block") << QByteArray("<Company_Info><Contact_Email>a@b.fr</Contact_Email></Company_Info>") << "Company_Info/Contact_Info/Contact_Email" << kAbsent << "Company_Info/Contact_Email";
    QTest::newRow("block misnamed") << QByteArray("<Program_Description><English><Keywords>notes</Keywords></English></Program_Description>") << "Program_Descriptions/English/Keywords" << kAbsent << "Program_Description/English/Keywords";
    QTest::newRow("another language") << QByteArray("<Program_Descriptions><German><Keywords>Notizen</Keywords></German></Program_Descriptions>") << "Program_Descriptions/German/Keywords" << "Notizen" << QString();
    // clang-format on
}

void PadXmlTest::values()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(QString, elsewhere);
    const PadXml xml = PadXml::fromBytes(document(body));
    QVERIFY(!xml.problem());
    QVERIFY(xml.complete());
    const PadXml::Element *element = xml.element(path);
    QCOMPARE(element ? element->text : kAbsent, value);
    const PadXml::Element *found = xml.elsewhere(path);
    QCOMPARE(found ? found->path : QString(), elsewhere);
}

// The format checks every language block but English with the English rules: each once.
void PadXmlTest::otherLanguages()
{
    const PadXml xml = PadXml::fromBytes(
        document("<Program_Descriptions><German/><English/><French/><German/></Program_Descriptions>"));
    QCOMPARE(xml.otherLanguages(), QStringList({QStringLiteral("German"), QStringLiteral("French")}));
}

void PadXmlTest::faults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("version"); // Program_Version, read past the fault or not

    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n<Program_Info>\n";
    const QByteArray tail = "\n<Program_Version>2.1</Program_Version>\n</Program_Info>\n</XML_DIZ_INFO>\n";
    const auto row = [&](const char *name, const QByteArray &bytes, const char *message, const char *element,
                         const char *version) {
        QTest::newRow(name) << bytes << QString::fromUtf8(message) << QString::fromUtf8(element)
                            << QString::fromUtf8(version);
    };
    row("bare &", head + "<Program_Name>Notes & Co</Program_Name>" + tail,
        "XML mal formé (ligne 4, colonne 21) : « & » seul ; écrire « &amp; »", "Program_Name", "2.1");
    row("HTML entity", head + "<Program_Name>Caf&eacute;</Program_Name>" + tail,
        "XML mal formé (ligne 4, colonne 18) : « &eacute; » n'est pas une entité XML ; écrire le caractère lui-même",
        "Program_Name", "(absent)");
    row("closing tag of another element", head + "<Program_Name>Notes</Program_Nom>" + tail,
        "XML mal formé (ligne 4, colonne 20) : « </Program_Nom> » ne ferme pas « <Program_Name> »", "Program_Name",
        "(absent)");
    row("missing closing tag", head + "<Program_Name>Notes</Program_Name>\n<Program_Version>2.1</Program_Version>\n",
        "XML mal formé (ligne 6, colonne 1) : le fichier finit avant « </Program_Info> »", "Program_Info", "2.1");
    row("text after the root", head + "<Program_Name>Notes</Program_Name>" + tail + "made by hand\n",
        "XML mal formé (ligne 8, colonne 1) : du texte après la fin du document, « </XML_DIZ_INFO> »", "", "2.1");
    row("control character", head + "<Program_Name>No\x01tes</Program_Name>" + tail,
        "XML mal formé (ligne 4, colonne 17) : caractère interdit en XML (U+0001)", "Program_Name", "(absent)");
    row("not the declared UTF-8", head + "<Program_Name>Caf\xe9</Program_Name>" + tail,
        "encodage (ligne 4, colonne 18) : l'octet 0xE9 n'est pas valide en UTF-8, l'encodage que déclare le fichier ; "
        "enregistrer le fichier dans cet encodage ou déclarer le sien",
        "", "(absent)");
    row("undeclared, not UTF-8", "<XML_DIZ_INFO>\n<Program_Info>\n<Program_Name>Caf\xe9</Program_Name>" + tail,
        "encodage (ligne 3, colonne 18) : l'octet 0xE9 n'est pas valide en UTF-8, l'encodage d'un fichier qui n'en "
        "déclare "
        "pas ; enregistrer le fichier dans cet encodage ou déclarer le sien",
        "", "(absent)");
    row("a byte Windows-1252 lacks",
        "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\n<XML_DIZ_INFO>\n<Program_Info>\n<Program_Name>A\x81</"
        "Program_Name>" +
            tail,
        "encodage (ligne 4, colonne 16) : l'octet 0x81 n'est pas valide en Windows-1252, l'encodage que déclare le "
        "fichier ; "
        "enregistrer le fichier dans cet encodage ou déclarer le sien",
        "", "(absent)");
    row("unknown encoding",
        "<?xml version=\"1.0\" encoding=\"x-klingon\"?>\n<XML_DIZ_INFO>\n<Program_Info>\n<Program_Name>A</"
        "Program_Name>" +
            tail,
        "encodage (ligne 1, colonne 31) : encodage inconnu : « x-klingon » ; déclarer UTF-8 ou Windows-1252", "",
        "(absent)");
}

// One fault, where it stands, and the fields still read as far as a parser can go.
void PadXmlTest::faults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, element);
    QFETCH(QString, version);
    const PadXml xml = PadXml::fromBytes(bytes);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QVERIFY(PadXml::fromDevice(device) == xml);
    QVERIFY(xml.problem());
    QCOMPARE(xml.problem()->message, message);
    QCOMPARE(xml.problem()->element, element);
    const PadXml::Element *read = xml.element(u"Program_Info/Program_Version");
    QCOMPARE(read ? read->text : kAbsent, version);
}

// Past a fault nothing is known: a field not reached is not reported missing, one read is checked.
void PadXmlTest::unreadPartIsNotMissing()
{
    const QList<Finding> findings = PadRules::checkBytes(
        "<?xml version=\"1.0\"?>\n<XML_DIZ_INFO>\n<Company_Info>\n<Company_Name>Z</Company_Name>\n</Company_Infos>\n"
        "<Program_Info>\n<Program_Name>Notes</Program_Name>\n</Program_Info>\n</XML_DIZ_INFO>\n",
        QDate(2026, 4, 10));
    QCOMPARE(findings.size(), 2);
    QCOMPARE(
        findings.at(0).message,
        QStringLiteral("XML mal formé (ligne 5, colonne 1) : « </Company_Infos> » ne ferme pas « <Company_Info> »"));
    QCOMPARE(findings.at(0).line, 5);
    QCOMPARE(findings.at(1).element, QStringLiteral("Company_Name"));
    QCOMPARE(findings.at(1).message, QStringLiteral("« Z » : 1 caractère ; 2 au moins"));
    QCOMPARE(findings.at(1).line, 4);
}

void PadXmlTest::sheetReadWithoutWriting_data()
{
    QTest::addColumn<PadDocument>("document");
    const QDir dir(testData(QStringLiteral("corpus")));
    for (const QString &file : dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        PadDocument document = PadDocument::initial();
        Pad::importBytes(document, fileBytes(dir.filePath(file)));
        QTest::newRow(qPrintable(file)) << document;
    }
    PadDocument edges = PadDocument::initial();
    edges.setText("Edit1", QStringLiteral("  A \x01B & <C>\r\nD\rE "));
    edges.setText("Edit17", QStringLiteral("\t"));
    edges.setLines("Memo4",
                   {QStringLiteral("  first  "), QString(), QStringLiteral(" \x02 "), QStringLiteral("l\rast")});
    edges.setLines("Memo5", {QString(), QString()});
    edges.setChecked("CheckBox9", true);
    edges.criterion = 2;
    edges.setLines("Memo9", {QStringLiteral("<Program_Info><Program_Name>Again</Program_Name></Program_Info>"),
                             QStringLiteral("<Press_Release><Headline>Out now & more</Headline></Press_Release>"),
                             QStringLiteral("  "), QStringLiteral("<Company_Info><Fax_Phone>0</Fax_Phone>")});
    QTest::newRow("edges") << edges;
    PadDocument declaration = PadDocument::initial();
    declaration.codage = QStringLiteral("\"UTF 8\"");
    QTest::newRow("declaration") << declaration;
    // Letters written as references, a C1 control Windows-1252 writes as a byte it has no character for.
    for (const char *codage : {"\"Windows-1252\"", "\"UTF-8\"", "\"ISO-8859-1\""}) {
        PadDocument letters = PadDocument::initial();
        letters.codage = QString::fromLatin1(codage);
        letters.setText("Edit1", QStringLiteral("Société à l'été \u0081 \u0090 ü"));
        letters.setLines("Memo4", {QStringLiteral("Çà et là, « crème »")});
        QTest::newRow(qPrintable(QStringLiteral("letters in %1").arg(letters.codage))) << letters;
    }
}

// What the check reads of a sheet is what the reading reads of the writer's document.
void PadXmlTest::sheetReadWithoutWriting()
{
    QFETCH(PadDocument, document);
    const PadXml written = PadXml::fromText(Pad::Result(document).join(u'\n'));
    const PadXml read = PadRules::writtenSheet(document);
    QStringList paths;
    for (const FieldDef &field : FieldTable::fields())
        paths << FieldPaths::pathOf(field);
    for (const FormatField &field : PadFormat::fields())
        paths << QString::fromLatin1(field.path);
    for (const QString &path : std::as_const(paths)) {
        const auto describe = [](const PadXml::Element *element) {
            return element ? QStringLiteral("%1 « %2 » line %3").arg(element->path, element->text).arg(element->line)
                           : QStringLiteral("none");
        };
        QCOMPARE(describe(read.element(path)), describe(written.element(path)));
        QCOMPARE(describe(read.elsewhere(path)), describe(written.elsewhere(path)));
    }
    QCOMPARE(read.problem().has_value(), written.problem().has_value());
    if (written.problem())
        QCOMPARE(read.problem()->message, written.problem()->message);
    QVERIFY(read == written);
}

void PadXmlTest::readAsItComes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    const auto document = [](const char *encoding, const QByteArray &name) {
        return "<?xml version=\"1.0\" encoding=\"" + QByteArray(encoding) +
               "\"?>\n<XML_DIZ_INFO>\n<Program_Info>\n<Program_Name>" + name +
               "</Program_Name>\n</Program_Info>\n</XML_DIZ_INFO>\n";
    };
    // Past the first megabyte, which a block holds; a character's bytes on both sides of a block's end.
    const QByteArray accents = QByteArray(3, 'a') + QByteArray("\xC3\xA9").repeated(700'000);
    QTest::newRow("accents across blocks") << document("UTF-8", accents) << true;
    QTest::newRow("a bad byte past the first block") << document("UTF-8", accents + "\xE9") << false;
    QTest::newRow("a character cut at the end") << document("UTF-8", accents) + "\xC3" << false;
    QTest::newRow("Windows-1252 across blocks")
        << document("Windows-1252", QByteArray("\xE9").repeated(1'500'000)) << true;
    QTest::newRow("a byte Windows-1252 lacks, past the first block")
        << document("Windows-1252", QByteArray("\xE9").repeated(1'500'000) + "\x81") << false;
    QTest::newRow("not well-formed past the first block") << document("UTF-8", accents + "&") << true;
}

// Parsed as the bytes come, a document reads as it does whole: values, faults and their places.
void PadXmlTest::readAsItComes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    const PadXml whole = PadXml::fromBytes(bytes);
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const PadXml read = PadXml::fromDevice(device);
    QVERIFY(read == whole);
    QCOMPARE(!whole.problem() || !whole.problem()->message.startsWith(u"encodage"), readable);
}

void PadXmlTest::fileViewIsTheReadingsView_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (const QString &file : corpusFiles(true))
        QTest::newRow(qPrintable(file)) << fileBytes(testData(QStringLiteral("corpus/") + file));
    // clang-format off
    QTest::newRow("CDATA, comment, reference") << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<XML_DIZ_INFO>\r\n<Program_Info>\r\n<Program_Name><![CDATA[Password & Safe]]></Program_Name>\r\n<Program_Version>3.49<!-- beta --></Program_Version>\r\n</Program_Info>\r\n<Company_Info><Company_Name>fa&#184;ade \xE9</Company_Name></Company_Info>\r\n</XML_DIZ_INFO>\r\n");
    QTest::newRow("text beside elements") << QByteArray("<XML_DIZ_INFO><Program_Info><Program_Name>Notes &amp; <b>Pro</b> plus</Program_Name></Program_Info></XML_DIZ_INFO>");
    QTest::newRow("misplaced and repeated") << QByteArray("<XML_DIZ_INFO>\n<Program_Info><Program_Name>A</Program_Name><Program_Name>B</Program_Name></Program_Info>\n<Extra><Program_Version>9</Program_Version></Extra>\n<Program_Descriptions><German><Keywords>k</Keywords></German></Program_Descriptions>\n</XML_DIZ_INFO>");
    QTest::newRow("UTF-16") << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(u"<XML_DIZ_INFO>\n<Program_Info><Program_Name>\u00C9t\u00E9</Program_Name></Program_Info>\n</XML_DIZ_INFO>"));
    // Columns count characters, as expat does: accents and a character beyond 16 bits before a tag of the line.
    QTest::newRow("UTF-8 text before a tag") << QByteArray("<XML_DIZ_INFO><Program_Info><Program_Name>\xC3\x89t\xC3\xA9 \xF0\x9F\x98\x80</Program_Name><Program_Version>1</Program_Version></Program_Info></XML_DIZ_INFO>");
    QTest::newRow("UTF-8 mark, text before a tag") << QByteArray("\xEF\xBB\xBF<XML_DIZ_INFO><Program_Info><Program_Name>\xC3\x89t\xC3\xA9 \xF0\x9F\x98\x80</Program_Name><Program_Version>1</Program_Version></Program_Info></XML_DIZ_INFO>");
    QTest::newRow("UTF-16 text before a tag") << QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(u"<XML_DIZ_INFO><Program_Info><Program_Name>\u00C9t\u00E9 \U0001F600</Program_Name><Program_Version>1</Program_Version></Program_Info></XML_DIZ_INFO>"));
    // clang-format on
}

// What validators read of a file opened for editing is what they read of its bytes: one reading, one view.
void PadXmlTest::fileViewIsTheReadingsView()
{
    QFETCH(QByteArray, bytes);
    const PadXml read = PadXml::fromBytes(bytes);
    QVERIFY2(!read.problem(), qPrintable(read.problem() ? read.problem()->message : QString()));
    QVERIFY(read == PadXml::of(PadXmlFile::read(bytes)));
    if (const PadXml::Element *version = read.element(u"Program_Info/Program_Version"); version && version->line == 1)
        QCOMPARE(version->column, 63);
}

QTEST_GUILESS_MAIN(PadXmlTest)
#include "PadXmlTest.moc"
