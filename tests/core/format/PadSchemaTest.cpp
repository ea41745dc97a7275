// Where each version of the format puts its elements, against the format's
// own descriptions and the real files of the corpus.
#include "core/format/PadSchema.h"
#include "CorpusFiles.h"
#include "FormatFields.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/format/PadFormat.h"
#include "core/xml/PadXmlFile.h"

#include <QTest>

#include <algorithm>

using PadSchema::Family;
using PadSchema::Origin;

class PadSchemaTest : public QObject {
    Q_OBJECT
private slots:
    void followsTheDescription_data();
    void followsTheDescription();
    void knowsTheCorpus_data();
    void knowsTheCorpus();
    void canonicalPaths_data();
    void canonicalPaths();
    void origins_data();
    void origins();
    void nearestNames_data();
    void nearestNames();
    void expressions_data();
    void expressions();
};

Q_DECLARE_METATYPE(PadSchema::Family)

namespace {

const QString kRoot = QStringLiteral("XML_DIZ_INFO/");

/// What the schema makes of an element, as the tables write it.
QString originName(std::optional<Origin> origin)
{
    if (!origin)
        return QStringLiteral("none");
    switch (*origin) {
    case Origin::Standard:
        return QStringLiteral("standard");
    case Origin::Extension:
        return QStringLiteral("extension");
    case Origin::Legacy:
        break;
    }
    return QStringLiteral("legacy");
}

/// Elements of well-formed corpus files that no version knows, and why: a
/// path stands for itself and everything under it.
struct Unknown {
    const char *file;
    const char *path;
    const char *reason;
};
const Unknown kUnknown[] = {
    {"28-getxbook-pad311-minimal.xml", "XML_DIZ_INFO/Program_Description",
     "the block misspelt (Program_Descriptions): validators find no description"},
};

} // namespace

void PadSchemaTest::followsTheDescription_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<Family>("family");
    QTest::newRow("3.02 for 2.x and 3.x") << "3.02" << Family::V2;
    QTest::newRow("4.0") << "4.0" << Family::V4;
}

// Every field of the description is placed at its path, with the
// description's expression, and the fields of one block come in the
// description's order.
void PadSchemaTest::followsTheDescription()
{
    QFETCH(QString, version);
    QFETCH(Family, family);
    const std::vector<DescribedField> fields = formatFields(version);
    QVERIFY(fields.size() > 60);
    for (size_t i = 0; i < fields.size(); ++i) {
        const QString path = kRoot + fields[i].path;
        const QString parent = path.section(u'/', 0, -2);
        const QString named = path.section(u'/', -2);
        QCOMPARE(PadSchema::canonicalPath(named, family), path);
        QVERIFY2(PadSchema::canAdd(path, family), qPrintable(path));
        // An empty expression takes any value: the format has no row for it.
        const FormatField *row = PadSchema::expression(path, family);
        if (fields[i].regex.isEmpty())
            QVERIFY2(!row, qPrintable(path));
        else
            QVERIFY2(row && QLatin1StringView(row->path) == fields[i].path, qPrintable(path));
        const QStringList siblings = PadSchema::siblings(path, family);
        QVERIFY2(siblings.contains(path.section(u'/', -1)), qPrintable(path));
        // Any language block has English's fields and expressions.
        if (path.contains(u"/English/")) {
            const QString french = QString(path).replace(QStringLiteral("/English/"), QStringLiteral("/French/"));
            QCOMPARE(PadSchema::siblings(french, family), siblings);
            QCOMPARE(PadSchema::expression(french, family), row);
        }
        const QString previous = i > 0 ? kRoot + fields[i - 1].path : QString();
        if (i > 0 && previous.section(u'/', 0, -2) == parent) {
            const qsizetype before = siblings.indexOf(previous.section(u'/', -1));
            QVERIFY2(before >= 0 && before < siblings.indexOf(path.section(u'/', -1)),
                     qPrintable(previous + QStringLiteral(" before ") + path));
        }
    }
}

void PadSchemaTest::knowsTheCorpus_data()
{
    QTest::addColumn<QString>("name");
    const QStringList files = corpusFiles(true);
    QVERIFY(!files.isEmpty());
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << name;
}

