#include "FakePlatform.h"
#include "FilesTestSupport.h"
#include "TestDir.h"
#include "app/TZuzuva.h"
#include "pad/FieldTable.h"
#include "widgets/Memo.h"
#include "widgets/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

namespace {

/// Fills every field: its own name, except where a value shows a case the
/// files must carry (accents, entities, markup typed as text, blank lines).
void fillSheet(TZuzuva &sheet)
{
    static const QHash<QString, QString> values{
        {"Edit1", "Société A & B"},
        {"Edit19", "14"},
        {"Edit20", "07"},
        {"Edit21", "2024"},
        {"Edit22", "10 €"},
        {"Edit34", "31"},
        {"Edit35", "12"},
        {"Edit36", "2025"},
        {"Edit44", "pad, xml > html"},
        {"Edit45", "A <b>bold</b> one"},
        {"Memo1", "Première ligne\n\n  Troisième  "},
        {"Memo4", "First line"},
        {"Memo7", "Libre de diffusion"},
        {"Memo8", "Licence\nde l'utilisateur"},
        {"Memo9", "<Extra>x</Extra>\n\n  <More>y</More>"},
    };
    static const QStringList ticked{"CheckBox1", "CheckBox3", "CheckBox5", "CheckBox9"};
    for (const FieldDef &field : FieldTable::fields()) {
        const QString name = QString::fromLatin1(field.name);
        const QString text = values.value(name, name);
        switch (field.kind) {
        case FieldKind::Edit:
            sheet.edit(field.name)->setText(text);
            break;
        case FieldKind::Combo:
            sheet.combo(field.name)->setEditText(text);
            break;
        case FieldKind::Memo:
            if (name != "Memo10")
                sheet.memo(field.name)->setText(text);
            break;
        case FieldKind::CheckBox:
            sheet.checkBox(field.name)->setChecked(ticked.contains(name));
            break;
        case FieldKind::RadioGroup:
            sheet.radioGroup("RadioGroup1")->setItemIndex(2);
            break;
        case FieldKind::CheckList:
            sheet.checkList("CheckListBox1")->item(0)->setCheckState(Qt::Checked);
            break;
        }
    }
}

QString golden(const QString &name) { return testData("files/" + name); }

} // namespace

class GoldenFilesTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void filledSheet_data();
    void filledSheet();
    void reopenedFilesSaveTheSame();
    void sourceEditsReachExport();
    void characterOutsideWindows1252();
};

void GoldenFilesTest::init() { setUpSheet(); }

void GoldenFilesTest::cleanup() { tearDownSheet(); }

void GoldenFilesTest::filledSheet_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("file");
    QTest::newRow("program file") << "save" << 1 << "filled.pml";
    QTest::newRow("publisher file") << "save" << 2 << "filled.cml";
    QTest::newRow("xml export") << "export" << 1 << "filled.xml";
    QTest::newRow("html export") << "export" << 2 << "filled.htm";
    QTest::newRow("text export") << "export" << 3 << "filled.txt";
}

void GoldenFilesTest::filledSheet()
{
    QFETCH(QString, operation);
    QFETCH(int, filter);
    QFETCH(QString, file);
    fillSheet(*m_sheet);
    m_fake->answerSaveDialog(chosen(m_dir->file(file), filter));
    if (operation == "save")
        m_sheet->SaveAs();
    else
        m_sheet->Exporter();
    // KIVRO_GOLDEN_OUT names a folder where a developer wants the files written afresh.
    if (const QString out = qEnvironmentVariable("KIVRO_GOLDEN_OUT"); !out.isEmpty())
        QFile::copy(m_dir->file(file), QDir(out).filePath(file));
    QCOMPARE(fileBytes(m_dir->file(file)), fileBytes(golden(file)));
}

void GoldenFilesTest::reopenedFilesSaveTheSame()
{
    m_sheet->OpenFile(golden("filled.cml"));
    m_sheet->OpenFile(golden("filled.pml"));
    QCOMPARE(m_sheet->edit("Edit1")->text(), "Société A & B");
    QCOMPARE(m_sheet->memo("Memo9")->lines(), (QStringList{"      <Extra>x</Extra>", "      <More>y</More>"}));
    m_fake->answerSaveDialog(chosen(m_dir->file("again.pml"), 1));
    m_fake->answerSaveDialog(chosen(m_dir->file("again.cml"), 2));
    m_sheet->SaveAs();
    m_sheet->SaveAs();
    // The extension reader drops blank lines; nothing else changes on the way.
    QCOMPARE(fileBytes(m_dir->file("again.pml")),
             fileBytes(golden("filled.pml")).replace("</Extra>\r\n\r\n", "</Extra>\r\n"));
    QCOMPARE(fileBytes(m_dir->file("again.cml")), fileBytes(golden("filled.cml")));
}

void GoldenFilesTest::sourceEditsReachExport()
{
    m_sheet->edit("Edit1")->setText("Avant");
    m_sheet->PageControl1->setCurrentWidget(m_sheet->page("TabSheet10"));
    Memo *source = m_sheet->memo("Memo10");
    source->setText(source->text().replace("<Company_Name>Avant<", "<Company_Name>Après<"));
    m_fake->answerSaveDialog(chosen(m_dir->file("edited"), 1));
    m_sheet->Exporter();
    QVERIFY(fileBytes(m_dir->file("edited.xml")).contains("<Company_Name>Apr&#232;s</Company_Name>"));
}

void GoldenFilesTest::characterOutsideWindows1252()
{
    // The file turns UTF-8 rather than lose the character, and reads back whole.
    m_sheet->edit("Edit38")->setText("version 中文");
    m_fake->answerSaveDialog(chosen(m_dir->file("utf8"), 1));
    m_sheet->SaveAs();
    QVERIFY(fileBytes(m_dir->file("utf8.pml")).contains(QStringLiteral("version 中文").toUtf8()));
    m_sheet->edit("Edit38")->clear();
    m_sheet->OpenFile(m_dir->file("utf8.pml"));
    QCOMPARE(m_sheet->edit("Edit38")->text(), "version 中文");
}

QTEST_MAIN(GoldenFilesTest)
#include "GoldenFilesTest.moc"
