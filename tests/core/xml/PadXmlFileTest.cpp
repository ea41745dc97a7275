// A PAD XML file changed in place: what the new text looks like, where a
// missing element goes, and what is refused.
#include "core/xml/PadXmlFile.h"
#include "PadXmlChecks.h"
#include "core/text/KivroError.h"

#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>

class PadXmlFileTest : public QObject {
    Q_OBJECT
private slots:
    void edits_data();
    void edits();
    void inserts_data();
    void inserts();
    void encodings_data();
    void encodings();
    void lookups_data();
    void lookups();
    void versionAndEncoding_data();
    void versionAndEncoding();
    void readRefused_data();
    void readRefused();
    void setRefused_data();
    void setRefused();
    void longFile();
};

namespace {

/// A document in UTF-8 around the given elements.
QByteArray utf8(const QByteArray &inner)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n" + inner + "</XML_DIZ_INFO>\n";
}

QByteArray declared(const QByteArray &encoding, const QByteArray &inner)
{
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n<XML_DIZ_INFO>\n" + inner + "</XML_DIZ_INFO>\n";
}

QByteArray name(const QByteArray &text)
{
    return "<Program_Info><Program_Name>" + text + "</Program_Name></Program_Info>\n";
}

void addEditColumns()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
}

/// Sets the value and checks the bytes, a fresh reading of them, and that
/// setting it again changes nothing.
void checkEdit(const QByteArray &before, const QString &path, const QString &value, const QByteArray &after)
{
    PadXmlFile file = PadXmlFile::read(before);
    file.setValue(path, value);
    QCOMPARE(file.bytes(), after);
    const PadXmlFile fresh = PadXmlFile::read(after);
    if (!readBack(value).isEmpty())
        QCOMPARE(fresh.value(path), readBack(value));
    const QString differs = firstDifference(fresh.elements(), file.elements());
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
    QVERIFY2(spanProblems(file).isEmpty(), qPrintable(spanProblems(file)));
    file.setValue(path, value);
    QCOMPARE(file.bytes(), after);
}

} // namespace

