// kivro-pad export on real PAD files opened as program files: every language
// the file names is kept, as show gives them, and the document is well-formed
// XML holding each of the writer's sections once.
#include "KivroPad.h"
#include "TestDir.h"

#include <QXmlStreamReader>

#include <memory>

namespace {

struct ParsedExport {
    bool wellFormed = false;
    QString languages;
    QHash<QString, int> sections; ///< how many times each element stands directly inside the root
};

ParsedExport parse(const QByteArray &bytes)
{
    ParsedExport parsed;
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (++depth == 2)
                ++parsed.sections[xml.name().toString()];
            if (xml.name() == u"Program_Language") {
                parsed.languages = xml.readElementText();
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    parsed.wellFormed = !xml.hasError();
    return parsed;
}

} // namespace

class CorpusExportTest : public QObject {
    Q_OBJECT
private slots:
    void exportKeepsEveryLanguage_data();
    void exportKeepsEveryLanguage();
};

void CorpusExportTest::exportKeepsEveryLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("listed");
    const QStringList files = QDir(testData("corpus")).entryList({"*.xml"}, QDir::Files, QDir::Name);
    QVERIFY(files.size() >= 18);
    for (const QString &file : files) {
        // Not a PAD document, and not a program file either.
        if (file.startsWith("40-"))
            continue;
        QTest::newRow(qPrintable(file)) << file << QStringList();
        QTest::newRow(qPrintable(file + ", list without English")) << file << QStringList{"Deutsch"};
    }
}

void CorpusExportTest::exportKeepsEveryLanguage()
{
    QFETCH(QString, file);
    QFETCH(QStringList, listed);
    const TestDir dir;
    putFile(dir.file("prog.pml"), fileBytes(testData("corpus/" + file)));
    if (!listed.isEmpty())
        writeLanguageList(dir.file(PickLists::fileName()), listed);
    const PadRun show = runKivroPad({"show", "prog.pml"});
    QCOMPARE(show.status, 0);
    const std::optional<QString> named = shownValue(show.out, "Program_Language");
    QVERIFY(named && !named->isEmpty());

    const PadRun exported = runKivroPad({"export", "prog.pml"});
    QCOMPARE(exported.status, 0);
    const ParsedExport parsed = parse(exported.out);
    QVERIFY(parsed.wellFormed);
    QCOMPARE(parsed.languages, *named);
    for (const char *section : {"MASTER_PAD_VERSION_INFO", "Company_Info", "Program_Info", "Program_Descriptions",
                                "Web_Info", "Permissions", "ASP", "AFAS", "RUSH", "ES"})
        QVERIFY2(parsed.sections.value(QLatin1StringView(section)) == 1, section);
}

QTEST_GUILESS_MAIN(CorpusExportTest)
#include "CorpusExportTest.moc"
