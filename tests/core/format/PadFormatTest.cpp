// The format's own expressions, read from its machine-readable descriptions
// (tests/data/format), against Kivro's verdict: a field the expression rejects
// is an error, a field it accepts is none.
#include "core/format/PadFormat.h"
#include "FormatFields.h"
#include "PadTree.h"
#include "core/check/PadRules.h"

#include <QSet>
#include <QTest>

class PadFormatTest : public QObject {
    Q_OBJECT
private slots:
    void tableIsTheDescription_data();
    void tableIsTheDescription();
    void verdicts_data();
    void verdicts();
    void versionDecides_data();
    void versionDecides();
    void listsAreTheDescription();
};

namespace {

const QDate kToday(2026, 4, 10);

/// The elements Kivro reports an error on.
QSet<QString> errors(const QList<Finding> &findings)
{
    QSet<QString> names;
    for (const Finding &finding : findings) {
        if (finding.severity == Severity::Error)
            names.insert(finding.element);
    }
    return names;
}

QString descriptionFile(PadVersion version)
{
    return version == PadVersion::V4 ? QStringLiteral("4.0") : QStringLiteral("3.02");
}

/// Where Kivro parts from the expressions on purpose: the ids only AppVisor
/// issued, which no one can obtain since it closed, are a warning when empty.
bool mended(const QString &path, const QString &value)
{
    return value.trimmed().isEmpty() && (path == u"Company_Info/PublisherID" || path == u"Program_Info/AppID");
}

} // namespace

void PadFormatTest::tableIsTheDescription_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("3.02") << int(PadVersion::V3);
    QTest::newRow("4.0") << int(PadVersion::V4);
}

// Each expression is the format's own, character for character; a field whose expression is empty takes anything.
void PadFormatTest::tableIsTheDescription()
{
    QFETCH(int, version);
    const auto fields = formatFields(descriptionFile(PadVersion(version)));
    QSet<QString> paths;
    for (const DescribedField &field : fields) {
        paths.insert(field.path);
        const FormatField *row = PadFormat::find(field.path, PadVersion(version));
        if (field.regex.isEmpty()) {
            QVERIFY2(!row, qPrintable(field.path));
            continue;
        }
        QVERIFY2(row, qPrintable(field.path));
        QCOMPARE(QString::fromUtf8(row->regex), field.regex);
    }
    for (const FormatField &row : PadFormat::fields()) {
        if (row.versions & version)
            QVERIFY2(paths.contains(QString::fromLatin1(row.path)), row.path);
    }
}