// Every element of a real file is known to the family of the version the
// file declares, where it stands, or listed above with the reason.
void PadSchemaTest::knowsTheCorpus()
{
    QFETCH(QString, name);
    const PadXmlFile file = PadXmlFile::read(fileBytes(testData(QStringLiteral("corpus/") + name)));
    const Family family = PadSchema::family(file.version());
    QStringList listed;
    for (const PadXmlElement &element : file.elements()) {
        const auto unknown = std::find_if(std::begin(kUnknown), std::end(kUnknown), [&](const Unknown &each) {
            const QLatin1StringView path(each.path);
            return name == QLatin1StringView(each.file) &&
                   (element.path == path || element.path.startsWith(path + u'/'));
        });
        if (unknown != std::end(kUnknown)) {
            QVERIFY2(!PadSchema::isKnown(element.path), qPrintable(element.path));
            listed.append(QLatin1StringView(unknown->path));
            continue;
        }
        QVERIFY2(PadSchema::inFamily(element.path, family),
                 qPrintable(element.path + QStringLiteral(" in ") + PadSchema::familyName(family)));
        // What holds others in a file is a block to the schema.
        if (element.hasChildren)
            QVERIFY2(PadSchema::isBlock(element.path), qPrintable(element.path));
    }
    // The list holds nothing the file lacks.
    for (const Unknown &each : kUnknown) {
        if (name == QLatin1StringView(each.file))
            QVERIFY2(listed.contains(QLatin1StringView(each.path)), each.path);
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

void PadSchemaTest::origins_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("addable");
    // clang-format off
    QTest::newRow("the version's own") << "Program_Info/Program_Version" << "3.11" << "standard" << true;
    QTest::newRow("the root") << "" << "1.15" << "standard" << true;
    QTest::newRow("4.0's own") << "Company_Info/PublisherID" << "4.0" << "standard" << true;
    QTest::newRow("4.0's own, unknown to 3.x") << "Company_Info/PublisherID" << "3.11" << "none" << false;
    QTest::newRow("no category class in 1.x") << "Program_Info/Program_Category_Class" << "1.15" << "none" << false;
    QTest::newRow("1.x's own file names") << "Program_Info/File_Info/Filename_Versioned" << "1.15" << "standard" << true;
    QTest::newRow("file names: legacy in 3.x") << "Program_Info/File_Info/Filename_Previous" << "3.11" << "legacy" << false;
    QTest::newRow("file names: legacy in 4.0") << "Program_Info/File_Info/Filename_Versioned" << "4.0" << "legacy" << false;
    QTest::newRow("Includes_*: legacy in 4.0") << "Program_Info/Includes_DirectX" << "4.0" << "legacy" << false;
    QTest::newRow("1.x categories: legacy in 2.x") << "Program_Info/Program_Categories" << "2.01" << "legacy" << false;
    QTest::newRow("the builder's address: legacy in 4.0") << "MASTER_PAD_VERSION_INFO/MASTER_PAD_EDITOR_URL" << "4.0" << "legacy" << false;
    QTest::newRow("the builder's address: none in 3.x") << "MASTER_PAD_VERSION_INFO/MASTER_PAD_EDITOR_URL" << "3.11" << "none" << false;
    QTest::newRow("the builder's video link: legacy in 4.0") << "Program_Info/VideoLink1URL" << "4.0" << "legacy" << false;
    QTest::newRow("an extension block in 1.x") << "Affiliates" << "1.15" << "extension" << true;
    QTest::newRow("its element in 1.x") << "Affiliates/Affiliates_ShareIt_Maximum_Commission_Rate" << "1.10" << "extension" << true;
    QTest::newRow("an extension block in 4.0") << "DeuPAD" << "4.0" << "extension" << true;
    QTest::newRow("a site's element in 4.0") << "Simtel/Simtel_Category" << "4.0" << "extension" << true;
    QTest::newRow("an association's in 3.x") << "AFAS/AFAS_Member_Number" << "3.02" << "extension" << true;
    QTest::newRow("a deeper extension block") << "Dynamic_PAD/General/DP_Pad_Mask" << "3.11" << "extension" << true;
    QTest::newRow("a language block") << "Program_Descriptions/German" << "1.15" << "standard" << true;
    QTest::newRow("its field") << "Program_Descriptions/ChineseSimplified/Char_Desc_2000" << "4.0" << "standard" << true;
    QTest::newRow("a misspelt language block") << "Program_Descriptions/Englsh" << "3.11" << "none" << false;
    QTest::newRow("its field") << "Program_Descriptions/Englsh/Keywords" << "3.11" << "none" << false;
    QTest::newRow("a description field outside its block") << "Program_Descriptions/Keywords" << "4.0" << "none" << false;
    QTest::newRow("case matters") << "Program_Info/program_version" << "3.11" << "none" << false;
    QTest::newRow("a site's own block") << "Kivro" << "4.0" << "none" << false;
    QTest::newRow("an element in the wrong block") << "Company_Info/Program_Name" << "4.0" << "none" << false;
    // clang-format on
}

// What a family makes of an element where it stands, and whether an absent
// one may be added: the family's own and the extensions', never legacy ones.
void PadSchemaTest::origins()
{
    QFETCH(QString, path);
    QFETCH(QString, version);
    QFETCH(QString, origin);
    QFETCH(bool, addable);
    const QString whole = path.isEmpty() ? kRoot.chopped(1) : kRoot + path;
    const Family family = PadSchema::family(version);
    QCOMPARE(originName(PadSchema::originOf(whole, family)), origin);
    QCOMPARE(PadSchema::inFamily(whole, family), origin != u"none");
    QCOMPARE(PadSchema::canAdd(whole, family), addable);
}

void PadSchemaTest::nearestNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("nearest");
    // clang-format off
    QTest::newRow("two letters swapped") << "Program_Info/Program_Versoin" << "4.0" << "Program_Version";
    QTest::newRow("case") << "Program_Info/program_version" << "3.11" << "Program_Version";
    QTest::newRow("case and a dropped separator") << "Program_Descriptions/English/char_desc45" << "1.15" << "Char_Desc_45";
    QTest::newRow("underscores dropped") << "Web_Info/Application_URLs/VideoLink1URL" << "4.0" << "Video_Link_1_URL";
    QTest::newRow("far from any") << "Program_Info/Kivro_Note" << "4.0" << "";
    QTest::newRow("another version's element") << "Company_Info/PublisherId" << "3.11" << "";
    QTest::newRow("the same in its version") << "Company_Info/PublisherId" << "4.0" << "PublisherID";
    QTest::newRow("a misspelt language block") << "Program_Descriptions/Englsh" << "3.11" << "English";
    QTest::newRow("a language's name in its own language") << "Program_Descriptions/Deutsch" << "3.11" << "";
    QTest::newRow("a field of another language") << "Program_Descriptions/German/Keywrds" << "4.0" << "Keywords";
    QTest::newRow("a misspelt block") << "Program_Description" << "3.11" << "Program_Descriptions";
    QTest::newRow("a legacy element") << "Program_Info/File_Info/Filename_Versionned" << "4.0" << "Filename_Versioned";
    QTest::newRow("an extension block in 1.x") << "Affiliate" << "1.15" << "Affiliates";
    QTest::newRow("an extension block in 4.0") << "Robosoft" << "4.0" << "RoboSoft";
    QTest::newRow("an extension element in 4.0") << "Affiliates/Affiliates_Shareit_Order_Page" << "4.0" << "Affiliates_ShareIt_Order_Page";
    QTest::newRow("inside a block no version knows") << "Kivro/Program_Version" << "4.0" << "";
    // clang-format on
}

