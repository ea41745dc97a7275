// The systems each version lists, and a Program_OS_Support value read as the
// format's check reads it: what it names from the list, and what else it holds.
#include "core/format/PadSystems.h"
#include "core/text/TextFile.h"

#include <QTest>

Q_DECLARE_METATYPE(PadVersion)

class PadSystemsTest : public QObject {
    Q_OBJECT
private slots:
    void listsAreWhatTheFormatAccepts_data();
    void listsAreWhatTheFormatAccepts();
    void reading_data();
    void reading();
};

namespace {

const FormatField &osRow(PadVersion version) { return *PadFormat::find(u"Program_Info/Program_OS_Support", version); }

} // namespace

void PadSystemsTest::listsAreWhatTheFormatAccepts_data()
{
    QTest::addColumn<PadVersion>("version");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("1.x-3.x") << PadVersion::V3 << 65 << "Win 3.1x"
                             << "Not Applicable";
    QTest::newRow("4.0") << PadVersion::V4 << 38 << "Android"
                         << "Not Applicable";
}

void PadSystemsTest::listsAreWhatTheFormatAccepts()
{
    QFETCH(PadVersion, version);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const QStringList &systems = PadSystems::systems(version);
    QCOMPARE(systems.size(), count);
    QCOMPARE(systems.first(), first);
    QCOMPARE(systems.last(), last);
    // Every name, alone or all together, passes the version's check; a name of the other list only does not.
    const FormatField &row = osRow(version);
    QVERIFY(PadFormat::accepts(row, systems.join(u',')));
    const PadVersion other = version == PadVersion::V4 ? PadVersion::V3 : PadVersion::V4;
    for (const QString &name : PadSystems::systems(other)) {
        QVERIFY2(PadFormat::accepts(row, name) == systems.contains(name), qPrintable(name));
        QVERIFY(PadSystems::read(name, version).others == (systems.contains(name) ? QStringList() : QStringList{name}));
    }
}

void PadSystemsTest::reading_data()
{
    QTest::addColumn<PadVersion>("version");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("others");
    const auto v3 = PadVersion::V3;
    const auto v4 = PadVersion::V4;
    // clang-format off
    QTest::newRow("commas") << v3 << "Win95,Win98,WinME" << QStringList{"Win95", "Win98", "WinME"} << QStringList{};
    QTest::newRow("spaces between names") << v3 << "WinXP Linux  Unix" << QStringList{"WinXP", "Linux", "Unix"} << QStringList{};
    QTest::newRow("spaces around, empty parts") << v3 << " Linux , ,Unix, " << QStringList{"Linux", "Unix"} << QStringList{};
    QTest::newRow("the longest name at its place") << v3 << "Linux Console,OS/2 Warp 4" << QStringList{"Linux Console", "OS/2 Warp 4"} << QStringList{};
    QTest::newRow("case counts") << v3 << "linux,WINXP" << QStringList{} << QStringList{"linux", "WINXP"};
    QTest::newRow("newer systems kept") << v3 << "Windows 10,macOS,Linux" << QStringList{"Linux"} << QStringList{"Windows 10", "macOS"};
    QTest::newRow("a listed name and more stays whole") << v3 << "WinXP Pro,Win98" << QStringList{"Win98"} << QStringList{"WinXP Pro"};
    QTest::newRow("a listed name, then more") << v4 << "Mac OS X 10.1" << QStringList{} << QStringList{"Mac OS X 10.1"};
    QTest::newRow("more, then a listed name") << v3 << "Pro WinXP" << QStringList{} << QStringList{"Pro WinXP"};
    QTest::newRow("a name is followed by a separator") << v3 << "Win98SE" << QStringList{} << QStringList{"Win98SE"};
    QTest::newRow("the dialog's former text") << v3 << "Win95/98/Me/NT/2000/XP" << QStringList{"Win95", "Win98", "WinME", "WinNT 4.x", "Windows2000", "WinXP"} << QStringList{};
    QTest::newRow("former text, its own slashes first") << v3 << "MS/DOS/Win3.1/OS 2,Linux" << QStringList{"MS-DOS", "Win 3.1x", "OS/2", "Linux"} << QStringList{};
    QTest::newRow("former text with an unknown piece stays whole") << v3 << "Win95/98/Vista" << QStringList{} << QStringList{"Win95/98/Vista"};
    QTest::newRow("former text the version lacks stays whole") << v4 << "Win95/98" << QStringList{} << QStringList{"Win95/98"};
    QTest::newRow("4.0 names in 1.x-3.x") << v3 << "Win2000,Windows2000" << QStringList{"Windows2000"} << QStringList{"Win2000"};
    QTest::newRow("1.x-3.x names in 4.0") << v4 << "Win2000,Windows2000,Win95" << QStringList{"Win2000"} << QStringList{"Windows2000", "Win95"};
    QTest::newRow("4.0 list") << v4 << "Win7 x32,Win7 x64 Windows 8" << QStringList{"Win7 x32", "Win7 x64", "Windows 8"} << QStringList{};
    QTest::newRow("empty") << v4 << "" << QStringList{} << QStringList{};
    // clang-format on
}

void PadSystemsTest::reading()
{
    QFETCH(PadVersion, version);
    QFETCH(QString, value);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, others);
    const PadSystems::Reading reading = PadSystems::read(value, version);
    QCOMPARE(reading.listed, listed);
    QCOMPARE(reading.others, others);
    // The check agrees: the listed names as the dialog writes them pass, and
    // a value with names left over does not.
    if (!listed.isEmpty())
        QVERIFY(PadFormat::accepts(osRow(version), listed.join(u',')));
    if (!others.isEmpty())
        QVERIFY(!PadFormat::accepts(osRow(version), trimText(value)));
}

QTEST_GUILESS_MAIN(PadSystemsTest)
#include "PadSystemsTest.moc"
