// kivro-pad check of several files in the forms CI tools read: every file reported, a refused one included,
// rule identifiers, line order, SARIF against its schema.
#include "KivroPad.h"
#include "TestDir.h"
#include "core/check/PadRules.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

class CheckFormatsTest : public QObject {
    Q_OBJECT
private slots:
    void everyFileInEveryFormat_data();
    void everyFileInEveryFormat();
    void sarifAgainstItsSchema();
    void quietKeepsErrors_data();
    void quietKeepsErrors();
    void findingsInLineOrder();
    void nameWithALineBreak();
    void manualListsEveryRule();
    void oneExitRule();
};

namespace {

// A file with an error and a warning on known lines, and one with a warning alone.
const QByteArray kBad = "<?xml version=\"1.0\"?>\n<XML_DIZ_INFO>\n<Program_Info>\n"
                        "  <Program_Name>Notes</Program_Name>\n  <Program_Version>2 beta</Program_Version>\n"
                        "  <Program_Nmae>x</Program_Nmae>\n</Program_Info>\n</XML_DIZ_INFO>\n";

/// The corpus file the format accepts, with the bad file and a refused one in the middle.
QStringList writeFiles()
{
    QFile::copy(testData(QStringLiteral("corpus/12-pad-article-sample-pad202.xml")), QStringLiteral("good.xml"));
    putFile(QStringLiteral("notes.txt"), "quelques notes\n");
    putFile(QStringLiteral("bad.xml"), kBad);
    return {QStringLiteral("good.xml"), QStringLiteral("notes.txt"), QStringLiteral("missing.xml"),
            QStringLiteral("bad.xml")};
}

QString sourceFile(const QString &path) { return QStringLiteral(KIVRO_TEST_DATA "/../../") + path; }

/// Words of a roff text, its font changes and escaped dashes gone.
QString plainWords(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]"))).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    text.remove(QRegularExpression(QStringLiteral("^\\.[A-Z]+ ?"), QRegularExpression::MultilineOption));
    return text.simplified();
}

} // namespace

void CheckFormatsTest::everyFileInEveryFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("expected"); // pieces of the output, in this order
    QTest::newRow("text")
        << "text"
        << QStringList{"notes.txt: erreur: ce n'est pas un document PAD : aucun élément "
                       "<XML_DIZ_INFO> [file.refused]\n",
                       "missing.xml: erreur: fichier introuvable [file.refused]\n",
                       "bad.xml:5:3: erreur: Program_Version: « 2 beta » ;",
                       "bad.xml:6:3: avertissement: Program_Nmae: élément inconnu de PAD 3.x ; voulez-vous dire "
                       "Program_Name ? [pad.unknown-element]\n",
                       "bad.xml: erreur: Company_Name: vide"};
    QTest::newRow("github") << "github"
                            << QStringList{"::error file=notes.txt::ce n'est pas un document PAD",
                                           "::error file=missing.xml::fichier introuvable [file.refused]\n",
                                           "::error file=bad.xml,line=5,col=3,title=Program_Version::« 2 beta » ;",
                                           "::warning file=bad.xml,line=6,col=3,title=Program_Nmae::élément inconnu",
                                           "[pad.unknown-element]\n",
                                           "::error file=bad.xml,title=Company_Name::vide"};
    QTest::newRow("json") << "json"
                          << QStringList{"\"file\": \"notes.txt\"", "\"rule\": \"file.refused\"",
                                         "\"file\": \"missing.xml\"", "\"file\": \"bad.xml\""};
    QTest::newRow("sarif") << "sarif"
                           << QStringList{"\"uri\": \"notes.txt\"", "\"uri\": \"missing.xml\"", "\"uri\": \"bad.xml\"",
                                          "\"ruleId\": \"pad.unknown-element\""};
}

