// The format's vocabulary against the format's own descriptions
// (tests/data/format): each list is what the version's expression accepts,
// every alias, default item, advice and counterpart names a listed value, and
// the sheet's defaults come from the vocabulary.
#include "core/format/PadValueLists.h"
#include "FormatFields.h"
#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"

#include <QSet>
#include <QTest>

Q_DECLARE_METATYPE(ValueList)
Q_DECLARE_METATYPE(PadVersion)

class PadValueListsTest : public QObject {
    Q_OBJECT
private slots:
    void listsAreTheDescription_data();
    void listsAreTheDescription();
    void familyLacksWhatItHasNot();
    void aliasesStandForListedValues();
    void defaultsAreListedOrAliases_data();
    void defaultsAreListedOrAliases();
    void counterpartsCoverWhatTheOtherVersionLacks_data();
    void counterpartsCoverWhatTheOtherVersionLacks();
    void categoriesMeetClasses();
    void systemAdvice_data();
    void systemAdvice();
    void formerSystemsAreListed();
    void expectedTextsSayTheLists();
};

namespace {

QString descriptionFile(PadVersion version)
{
    return version == PadVersion::V4 ? QStringLiteral("4.0") : QStringLiteral("3.02");
}

PadVersion otherVersion(PadVersion version) { return version == PadVersion::V4 ? PadVersion::V3 : PadVersion::V4; }

/// The list's field in the version's description file; an empty expression when it has none.
DescribedField described(ValueList list, PadVersion version)
{
    static const std::vector<DescribedField> v3 = formatFields(descriptionFile(PadVersion::V3));
    static const std::vector<DescribedField> v4 = formatFields(descriptionFile(PadVersion::V4));
    for (const DescribedField &field : version == PadVersion::V4 ? v4 : v3) {
        if (field.path == PadValueLists::path(list))
            return field;
    }
    return {QString(PadValueLists::path(list)), QString()};
}

bool listedSomewhere(ValueList list, const QString &value)
{
    return PadValueLists::values(list, PadVersion::V3).contains(value) ||
           PadValueLists::values(list, PadVersion::V4).contains(value);
}

bool isAlias(ValueList list, const QString &item)
{
    for (const PadValueLists::Alias &alias : PadValueLists::aliases()) {
        if (alias.list == list && item == QString::fromUtf8(alias.item))
            return true;
    }
    return false;
}

/// "A, B ou C", as the format's rows say a list.
QString said(const QStringList &values)
{
    return values.size() < 2
               ? values.join(QString())
               : values.first(values.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ") + values.last();
}

} // namespace

void PadValueListsTest::listsAreTheDescription_data()
{
    QTest::addColumn<ValueList>("list");
    QTest::addColumn<PadVersion>("version");
    QTest::addColumn<int>("count");
    using enum ValueList;
    const struct {
        const char *name;
        ValueList list;
        int v3;
        int v4;
    } rows[] = {
        {"types", ProgramType, 6, 6},
        {"statuses", ReleaseStatus, 6, 6},
        {"install", InstallSupport, 4, 4},
        {"currencies", Currency, 162, 162},
        {"categories", SpecificCategory, 11, 11},
        {"classes", CategoryClass, 155, 155},
        {"expiry", ExpiryCriterion, 3, 3},
        {"systems", System, 65, 38},
        {"languages", Language, 139, 139},
        {"feed types", FeedType, 0, 9},
    };
    QCOMPARE(PadValueLists::lists().size(), std::size(rows));
    for (const auto &row : rows) {
        QTest::addRow("%s 3.02", row.name) << row.list << PadVersion::V3 << row.v3;
        QTest::addRow("%s 4.0", row.name) << row.list << PadVersion::V4 << row.v4;
    }
}

// Each name alone passes the version's expression, the names of the other version's list it lacks do not.
void PadValueListsTest::listsAreTheDescription()
{
    QFETCH(ValueList, list);
    QFETCH(PadVersion, version);
    QFETCH(int, count);
    const QStringList &values = PadValueLists::values(list, version);
    QCOMPARE(values.size(), count);
    QCOMPARE(QSet<QString>(values.begin(), values.end()).size(), values.size());
    QVERIFY(PadValueLists::listOf(PadValueLists::path(list)) == list);
    const DescribedField field = described(list, version);
    QCOMPARE(field.regex.isEmpty(), values.isEmpty());
    if (values.isEmpty())
        return;
    // The description's expression, compiled once: formatAccepts() compiles it for each value.
    const QRegularExpression expression(field.regex);
    const auto accepts = [&](const QString &value) { return expression.match(PadTree::trimmed(value)).hasMatch(); };
    QVERIFY(accepts(values.first()) == formatAccepts(field, values.first()));
    for (const QString &value : values)
        QVERIFY2(accepts(value), qPrintable(value));
    for (const QString &value : PadValueLists::values(list, otherVersion(version))) {
        QVERIFY2(accepts(value) == values.contains(value), qPrintable(value));
        QCOMPARE(PadValueLists::index(list, version).contains(value), values.contains(value));
        QVERIFY(PadValueLists::anyVersion(list).contains(value));
    }
}

void PadValueListsTest::familyLacksWhatItHasNot()
{
    using PadSchema::Family;
    QVERIFY(PadValueLists::values(ValueList::CategoryClass, Family::V1).isEmpty());
    QCOMPARE(PadValueLists::values(ValueList::CategoryClass, Family::V2),
             PadValueLists::values(ValueList::CategoryClass, PadVersion::V3));
    QCOMPARE(PadValueLists::values(ValueList::SpecificCategory, Family::V1),
             PadValueLists::values(ValueList::SpecificCategory, PadVersion::V3));
    QCOMPARE(PadValueLists::values(ValueList::System, Family::V4),
             PadValueLists::values(ValueList::System, PadVersion::V4));
}

// An alias is no value itself, and stands for one the list has.
void PadValueListsTest::aliasesStandForListedValues()
{
    for (const PadValueLists::Alias &alias : PadValueLists::aliases()) {
        const QString item = QString::fromUtf8(alias.item), value = QString::fromUtf8(alias.value);
        QVERIFY2(listedSomewhere(alias.list, value), alias.value);
        QVERIFY2(!listedSomewhere(alias.list, item), alias.item);
        QCOMPARE(PadValueLists::formatValue(alias.list, item), value);
        QCOMPARE(PadValueLists::formatValue(PadValueLists::path(alias.list), item), value);
    }
    QCOMPARE(PadValueLists::formatValue(ValueList::ReleaseStatus, QStringLiteral("maj majeure")),
             QStringLiteral("maj majeure"));
    QCOMPARE(PadValueLists::formatValue(QLatin1StringView("Program_Name"), QStringLiteral("MAJ majeure")),
             QStringLiteral("MAJ majeure"));
    QCOMPARE(expiryCriterionIndex(QStringLiteral("Other")), 2);
}

void PadValueListsTest::defaultsAreListedOrAliases_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("count");
    // The default lists as the sheet was designed with them, French items included.
    QTest::newRow("types") << "ComboBox1" << 6;
    QTest::newRow("statuses") << "ComboBox2" << 9;
    QTest::newRow("currency") << "ComboBox3" << 1;
    QTest::newRow("install") << "ComboBox4" << 8;
    QTest::newRow("categories") << "ComboBox5" << 11;
    QTest::newRow("classes") << "ComboBox6" << 155;
    QTest::newRow("languages") << "CheckListBox1" << 2;
}