void PadXmlFileTest::edits_data()
{
    addEditColumns();
    // clang-format off
    QTest::newRow("text") << utf8(name("Old")) << "Program_Name" << "New" << utf8(name("New"));
    QTest::newRow("<X/>") << utf8("<Program_Info><Program_Name/></Program_Info>\n") << "Program_Name" << "K" << utf8(name("K"));
    QTest::newRow("<X a=\"1\" />") << utf8("<Program_Info><Program_Name a=\"1\" /></Program_Info>\n") << "Program_Name" << "K" << utf8("<Program_Info><Program_Name a=\"1\">K</Program_Name></Program_Info>\n");
    QTest::newRow("CDATA replaced whole") << utf8(name("<![CDATA[a<b]]>")) << "Program_Name" << "c&d" << utf8(name("c&amp;d"));
    QTest::newRow("what XML needs") << utf8(name("x")) << "Program_Name" << "a<b>&c \"d\" 'e'" << utf8(name("a&lt;b&gt;&amp;c \"d\" 'e'"));
    QTest::newRow("the file's quotes") << utf8("<Keywords>&quot;x&quot; &apos;y&apos;</Keywords>\n" + name("x")) << "Program_Name" << "\"d\" 'e'" << utf8("<Keywords>&quot;x&quot; &apos;y&apos;</Keywords>\n" + name("&quot;d&quot; &apos;e&apos;"));
    QTest::newRow("numbered apostrophe") << utf8("<Keywords>&#39;y&#39;</Keywords>\n" + name("x")) << "Program_Name" << "'e'" << utf8("<Keywords>&#39;y&#39;</Keywords>\n" + name("&#39;e&#39;"));
    QTest::newRow("> as is but after ]]") << utf8("<Keywords>a > b</Keywords>\n" + name("x")) << "Program_Name" << "x > y ]]> z" << utf8("<Keywords>a > b</Keywords>\n" + name("x > y ]]&gt; z"));
    QTest::newRow("the file's references") << utf8("<Keywords>Soci&#233;t&#233;</Keywords>\n" + name("x")) << "Program_Name" << "été €" << utf8("<Keywords>Soci&#233;t&#233;</Keywords>\n" + name("&#233;t&#233; &#8364;"));
    QTest::newRow("hexadecimal references") << utf8("<Keywords>&#xE9;t&#xE9;</Keywords>\n" + name("x")) << "Program_Name" << "é" << utf8("<Keywords>&#xE9;t&#xE9;</Keywords>\n" + name("&#xE9;"));
    QTest::newRow("UTF-8 as is") << utf8("<Keywords>Société</Keywords>\n" + name("x")) << "Program_Name" << "été € 😀" << utf8("<Keywords>Société</Keywords>\n" + name("été € 😀"));
    QTest::newRow("Windows-1252") << declared("Windows-1252", name("x")) << "Program_Name" << "€ é œ Ā" << declared("Windows-1252", name("\x80 \xE9 \x9C &#256;"));
    QTest::newRow("ISO-8859-1 has no euro") << declared("ISO-8859-1", name("x")) << "Program_Name" << "€ é" << declared("ISO-8859-1", name("&#8364; \xE9"));
    QTest::newRow("CR LF") << QByteArray(utf8(name("x"))).replace("\n", "\r\n") << "Program_Name" << "a\nb\r\nc\rd" << QByteArray(utf8(name("a\nb\nc\nd"))).replace("\n", "\r\n");
    QTest::newRow("LF") << utf8(name("x")) << "Program_Name" << "a\r\nb" << utf8(name("a\nb"));
    QTest::newRow("characters XML has no place for") << utf8(name("x")) << "Program_Name" << QStringLiteral("a\u0001b\uFFFEc") << utf8(name("abc"));
    QTest::newRow("same value, other spelling") << utf8(name("&#233;t&#233;")) << "Program_Name" << "été" << utf8(name("&#233;t&#233;"));
    QTest::newRow("comment in the element goes") << utf8(name("a<!-- b -->c")) << "Program_Name" << "d" << utf8(name("d"));
    QTest::newRow("the rest stays") << utf8("<!-- c -->\r\n\r\n\t<Program_Info  id='1' >\n<Program_Name>x</Program_Name><?pi x?>\n</Program_Info >\n<Ext><Program_Name2/></Ext>\n") << "Program_Name" << "y" << utf8("<!-- c -->\r\n\r\n\t<Program_Info  id='1' >\n<Program_Name>y</Program_Name><?pi x?>\n</Program_Info >\n<Ext><Program_Name2/></Ext>\n");
    // clang-format on
}

void PadXmlFileTest::edits()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    checkEdit(before, path, value, after);
}

