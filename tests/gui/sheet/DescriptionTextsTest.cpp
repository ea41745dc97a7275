#include "FakePlatform.h"
#include "FilesTestSupport.h"
#include "TestDir.h"
#include "core/text/TextFile.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

class DescriptionTextsTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void counters_data();
    void counters();
    void countersFollowLanguageOnShow();
    void typingStopsAtLimit();
    void attachmentReplacesMemo_data();
    void attachmentReplacesMemo();
    void attachmentLeavesMemoWithoutFile_data();
    void attachmentLeavesMemoWithoutFile();
    void dialogStartsFromPreviousFile();
    void sourcePageKeepsEveryCharacter();
};

void DescriptionTextsTest::init() { setUpSheet(); }

void DescriptionTextsTest::cleanup() { tearDownSheet(); }

void DescriptionTextsTest::counters_data()
{
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("count");
    QTest::newRow("one character") << "Memo1"
                                   << "a"
                                   << "Label84"
                                   << "1";
    QTest::newRow("line break counts two") << "Memo2"
                                           << "ab\nc"
                                           << "Label85"
                                           << "5";
    QTest::newRow("english 2000") << "Memo6"
                                  << "abc"
                                  << "Label86"
                                  << "3";
    QTest::newRow("emptied") << "Memo4"
                             << ""
                             << "Label84"
                             << "0 car";
}

void DescriptionTextsTest::counters()
{
    QFETCH(QString, memo);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(QString, count);
    for (const char *name : {"Label84", "Label85", "Label86"})
        QCOMPARE(m_sheet->label(name)->text(), "0 car");
    // The counters show the language on show.
    m_sheet->tabs("PageControl2")->setCurrentWidget(m_sheet->page(FieldTable::find(qPrintable(memo))->page));
    m_sheet->memo(qPrintable(memo))->setText(text);
    QCOMPARE(m_sheet->label(qPrintable(label))->text(), count);
    QCOMPARE(m_sheet->model().programChanged, !text.isEmpty());
}

// Each language's lengths, never another's: a page shows its own as it comes on show.
void DescriptionTextsTest::countersFollowLanguageOnShow()
{
    m_sheet->memo("Memo4")->setText("english text");
    m_sheet->memo("Memo1")->setText("fr");
    QTabWidget *languages = m_sheet->tabs("PageControl2");
    QCOMPARE(languages->currentWidget(), m_sheet->page("TabSheet7"));
    QCOMPARE(m_sheet->label("Label84")->text(), "2");
    languages->setCurrentWidget(m_sheet->page("TabSheet8"));
    QCOMPARE(m_sheet->label("Label84")->text(), "12");
    m_sheet->model().addLanguage("German");
    auto *german = qobject_cast<Memo *>(m_sheet->control("German/Char_Desc_250"));
    QVERIFY(german);
    languages->setCurrentWidget(german->parentWidget());
    QCOMPARE(m_sheet->label("Label84")->text(), "0 car");
    german->setText("ein\nzwei");
    QCOMPARE(m_sheet->label("Label84")->text(), "9");
    languages->setCurrentWidget(m_sheet->page("TabSheet7"));
    QCOMPARE(m_sheet->label("Label84")->text(), "2");
}

void DescriptionTextsTest::typingStopsAtLimit()
{
    Memo *memo = m_sheet->memo("Memo1");
    QTest::keyClicks(memo, QString(260, u'x'));
    QCOMPARE(m_sheet->label("Label84")->text(), "250");
}

void DescriptionTextsTest::attachmentReplacesMemo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("permissions") << "SpeedButton1"
                                 << "Memo7" << QByteArray("Libre\r\n\r\nde \xE9t\xE9\n")
                                 << QStringList{"Libre", "", "de été"};
    QTest::newRow("licence") << "SpeedButton2"
                             << "Memo8" << QByteArray("  indented  \rnext") << QStringList{"  indented  ", "next"};
    QTest::newRow("line end after the last line") << "SpeedButton2"
                                                  << "Memo8" << QByteArray("Licence Kivro\r\nLigne 2 \xC3\xA9\r\n")
                                                  << QStringList{"Licence Kivro", QStringLiteral("Ligne 2 é")};
    QTest::newRow("empty file empties") << "SpeedButton1"
                                        << "Memo7" << QByteArray() << QStringList();
}

