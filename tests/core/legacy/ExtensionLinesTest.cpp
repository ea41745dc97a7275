// The extension lines: what the reader keeps of a document, and the document
// written of it, parsed once more before it replaces anything.
#include "TestDir.h"
#include "TestFiles.h"
#include "XmlChildren.h"
#include "core/format/PadDocument.h"
#include "core/legacy/ExtensionText.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/WellFormed.h"

#include <QRegularExpression>
#include <QTest>

namespace {

/// The lines of a kept text that are not blank, as the Extensions memo holds them.
QStringList memoLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : TextFile::splitLines(text)) {
        // The trimmed copy only decides; the line itself is kept, so its indentation can be
        // compared.
        if (!trimText(line).isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace

// Follows the extension lines through three stages: extensionText picks them out of a document,
// importBytes puts them in Memo9 for Result to write back, and writePadDocument refuses a document
// they have made ill-formed.
class ExtensionLinesTest : public QObject {
    Q_OBJECT
private slots:
    void kept_data();
    void kept();
    void importedDocumentIsWrittenWellFormed_data();
    void importedDocumentIsWrittenWellFormed();
    void illFormedDocumentIsNotWritten_data();
    void illFormedDocumentIsNotWritten();
};

void ExtensionLinesTest::kept_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("lines");
    const auto row = [](const char *name, const char *document, const QStringList &lines) {
        QTest::newRow(name) << QString::fromUtf8(document) << lines;
    };
    // What follows the closing root tag is outside the document and goes. The kept line holds its
    // indentation, and its entity stays undecoded because the text is written back as markup.
    row("after the permissions", "<Permissions></Permissions>\r\n  <Extra>&amp;</Extra>\r\n</XML_DIZ_INFO>\r\n<After/>",
        {"  <Extra>&amp;</Extra>"});
    // The closing Permissions tag marks where extension lines begin. Without it nothing is kept,
    // not even the unknown element Y.
    row("no permissions: nothing",
        "<?xml version=\"1.0\"?>\r\n<XML_DIZ_INFO>\r\n<Company_Info/><Y/>\r\n</XML_DIZ_INFO>", {});
    row("section of the writer",
        "</Permissions>\r\n<Program_Descriptions>\r\n<English><Keywords>k</Keywords></English>\r\n"
        "</Program_Descriptions>\r\n<Extra/>",
        {"<Extra/>"});
    // An element the writer produces itself is cut out of the middle of a line, and its neighbours
    // close up. If it stayed, the written document could hold it twice.
    row("field of the writer", "</Permissions>\r\n<A/><Program_Name>x</Program_Name><B/>", {"<A/><B/>"});
    row("empty element of the writer", "</Permissions>\r\n<Web_Info />\r\n<Extra/>", {"<Extra/>"});
    // The cut must end at the closing tag that matches the outer English. Ending at the first one
    // would leave the second behind as a stray tag.
    row("writer's section nested in itself", "</Permissions>\r\n<English><English>x</English></English><Z/>", {"<Z/>"});
    row("stray closing tag of the writer", "</Permissions>\r\n</ES>\r\n<ES>x</ES>\r\n<Z/>", {"<Z/>"});
    // The writer's names count only at the outer level; inside an element of the user they are the
    // user's own content.
    row("writer's names inside the user's element", "</Permissions>\r\n<Site><Program_Name>x</Program_Name></Site>",
        {"<Site><Program_Name>x</Program_Name></Site>"});
    row("declaration", "</Permissions>\r\n<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<A/>", {"<A/>"});
    // The target begins with xml like the declaration, so the whole name must be compared to tell
    // them apart.
    row("other processing instruction", "</Permissions>\r\n<?xml-stylesheet href=\"a.css\"?>\r\n<A/>",
        {"<?xml-stylesheet href=\"a.css\"?>", "<A/>"});
    // Tag names inside a comment or a CDATA section are text and must not start a cut.
    row("comment and CDATA", "</Permissions>\r\n<!-- <Web_Info> -->\r\n<A><![CDATA[<Web_Info>]]></A>",
        {"<!-- <Web_Info> -->", "<A><![CDATA[<Web_Info>]]></A>"});
    row("whole document pasted", "</Permissions>\r\n<A/>\r\n<XML_DIZ_INFO>\r\n<Company_Info>x</Company_Info>\r\n",
        {"<A/>"});
    row("section never closed", "</Permissions>\r\n<A/>\r\n<Permissions>\r\n<EULA>x</EULA>\r\n", {"<A/>"});
    row("association block never closed", "</Permissions>\r\n<A/>\r\n<RUSH>\r\n<Inside/>\r\n</XML_DIZ_INFO>", {"<A/>"});
}

void ExtensionLinesTest::kept()
{
    QFETCH(QString, document);
    QFETCH(QStringList, lines);
    // memoLines drops the blank lines that cut elements leave behind, so the rows state only the
    // lines with content.
    QCOMPARE(memoLines(extensionText(document)), lines);
}

void ExtensionLinesTest::importedDocumentIsWrittenWellFormed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("extensions");
    QTest::newRow("no closing permissions")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<XML_DIZ_INFO>\r\n<Program_Info>\r\n"
                      "<Program_Name>P</Program_Name>\r\n</Program_Info>\r\n<Permissions>\r\n<EULA>e</EULA>\r\n"
                      "<Extra/>\r\n</XML_DIZ_INFO>\r\n")
        << QStringList();
    QTest::newRow("descriptions after the permissions")
        << QByteArray("<?xml version=\"1.0\"?>\r\n<XML_DIZ_INFO>\r\n<Permissions><EULA>e</EULA></Permissions>\r\n"
                      "<Program_Descriptions><English><Keywords>k</Keywords></English></Program_Descriptions>\r\n"
                      "<Extra>x</Extra>\r\n</XML_DIZ_INFO>\r\n")
        << QStringList{"<Extra>x</Extra>"};
    // Its descriptions follow the permissions: the sheet reads them, the extension lines do not repeat them.
    QTest::newRow("real file with its descriptions last")
        << fileBytes(testData("corpus/31-smplayer-appvisor-pad40-41langs-fr.xml")) << QStringList();
}

