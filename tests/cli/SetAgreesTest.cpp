// kivro-pad set writes the bytes the program's sheet writes for the same
// change of a description in a language beyond French and English.
#include "KivroPad.h"
#include "SheetFixture.h"
#include "core/legacy/PadReader.h"
#include "gui/widgets/Memo.h"

#include <QLineEdit>

class SetAgreesTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init() { setUpSheet(); }
    void cleanup() { tearDownSheet(); }
    void setGivesTheSheetsBytes_data();
    void setGivesTheSheetsBytes();
};

void SetAgreesTest::setGivesTheSheetsBytes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("typed");   // as the sheet's box takes it
    QTest::addColumn<QString>("oneLine"); // as the command line takes it
    const QString pad = QStringLiteral("corpus/21-emphasize-pad310-en-de-fr-es.xml");
    const QString files = QStringLiteral("files/filled.pml");
    // clang-format off
    QTest::newRow("PAD XML, keywords") << pad << "German/Keywords" << "Zeit, Arbeit & Projekte" << "Zeit, Arbeit & Projekte";
    QTest::newRow("PAD XML, two lines") << pad << "Spanish/Char_Desc_2000" << "Uno\nDos" << "Uno\\nDos";
    QTest::newRow("program file, new block") << files << "German/Keywords" << "Zeit <frei>" << "Zeit <frei>";
    QTest::newRow("program file, two lines") << files << "Dutch/Char_Desc_2000" << "Een\nTwee" << "Een\\nTwee";
    // clang-format on
}

void SetAgreesTest::setGivesTheSheetsBytes()
{
    QFETCH(QString, file);
    QFETCH(QString, element);
    QFETCH(QString, typed);
    QFETCH(QString, oneLine);
    const bool program = file.endsWith(".pml");
    const QString sheetFile = m_dir->file(program ? "sheet.pml" : "sheet.xml");
    const QString cliFile = m_dir->file(program ? "cli.pml" : "cli.xml");
    putFile(sheetFile, fileBytes(testData(file)));
    putFile(cliFile, fileBytes(testData(file)));

    m_sheet->FormActivate();
    QVERIFY(m_sheet->openDocument(sheetFile));
    const QString language = element.section(u'/', 0, 0);
    if (!m_sheet->control(qPrintable(element)))
        m_sheet->model().addLanguage(language);
    QWidget *box = m_sheet->control(qPrintable(element));
    if (auto *memo = qobject_cast<Memo *>(box))
        memo->setText(typed);
    else
        qobject_cast<QLineEdit *>(box)->setText(typed);
    if (program)
        m_sheet->SaveProg();
    else
        m_sheet->savePadFile();

    const PadRun run = runKivroPad({"set", cliFile, element + u'=' + oneLine});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QVERIFY(fileBytes(cliFile) != fileBytes(testData(file)));
    QCOMPARE(fileBytes(cliFile), fileBytes(sheetFile));
}

QTEST_MAIN(SetAgreesTest)
#include "SetAgreesTest.moc"
