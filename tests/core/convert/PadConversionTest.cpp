// A PAD XML file moved between PAD 1.15, 3.11 and 4.0: values said in the
// target's terms, what it has no place for taken out and named, the rest kept.
#include "core/convert/PadConversion.h"
#include "ConversionFixtures.h"
#include "CorpusFiles.h"
#include "FilledDocument.h"
#include "FormatFields.h"
#include "PadTree.h"
#include "TestFiles.h"
#include "core/legacy/PadWriter.h"
#include "core/xml/PadXmlFile.h"

#include <QTest>

using PadVersionTable::Target;

class PadConversionTest : public QObject {
    Q_OBJECT
private slots:
    void systems_data();
    void systems();
    void categories_data();
    void categories();
    void removes_data();
    void removes();
    void corpus_data();
    void corpus();
    void roundTrip_data();
    void roundTrip();
    void exportedVersions_data();
    void exportedVersions();
};

namespace {

QByteArray systemsOf(const QByteArray &names) { return "\t\t<Program_OS_Support>" + names + "</Program_OS_Support>\n"; }

/// Every element's value by path, blocks left out.
QMap<QString, QString> values(const PadXmlFile &file)
{
    QMap<QString, QString> map;
    for (const PadXmlElement &element : file.elements()) {
        if (!element.hasChildren)
            map.insert(element.path, element.value);
    }
    return map;
}

} // namespace

void PadConversionTest::systems_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QString>("systems");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("notes");
    const QString os = QStringLiteral("Program_OS_Support : ");
    QTest::newRow("renamed, no note") << QByteArray("3.11") << "Windows2000,WinXP,Linux" << Target::V40
                                      << "Win2000,WinXP,Linux" << QStringList{};
    QTest::newRow("no equal in 4.0") << QByteArray("3.11") << "Win 3.1x,Win95" << Target::V40 << "WinOther"
                                     << QStringList{os + "« Win 3.1x » n'existe pas en PAD 4.0 ; écrit « WinOther »",
                                                    os + "« Win95 » n'existe pas en PAD 4.0 ; écrit « WinOther »"};
    QTest::newRow("spaces between names") << QByteArray("1.15") << "WinXP Windows2000 Mac OS X" << Target::V40
                                          << "WinXP,Win2000,Mac OS X" << QStringList{};
    QTest::newRow("4.0 to 3.11")
        << QByteArray("4.0") << "Win2000,Win7 x64,BlackBerry" << Target::V311
        << "Windows2000,Windows Vista Ultimate x64,RIM"
        << QStringList{os + "« Win7 x64 » n'existe pas en PAD 3.11 ; écrit « Windows Vista Ultimate x64 »"};
    QTest::newRow("a name no version knows stays")
        << QByteArray("3.11") << "Win10,WinXP" << Target::V40 << "Win10,WinXP"
        << QStringList{os + "« Win10 » n'est pas un système de PAD 4.0 ; laissé tel quel"};
    QTest::newRow("the same version changes nothing")
        << QByteArray("3.11") << "Windows Vista Ultimate, Mac OS X 10.5" << Target::V311
        << "Windows Vista Ultimate, Mac OS X 10.5" << QStringList{};
}

void PadConversionTest::systems()
{
    QFETCH(QByteArray, version);
    QFETCH(QString, systems);
    QFETCH(Target, target);
    QFETCH(QString, written);
    QFETCH(QStringList, notes);
    const PadConversion::Result result = PadConversion::convert(document(version, systemsOf(systems.toUtf8())), target);
    const PadXmlFile file = PadXmlFile::read(result.bytes);
    QCOMPARE(file.value(u"Program_OS_Support"), written);
    QCOMPARE(file.version(), PadVersionTable::versionText(target));
    QCOMPARE(result.notes, notes);
}