// A refused file in the middle is reported in its place; the files after it are still checked; the status is
// the worst of all.
void CheckFormatsTest::everyFileInEveryFormat()
{
    QFETCH(QString, format);
    QFETCH(QStringList, expected);
    TestDir dir;
    const PadRun run =
        runKivroPad(QStringList{QStringLiteral("check"), QStringLiteral("--format"), format} + writeFiles());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("kivro-pad: notes.txt: ce n'est pas un document PAD : aucun élément <XML_DIZ_INFO>\n"
                            "kivro-pad: missing.xml: fichier introuvable\n"));
    const QString out = QString::fromUtf8(run.out);
    qsizetype at = 0;
    for (const QString &piece : expected) {
        const qsizetype found = out.indexOf(piece, at);
        QVERIFY2(found >= 0, qPrintable(piece + QStringLiteral(" not after ") + QString::number(at) + u'\n' + out));
        at = found + piece.size();
    }
    if (format == u"json" || format == u"sarif") {
        QJsonParseError error;
        QJsonDocument::fromJson(run.out, &error);
        QCOMPARE(error.errorString(), QJsonParseError().errorString());
    }
    // The file the format accepts has no finding but its report; alone, it passes.
    QVERIFY(!out.contains(QStringLiteral("good.xml:")));
    QCOMPARE(
        runKivroPad({QStringLiteral("check"), QStringLiteral("--format"), format, QStringLiteral("good.xml")}).status,
        0);
}

// What code-scanning tools read is valid SARIF 2.1.0, refused files, lines and columns included.
void CheckFormatsTest::sarifAgainstItsSchema()
{
    TestDir dir;
    QStringList arguments{QStringLiteral("check"), QStringLiteral("--format=sarif")};
    arguments << writeFiles();
    const QDir corpus(testData(QStringLiteral("corpus")));
    for (const QString &file : corpus.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        arguments << corpus.filePath(file);
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, 1);
    putFile(QStringLiteral("log.sarif"), run.out);
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import json, sys\n"
                                 "try:\n    import jsonschema\nexcept ImportError:\n    sys.exit(77)\n"
                                 "schema = json.load(open(sys.argv[1]))\n"
                                 "jsonschema.Draft4Validator(schema).validate(json.load(open(sys.argv[2])))\n"),
                  testData(QStringLiteral("sarif/sarif-schema-2.1.0.json")), QStringLiteral("log.sarif")});
    QVERIFY(python.waitForFinished(60000));
    if (python.exitCode() == 77)
        QSKIP("python3-jsonschema is not installed (tools/packages.sh installs it)");
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    const QJsonArray results = QJsonDocument::fromJson(run.out)["runs"][0]["results"].toArray();
    QVERIFY(results.size() > 20);
    const QJsonArray rules = QJsonDocument::fromJson(run.out)["runs"][0]["tool"]["driver"]["rules"].toArray();
    for (const QJsonValue &result : results)
        QCOMPARE(rules.at(result["ruleIndex"].toInt())["id"], result["ruleId"]);
}

void CheckFormatsTest::quietKeepsErrors_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text") << "text";
    QTest::newRow("json") << "json";
    QTest::newRow("github") << "github";
}

// --quiet leaves the warnings out and keeps every error, with the same status.
void CheckFormatsTest::quietKeepsErrors()
{
    QFETCH(QString, format);
    TestDir dir;
    const QStringList files = writeFiles();
    const PadRun all = runKivroPad(QStringList{QStringLiteral("check"), QStringLiteral("--format"), format} + files);
    const PadRun quiet = runKivroPad(
        QStringList{QStringLiteral("check"), QStringLiteral("--format"), format, QStringLiteral("--quiet")} + files);
    QCOMPARE(quiet.status, all.status);
    QVERIFY(all.out.contains("avertissement") || all.out.contains("::warning"));
    QVERIFY(!quiet.out.contains("avertissement"));
    QVERIFY(!quiet.out.contains("::warning"));
    const auto errors = [](const QByteArray &out) {
        QList<QByteArray> lines;
        for (const QByteArray &line : out.split('\n')) {
            if (line.contains("erreur") || line.startsWith("::error"))
                lines << line;
        }
        return lines;
    };
    QCOMPARE(errors(quiet.out), errors(all.out));
}