// The name a misspelt element most likely stands for, among those its
// block holds in the family.
void PadSchemaTest::nearestNames()
{
    QFETCH(QString, path);
    QFETCH(QString, version);
    QFETCH(QString, nearest);
    QCOMPARE(PadSchema::nearestName(kRoot + path, PadSchema::family(version)), nearest);
}

void PadSchemaTest::expressions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("row");
    // clang-format off
    QTest::newRow("3.x") << "Program_Info/Program_Version" << "3.11" << "Program_Info/Program_Version";
    QTest::newRow("1.x reads the 3.02 expressions") << "Program_Info/File_Info/File_Size_Bytes" << "1.15" << "Program_Info/File_Info/File_Size_Bytes";
    QTest::newRow("4.0") << "Company_Info/PublisherID" << "4.0" << "Company_Info/PublisherID";
    QTest::newRow("another language: English's") << "Program_Descriptions/German/Char_Desc_80" << "4.0" << "Program_Descriptions/English/Char_Desc_80";
    QTest::newRow("an extension the description gives") << "NewsFeed/NewsFeed_Feed_URL" << "4.0" << "NewsFeed/NewsFeed_Feed_URL";
    QTest::newRow("the same, not in 3.02") << "NewsFeed/NewsFeed_Feed_URL" << "3.11" << "";
    QTest::newRow("an empty expression: any value") << "Affiliates/Affiliates_ShareIt_Order_Page" << "4.0" << "";
    QTest::newRow("an extension no description gives") << "Simtel/Simtel_Category" << "4.0" << "";
    QTest::newRow("a legacy element") << "Program_Info/File_Info/Filename_Versioned" << "4.0" << "";
    QTest::newRow("no category class in 1.x") << "Program_Info/Program_Category_Class" << "1.15" << "";
    QTest::newRow("unknown to the family") << "Company_Info/PublisherID" << "3.11" << "";
    QTest::newRow("a block") << "Program_Info" << "4.0" << "";
    // clang-format on
}

// Whether and which expression the family's description gives an element.
void PadSchemaTest::expressions()
{
    QFETCH(QString, path);
    QFETCH(QString, version);
    QFETCH(QString, row);
    const Family family = PadSchema::family(version);
    const FormatField *field = PadSchema::expression(kRoot + path, family);
    QCOMPARE(field ? QString::fromLatin1(field->path) : QString(), row);
    if (field)
        QCOMPARE(field, PadFormat::find(row, family == Family::V4 ? PadVersion::V4 : PadVersion::V3));
}

QTEST_GUILESS_MAIN(PadSchemaTest)
#include "PadSchemaTest.moc"
