// "Vérifier", "Exporter..." and the preview of an open PAD XML file read the
// file, as `kivro-pad check` and `kivro-pad convert` do: never the sheet's
// PAD 1.15 document.
#include "MainFormFixture.h"
#include "OpenedFiles.h"
#include "TestFiles.h"
#include "core/check/PadRules.h"
#include "core/convert/PadConversion.h"
#include "core/document/PadXmlFields.h"
#include "core/files/Markup.h"
#include "core/files/PreviewPage.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/CheckPanel.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QBuffer>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using PadVersionTable::Target;

class PadFileCommandsTest : public QObject, private MainFormCommands {
    Q_OBJECT
private slots:
    void init() { setUpForm(); }
    void cleanup() { tearDownForm(); }

    void checkIsTheFilesCheck_data() { addOpenedFiles(); }
    void checkIsTheFilesCheck();
    void exportIsTheFilesConversion_data() { addOpenedFiles(); }
    void exportIsTheFilesConversion();
    void pageTextAndPreviewShowTheFile();
    void typedEditSavedInPlace();
    void changeTheFileCannotTakeIsAFinding();

private:
    /// Copies a file of the test data into the test's folder and opens it with "Ouvrir...".
    QString open(const QString &file);
    TZuzuva *sheet() { return form()->sheet(); }
    /// The panel's rows: severity, page, field and message.
    QStringList panelRows();
    /// The panel's rows for these findings, errors first as it lists them.
    static QStringList rowsOf(QList<Finding> findings);
    QDate today() { return m_platform->now().date(); }
    /// Scripts the question before an export of `bytes` in `target`, asked when that export has errors.
    void expectExportCheck(const QByteArray &bytes, Target target);
};

QString PadFileCommandsTest::open(const QString &file)
{
    const QString padFile = path(QStringLiteral("pad.xml"));
    putFile(padFile, fileBytes(testData(file)));
    m_platform->answerOpenDialog(FileDialogResult{true, padFile, 4});
    trigger("OpenItem");
    return padFile;
}

QStringList PadFileCommandsTest::panelRows()
{
    QStringList rows;
    const QTreeWidget *list = form()->checkPanel()->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        rows << QStringList{item->toolTip(0), item->text(0), item->text(1), item->text(2)}.join(u'|');
    }
    return rows;
}

QStringList PadFileCommandsTest::rowsOf(QList<Finding> findings)
{
    std::stable_partition(findings.begin(), findings.end(),
                          [](const Finding &finding) { return finding.severity == Severity::Error; });
    QStringList rows;
    for (const Finding &finding : std::as_const(findings)) {
        // A description of a language beyond French and English is on its language's page.
        const QString name = finding.element.section(u'/', 1);
        const bool otherLanguage = finding.page.isEmpty() && finding.element.count(u'/') == 1 &&
                                   (name.startsWith(u"Char_Desc_") || name == u"Keywords");
        const QString page =
            otherLanguage ? QStringLiteral("Descriptions > ") + finding.element.section(u'/', 0, 0) : finding.page;
        rows << QStringList{PadRules::severityName(finding.severity), page, finding.label, finding.message}.join(u'|');
    }
    return rows;
}

void PadFileCommandsTest::expectExportCheck(const QByteArray &bytes, Target target)
{
    const qsizetype errors =
        PadRules::errorCount(PadRules::checkBytes(PadConversion::convert(bytes, target).bytes, today()));
    if (errors)
        m_platform->answerQuestion(QMessageBox::Yes, QStringLiteral("Le fichier PAD contient %1. Exporter quand même ?")
                                                         .arg(CheckPanel::counted(errors, "erreur", "erreurs")));
}