// In every real file, the findings come in line and column order, those of an element the file lacks last.
void CheckFormatsTest::findingsInLineOrder()
{
    const QDir corpus(testData(QStringLiteral("corpus")));
    QStringList arguments{QStringLiteral("check"), QStringLiteral("--json")};
    for (const QString &file : corpus.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        arguments << corpus.filePath(file);
    const PadRun run = runKivroPad(arguments);
    QString file;
    std::pair<int, int> last;
    for (const QJsonValue &finding : QJsonDocument::fromJson(run.out).array()) {
        const int line = finding["line"].toInt(std::numeric_limits<int>::max());
        const std::pair place(line, finding["column"].toInt());
        if (finding["file"].toString() == file)
            QVERIFY2(last <= place, qPrintable(file + u':' + QString::number(line)));
        file = finding["file"].toString();
        last = place;
        QVERIFY(!finding["rule"].toString().isEmpty());
        QVERIFY(finding["line"].isNull() || finding["column"].toInt() > 0);
    }
}

// A file name that holds a line break cannot pass for two lines of the listing.
void CheckFormatsTest::nameWithALineBreak()
{
    TestDir dir;
    putFile(QStringLiteral("a\nb.xml"), kBad);
    const PadRun run = runKivroPad({QStringLiteral("check"), QStringLiteral("a\nb.xml"), QStringLiteral("c\nd.xml")});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.out.startsWith("\"a\\nb.xml\":5:3: erreur: Program_Version:"), run.out.constData());
    QVERIFY(run.out.contains("\n\"c\\nd.xml\": erreur: fichier introuvable [file.refused]\n"));
    QCOMPARE(run.err, QByteArray("kivro-pad: \"c\\nd.xml\": fichier introuvable\n"));
    for (const QByteArray &line : run.out.split('\n'))
        QVERIFY(line.isEmpty() || line.startsWith('"'));
}

// Every identifier a finding may carry is in the manual page; every rule row has its own.
void CheckFormatsTest::manualListsEveryRule()
{
    const QString manual = plainWords(QString::fromUtf8(fileBytes(sourceFile("packaging/man/kivro-pad.1.in"))));
    for (const PadRules::RuleId &rule : PadRules::ruleIds())
        QVERIFY2(manual.contains(QStringLiteral(" %1 ").arg(QLatin1StringView(rule.id))), rule.id);
    QStringList ids;
    for (const PadRules::RuleId &rule : PadRules::ruleIds())
        ids << QLatin1StringView(rule.id);
    for (const RuleDef &rule : PadRules::rules()) {
        const QString id = PadRules::ruleIdOf(rule);
        QVERIFY2(id != u"pad.format" && ids.contains(id), rule.expected);
    }
}

// The exit rule is the same in the program's help, in each command's and in the manual page.
void CheckFormatsTest::oneExitRule()
{
    const QString help = QString::fromUtf8(runKivroPad({QStringLiteral("--help")}).out);
    const qsizetype at = help.indexOf(QStringLiteral("Code de sortie : "));
    QVERIFY(at >= 0);
    const QString rule = help.mid(at).section(QStringLiteral(".\n"), 0, 0).simplified();
    for (const char *command : {"check", "export", "convert", "show", "set", "sync"})
        QVERIFY(QString::fromUtf8(runKivroPad({QLatin1StringView(command), QStringLiteral("-h")}).out)
                    .simplified()
                    .contains(rule));
    const QString manual = plainWords(QString::fromUtf8(fileBytes(sourceFile("packaging/man/kivro-pad.1.in"))));
    QVERIFY2(manual.contains(rule), qPrintable(rule));
}

QTEST_GUILESS_MAIN(CheckFormatsTest)
#include "CheckFormatsTest.moc"