void PadFormatTest::verdicts_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("value");
    const std::pair<const char *, QString> values[] = {
        {"empty", QString()},
        {"spaces", QStringLiteral("   ")},
        {"Y", QStringLiteral("Y")},
        {"y", QStringLiteral("y")},
        {"Yes", QStringLiteral("Yes")},
        {"one digit", QStringLiteral("5")},
        {"two digits", QStringLiteral("05")},
        {"13", QStringLiteral("13")},
        {"31", QStringLiteral("31")},
        {"32", QStringLiteral("32")},
        {"year", QStringLiteral("2026")},
        {"two-digit year", QStringLiteral("26")},
        {"money", QStringLiteral("19.95")},
        {"money with a comma", QStringLiteral("9,9")},
        {"bytes", QStringLiteral("266752")},
        {"size", QStringLiteral("260.5")},
        {"name", QStringLiteral("Zuzuva Notes")},
        {"one letter", QStringLiteral("Z")},
        {"40 letters", QString(40, u'a')},
        {"41 letters", QString(41, u'a')},
        {"street", QStringLiteral("12, rue de l'Église")},
        {"typographic apostrophe", QStringLiteral("12, rue de l’Église")},
        {"beyond Latin-1", QStringLiteral("Œuvres")},
        {"markup", QStringLiteral("Notes <b>Pro</b>")},
        {"tab", QStringLiteral("Notes\tPro")},
        {"line break", QStringLiteral("First.\nSecond.")},
        {"45", QString(45, u'x')},
        {"46", QString(46, u'x')},
        {"80", QString(80, u'x')},
        {"81", QString(81, u'x')},
        {"250", QString(250, u'x')},
        {"251", QString(251, u'x')},
        {"450", QString(450, u'x')},
        {"451", QString(451, u'x')},
        {"2001", QString(2001, u'x')},
        {"45 beyond the BMP", QString::fromUtf8("😀").repeated(45)},
        {"46 beyond the BMP", QString::fromUtf8("😀").repeated(46)},
        {"carriage return", QStringLiteral("First.\rSecond.")},
        {"http 70", QStringLiteral("http://") + QString(70, u'w')},
        {"http 71", QStringLiteral("http://") + QString(71, u'w')},
        {"http 120", QStringLiteral("http://") + QString(120, u'w')},
        {"http 121", QStringLiteral("http://") + QString(121, u'w')},
        {"https", QStringLiteral("https://www.zuzuva.fr")},
        {"no scheme", QStringLiteral("www.zuzuva.fr")},
        {"screenshot", QStringLiteral("http://www.zuzuva.fr/shot.png")},
        {"screenshot https", QStringLiteral("https://www.zuzuva.fr/shot.png")},
        {"capital extension", QStringLiteral("http://www.zuzuva.fr/shot.GIF")},
        {"PAD file", QStringLiteral("http://www.zuzuva.fr/pad.xml")},
        {"download", QStringLiteral("http://www.zuzuva.fr/notes.zip")},
        {"download ftp", QStringLiteral("ftp://ftp.zuzuva.fr/notes.exe")},
        {"download https", QStringLiteral("https://www.zuzuva.fr/notes.msi")},
        {"download air", QStringLiteral("http://www.zuzuva.fr/notes.air")},
        {"download page", QStringLiteral("http://www.zuzuva.fr/get.php?id=3")},
        {"e-mail", QStringLiteral("contact@zuzuva.fr")},
        {"e-mail domain 20", QStringLiteral("contact@") + QString(20, u'z') + QStringLiteral(".fr")},
        {"e-mail domain 21", QStringLiteral("contact@") + QString(21, u'z') + QStringLiteral(".fr")},
        {"e-mail domain 63", QStringLiteral("contact@") + QString(63, u'z') + QStringLiteral(".fr")},
        {"e-mail domain 64", QStringLiteral("contact@") + QString(64, u'z') + QStringLiteral(".fr")},
        {"phone", QStringLiteral("+33 1 23 45 67 89")},
        {"phone with dots", QStringLiteral("01.23.45.67.89")},
        {"type", QStringLiteral("Freeware")},
        {"type in lower case", QStringLiteral("freeware")},
        {"status", QStringLiteral("Major Update")},
        {"install", QStringLiteral("Install and Uninstall")},
        {"1.x-3.x systems", QStringLiteral("WinXP,Windows2000,Windows Vista Business x64")},
        {"4.0 systems", QStringLiteral("Win7 x64,WinXP,Win2000")},
        {"systems without commas", QStringLiteral("WinXP Linux Mac OS X")},
        {"Win10", QStringLiteral("Win10")},
        {"Windows 10", QStringLiteral("Windows 10")},
        {"macOS", QStringLiteral("macOS")},
        {"Windows 8", QStringLiteral("Windows 8")},
        {"languages", QStringLiteral("French,English")},
        {"languages with a space", QStringLiteral("French, English")},
        {"Telugu", QStringLiteral("Telugu")},
        {"Tegulu", QStringLiteral("Tegulu")},
        {"language in French", QStringLiteral("Français")},
        {"Days", QStringLiteral("Days")},
        {"Either/Or", QStringLiteral("Either/Or")},
        {"Other", QStringLiteral("Other")},
        {"currency", QStringLiteral("EUR")},
        {"currency since withdrawn", QStringLiteral("AZM")},
        {"currency the list lacks", QStringLiteral("BYN")},
        {"category class", QStringLiteral("Security & Privacy::Encryption Tools")},
        {"category class without subclass", QStringLiteral("Security & Privacy")},
        {"category", QStringLiteral("Home/Hobby")},
        {"category misspelt", QStringLiteral("Miscellanous")},
        {"publisher id", QStringLiteral("pid-0123456789ab")},
        {"application id", QStringLiteral("app-0123456789ab")},
        {"certificate", QStringLiteral("crt-0123456789AB")},
        {"feed type", QStringLiteral("RSS 2.0")},
        {"headline", QString(20, u'h')},
    };
    for (const PadVersion version : {PadVersion::V3, PadVersion::V4}) {
        for (const auto &[label, value] : values)
            QTest::addRow("%s: %s", qPrintable(descriptionFile(version)), label) << int(version) << value;
    }
}