// The panel lists what `kivro-pad check` finds in the file, in its own version.
void PadFileCommandsTest::checkIsTheFilesCheck()
{
    QFETCH(QString, file);
    const QByteArray bytes = fileBytes(open(file));
    trigger("Verifier1");
    QBuffer device;
    device.setData(bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(panelRows(), rowsOf(PadRules::checkDevice(device, today())));
}

// Each version exported is `kivro-pad convert` of the file, and the check
// before it is the check of what it writes.
void PadFileCommandsTest::exportIsTheFilesConversion()
{
    QFETCH(QString, file);
    const QByteArray bytes = fileBytes(open(file));
    const struct {
        Target target;
        int filterIndex;
    } versions[] = {{Target::V115, 1}, {Target::V311, 4}, {Target::V40, 5}};
    for (const auto &[target, filterIndex] : versions) {
        const QString exported = path(PadVersionTable::versionText(target) + QStringLiteral(".xml"));
        const Target offered = sheet()->exportTarget();
        expectExportCheck(bytes, offered);
        m_platform->answerSaveDialog(FileDialogResult{true, exported, filterIndex});
        if (target != offered)
            expectExportCheck(bytes, target);
        trigger("Exporter1");
        QCOMPARE(QString::fromLatin1(fileBytes(exported)),
                 QString::fromLatin1(PadConversion::convert(bytes, target).bytes));
    }
}

// The page, the text and the preview render the file, every language block of it.
void PadFileCommandsTest::pageTextAndPreviewShowTheFile()
{
    const QString padFile = open(QStringLiteral("corpus/31-smplayer-appvisor-pad40-41langs-fr.xml"));
    const QByteArray bytes = fileBytes(padFile);
    const QStringList lines = PadXmlFields::renderedLines(PadXmlFile::read(bytes));
    expectExportCheck(bytes, sheet()->exportTarget());
    m_platform->answerSaveDialog(FileDialogResult{true, path(QStringLiteral("page.htm")), 2});
    trigger("Exporter1");
    QCOMPARE(fileBytes(path(QStringLiteral("page.htm"))), htmlDocument(lines, padFile));
    expectExportCheck(bytes, sheet()->exportTarget());
    m_platform->answerSaveDialog(FileDialogResult{true, path(QStringLiteral("text.txt")), 3});
    trigger("Exporter1");
    QCOMPARE(TextFile::readLines(path(QStringLiteral("text.txt"))), textRendering(lines));

    sheet()->setPreviewFile(path(QStringLiteral("kivrotmp.htm")));
    trigger("Aperudansnavigateur1");
    QCOMPARE(fileBytes(sheet()->previewFile()), previewPage(lines));
}

// Text typed into a field of the window and saved changes that element's
// text only, and the file reads as typed.
void PadFileCommandsTest::typedEditSavedInPlace()
{
    const QString padFile = open(QStringLiteral("pad/xml-values.xml"));
    const QByteArray before = fileBytes(padFile);
    QLineEdit *name = sheet()->edit("Edit17");
    QCOMPARE(name->text(), QStringLiteral("Password & Safe"));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral(" 2"));
    trigger("SaveItem");
    PadXmlFile wanted = PadXmlFile::read(before);
    wanted.setValue(u"Program_Info/Program_Name", QStringLiteral("Password & Safe 2"));
    QCOMPARE(QString::fromUtf8(fileBytes(padFile)), QString::fromUtf8(wanted.bytes()));
    QCOMPARE(PadXmlFile::read(fileBytes(padFile)).value(u"Program_Info/Program_Name"),
             QStringLiteral("Password & Safe 2"));
}

// A change saving would refuse is what "Vérifier" finds: no other document is checked instead.
void PadFileCommandsTest::changeTheFileCannotTakeIsAFinding()
{
    open(QStringLiteral("pad/xml-values.xml"));
    sheet()->memo("Memo9")->setText(QStringLiteral("<Site_Own>x</Site_Own>"));
    trigger("Verifier1");
    const QStringList rows = panelRows();
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.constFirst().startsWith(QStringLiteral("erreur|||« Extensions » ne peut pas être enregistré")),
             qPrintable(rows.constFirst()));
}

QTEST_MAIN(PadFileCommandsTest)
#include "PadFileCommandsTest.moc"