// The sheet's lists and texts at creation are the vocabulary's, and each item is a listed value or an alias.
void PadValueListsTest::defaultsAreListedOrAliases()
{
    QFETCH(QString, control);
    QFETCH(int, count);
    const FieldDef &field = *FieldTable::find(qPrintable(control));
    const std::optional<ValueList> list = PadValueLists::listOf(QLatin1StringView(field.element));
    QVERIFY(list && PadValueLists::hasDefaults(*list));
    const QStringList items = FieldTable::items(field);
    QCOMPARE(items, PadValueLists::defaultItems(*list));
    QCOMPARE(items.size(), count);
    for (const QString &item : items)
        QVERIFY2(listedSomewhere(*list, item) || isAlias(*list, item), qPrintable(item));
    const QString text = PadValueLists::defaultText(*list);
    QVERIFY(text.isEmpty() || listedSomewhere(*list, text) || isAlias(*list, text));
    if (field.kind == FieldKind::Combo)
        QCOMPARE(PadDocument::initial().text(field.name), text);
    else
        QCOMPARE(PadDocument::initial().languages.size(), count);
}

void PadValueListsTest::counterpartsCoverWhatTheOtherVersionLacks_data()
{
    QTest::addColumn<ValueList>("list");
    QTest::addColumn<PadVersion>("to");
    QTest::addColumn<QStringList>("without");
    QTest::newRow("systems to 4.0") << ValueList::System << PadVersion::V4 << QStringList{};
    // The 1.x-3.x list names no other system at all.
    QTest::newRow("systems to 1.x-3.x") << ValueList::System << PadVersion::V3 << QStringList{"Other"};
    QTest::newRow("languages to 4.0") << ValueList::Language << PadVersion::V4 << QStringList{};
    QTest::newRow("languages to 1.x-3.x") << ValueList::Language << PadVersion::V3 << QStringList{};
}

// Every name of the other version's list that `to` lacks has a counterpart `to` lists, but the few shown.
void PadValueListsTest::counterpartsCoverWhatTheOtherVersionLacks()
{
    QFETCH(ValueList, list);
    QFETCH(PadVersion, to);
    QFETCH(QStringList, without);
    const QStringList &target = PadValueLists::values(list, to);
    QStringList missing;
    for (const QString &name : PadValueLists::values(list, otherVersion(to))) {
        const auto other = PadValueLists::counterpart(list, name, to);
        if (target.contains(name)) {
            QVERIFY2(!other, qPrintable(name));
        } else if (!other) {
            missing << name;
        } else {
            QVERIFY2(target.contains(other->value), qPrintable(other->value));
        }
    }
    QCOMPARE(missing, without);
}

