#include "core/files/Markup.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/files/FileNames.h"
#include "core/legacy/PadWriter.h"

#include <QStringEncoder>
#include <QTest>

class MarkupTest : public QObject {
    Q_OBJECT
private slots:
    void vireBalises_data();
    void vireBalises();
    void markupSpansLines();
    void htmlPage();
    void textLines();
    void exportNames_data();
    void exportNames();
    void saveNames_data();
    void saveNames();
    void extensions_data();
    void extensions();
    void documentEncoding_data();
    void documentEncoding();
};

void MarkupTest::vireBalises_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("outsideBefore");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("outsideAfter");
    QTest::newRow("declaration") << R"(<?xml version="1.0" encoding="Windows-1252"?>)" << true << "" << true;
    QTest::newRow("indented tag keeps its spaces") << "  <Company_Info>" << true << "  " << true;
    QTest::newRow("element keeps value") << "  <MASTER_PAD_VERSION>1.15</MASTER_PAD_VERSION>" << true << "  1.15"
                                         << true;
    QTest::newRow("entity stays") << "<A>caf&#233;</A>" << true << "caf&#233;" << true;
    QTest::newRow("lone > outside survives") << "<A>a > b</A>" << true << "a > b" << true;
    QTest::newRow("lone < opens markup") << "<A>a < b" << true << "a " << false;
    QTest::newRow("inside until >") << "still inside> after" << false << " after" << true;
    QTest::newRow("inside whole line") << "no end here" << false << "" << false;
    QTest::newRow("empty line") << "" << true << "" << true;
}

void MarkupTest::vireBalises()
{
    QFETCH(QString, line);
    QFETCH(bool, outsideBefore);
    QFETCH(QString, result);
    QFETCH(bool, outsideAfter);
    bool outside = outsideBefore;
    VireBalises(line, outside);
    QCOMPARE(line, result);
    QCOMPARE(outside, outsideAfter);
}

void MarkupTest::markupSpansLines()
{
    // An unencoded "<" in a value removes everything up to the next ">", lines further on.
    const QStringList document{"      x < y", "      gone", "    </X>kept", "  <Y>after</Y>"};
    QCOMPARE(textRendering(document), (QStringList{"      x ", "kept", "  after"}));
}

void MarkupTest::htmlPage()
{
    const QStringList document{R"(<?xml version="1.0" encoding="Windows-1252"?>)",
                               "<XML_DIZ_INFO>",
                               "  <Company_Info>",
                               "    <Company_Name>A &amp; B &#233;</Company_Name>",
                               "    <Char_Desc_250>",
                               "    first ",
                               "",
                               "    second ",
                               "    </Char_Desc_250>",
                               "</XML_DIZ_INFO>"};
    QCOMPARE(htmlRendering(document, "/home/u/pad.pml", QLatin1StringView("windows-1252")),
             (QStringList{"<html>", "<head><meta charset=\"windows-1252\"><title>pad.pml</title>", "</head>", "<body>",
                          "  <br>", "    A &amp; B &#233;<br>", "    <br>", "    first <br>", "    second <br>",
                          "    <br>", "</body>", "</html>"}));
    // A file name is text in the page, never markup; its folders stay private.
    QCOMPARE(htmlRendering({}, "/home/u/A&B <1>.pml", QLatin1StringView("utf-8")).at(1),
             "<head><meta charset=\"utf-8\"><title>A&amp;B &lt;1&gt;.pml</title>");
    QCOMPARE(htmlRendering({}, QString(), QLatin1StringView("utf-8")),
             (QStringList{"<html>", "<head><meta charset=\"utf-8\"><title></title>", "</head>", "<body>", "</body>",
                          "</html>"}));
}

void MarkupTest::textLines()
{
    // Blank lines of a text block and lines of unindented tags produce nothing.
    const QStringList document{"<XML_DIZ_INFO>", "  <Permissions>", "    <EULA>",     "    one ", "",
                               "    two ",       "    </EULA>",     "</XML_DIZ_INFO>"};
    QCOMPARE(textRendering(document), (QStringList{"  ", "    ", "    one ", "    two ", "    "}));
}

void MarkupTest::exportNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("written");
    QTest::newRow("html added") << "/d/pad"
                                << ".htm"
                                << "/d/pad.htm";
    QTest::newRow("html kept") << "/d/page.html"
                               << ".htm"
                               << "/d/page.html";
    QTest::newRow("capitals kept") << "/d/Pad.XML"
                                   << ".xml"
                                   << "/d/Pad.XML";
    QTest::newRow("folder does not count") << "/d/v.xml/pad"
                                           << ".xml"
                                           << "/d/v.xml/pad.xml";
    QTest::newRow("inside the name") << "/d/a.txt.bak"
                                     << ".txt"
                                     << "/d/a.txt.bak";
    QTest::newRow("other extension") << "/d/pad.doc"
                                     << ".txt"
                                     << "/d/pad.doc.txt";
}