void PadXmlFileTest::inserts_data()
{
    addEditColumns();
    const QByteArray tabs = "\t<Program_Info>\n\t\t<Program_Name>K</Program_Name>\n"
                            "\t\t<Program_Release_Month>01</Program_Release_Month>\n\t</Program_Info>\n";
    const QByteArray version1 =
        "<MASTER_PAD_VERSION_INFO><MASTER_PAD_VERSION>1.15</MASTER_PAD_VERSION></MASTER_PAD_VERSION_INFO>\n";
    const QByteArray version3 =
        "<MASTER_PAD_VERSION_INFO><MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION></MASTER_PAD_VERSION_INFO>\n";
    const QByteArray blocks = "<Program_Info>\n<Program_Language>French</Program_Language>\n"
                              "<File_Info>\n</File_Info>\n<Expire_Info>\n</Expire_Info>\n</Program_Info>\n";
    const QByteArray english = "  <Program_Descriptions>\n    <English>\n      <Keywords>k</Keywords>\n    </English>\n"
                               "  </Program_Descriptions>\n";
    // clang-format off
    QTest::newRow("after the one before it") << utf8(tabs) << "Program_Version" << "1.0" << utf8(QByteArray(tabs).replace("</Program_Name>\n", "</Program_Name>\n\t\t<Program_Version>1.0</Program_Version>\n"));
    QTest::newRow("first of its block") << utf8("\t<Program_Info>\n\t\t<Program_Version>2</Program_Version>\n\t</Program_Info>\n") << "Program_Name" << "K" << utf8("\t<Program_Info>\n\t\t<Program_Name>K</Program_Name>\n\t\t<Program_Version>2</Program_Version>\n\t</Program_Info>\n");
    QTest::newRow("1.x: after Program_Language") << utf8(version1 + blocks) << "Program_Change_Info" << "c" << utf8(version1 + QByteArray(blocks).replace("</Program_Language>\n", "</Program_Language>\n<Program_Change_Info>c</Program_Change_Info>\n"));
    QTest::newRow("3.x: after Expire_Info") << utf8(version3 + blocks) << "Program_Change_Info" << "c" << utf8(version3 + QByteArray(blocks).replace("</Expire_Info>\n", "</Expire_Info>\n<Program_Change_Info>c</Program_Change_Info>\n"));
    QTest::newRow("1.x, its own file name") << utf8(version1 + blocks) << "Filename_Versioned" << "k-1.zip" << utf8(version1 + QByteArray(blocks).replace("<File_Info>\n", "<File_Info>\n<Filename_Versioned>k-1.zip</Filename_Versioned>\n"));
    QTest::newRow("3.x, an extension block's element") << utf8(version3 + blocks) << "Affiliates_ShareIt_Maximum_Commission_Rate" << "30" << utf8(version3 + blocks + "<Affiliates>\n<Affiliates_ShareIt_Maximum_Commission_Rate>30</Affiliates_ShareIt_Maximum_Commission_Rate>\n</Affiliates>\n");
    QTest::newRow("a language block") << utf8(english) << "French/Keywords" << "mots" << utf8(QByteArray(english).replace("    </English>\n", "    </English>\n    <French>\n      <Keywords>mots</Keywords>\n    </French>\n"));
    QTest::newRow("blocks and section") << utf8(english) << "Application_Info_URL" << "http://k.fr" << utf8(english + "  <Web_Info>\n    <Application_URLs>\n      <Application_Info_URL>http://k.fr</Application_Info_URL>\n    </Application_URLs>\n  </Web_Info>\n");
    QTest::newRow("end tag on its own line") << utf8("  <Permissions>\n  </Permissions>\n") << "EULA" << "e" << utf8("  <Permissions>\n    <EULA>e</EULA>\n  </Permissions>\n");
    QTest::newRow("into <X/>") << utf8("  <Permissions/>\n") << "EULA" << "e" << utf8("  <Permissions>\n    <EULA>e</EULA>\n  </Permissions>\n");
    QTest::newRow("into <X></X>") << utf8("  <Permissions></Permissions>\n") << "EULA" << "e" << utf8("  <Permissions>\n    <EULA>e</EULA>\n  </Permissions>\n");
    QTest::newRow("a file on one line") << QByteArray("<XML_DIZ_INFO><Program_Info><Program_Name>K</Program_Name></Program_Info></XML_DIZ_INFO>") << "Program_Version" << "1" << QByteArray("<XML_DIZ_INFO><Program_Info><Program_Name>K</Program_Name><Program_Version>1</Program_Version></Program_Info></XML_DIZ_INFO>");
    QTest::newRow("CR LF and tabs") << QByteArray(utf8(tabs)).replace("\n", "\r\n") << "Program_Version" << "a\nb" << QByteArray(utf8(QByteArray(tabs).replace("</Program_Name>\n", "</Program_Name>\n\t\t<Program_Version>a\nb</Program_Version>\n"))).replace("\n", "\r\n");
    QTest::newRow("a path the format does not know") << utf8("  <Permissions/>\n") << "XML_DIZ_INFO/Kivro/Note" << "n" << utf8("  <Permissions/>\n  <Kivro>\n    <Note>n</Note>\n  </Kivro>\n");
    QTest::newRow("empty: nothing to add") << utf8(tabs) << "Program_Version" << "" << utf8(tabs);
    // clang-format on
}

void PadXmlFileTest::inserts()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    checkEdit(before, path, value, after);
}

void PadXmlFileTest::encodings_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::newRow("UTF-8 after its mark") << "UTF-8";
    QTest::newRow("UTF-16LE") << "UTF-16LE";
    QTest::newRow("UTF-16BE") << "UTF-16BE";
}

