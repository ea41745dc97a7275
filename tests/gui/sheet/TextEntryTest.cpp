#include "SheetFixture.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

const char *const kMemos[] = {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5",
                              "Memo6", "Memo7", "Memo8", "Memo9", "Memo10"};

/// Lines "00-abcdef", "01-abcdef", ...: nine characters each, numbered so a
/// scrambled result shows.
QStringList numberedLines(int count, int width = 9)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1-").arg(i, 2, 10, QLatin1Char('0')).leftJustified(width, u'x');
    return lines;
}

void paste(QWidget *widget, const QString &text)
{
    QApplication::clipboard()->setText(text);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void select(Memo *memo, int start, int end)
{
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
}

void typeCharacter(QWidget *widget, QChar c)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class TextEntryTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init() { setUpSheet(); }
    void cleanup() { tearDownSheet(); }

    void memoKeepsEveryCharacter_data();
    void memoKeepsEveryCharacter();
    void memoEditsKeepEveryCharacter();
    void memoPasteOverLimit_data();
    void memoPasteOverLimit();
    void memoPasteOfOneMegabyte();
    void memoUndoIsNeverCut();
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

void TextEntryTest::memoKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("lines");
    const QString spaces = QStringLiteral("Prix\u00A0: 10\u00A0€ – libre\u202F: oui\u202F!");
    QTest::newRow("no-break spaces") << spaces << spaces << QStringList{spaces};
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\u2028b")
                                    << QStringList{QStringLiteral("a\u2028b")};
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QStringLiteral("a\u2029b")
                                         << QStringList{QStringLiteral("a\u2029b")};
    QTest::newRow("separators at line ends")
        << QStringLiteral("\u2029\r\n\u2028x\u2029\ry\u2028") << QStringLiteral("\u2029\n\u2028x\u2029\ny\u2028")
        << QStringList{QStringLiteral("\u2029"), QStringLiteral("\u2028x\u2029"), QStringLiteral("y\u2028")};
    QTest::newRow("frame marks") << QStringLiteral("\uFDD0a\uFDD1") << QStringLiteral("\uFDD0a\uFDD1")
                                 << QStringList{QStringLiteral("\uFDD0a\uFDD1")};
    QTest::newRow("line ends") << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("a\nb\nc\nd")
                               << QStringList{"a", "b", "c", "d"};
    QTest::newRow("line end after the last line")
        << QStringLiteral("a\u2029\n") << QStringLiteral("a\u2029\n") << QStringList{QStringLiteral("a\u2029")};
}

void TextEntryTest::memoKeepsEveryCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(QStringList, lines);
    for (const char *name : kMemos) {
        Memo *memo = m_sheet->memo(name);
        QSignalSpy changed(memo, &Memo::changed);
        memo->setText(text);
        QCOMPARE(memo->text(), kept);
        QCOMPARE(memo->lines(), lines);
        QCOMPARE(memo->countedLength(), int(kept.size() + kept.count(u'\n')));
        memo->setText(text);
        QCOMPARE(changed.count(), 1);
        memo->setLines({});
        memo->setLines(lines);
        QCOMPARE(memo->lines(), lines);
    }
}

void TextEntryTest::memoEditsKeepEveryCharacter()
{
    Memo *memo = m_sheet->memo("Memo7");
    memo->setText(QStringLiteral("a\u2029b"));
    memo->setFocus();
    // Undo has nothing to take back from a text set by the program.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->text(), QStringLiteral("a\u2029b"));

    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("c"));
    select(memo, 2, 2);
    typeCharacter(memo, QChar::LineSeparator);
    QCOMPARE(memo->text(), QStringLiteral("a\u2029\u2028bc"));
    // Shift+Enter breaks the line as Enter does.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(memo, QStringLiteral("d"));
    QCOMPARE(memo->lines(), (QStringList{QStringLiteral("a\u2029\u2028bc"), QStringLiteral("d")}));

    // Cut and paste give the same characters back.
    const QString whole = memo->text();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), whole);
    QCOMPARE(memo->text(), QString());
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->text(), whole + whole);
}