void PadConversionTest::categories_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<QByteArray>("programInfo");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("categoryClass");
    QTest::addColumn<QString>("specific");
    QTest::addColumn<int>("notes");
    QTest::newRow("1.15 category gives its class")
        << QByteArray("1.15") << QByteArray("\t\t<Program_Specific_Category>Utilities</Program_Specific_Category>\n")
        << Target::V40 << "System Utilities::Other"
        << "Utilities" << 0;
    QTest::newRow("Miscellaneous only comes near")
        << QByteArray("1.15")
        << QByteArray("\t\t<Program_Specific_Category>Miscellaneous</Program_Specific_Category>\n") << Target::V311
        << "System Utilities::Other"
        << "Miscellaneous" << 1;
    QTest::newRow("a class kept, the 1.15 category from it")
        << QByteArray("4.0")
        << QByteArray("\t\t<Program_Category_Class>Security &amp; Privacy::Encryption Tools</Program_Category_Class>\n")
        << Target::V115 << QString() << "Utilities" << 2; // near, and the class has no place in 1.15
    QTest::newRow("a class over a category")
        << QByteArray("3.11")
        << QByteArray("\t\t<Program_Category_Class>Games &amp; Entertainment::Card</Program_Category_Class>\n"
                      "\t\t<Program_Specific_Category>Games</Program_Specific_Category>\n")
        << Target::V40 << "Games & Entertainment::Card"
        << "Games" << 0;
}

void PadConversionTest::categories()
{
    QFETCH(QByteArray, version);
    QFETCH(QByteArray, programInfo);
    QFETCH(Target, target);
    QFETCH(QString, categoryClass);
    QFETCH(QString, specific);
    QFETCH(int, notes);
    const PadConversion::Result result = PadConversion::convert(document(version, programInfo), target);
    const PadXmlFile file = PadXmlFile::read(result.bytes);
    QCOMPARE(file.value(u"Program_Category_Class"), categoryClass.isEmpty() ? QString() : categoryClass);
    QCOMPARE(file.value(u"Program_Specific_Category"), specific);
    QCOMPARE(result.notes.size(), notes);
}

void PadConversionTest::removes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("a 4.0 field, its line with it")
        << document("4.0", "\t\t<AppID>app-0123456789ab</AppID>\n\t\t<Program_Name>X</Program_Name>\n") << Target::V311
        << document("3.11", "\t\t<Program_Name>X</Program_Name>\n")
        << QStringList{"Program_Info/AppID : « app-0123456789ab » n'a pas de place en PAD 3.11 ; retiré"};
    const QByteArray feed = "\t<NewsFeed>\n\t\t<NewsFeed_Feed_URL>http://x.com/f.rss</NewsFeed_Feed_URL>\n"
                            "\t\t<NewsFeed_Type/>\n\t</NewsFeed>\n";
    QTest::newRow("an extension block travels whole")
        << document("4.0", "\t\t<Program_Name>X</Program_Name>\n", feed) << Target::V115
        << document("1.15", "\t\t<Program_Name>X</Program_Name>\n", feed) << QStringList{};
    const QByteArray includes = "\t\t<Program_Name>X</Program_Name><Includes_DirectX>N</Includes_DirectX>\n"
                                "\t\t<Includes_JAVA_VM>Y</Includes_JAVA_VM>\n";
    QTest::newRow("1.x fields later files still carry stay")
        << document("1.15", includes) << Target::V311 << document("3.11", includes) << QStringList{};
    const QByteArray site = "\t<Simtel>\n\t\t<Simtel_Category>dos</Simtel_Category>\n\t</Simtel>\n";
    QTest::newRow("a site's own block stays")
        << document("1.15", "\t\t<Program_Name>X</Program_Name>\n", site) << Target::V311
        << document("3.11", "\t\t<Program_Name>X</Program_Name>\n", site) << QStringList{};
}

void PadConversionTest::removes()
{
    QFETCH(QByteArray, before);
    QFETCH(Target, target);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, notes);
    const PadConversion::Result result = PadConversion::convert(before, target);
    QCOMPARE(result.bytes, after);
    QCOMPARE(result.notes, notes);
}