// Offsets are followed through characters of two, three and four bytes in
// UTF-8 and through code units of two and four bytes; the mark stays.
void PadXmlFileTest::encodings()
{
    QFETCH(QString, encoding);
    const QString before = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<XML_DIZ_INFO>\n"
                                          " <Keywords>Ünïcødé 😀 €</Keywords>\n"
                                          " <Program_Info>\n  <Program_Name>x</Program_Name>\n </Program_Info>\n"
                                          "</XML_DIZ_INFO>\n")
                               .arg(encoding);
    QString after = before;
    after.replace(QStringLiteral("x</Program_Name>\n"),
                  QStringLiteral("Été 😀</Program_Name>\n  <Program_Version>ü</Program_Version>\n"));
    QStringEncoder encoder(encoding.toLatin1().constData(), QStringEncoder::Flag::WriteBom);
    const QByteArray bytes = encoder.encode(before);
    PadXmlFile file = PadXmlFile::read(bytes);
    QCOMPARE(file.bytes(), bytes);
    file.setValue(u"Program_Name", QStringLiteral("Été 😀"));
    file.setValue(u"Program_Version", QStringLiteral("ü"));
    QStringEncoder again(encoding.toLatin1().constData(), QStringEncoder::Flag::WriteBom);
    QCOMPARE(file.bytes(), QByteArray(again.encode(after)));
    QVERIFY2(spanProblems(file).isEmpty(), qPrintable(spanProblems(file)));
    QCOMPARE(PadXmlFile::read(file.bytes()).value(u"Keywords"), QStringLiteral("Ünïcødé 😀 €"));
}

void PadXmlFileTest::lookups_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    const QByteArray languages = utf8("<Program_Descriptions><English><Keywords>en</Keywords></English>"
                                      "<German><Keywords>de</Keywords></German></Program_Descriptions>\n");
    // clang-format off
    QTest::newRow("whole path") << languages << "XML_DIZ_INFO/Program_Descriptions/German/Keywords" << "de";
    QTest::newRow("end of a path") << languages << "German/Keywords" << "de";
    QTest::newRow("a name: the first") << languages << "Keywords" << "en";
    QTest::newRow("part of a name: none") << languages << "words" << QString();
    QTest::newRow("absent") << languages << "French/Keywords" << QString();
    QTest::newRow("a block") << languages << "English" << "";
    QTest::newRow("references") << utf8(name("&lt;&amp;&#233;&#x20AC;&quot;")) << "Program_Name" << "<&é€\"";
    QTest::newRow("CDATA") << utf8(name("a<![CDATA[<b>&amp;]]>c")) << "Program_Name" << "a<b>&amp;c";
    QTest::newRow("line ends") << utf8(name("a\r\nb\rc")) << "Program_Name" << "a\nb\nc";
    QTest::newRow("spaces kept") << utf8(name("  a  ")) << "Program_Name" << "  a  ";
    QTest::newRow("DOCTYPE without entities") << QByteArray("<!DOCTYPE XML_DIZ_INFO SYSTEM \"pad.dtd\">\n<XML_DIZ_INFO>" + name("d") + "</XML_DIZ_INFO>") << "Program_Name" << "d";
    QTest::newRow("mixed content") << utf8("<Program_Info>t<Program_Name>n</Program_Name>u</Program_Info>\n") << "Program_Info" << "";
    // clang-format on
}

void PadXmlFileTest::lookups()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, path);
    QFETCH(QString, value);
    const PadXmlFile file = PadXmlFile::read(bytes);
    QCOMPARE(file.value(path), value);
    QCOMPARE(file.value(path).isNull(), value.isNull());
    QCOMPARE(file.bytes(), bytes);
}

void PadXmlFileTest::versionAndEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("encoding");
    const QByteArray version =
        "<MASTER_PAD_VERSION_INFO><MASTER_PAD_VERSION> 4.0 </MASTER_PAD_VERSION></MASTER_PAD_VERSION_INFO>";
    // clang-format off
    QTest::newRow("declared") << declared("Windows-1252", version) << "4.0" << QByteArray("Windows-1252");
    QTest::newRow("no declaration, ASCII: UTF-8") << QByteArray("<XML_DIZ_INFO/>") << "" << QByteArray("UTF-8");
    QTest::newRow("UTF-8 mark, Windows-1252 declared: the declaration") << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1252\"?><XML_DIZ_INFO/>") << "" << QByteArray("windows-1252");
    QTest::newRow("UTF-16 mark") << QByteArray("\xFF\xFE<\0X\0M\0L\0_\0D\0I\0Z\0_\0I\0N\0F\0O\0/\0>\0", 32) << "" << QByteArray("UTF-16LE");
    // clang-format on
}

void PadXmlFileTest::versionAndEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, version);
    QFETCH(QByteArray, encoding);
    const PadXmlFile file = PadXmlFile::read(bytes);
    QCOMPARE(file.version(), version);
    QCOMPARE(file.encodingName(), encoding);
}

