// Where each version of the format puts its elements, against the format's
// own descriptions.
#include "core/format/PadSchema.h"
#include "TestDir.h"
#include "TestFiles.h"

#include <QTest>
#include <QXmlStreamReader>

using PadSchema::Family;

class PadSchemaTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheDescription_data();
    void followsTheDescription();
    void canonicalPaths_data();
    void canonicalPaths();
};

Q_DECLARE_METATYPE(PadSchema::Family)

void PadSchemaTest::followsTheDescription_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Family>("family");
    QTest::newRow("3.02 for 2.x and 3.x") << "format/pad-3.02.xml" << Family::V2;
    QTest::newRow("4.0") << "format/pad-4.0.xml" << Family::V4;
}

// Every field of the description is placed at its path, and the fields of
// one block come in the description's order.
void PadSchemaTest::followsTheDescription()
{
    QFETCH(QString, file);
    QFETCH(Family, family);
    QStringList paths;
    QXmlStreamReader reader(fileBytes(testData(file)));
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"Path")
            paths.append(reader.readElementText());
    }
    QVERIFY(!reader.hasError());
    QVERIFY(paths.size() > 60);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        const QString parent = path.section(u'/', 0, -2);
        const QString named = path.section(u'/', -2);
        QCOMPARE(PadSchema::canonicalPath(named, family), path);
        const QStringList siblings = PadSchema::siblings(path, family);
        QVERIFY2(siblings.contains(path.section(u'/', -1)), qPrintable(path));
        if (i > 0 && paths[i - 1].section(u'/', 0, -2) == parent) {
            const qsizetype before = siblings.indexOf(paths[i - 1].section(u'/', -1));
            QVERIFY2(before >= 0 && before < siblings.indexOf(path.section(u'/', -1)),
                     qPrintable(paths[i - 1] + QStringLiteral(" before ") + path));
        }
    }
}

void PadSchemaTest::canonicalPaths_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("path");
    // clang-format off
    QTest::newRow("a description field: English") << "Keywords" << "3.11" << "XML_DIZ_INFO/Program_Descriptions/English/Keywords";
    QTest::newRow("another language") << "German/Keywords" << "3.11" << "XML_DIZ_INFO/Program_Descriptions/German/Keywords";
    QTest::newRow("the same name in another block") << "Press_Release/Keywords" << "4.0" << "XML_DIZ_INFO/Press_Release/Keywords";
    QTest::newRow("a later version's field") << "MASTER_PAD_EDITOR" << "1.15" << "XML_DIZ_INFO/MASTER_PAD_VERSION_INFO/MASTER_PAD_EDITOR";
    QTest::newRow("an earlier version's field") << "Filename_Long" << "3.11" << "XML_DIZ_INFO/Program_Info/File_Info/Filename_Long";
    QTest::newRow("from the root, as given") << "XML_DIZ_INFO/Kivro/Note" << "4.0" << "XML_DIZ_INFO/Kivro/Note";
    QTest::newRow("unknown") << "Kivro_Note" << "4.0" << "";
    QTest::newRow("in the wrong block") << "Contact_Info/Program_Name" << "4.0" << "";
    // clang-format on
}

void PadSchemaTest::canonicalPaths()
{
    QFETCH(QString, query);
    QFETCH(QString, version);
    QFETCH(QString, path);
    QCOMPARE(PadSchema::canonicalPath(query, PadSchema::family(version)), path);
}

QTEST_GUILESS_MAIN(PadSchemaTest)
#include "PadSchemaTest.moc"
