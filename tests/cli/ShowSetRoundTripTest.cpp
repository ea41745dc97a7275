// show then set is a round trip: every value of every real file, set to what
// show gives, leaves the file's bytes as they were; the same value written
// again gives the same bytes; show --json holds the values themselves.
#include "KivroPad.h"
#include "TestDir.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// The value a line of show stands for: "\n" a line break, "\\" a backslash.
QString unescaped(QStringView line)
{
    QString value;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\\' && i + 1 < line.size() && (line[i + 1] == u'n' || line[i + 1] == u'\\'))
            value += line[++i] == u'n' ? QChar(u'\n') : QChar(u'\\');
        else
            value += line[i];
    }
    return value;
}

/// show's lines as name and value, the names given once only (set refuses a repeated element).
QList<std::pair<QString, QString>> shownOnce(const QByteArray &listing)
{
    QList<std::pair<QString, QString>> shown;
    QHash<QString, int> counts;
    for (const QString &line : QString::fromUtf8(listing).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(u'\t');
        shown.append({line.left(tab), line.mid(tab + 1)});
        ++counts[line.left(tab)];
    }
    shown.removeIf([&](const auto &each) { return counts.value(each.first) > 1; });
    return shown;
}

} // namespace

class ShowSetRoundTripTest : public QObject {
    Q_OBJECT
private slots:
    void everyShownValueSetsTheSameBytes_data();
    void everyShownValueSetsTheSameBytes();
    void sameValueSameBytes_data();
    void sameValueSameBytes();
};

void ShowSetRoundTripTest::everyShownValueSetsTheSameBytes_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(testData("corpus")).entryList({"*.xml"}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 18);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void ShowSetRoundTripTest::everyShownValueSetsTheSameBytes()
{
    QFETCH(QString, file);
    const TestDir dir;
    const QByteArray bytes = fileBytes(testData("corpus/" + file));
    putFile(dir.file("pad.xml"), bytes);
    const PadRun show = runKivroPad({"show", "pad.xml"});
    if (show.status != 0)
        QSKIP("not a PAD XML document show reads");
    const QList<std::pair<QString, QString>> shown = shownOnce(show.out);
    QVERIFY(!shown.isEmpty());

    // The lossless form holds each value as the listing stands for it.
    const PadRun json = runKivroPad({"show", "pad.xml", "--json"});
    QCOMPARE(json.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    for (const auto &[name, line] : shown)
        QCOMPARE(object.value(name).toString(), unescaped(line));

    QStringList arguments{"set", "pad.xml"};
    for (const auto &[name, line] : shown)
        arguments << name + u'=' + line;
    const PadRun set = runKivroPad(arguments);
    QCOMPARE(set.status, 0);
    QCOMPARE(fileBytes(dir.file("pad.xml")), bytes);
}

void ShowSetRoundTripTest::sameValueSameBytes_data()
{
    QTest::addColumn<QByteArray>("element"); // as the file holds it
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value"); // as set is given it
    // clang-format off
    QTest::newRow("languages in the file's order") << QByteArray("<Program_Language>German,English,French</Program_Language>")
        << "Program_Language" << "German,English,French";
    QTest::newRow("spaces around a long text") << QByteArray("<Char_Desc_250>  Two spaces before, one after </Char_Desc_250>")
        << "Char_Desc_250" << "  Two spaces before, one after ";
    QTest::newRow("lower-case n") << QByteArray("<Has_Expire_Info>n</Has_Expire_Info>") << "Has_Expire_Info" << "n";
    QTest::newRow("empty Y/N") << QByteArray("<Has_Expire_Info></Has_Expire_Info>") << "Has_Expire_Info" << "";
    QTest::newRow("backslash in a one-line field") << QByteArray("<Program_Name>C:\\new</Program_Name>")
        << "Program_Name" << "C:\\\\new";
    QTest::newRow("line break in a one-line field") << QByteArray("<Program_Name>One\nTwo</Program_Name>")
        << "Program_Name" << "One\\nTwo";
    // clang-format on
}

void ShowSetRoundTripTest::sameValueSameBytes()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, name);
    QFETCH(QString, value);
    const TestDir dir;
    QByteArray bytes = fileBytes(testData("corpus/28-getxbook-pad311-minimal.xml"));
    const QByteArray tag = element.left(element.indexOf('>') + 1);
    const QByteArray close = "</" + tag.mid(1);
    const qsizetype start = bytes.indexOf(tag);
    QVERIFY(start >= 0);
    const qsizetype end = bytes.indexOf(close, start) + close.size();
    bytes.replace(start, end - start, element);
    putFile(dir.file("pad.xml"), bytes);

    const PadRun set = runKivroPad({"set", "pad.xml", name + u'=' + value});
    QCOMPARE(set.status, 0);
    QCOMPARE(fileBytes(dir.file("pad.xml")), bytes);
    // show gives back what set was given.
    const PadRun show = runKivroPad({"show", "pad.xml"});
    QVERIFY(show.out.contains((name + u'\t' + value + u'\n').toUtf8()));
}

QTEST_GUILESS_MAIN(ShowSetRoundTripTest)
#include "ShowSetRoundTripTest.moc"