void PadConversionTest::corpus_data() { addCorpusTargets(QStringLiteral(" to ")); }

void PadConversionTest::corpus()
{
    QFETCH(QString, file);
    QFETCH(Target, target);
    const QByteArray bytes = fileBytes(testData(QStringLiteral("corpus/") + file));
    const PadXmlFile before = PadXmlFile::read(bytes);
    const PadConversion::Result result = PadConversion::convert(bytes, target);
    const PadXmlFile after = PadXmlFile::read(result.bytes);
    QCOMPARE(after.version(), PadVersionTable::versionText(target));
    QCOMPARE(after.encodingName(), before.encodingName());

    // Each element either stays with its value, is said in the target's
    // terms, or is gone and named; nothing the target has no place for stays.
    const QMap<QString, QString> had = values(before);
    const QMap<QString, QString> has = values(after);
    const auto mapped = [](const QString &path) {
        return path.endsWith(u"Program_OS_Support") || path.endsWith(u"Program_Language") ||
               path.endsWith(u"MASTER_PAD_VERSION") || path.endsWith(u"Category_Class") ||
               path.endsWith(u"Specific_Category");
    };
    for (auto it = had.begin(); it != had.end(); ++it) {
        if (mapped(it.key()))
            continue;
        if (has.contains(it.key())) {
            QCOMPARE(has.value(it.key()), it.value());
        } else {
            QVERIFY2(!PadSchema::inFamily(it.key(), PadVersionTable::familyOf(target)), qPrintable(it.key()));
            // Every value but a "no" is named.
            if (!it.value().trimmed().isEmpty() && it.value().trimmed() != u"N") {
                const QString named = it.key().sliced(it.key().indexOf(u'/') + 1) + QStringLiteral(" : ");
                QVERIFY2(std::any_of(result.notes.begin(), result.notes.end(),
                                     [&](const QString &note) { return note.startsWith(named); }),
                         qPrintable(it.key()));
            }
        }
    }
    // A block the target lacks stays only for a site's extension it holds.
    const auto placed = [&](const QString &path) {
        return PadSchema::inFamily(path, PadVersionTable::familyOf(target)) || !PadSchema::isKnown(path);
    };
    for (const PadXmlElement &element : after.elements()) {
        const bool extension =
            element.hasChildren &&
            std::any_of(after.elements().begin(), after.elements().end(), [&](const PadXmlElement &child) {
                return child.path.startsWith(element.path + u'/') && !PadSchema::isKnown(child.path);
            });
        QVERIFY2(placed(element.path) || extension, qPrintable(element.path));
    }
    // The systems are the target's, or named.
    const DescribedField *os = nullptr;
    const std::vector<DescribedField> fields =
        formatFields(target == Target::V40 ? QStringLiteral("4.0") : QStringLiteral("3.02"));
    for (const DescribedField &field : fields) {
        if (field.path == u"Program_Info/Program_OS_Support")
            os = &field;
    }
    QVERIFY(os);
    const QString systems = after.value(u"Program_OS_Support");
    if (!systems.isEmpty() && !formatAccepts(*os, systems))
        QVERIFY(std::any_of(result.notes.begin(), result.notes.end(),
                            [](const QString &note) { return note.contains(u"laissé tel quel"); }));
}

void PadConversionTest::roundTrip_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : corpusFiles(true)) {
        if (file.contains(u"pad40"))
            QTest::newRow(qPrintable(file)) << file;
    }
}

