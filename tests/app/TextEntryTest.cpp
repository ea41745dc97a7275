#include "SheetFixture.h"
#include "app/TZuzuva.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

namespace {

void paste(QWidget *widget, const QString &text)
{
    QApplication::clipboard()->setText(text);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TextEntryTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init() { setUpSheet(); }
    void cleanup() { tearDownSheet(); }

    void editPasteOverLimit_data();
    void editPasteOverLimit();
    void editLimitHoldsAfterProgramText();

private:
    /// An edit shows its start while it has no focus: give the sheet the keyboard.
    void activateSheet()
    {
        m_sheet->show();
        m_sheet->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_sheet.get()));
    }
};

void TextEntryTest::editPasteOverLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cut to the limit") << "Edit21" << QString() << 0 << 0 << "2024123"
                                      << "2024";
    QTest::newRow("into the middle") << "Edit21"
                                     << "19" << 1 << 1 << "xyz"
                                     << "1xy9";
    QTest::newRow("over the selection") << "Edit21"
                                        << "2019" << 2 << 4 << "2345"
                                        << "2023";
    QTest::newRow("over text set longer") << "Edit21"
                                          << "19999" << 0 << 1 << "xyz"
                                          << "x9999";
    QTest::newRow("nothing fits") << "Edit21"
                                  << "2024" << 4 << 4 << "5"
                                  << "2024";
    QTest::newRow("surrogate pair not split")
        << "Edit42" << QString(44, u'a') << 44 << 44 << QStringLiteral("\U0001F600b") << QString(44, u'a');
    QTest::newRow("no limit") << "Edit17" << QString() << 0 << 0 << QString(300, u'n') << QString(300, u'n');
}

void TextEntryTest::editPasteOverLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, initial);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    activateSheet();
    QLineEdit *edit = m_sheet->edit(qPrintable(name));
    edit->setFocus();
    edit->setText(initial);
    edit->setSelection(start, end - start);
    paste(edit, pasted);
    QCOMPARE(edit->text(), expected);
    QCOMPARE(edit->cursorPosition(), start + expected.size() - (initial.size() - (end - start)));
}

void TextEntryTest::editLimitHoldsAfterProgramText()
{
    activateSheet();
    QLineEdit *edit = m_sheet->edit("Edit21");
    edit->setFocus();
    edit->setText(QStringLiteral("19999"));
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("123"));
    QCOMPARE(edit->text(), QStringLiteral("19999"));
    // Shortened, it may not grow past the limit again.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("7"));
    QCOMPARE(edit->text(), QStringLiteral("1999"));
    edit->setText(QStringLiteral("20"));
    QTest::keyClicks(edit, QStringLiteral("245"));
    QCOMPARE(edit->text(), QStringLiteral("2024"));
}

QTEST_MAIN(TextEntryTest)
#include "TextEntryTest.moc"