void DescriptionTextsTest::attachmentReplacesMemo()
{
    QFETCH(QString, button);
    QFETCH(QString, memo);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    m_sheet->memo(qPrintable(memo))->setText("previous");
    m_sheet->model().programChanged = false;
    putFile(m_dir->file("text.txt"), bytes);
    m_fake->answerOpenDialog(chosen(m_dir->file("text.txt")));
    m_sheet->button(qPrintable(button))->click();
    // The box shows the file's lines and no more.
    QCOMPARE(m_sheet->memo(qPrintable(memo))->lines(), lines);
    QCOMPARE(m_sheet->memo(qPrintable(memo))->text(), lines.join(u'\n'));
    QCOMPARE(m_sheet->memo(qPrintable(memo))->document()->blockCount(), qMax(1, int(lines.size())));
    QVERIFY(m_sheet->model().programChanged);
}

void DescriptionTextsTest::attachmentLeavesMemoWithoutFile_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("cancelled") << false;
    QTest::newRow("unreadable, no message") << true;
}

void DescriptionTextsTest::attachmentLeavesMemoWithoutFile()
{
    QFETCH(bool, accepted);
    m_sheet->memo("Memo8")->setText("kept");
    m_sheet->model().programChanged = false;
    m_fake->answerOpenDialog(FileDialogResult{accepted, m_dir->file("missing.txt"), 1});
    m_sheet->button("SpeedButton2")->click();
    QCOMPARE(m_sheet->memo("Memo8")->text(), "kept");
    QVERIFY(!m_sheet->model().programChanged);
}

void DescriptionTextsTest::dialogStartsFromPreviousFile()
{
    putFile(m_dir->file("a.txt"), "a");
    m_fake->answerOpenDialog(chosen(m_dir->file("a.txt"), 2));
    m_sheet->SpeedButton1Click();
    m_fake->answerOpenDialog({});
    m_sheet->SpeedButton2Click();
    const auto opens = m_fake->callsOf("open");
    QCOMPARE(opens.size(), 2);
    QCOMPARE(opens[0].request.filter, "Fichiers Texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*");
    QCOMPARE(opens[0].request.fileName, "");
    QCOMPARE(opens[1].request.fileName, m_dir->file("a.txt"));
    QCOMPARE(opens[1].request.filterIndex, 2);
}

// The Source page's text, read back by another sheet, keeps every character
// of the memos; the files' trips are tested on the model (GoldenFilesTest).
void DescriptionTextsTest::sourcePageKeepsEveryCharacter()
{
    // French typography's no-break spaces, and the Unicode line and paragraph separators.
    const QString value = QStringLiteral("Prix\u00A0: 10\u00A0€, libre\u202F: oui\u202F ! a\u2028b\u2029c");
    const QStringList memos = {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6", "Memo7", "Memo8"};
    for (const QString &name : memos)
        m_sheet->memo(qPrintable(name))->setText(name + u' ' + value);
    const QString extension = QStringLiteral("<Note>") + value + QStringLiteral("</Note>");
    m_sheet->memo("Memo9")->setText(extension);

    TZuzuva other(*m_fake, nullptr);
    m_sheet->TabSheet10Enter();
    other.TabSheet10Enter();
    other.memo("Memo10")->setText(m_sheet->memo("Memo10")->text());
    other.TabSheet10Exit();
    for (const QString &name : memos)
        QCOMPARE(other.memo(qPrintable(name))->lines(), QStringList{name + u' ' + value});
    // Extension lines come back with the indentation the writer gives them.
    QCOMPARE(trimText(other.memo("Memo9")->text()), extension);
}

QTEST_MAIN(DescriptionTextsTest)
#include "DescriptionTextsTest.moc"