void PadConversionTest::roundTrip()
{
    // 4.0 to 3.11 and back keeps every value both versions hold.
    QFETCH(QString, file);
    const QByteArray bytes = fileBytes(testData(QStringLiteral("corpus/") + file));
    const PadXmlFile before = PadXmlFile::read(bytes);
    const PadXmlFile back =
        PadXmlFile::read(PadConversion::convert(PadConversion::convert(bytes, Target::V311).bytes, Target::V40).bytes);
    const QMap<QString, QString> had = values(before);
    const QMap<QString, QString> has = values(back);
    for (auto it = had.begin(); it != had.end(); ++it) {
        if (!PadSchema::inFamily(it.key(), PadSchema::Family::V2) || it.key().endsWith(u"Program_OS_Support"))
            continue;
        QCOMPARE(has.value(it.key()), it.value());
    }
    // Systems both lists name come back.
    const QStringList names = before.value(u"Program_OS_Support").split(u',');
    const QStringList again = back.value(u"Program_OS_Support").split(u',');
    for (const QString &name : names) {
        const QString trimmed = name.trimmed();
        const bool in40 = PadVersionTable::systems(trimmed, PadSchema::Family::V4, Target::V40).value == trimmed;
        if (in40 && PadVersionTable::systems(trimmed, PadSchema::Family::V4, Target::V311).notes.isEmpty())
            QVERIFY2(again.contains(trimmed), qPrintable(trimmed));
    }
}

void PadConversionTest::exportedVersions_data()
{
    QTest::addColumn<QStringList>("sheet"); // fields set on the sheet every rule accepts
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("failing"); // what the expressions reject, each with its reason
    QTest::addColumn<QStringList>("notes");
    const QStringList category{"ComboBox5=Utilities"};
    const QStringList later{"ComboBox5=Utilities", "ComboBox6=System Utilities::Backup & Restore",
                            "Edit69=pid-0123456789ab", "Edit70=app-0123456789ab"};
    const QString vista = QStringLiteral("Program_OS_Support : « Windows Vista Business » n'existe pas en PAD 4.0 ; "
                                         "écrit « WinVista »");
    // 1.x has no category class: the format's 3.02 expression asks for one all the same.
    QTest::newRow("category, 1.15") << category << Target::V115 << "3.02" << QStringList{"Program_Category_Class"}
                                    << QStringList{};
    QTest::newRow("category, 3.11") << category << Target::V311 << "3.02" << QStringList{} << QStringList{};
    // The ids the 4.0 repository gives a publisher and a program, not given.
    QTest::newRow("category, 4.0") << category << Target::V40 << "4.0" << QStringList{"PublisherID", "AppID"}
                                   << QStringList{vista};
    QTest::newRow("every field, 1.15") << later << Target::V115 << "3.02" << QStringList{"Program_Category_Class"}
                                       << QStringList{};
    QTest::newRow("every field, 3.11") << later << Target::V311 << "3.02" << QStringList{} << QStringList{};
    QTest::newRow("every field, 4.0") << later << Target::V40 << "4.0" << QStringList{} << QStringList{vista};
}

void PadConversionTest::exportedVersions()
{
    // A well-filled sheet, exported in each version, passes that version's expressions.
    QFETCH(QStringList, sheet);
    QFETCH(Target, target);
    QFETCH(QString, description);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, notes);
    PadDocument document = filled();
    for (const QString &change : sheet) {
        const qsizetype equals = change.indexOf(u'=');
        document.setText(change.left(equals).toLatin1().constData(), change.mid(equals + 1));
    }
    const PadConversion::Result result = PadConversion::exportDocument(QStringLiteral("pad.xml"), document, target);
    const auto tree = PadTree::parse(result.bytes);
    QVERIFY(tree);
    QCOMPARE(formatRejected(*tree, description), failing);
    QCOMPARE(result.notes, notes);
    // The class chosen on the sheet wins over the one its 1.x category comes to.
    if (target != Target::V115 && sheet.size() > 1)
        QCOMPARE(tree->value(QStringLiteral("Program_Info/Program_Category_Class")),
                 QStringLiteral("System Utilities::Backup & Restore"));
}

QTEST_GUILESS_MAIN(PadConversionTest)
#include "PadConversionTest.moc"
