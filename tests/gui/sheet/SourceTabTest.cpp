#include "FakePlatform.h"
#include "SheetControls.h"
#include "core/text/TextFile.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QTabWidget>
#include <QTest>

class SourceTabTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void showsDocument();
    void lookingChangesNothing();
    void edits_data();
    void edits();
    void encodingNotTaken();
    void applySourceEdits();

private:
    void enter() { m_sheet->pages()->setCurrentWidget(m_sheet->page("TabSheet10")); }
    void leave() { m_sheet->pages()->setCurrentIndex(1); }
    Memo *source() const { return m_sheet->memo("Memo10"); }
    void replaceInSource(const QString &before, const QString &after)
    {
        QString text = source()->text();
        QVERIFY2(text.contains(before), qPrintable(before));
        source()->setText(text.replace(before, after));
    }

    FakePlatform m_platform;
    std::unique_ptr<TZuzuva> m_sheet;
};

void SourceTabTest::init() { m_sheet = std::make_unique<TZuzuva>(m_platform, nullptr); }

void SourceTabTest::showsDocument()
{
    SheetControls::fillDistinct(m_sheet->model());
    source()->setText(QStringLiteral("old"));
    enter();
    TZuzuva other(m_platform, nullptr);
    SheetControls::fillDistinct(other.model());
    other.Result();
    QCOMPARE(source()->lines(), other.session().lines());
    QCOMPARE(source()->textCursor().position(), 0);
    QCOMPARE(source()->lineWrapMode(), QPlainTextEdit::NoWrap);

    // Shown again, it follows the fields.
    leave();
    SheetControls::set(m_sheet->model(), "Edit17", "Nouveau");
    enter();
    QVERIFY(source()->text().contains(QStringLiteral("<Program_Name>Nouveau</Program_Name>")));
}

// The trip through writer and readers would select a criterion and drop the
// memo's blank lines; a user who only looked finds the sheet as it was.
void SourceTabTest::lookingChangesNothing()
{
    SheetControls::set(m_sheet->model(), "Memo7", "\nligne\n\n");
    m_sheet->model().programChanged = false;
    enter();
    leave();
    QCOMPARE(SheetControls::value(m_sheet->model(), "RadioGroup1"), QStringLiteral("-1"));
    QCOMPARE(m_sheet->memo("Memo7")->text(), QStringLiteral("\nligne\n\n"));
    QVERIFY(!m_sheet->model().programChanged);
    QVERIFY(!m_sheet->model().publisherChanged);
}

void SourceTabTest::edits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("program");   // ProgModifie after
    QTest::addColumn<bool>("publisher"); // SocModifie after
    QTest::newRow("program name") << "<Program_Name>P</Program_Name>"
                                  << "<Program_Name>Q &amp; R</Program_Name>"
                                  << QStringList{"Edit17=Q & R", "RadioGroup1=1"} << true << false;
    QTest::newRow("publisher field") << "<Company_Name>C</Company_Name>"
                                     << "<Company_Name>D</Company_Name>" << QStringList{"Edit1=D"} << true << true;
    QTest::newRow("element deleted") << "<Program_Version>1.0</Program_Version>"
                                     << "" << QStringList{"Edit18="} << true << false;
    QTest::newRow("edit undone") << "<Program_Name>P</Program_Name>"
                                 << "<Program_Name>P</Program_Name>" << QStringList{"RadioGroup1=-1"} << false << false;
}

void SourceTabTest::edits()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, expected);
    QFETCH(bool, program);
    QFETCH(bool, publisher);
    SheetControls::apply(m_sheet->model(), {"Edit17=P", "Edit18=1.0", "Edit1=C"});
    m_sheet->model().programChanged = m_sheet->model().publisherChanged = false;
    enter();
    replaceInSource(before, after);
    leave();
    const QString wrong = SheetControls::mismatches(m_sheet->model(), expected);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(m_sheet->model().programChanged, program);
    QCOMPARE(m_sheet->model().publisherChanged, publisher);
}

void SourceTabTest::encodingNotTaken()
{
    enter();
    replaceInSource(QStringLiteral("encoding=\"Windows-1252\""), QStringLiteral("encoding=\"UTF-8\""));
    leave();
    QCOMPARE(m_sheet->model().codage, QStringLiteral("\"Windows-1252\""));
    enter();
    QVERIFY(source()->text().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"Windows-1252\"?>")));
}

// Saving and exporting read the page's edits first, while it is current.
void SourceTabTest::applySourceEdits()
{
    enter();
    replaceInSource(QStringLiteral("<Program_Name />"), QStringLiteral("<Program_Name>Edité</Program_Name>"));
    m_sheet->applySourceEdits();
    QCOMPARE(SheetControls::value(m_sheet->model(), "Edit17"), QStringLiteral("Edité"));

    leave();
    SheetControls::set(m_sheet->model(), "Edit17", "Autre");
    source()->setText(QStringLiteral("<Program_Name>Pas lu</Program_Name>"));
    m_sheet->applySourceEdits();
    QCOMPARE(SheetControls::value(m_sheet->model(), "Edit17"), QStringLiteral("Autre"));
}

QTEST_MAIN(SourceTabTest)
#include "SourceTabTest.moc"