void PadXmlFileTest::readRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray laughs = "<!DOCTYPE XML_DIZ_INFO [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
                              "<XML_DIZ_INFO><A>&b;</A></XML_DIZ_INFO>";
    // clang-format off
    QTest::newRow("bare &") << QByteArray("<XML_DIZ_INFO>\n<A>x & y</A>\n</XML_DIZ_INFO>") << "^XML mal formé \\(ligne 2, colonne 6\\) : « & » seul";
    QTest::newRow("tags crossed") << QByteArray("<XML_DIZ_INFO>\r\n\r\n<A>x</B></XML_DIZ_INFO>") << "^XML mal formé \\(ligne 3, colonne 5\\) : « </B> » ne ferme pas « <A> »$";
    QTest::newRow("cut short") << QByteArray("<XML_DIZ_INFO><A>x") << "^XML mal formé \\(ligne 1, colonne \\d+\\) : le fichier finit avant « </A> »$";
    QTest::newRow("empty") << QByteArray() << "^XML mal formé \\(ligne 1, colonne 1\\) : le document est vide$";
    QTest::newRow("entity declared") << QByteArray("<!DOCTYPE XML_DIZ_INFO [<!ENTITY x \"y\">]><XML_DIZ_INFO><A>&x;</A></XML_DIZ_INFO>") << "^DOCTYPE refusé \\(ligne 1, colonne 36\\) : Kivro ne lit pas les entités qu'un DOCTYPE déclare$";
    QTest::newRow("external entity") << QByteArray("<!DOCTYPE XML_DIZ_INFO [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><XML_DIZ_INFO><A>&x;</A></XML_DIZ_INFO>") << "^DOCTYPE refusé";
    QTest::newRow("entities within entities") << laughs << "^DOCTYPE refusé";
    QTest::newRow("entity of an outside DTD") << QByteArray("<!DOCTYPE XML_DIZ_INFO SYSTEM \"pad.dtd\">\n<XML_DIZ_INFO><A>&eacute;</A></XML_DIZ_INFO>") << "^Entité inconnue \\(ligne 2, colonne 18\\) : « &eacute; » ; écrire le caractère lui-même$";
    QTest::newRow("entity without DTD") << QByteArray("<XML_DIZ_INFO><A>&eacute;</A></XML_DIZ_INFO>") << "^XML mal formé \\(ligne 1, colonne 18\\) : « &eacute; » n'est pas une entité XML";
    QTest::newRow("no declaration, not UTF-8") << QByteArray("<XML_DIZ_INFO>\xE9</XML_DIZ_INFO>") << "^encodage \\(ligne 1, colonne 15\\) : l'octet 0xE9 n'est pas valide en UTF-8";
    QTest::newRow("UTF-8 declared, not UTF-8") << utf8("<A>\xE9</A>") << "^encodage \\(ligne 3, colonne 4\\) : l'octet 0xE9";
    QTest::newRow("UTF-32") << QByteArray("\xFF\xFE\0\0<\0\0\0", 8) << "^encodage \\(ligne 1, colonne 1\\) : UTF-32 n'est pas lu";
    QTest::newRow("not PAD") << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>") << "^Ce n'est pas un fichier PAD \\(ligne 2, colonne 1\\) : l'élément racine est « html » et non « XML_DIZ_INFO »$";
    QTest::newRow("not UTF-8 after a UTF-8 mark") << QByteArray("\xEF\xBB\xBF<XML_DIZ_INFO>\xE9</XML_DIZ_INFO>") << "^encodage \\(ligne 1, colonne 16\\) : l'octet 0xE9 n'est pas valide en UTF-8";
    // clang-format on
}

void PadXmlFileTest::readRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        PadXmlFile::read(bytes);
        QFAIL("read");
    } catch (const KivroError &error) {
        QVERIFY2(QRegularExpression(message).match(error.message()).hasMatch(), qPrintable(error.message()));
    }
}