void PadValueListsTest::categoriesMeetClasses()
{
    const QStringList &classes = PadValueLists::values(ValueList::CategoryClass, PadVersion::V4);
    const QStringList &categories = PadValueLists::values(ValueList::SpecificCategory, PadVersion::V3);
    for (const QString &category : categories) {
        const auto found = PadValueLists::categoryClassOf(category);
        QVERIFY2(found && classes.contains(found->value), qPrintable(category));
        QCOMPARE(PadValueLists::categoryClassOf(category.toLower())->value, found->value);
    }
    for (const QString &each : classes) {
        const auto found = PadValueLists::specificCategoryOf(each);
        QVERIFY2(found && categories.contains(found->value), qPrintable(each));
    }
    QCOMPARE(PadValueLists::specificCategoryOf(u"Desktop::Screen Savers: Art")->value, QStringLiteral("Screen Savers"));
    QCOMPARE(PadValueLists::specificCategoryOf(u"Desktop::Other")->value, QStringLiteral("Utilities"));
    QVERIFY(!PadValueLists::specificCategoryOf(u"Desktopia"));
    QVERIFY(!PadValueLists::categoryClassOf(u"Jeux"));
}

void PadValueListsTest::systemAdvice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("v3");
    QTest::addColumn<bool>("newest");
    QTest::addColumn<QString>("v4");
    QTest::newRow("Windows 10") << "Windows 10"
                                << "Windows Vista Ultimate" << true << "WinOther";
    QTest::newRow("Win11 x64") << "Win11 x64"
                               << "Windows Vista Ultimate x64" << true << "WinOther";
    QTest::newRow("Windows 7 64-bit") << "Windows 7 64-bit"
                                      << "Windows Vista Ultimate x64" << true << "Win7 x64";
    QTest::newRow("Win8") << "Win8"
                          << "Windows Vista Ultimate" << true << "Windows 8";
    QTest::newRow("Vista") << "Vista"
                           << "Windows Vista Ultimate" << false << "WinVista";
    QTest::newRow("Windows Mobile") << "Windows Mobile"
                                    << "Windows Mobile 2005" << false << "WinMobile";
    QTest::newRow("Win2000") << "Win 2000"
                             << "Windows2000" << false << "Win2000";
    QTest::newRow("Windows Server 2008") << "Windows Server 2008"
                                         << "Windows2003" << false << "WinServer";
    QTest::newRow("macOS") << "macOS"
                           << "Mac OS X" << false << "Mac OS X";
    QTest::newRow("OS X") << "OS X"
                          << "Mac OS X" << false << "Mac OS X";
    QTest::newRow("unknown") << "Haiku" << QString() << false << QString();
}

// What to write for a system no list has: a name of the version's list.
void PadValueListsTest::systemAdvice()
{
    QFETCH(QString, name);
    QFETCH(QString, v3);
    QFETCH(bool, newest);
    QFETCH(QString, v4);
    const auto in3 = PadValueLists::systemAdvice(name, PadVersion::V3);
    const auto in4 = PadValueLists::systemAdvice(name, PadVersion::V4);
    QCOMPARE(in3 ? in3->value : QString(), v3);
    QCOMPARE(in4 ? in4->value : QString(), v4);
    if (in3) {
        QVERIFY(PadValueLists::values(ValueList::System, PadVersion::V3).contains(in3->value));
        QCOMPARE(in3->newest, newest);
    }
    if (in4) {
        QVERIFY(PadValueLists::values(ValueList::System, PadVersion::V4).contains(in4->value));
        QVERIFY(!in4->newest);
    }
}

// The dialog's former writing only stands for names of the 1.x-3.x list, the one it wrote.
void PadValueListsTest::formerSystemsAreListed()
{
    const QStringList written{"Win95",    "98",   "Me",     "WinMe", "NT",     "2000",   "XP",   "Linux", "Mac OS 9",
                              "Mac OS X", "Unix", "Win3.1", "WinCE", "MS-DOS", "MS/DOS", "OS 2", "OS/2"};
    for (const QString &each : written) {
        const QString name = PadValueLists::formerSystem(each);
        QVERIFY2(PadValueLists::values(ValueList::System, PadVersion::V3).contains(name), qPrintable(each));
        QCOMPARE(PadValueLists::formerSystem(each.toLower()), name);
    }
    QVERIFY(PadValueLists::formerSystem(u"Vista").isEmpty());
}

// The rows' own texts of what a short list expects name the list, in its order.
void PadValueListsTest::expectedTextsSayTheLists()
{
    int shortLists = 0;
    for (const FormatField &row : PadFormat::fields()) {
        const QStringList &values = PadValueLists::values(row);
        if (values.isEmpty() || values.size() > 12 || QLatin1StringView(row.path) == u"NewsFeed/NewsFeed_Type")
            continue; // the feed types are said as a range: "RSS 0.90 à 0.94"
        QString expected = QString::fromUtf8(row.expected);
        expected.remove(QRegularExpression(QStringLiteral("^vide, (ou )?")));
        QCOMPARE(expected, said(values));
        ++shortLists;
    }
    QVERIFY(shortLists > 0);
}

QTEST_GUILESS_MAIN(PadValueListsTest)
#include "PadValueListsTest.moc"