void TextEntryTest::memoPasteOverLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    // 22 lines and their breaks take 242 of 250: 8 characters of the 23rd follow.
    const QString numbered = numberedLines(40).join(u'\n');
    const QString first = numberedLines(22).join(u'\n') + QStringLiteral("\n22-xxxxx");
    QTest::newRow("numbered lines into an empty memo") << 250 << QString() << 0 << 0 << numbered << first;
    const QString old = QStringLiteral("ancien texte\nsur deux lignes");
    QTest::newRow("numbered lines over all the text") << 250 << old << 0 << int(old.size()) << numbered << first;
    QTest::newRow("line break kept") << 7 << QString() << 0 << 0 << QStringLiteral("abcd\r\nefgh")
                                     << QStringLiteral("abcd\ne");
    QTest::newRow("line break with one place left")
        << 5 << QString() << 0 << 0 << QStringLiteral("abcd\nefgh") << QStringLiteral("abcd");
    QTest::newRow("into the middle") << 15 << QStringLiteral("0123456789") << 5 << 5 << QStringLiteral("abcdefghij")
                                     << QStringLiteral("01234abcde56789");
    QTest::newRow("over part of the text")
        << 10 << QStringLiteral("0123456789") << 2 << 8 << QStringLiteral("abcdefghij") << QStringLiteral("01abcdef89");
    QTest::newRow("text already over the limit")
        << 5 << QStringLiteral("0123456789") << 10 << 10 << QStringLiteral("abc") << QStringLiteral("0123456789");
    QTest::newRow("every character kept")
        << 250 << QString() << 0 << 0 << QStringLiteral("Prix\u00A0: 10\u00A0€\u2028a\u2029b\r\nc\uFDD0")
        << QStringLiteral("Prix\u00A0: 10\u00A0€\u2028a\u2029b\nc\uFDD0");
    QTest::newRow("surrogate pair not split")
        << 3 << QString() << 0 << 0 << QStringLiteral("ab\U0001F600") << QStringLiteral("ab");
}

void TextEntryTest::memoPasteOverLimit()
{
    QFETCH(int, limit);
    QFETCH(QString, initial);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    Memo *memo = m_sheet->memo("Memo1");
    memo->setMaxLength(limit);
    memo->setText(initial);
    select(memo, start, end);
    paste(memo, pasted);
    QCOMPARE(memo->text(), expected);
    QCOMPARE(memo->textCursor().position(), start + expected.size() - (initial.size() - (end - start)));
}

void TextEntryTest::memoPasteOfOneMegabyte()
{
    // Lines of 98 characters and their breaks: 20 of them fill 2000.
    const QStringList lines = numberedLines(10000, 98);
    Memo *memo = m_sheet->memo("Memo3");
    QCOMPARE(memo->maxLength(), 2000);
    QApplication::clipboard()->setText(lines.join(u'\n'));
    memo->setFocus();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    const qint64 elapsed = timer.elapsed();
    QCOMPARE(memo->text(), lines.mid(0, 20).join(u'\n') + u'\n');
    // A generous bound: it takes a few milliseconds, even under the sanitizers.
    QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

void TextEntryTest::memoUndoIsNeverCut()
{
    Memo *memo = m_sheet->memo("Memo1");
    const QString set(300, u'x');
    memo->setText(set);
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClicks(memo, QStringLiteral("y"));
    QCOMPARE(memo->text(), QString(299, u'x'));
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->text(), set);
    memo->redo();
    QCOMPARE(memo->text(), QString(299, u'x'));

    memo->setText(QString());
    paste(memo, QString(400, u'p'));
    QCOMPARE(memo->text(), QString(250, u'p'));
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->text(), QString());
    memo->redo();
    QCOMPARE(memo->text(), QString(250, u'p'));
}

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