void MarkupTest::exportNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, extension);
    QFETCH(QString, written);
    QCOMPARE(FileNames::withExportExtension(typed, extension), written);
}

void MarkupTest::saveNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("program");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "/d/pad" << true << "/d/pad.pml";
    QTest::newRow("dot in folder") << "/d/v1.2/pad" << true << "/d/v1.2/pad.pml";
    QTest::newRow("dot in the name") << "/d/MonLogiciel 1.5" << true << "/d/MonLogiciel 1.5.pml";
    QTest::newRow("dot in the name, publisher") << "/d/MonLogiciel 1.5" << false << "/d/MonLogiciel 1.5.cml";
    QTest::newRow("own extension kept") << "/d/pad.pml" << true << "/d/pad.pml";
    QTest::newRow("own extension in capitals kept") << "/d/SOC.CML" << false << "/d/SOC.CML";
    QTest::newRow("other extension gets its own") << "/d/pad.txt" << true << "/d/pad.txt.pml";
    QTest::newRow("program name with the publisher filter") << "/d/prog.pml" << false << "/d/prog.cml";
    QTest::newRow("publisher name with the program filter") << "/d/soc.Cml" << true << "/d/soc.pml";
    QTest::newRow("extension inside the name") << "/d/pad.pml.bak" << true << "/d/pad.pml.bak.pml";
}

void MarkupTest::saveNames()
{
    QFETCH(QString, typed);
    QFETCH(bool, program);
    QFETCH(QString, written);
    QCOMPARE(FileNames::forPart(typed, program ? SheetPart::Program : SheetPart::Publisher), written);
}

void MarkupTest::extensions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::newRow("lower") << "/d/pad.pml"
                           << "pml";
    QTest::newRow("capitals") << "/d/PAD.PML"
                              << "pml";
    QTest::newRow("mixed") << "/d/soc.Cml"
                           << "cml";
    QTest::newRow("folder only") << "/d/x.pml/pad"
                                 << "";
    QTest::newRow("not last") << "/d/pad.pml.bak"
                              << "bak";
    QTest::newRow("empty") << ""
                           << "";
}

void MarkupTest::extensions()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QCOMPARE(FileNames::extension(path), extension);
}

void MarkupTest::documentEncoding_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");
    const QString cp1252 = R"(<?xml version="1.0" encoding="Windows-1252"?>)";
    QTest::newRow("windows-1252") << QStringList{cp1252, "<A>é €</A>"}
                                  << QByteArray(R"(<?xml version="1.0" encoding="Windows-1252"?>)"
                                                "\r\n<A>\xE9 \x80</A>\r\n");
    QTest::newRow("declared utf-8") << QStringList{R"(<?xml version="1.0" encoding="utf-8"?>)", "<A>é</A>"}
                                    << QByteArray(R"(<?xml version="1.0" encoding="utf-8"?>)"
                                                  "\r\n<A>\xC3\xA9</A>\r\n");
    QTest::newRow("needs utf-8") << QStringList{cp1252, "<A>é \u4E2D</A>"}
                                 << (QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>)") + "\r\n<A>" +
                                     QStringLiteral("é \u4E2D").toUtf8() + "</A>\r\n");
    QTest::newRow("declared iso-8859-1") << QStringList{R"(<?xml version="1.0" encoding="ISO-8859-1"?>)", "<A>é</A>"}
                                         << QByteArray(R"(<?xml version="1.0" encoding="ISO-8859-1"?>)"
                                                       "\r\n<A>\xE9</A>\r\n");
    QTest::newRow("declared utf-16") << QStringList{R"(<?xml version="1.0" encoding="UTF-16"?>)", "<A/>"}
                                     << QByteArray("\xFF\xFE", 2) +
                                            QByteArray(QStringEncoder(QStringEncoder::Utf16LE)
                                                           .encode(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
                                                                   u"<A/>\r\n"));
    QTest::newRow("unknown name") << QStringList{R"(<?xml version="1.0" encoding="x-kivro"?>)", "<A>é</A>"}
                                  << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>)"
                                                "\r\n<A>\xC3\xA9</A>\r\n");
    QTest::newRow("no declaration") << QStringList{"<A>\u4E2D</A>"}
                                    << (QByteArray("<A>") + QStringLiteral("\u4E2D").toUtf8() + "</A>\r\n");
}

void MarkupTest::documentEncoding()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    TestDir dir;
    writePadDocument("pad.xml", lines);
    QCOMPARE(fileBytes("pad.xml"), bytes);
}

QTEST_GUILESS_MAIN(MarkupTest)
#include "MarkupTest.moc"