void PadXmlFileTest::setRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("twice") << utf8("<Program_Info><Program_Name>a</Program_Name><Program_Name>b</Program_Name></Program_Info>") << "Program_Name" << "^L'élément XML_DIZ_INFO/Program_Info/Program_Name figure plusieurs fois";
    QTest::newRow("a block") << utf8(name("a")) << "Program_Info" << "^L'élément XML_DIZ_INFO/Program_Info regroupe d'autres éléments";
    QTest::newRow("mixed content") << utf8("<Program_Info>t<Program_Name>n</Program_Name></Program_Info>") << "Program_Info" << "regroupe d'autres éléments";
    QTest::newRow("a block the file lacks") << utf8(name("a")) << "File_Info" << "^L'élément XML_DIZ_INFO/Program_Info/File_Info regroupe d'autres éléments";
    QTest::newRow("an empty block") << utf8("<Permissions/>") << "Permissions" << "^L'élément XML_DIZ_INFO/Permissions regroupe d'autres éléments";
    const QByteArray version3 = "<MASTER_PAD_VERSION_INFO><MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION></MASTER_PAD_VERSION_INFO>\n";
    QTest::newRow("3.x, what its files carry") << utf8(version3 + name("a")) << "Includes_JAVA_VM" << "^Program_Info/Includes_JAVA_VM n'a pas de place en PAD 3.x : l'élément n'est pas ajouté$";
    QTest::newRow("3.x, a 4.0 field") << utf8(version3 + name("a")) << "XML_DIZ_INFO/Program_Info/AppID" << "^Program_Info/AppID n'a pas de place en PAD 3.x";
    QTest::newRow("1.x, a later field") << utf8("<MASTER_PAD_VERSION_INFO><MASTER_PAD_VERSION>1.15</MASTER_PAD_VERSION></MASTER_PAD_VERSION_INFO>\n" + name("a")) << "Program_Category_Class" << "^Program_Info/Program_Category_Class n'a pas de place en PAD 1.x";
    QTest::newRow("unknown name") << utf8(name("a")) << "Kivro_Note" << "^Élément inconnu : Kivro_Note";
    QTest::newRow("into text") << utf8("<Program_Descriptions><English>t</English></Program_Descriptions>") << "English/Keywords" << "^L'élément XML_DIZ_INFO/Program_Descriptions/English contient du texte";
    // clang-format on
}

// Refused, and the file stays as it was.
void PadXmlFileTest::setRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, path);
    QFETCH(QString, message);
    PadXmlFile file = PadXmlFile::read(bytes);
    const QList<PadXmlElement> elements = file.elements();
    try {
        file.setValue(path, QStringLiteral("x"));
        QFAIL("setValue");
    } catch (const KivroError &error) {
        QVERIFY2(QRegularExpression(message).match(error.message()).hasMatch(), qPrintable(error.message()));
    }
    QCOMPARE(file.bytes(), bytes);
    QVERIFY(file.elements() == elements);
}

// A file longer than the pieces the tokenizer is fed, a surrogate pair and a
// CR LF astride the first cut: every element as Qt reads the whole file, its
// spans right, and a field near the end set in place.
void PadXmlFileTest::longFile()
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<XML_DIZ_INFO>\r\n<Mirrors>\r\n");
    const qsizetype cut = 1 << 16;
    text +=
        QStringLiteral("<Mirror_Name>") + QString(cut - 1 - text.size() - 13, u'a') + QStringLiteral("😀</Mirror_Name>");
    QCOMPARE(text.at(cut - 1).isHighSurrogate(), true);
    for (int i = 0; text.size() < 3 * cut; ++i)
        text += QStringLiteral(
                    "\r\n<Mirror><Mirror_Name>é %1 😀</Mirror_Name><Mirror_Note>&lt;%1&gt;</Mirror_Note></Mirror>")
                    .arg(i);
    text += QStringLiteral(
        "\r\n</Mirrors>\r\n<Program_Info>\r\n<Program_Name>x</Program_Name>\r\n</Program_Info>\r\n</XML_DIZ_INFO>\r\n");
    const QByteArray bytes = text.toUtf8();

    PadXmlFile file = PadXmlFile::read(bytes);
    QCOMPARE(leaves(file), leavesAsQtReads(bytes));
    QVERIFY2(spanProblems(file).isEmpty(), qPrintable(spanProblems(file)));
    file.setValue(u"Program_Name", QStringLiteral("y 😀"));
    QCOMPARE(file.bytes(), QString(text).replace(QStringLiteral(">x<"), QStringLiteral(">y 😀<")).toUtf8());
}

QTEST_GUILESS_MAIN(PadXmlFileTest)
#include "PadXmlFileTest.moc"