void ExtensionLinesTest::importedDocumentIsWrittenWellFormed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, extensions);
    PadDocument document = PadDocument::initial();
    Pad::importBytes(document, bytes);
    QCOMPARE(document.lines("Memo9"), extensions);
    const QByteArray written = TextFile::encode(TextFile::joinLines(Pad::Result(document)));
    QCOMPARE(xmlFault(written), QString());
    const std::optional<QHash<QString, int>> children = rootChildren(written);
    QVERIFY(children);
    // A missing name counts as 0, so this catches a lost section as well as one written twice.
    for (const char *section : kWrittenSections)
        QVERIFY2(children->value(QLatin1StringView(section)) == 1, section);
}

void ExtensionLinesTest::illFormedDocumentIsNotWritten_data()
{
    // An element left open is noticed only at the closing root tag, where the names disagree, so
    // that is the line the first row expects.
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QString>("faultLine");
    // The fault's line is the first of the document that holds this text.
    QTest::newRow("element never closed") << QStringList{"<Extra>"} << "</XML_DIZ_INFO>";
    QTest::newRow("tags crossed") << QStringList{"<A/>", "<B><C></B></C>"} << "<B><C></B></C>";
    QTest::newRow("bare ampersand") << QStringList{"<A>Tom & Jerry</A>"} << "Tom & Jerry";
    // XML predefines only amp, lt, gt, quot and apos; a reference to another name needs a
    // definition.
    QTest::newRow("entity without a definition") << QStringList{"<A>&nbsp;</A>"} << "&nbsp;";
}

void ExtensionLinesTest::illFormedDocumentIsNotWritten()
{
    QFETCH(QStringList, extensions);
    QFETCH(QString, faultLine);
    TestDir dir;
    PadDocument document = PadDocument::initial();
    document.setLines("Memo9", extensions);
    const QStringList lines = Pad::Result(document);
    // Finds the expected line in the written text instead of fixing a number, so the rows do not
    // depend on how many lines come before it. The index counts from 0 and the error message from
    // 1, hence line + 1 below.
    qsizetype line = 0;
    while (line < lines.size() && !lines.at(line).contains(faultLine))
        ++line;
    QVERIFY(line < lines.size());

    // One target exists and the other does not: the refusal must leave the first as it was and not
    // create the second.
    putFile(dir.file("previous.xml"), "previous");
    for (const QString &name : {QStringLiteral("previous.xml"), QStringLiteral("new.xml")}) {
        try {
            writePadDocument(dir.file(name), lines);
            // Reached only if the write did not throw; QFAIL ends the test then.
            QFAIL("written");
        } catch (const KivroError &error) {
            static const QRegularExpression fault(
                QStringLiteral("^le document XML serait mal formé \\(ligne (\\d+), colonne (\\d+)\\) : .+$"));
            const QRegularExpressionMatch match = fault.match(error.cause());
            QVERIFY2(match.hasMatch(), qPrintable(error.cause()));
            QCOMPARE(match.captured(1).toLongLong(), line + 1);
            QVERIFY(error.message().endsWith(error.cause()));
        }
    }
    QCOMPARE(fileBytes(dir.file("previous.xml")), QByteArray("previous"));
    QVERIFY(!QFileInfo::exists(dir.file("new.xml")));
}

QTEST_GUILESS_MAIN(ExtensionLinesTest)
#include "ExtensionLinesTest.moc"
