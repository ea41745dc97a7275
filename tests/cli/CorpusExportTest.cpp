// kivro-pad export on real PAD files opened as program files: every language
// the file names is kept, as show gives them, and the document is well-formed
// XML holding each of the writer's sections once.
#include "KivroPad.h"
#include "TestDir.h"
#include "XmlChildren.h"
#include "core/format/PadDocument.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <QXmlStreamReader>

#include <memory>

namespace {

/// The text of the document's first Program_Language element.
QString languagesOf(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Program_Language")
            return xml.readElementText();
    }
    return {};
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
    // The program file the window saves after importing the corpus file.
    PadDocument imported = PadDocument::initial();
    Pad::importBytes(imported, fileBytes(testData("corpus/" + file)));
    TextFile::writeLines(dir.file("prog.pml"), Pad::programPart(imported));
    if (!listed.isEmpty())
        writeLanguageList(dir.file(PickLists::fileName()), listed);
    const PadRun show = runKivroPad({"show", "prog.pml"});
    QCOMPARE(show.status, 0);
    const std::optional<QString> named = shownValue(show.out, "Program_Language");
    QVERIFY(named && !named->isEmpty());

    const PadRun exported = runKivroPad({"export", "prog.pml"});
    QCOMPARE(exported.status, 0);
    const std::optional<QHash<QString, int>> sections = rootChildren(exported.out);
    QVERIFY(sections);
    QCOMPARE(languagesOf(exported.out), *named);
    for (const char *section : kWrittenSections)
        QVERIFY2(sections->value(QLatin1StringView(section)) == 1, section);
}

QTEST_GUILESS_MAIN(CorpusExportTest)
#include "CorpusExportTest.moc"