// Every field of the version (the German descriptions too) holds the value: Kivro reports an
// error on exactly the fields whose expression rejects it.
void PadFormatTest::verdicts()
{
    QFETCH(int, version);
    QFETCH(QString, value);
    const auto fields = formatFields(descriptionFile(PadVersion(version)));
    PadTree tree;
    tree.set(QStringLiteral("MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION"), descriptionFile(PadVersion(version)));
    std::vector<DescribedField> checked;
    for (const DescribedField &field : fields) {
        if (field.path.endsWith(QLatin1StringView("/MASTER_PAD_VERSION")))
            continue;
        tree.set(field.path, value);
        checked.push_back(field);
        if (field.path.startsWith(QLatin1StringView("Program_Descriptions/English/"))) {
            const QString german =
                QString(field.path).replace(QLatin1StringView("English"), QLatin1StringView("German"));
            tree.set(german, value);
            checked.push_back({german, field.regex});
        }
    }
    const QSet<QString> found = errors(PadRules::checkBytes(tree.toXml(), kToday));
    QStringList disagreements;
    for (const DescribedField &field : checked) {
        const bool rejected = !formatAccepts(field, value) && !mended(field.path, value);
        if (rejected != found.contains(formatElementName(field.path)))
            disagreements << QStringLiteral("%1: the expression %2, Kivro %3")
                                 .arg(field.path, rejected ? QStringLiteral("rejects") : QStringLiteral("accepts"),
                                      rejected ? QStringLiteral("accepts") : QStringLiteral("rejects"));
    }
    QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(u'\n')));
}

void PadFormatTest::versionDecides_data()
{
    QTest::addColumn<QString>("declared");
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("versionError");
    QTest::addColumn<bool>("categoryError");
    // A 1.x document has no category class: it is not required there, but checked when present.
    QTest::newRow("1.15 without class") << "1.15" << QString() << false << false;
    QTest::newRow("1.15 with a wrong class") << "1.15"
                                             << "Security" << false << true;
    QTest::newRow("2.01 without class") << "2.01" << QString() << false << true;
    QTest::newRow("3.11 without class") << "3.11" << QString() << false << true;
    QTest::newRow("4.0 with a class") << "4.0"
                                      << "Security & Privacy::Other" << false << false;
    QTest::newRow("no version") << QString() << "Security & Privacy::Other" << true << false;
    QTest::newRow("version in words") << "v4.0"
                                      << "Security & Privacy::Other" << true << false;
    // The expression leaves its dot unescaped: "115" reads as version 1.15.
    QTest::newRow("version without dot") << "115" << QString() << false << false;
}

// MASTER_PAD_VERSION is checked as written, and chooses the rules.
void PadFormatTest::versionDecides()
{
    QFETCH(QString, declared);
    QFETCH(QString, category);
    QFETCH(bool, versionError);
    QFETCH(bool, categoryError);
    PadTree tree;
    if (!declared.isEmpty())
        tree.set(QStringLiteral("MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION"), declared);
    if (!category.isEmpty())
        tree.set(QStringLiteral("Program_Info/Program_Category_Class"), category);
    const QSet<QString> found = errors(PadRules::checkBytes(tree.toXml(), kToday));
    QCOMPARE(found.contains(QStringLiteral("MASTER_PAD_VERSION")), versionError);
    QCOMPARE(found.contains(QStringLiteral("Program_Category_Class")), categoryError);
}

// The lists the checks name values from are the expressions' own: the currency list is exactly the
// format's, and each version has its own system and language lists.
void PadFormatTest::listsAreTheDescription()
{
    const auto values = [](const char *path, PadVersion version) {
        return PadFormat::values(*PadFormat::find(QString::fromLatin1(path), version));
    };
    const QStringList currencies = values("Program_Info/Program_Cost_Other_Code", PadVersion::V3);
    QCOMPARE(currencies.size(), 162);
    QVERIFY(currencies.contains(QStringLiteral("AZM")) && !currencies.contains(QStringLiteral("BYN")));
    const QStringList systems3 = values("Program_Info/Program_OS_Support", PadVersion::V3);
    const QStringList systems4 = values("Program_Info/Program_OS_Support", PadVersion::V4);
    QCOMPARE(systems3.size(), 65);
    QCOMPARE(systems4.size(), 38);
    QVERIFY(systems3.contains(QStringLiteral("Windows2000")) && !systems4.contains(QStringLiteral("Windows2000")));
    QVERIFY(systems4.contains(QStringLiteral("Handheld/Mobile Other")));
    QVERIFY(values("Program_Info/Program_Language", PadVersion::V3).contains(QStringLiteral("Tegulu")));
    QVERIFY(values("Program_Info/Program_Language", PadVersion::V4).contains(QStringLiteral("Telugu")));
    QCOMPARE(values("Program_Info/Program_Category_Class", PadVersion::V4).size(), 155);
    QCOMPARE(values("Program_Info/Expire_Info/Expire_Based_On", PadVersion::V4),
             QStringList({QStringLiteral("Days"), QStringLiteral("Uses"), QStringLiteral("Either/Or")}));
    QVERIFY(values("Program_Info/Program_Release_Day", PadVersion::V4).isEmpty());
}

QTEST_GUILESS_MAIN(PadFormatTest)
#include "PadFormatTest.moc"
