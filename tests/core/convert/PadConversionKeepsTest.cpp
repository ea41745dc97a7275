// What a conversion keeps: every value the target can hold, through any
// number of conversions, and the rest named.
#include "ConversionFixtures.h"
#include "TestFiles.h"
#include "core/convert/PadConversion.h"
#include "core/format/PadSchema.h"
#include "core/xml/PadXmlFile.h"

#include <QMultiHash>
#include <QTest>

#include <algorithm>

using PadVersionTable::Target;

class PadConversionKeepsTest : public QObject {
    Q_OBJECT
private slots:
    void keeps_data();
    void keeps();
    void certified_data();
    void certified();
    void convertedBack_data();
    void convertedBack();
};

void PadConversionKeepsTest::keeps_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<Target>>("targets");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    const QByteArray name = "\t\t<Program_Name>X</Program_Name>\n";
    const QByteArray affiliates =
        "\t<Affiliates>\n\t\t<Affiliates_ShareIt_Maximum_Commission_Rate>30</"
        "Affiliates_ShareIt_Maximum_Commission_Rate>\n"
        "\t\t<Affiliates_Avangate_Order_Page>http://a.com/o</Affiliates_Avangate_Order_Page>\n\t</Affiliates>\n";
    const QByteArray fileNames = "\t\t<File_Info>\n\t\t\t<Filename_Versioned>k-1.zip</Filename_Versioned>\n"
                                 "\t\t\t<File_Size_Bytes>10</File_Size_Bytes>\n\t\t</File_Info>\n";
    const QString rate = QStringLiteral("XML_DIZ_INFO/Affiliates/Affiliates_ShareIt_Maximum_Commission_Rate");
    QTest::newRow("an extension block through 4.0 to 3.11")
        << document("3.03", name, affiliates) << QList<Target>{Target::V40, Target::V311} << rate << "30";
    QTest::newRow("an extension block to 1.15")
        << document("3.03", name, affiliates) << QList<Target>{Target::V115} << rate << "30";
    QTest::newRow("a site's element of an extension block")
        << document("3.11", name, affiliates) << QList<Target>{Target::V40, Target::V115}
        << "XML_DIZ_INFO/Affiliates/Affiliates_Avangate_Order_Page"
        << "http://a.com/o";
    QTest::newRow("the file names 4.0 files carry")
        << document("4.0", name + fileNames) << QList<Target>{Target::V40, Target::V311, Target::V40}
        << "XML_DIZ_INFO/Program_Info/File_Info/Filename_Versioned"
        << "k-1.zip";
    QTest::newRow("the boxes 4.0 files carry")
        << document("4.0", name + "\t\t<Includes_DirectX>Y</Includes_DirectX>\n")
        << QList<Target>{Target::V311, Target::V40} << "XML_DIZ_INFO/Program_Info/Includes_DirectX"
        << "Y";
}

// What the target can hold stays, through every conversion, and nothing is said of it.
void PadConversionKeepsTest::keeps()
{
    QFETCH(QByteArray, before);
    QFETCH(QList<Target>, targets);
    QFETCH(QString, path);
    QFETCH(QString, value);
    QByteArray bytes = before;
    for (const Target target : targets) {
        const PadConversion::Result result = PadConversion::convert(bytes, target);
        QCOMPARE(result.notes, QStringList());
        bytes = result.bytes;
    }
    QCOMPARE(PadXmlFile::read(bytes).value(path), value);
}

void PadConversionKeepsTest::certified_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("certified"); // the element as the file has it
    QTest::addColumn<QString>("value");
    QTest::newRow("from 1.15") << QByteArray("1.15") << QByteArray() << "N";
    QTest::newRow("from 3.11") << QByteArray("3.11") << QByteArray() << "N";
    QTest::newRow("4.0 without it") << QByteArray("4.0") << QByteArray() << "N";
    QTest::newRow("4.0, empty") << QByteArray("4.0") << QByteArray("<CERTIFIED/>") << "N";
    QTest::newRow("4.0, certified") << QByteArray("4.0") << QByteArray("<CERTIFIED>Y</CERTIFIED>") << "Y";
}

// A 4.0 file says whether it was certified: one that does not say never was.
void PadConversionKeepsTest::certified()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, certified);
    QFETCH(QString, value);
    const QByteArray before = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n"
                              "\t<MASTER_PAD_VERSION_INFO>\n\t\t<MASTER_PAD_VERSION>" +
                              version + "</MASTER_PAD_VERSION>\n\t\t<MASTER_PAD_INFO>i</MASTER_PAD_INFO>" + certified +
                              "\n\t</MASTER_PAD_VERSION_INFO>\n</XML_DIZ_INFO>\n";
    const PadConversion::Result result = PadConversion::convert(before, Target::V40);
    QCOMPARE(result.notes, QStringList());
    const PadXmlFile after = PadXmlFile::read(result.bytes);
    QCOMPARE(after.value(u"CERTIFIED"), value);
    // Where 4.0 puts it: after the version's information.
    const qsizetype at = after.find(u"CERTIFIED");
    QCOMPARE(after.elements().at(at - 1).name().toString(), "MASTER_PAD_INFO");
}

void PadConversionKeepsTest::convertedBack_data() { addCorpusTargets(QStringLiteral(" through ")); }

// Converted and converted back to its own version, a file keeps every
// value it had, or a note of one of the two conversions names it.
void PadConversionKeepsTest::convertedBack()
{
    QFETCH(QString, file);
    QFETCH(Target, target);
    const QByteArray bytes = fileBytes(testData(QStringLiteral("corpus/") + file));
    const PadXmlFile before = PadXmlFile::read(bytes);
    const PadSchema::Family own = PadSchema::family(before.version());
    const Target home = own == PadSchema::Family::V1   ? Target::V115
                        : own == PadSchema::Family::V2 ? Target::V311
                                                       : Target::V40;
    const PadConversion::Result there = PadConversion::convert(bytes, target);
    const PadConversion::Result back = PadConversion::convert(there.bytes, home);
    const QStringList notes = there.notes + back.notes;
    QMultiHash<QString, QString> has;
    const PadXmlFile after = PadXmlFile::read(back.bytes);
    for (const PadXmlElement &element : after.elements())
        has.insert(element.path, element.value);
    for (const PadXmlElement &element : before.elements()) {
        if (element.hasChildren || element.value.trimmed().isEmpty() || element.name() == u"MASTER_PAD_VERSION" ||
            has.values(element.path).contains(element.value))
            continue;
        const QString within = element.path.sliced(element.path.indexOf(u'/') + 1);
        const bool named = std::any_of(notes.begin(), notes.end(), [&](const QString &note) {
            return note.startsWith(within + QStringLiteral(" : ")) ||
                   note.startsWith(element.name().toString() + QStringLiteral(" : "));
        });
        QVERIFY2(named, qPrintable(within + QStringLiteral(" « ") + element.value + QStringLiteral(" »")));
    }
}

QTEST_GUILESS_MAIN(PadConversionKeepsTest)
#include "PadConversionKeepsTest.moc"
