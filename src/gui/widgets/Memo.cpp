#include "gui/widgets/Memo.h"

#include "core/text/TextFile.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// QTextDocument makes a paragraph break of U+2029 (and of its frame marks
// U+FDD0, U+FDD1) wherever they are inserted, and QTextDocument::toPlainText()
// also turns U+00A0 into a space and U+2028 into a line break. So the text is
// read block by block, and each such character is held in the document as a
// U+2028 (shown as a break inside the line) whose format names it.
constexpr int kHeldCharacter = QTextFormat::UserProperty + 1;

bool isHeld(QChar c) { return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1); }

bool needsCare(QChar c) { return isHeld(c) || c == QChar::LineSeparator; }

/// Inserts the text at the cursor: CR LF, CR and LF break lines, every other
/// character stays itself.
void insertExactly(QTextCursor &cursor, const QString &text)
{
    // Even an empty edit block would leave a step for undo to take.
    if (text.isEmpty() && !cursor.hasSelection())
        return;
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(kHeldCharacter);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isHeld(text.at(i)))
            continue;
        // QTextCursor breaks lines at CR LF, CR and LF alone, as wanted.
        if (i > start)
            cursor.insertText(text.mid(start, i - start), plain);
        if (i < text.size()) {
            QTextCharFormat held = plain;
            held.setProperty(kHeldCharacter, int(text.at(i).unicode()));
            cursor.insertText(QString(QChar::LineSeparator), held);
        }
        start = i + 1;
    }
    cursor.endEditBlock();
}

/// The longest start of the text whose counted length (a line end counting
/// two) fits in room, without splitting a line end or a surrogate pair.
QString fittingStart(const QString &text, int room)
{
    qsizetype i = 0;
    qsizetype used = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        const bool crlf = c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
        const qsizetype units = (c == u'\r' || c == u'\n') ? 2 : (c.isHighSurrogate() ? 2 : 1);
        if (used + units > room)
            break;
        used += units;
        i += (crlf || c.isHighSurrogate()) ? 2 : 1;
    }
    return text.left(i);
}

/// Appends the part of the block between two document positions.
void appendBlockText(QString &out, const QTextBlock &block, int from, int to)
{
    const QString text = block.text();
    const int start = qMax(from - block.position(), 0);
    const int end = qMin(to - block.position(), int(text.size()));
    if (start >= end)
        return;
    const qsizetype first = out.size();
    out += QStringView(text).mid(start, end - start);
    if (!text.contains(QChar::LineSeparator))
        return;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QVariant held = fragment.charFormat().property(kHeldCharacter);
        if (!held.isValid())
            continue;
        const int fragmentStart = fragment.position() - block.position();
        const int fragmentEnd = fragmentStart + fragment.length();
        for (int i = qMax(fragmentStart, start); i < qMin(fragmentEnd, end); ++i) {
            if (text.at(i) == QChar::LineSeparator)
                out[first + i - start] = QChar(char16_t(held.toInt()));
        }
    }
}

/// What the key would insert into the box: LF for a line break, its text
/// for a printable key, a null string for any other key.
QString typedText(const QKeyEvent &key)
{
    if (key.matches(QKeySequence::InsertParagraphSeparator))
        return QStringLiteral("\n");
    // A shortcut types nothing; Ctrl with Alt is AltGr on Windows, which types.
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (modifiers.testFlag(Qt::MetaModifier) ||
        (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier)))
        return {};
    const QString text = key.text();
    // Tab moves the focus out of a memo.
    if (!text.isEmpty() && text.at(0).isPrint())
        return text;
    return {};
}

} // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &Memo::onTextChanged);
}

QString Memo::textBetween(int from, int to) const
{
    QString out;
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // The break before this block lies inside the range.
        if (block.position() > from)
            out += u'\n';
        appendBlockText(out, block, from, to);
    }
    return out;
}

QStringList Memo::lines() const
{
    QStringList result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QString line;
        appendBlockText(line, block, block.position(), block.position() + block.length());
        result.append(line);
    }
    if (result.constLast().isEmpty())
        result.removeLast();
    return result;
}

void Memo::setText(const QString &text)
{
    const QString normal = TextFile::lfBreaks(text);
    // setPlainText reports a change even for the same text.
    if (normal == this->text())
        return;
    m_settingText = true;
    const bool held = std::any_of(normal.cbegin(), normal.cend(), isHeld);
    if (!held) {
        setPlainText(normal);
    } else {
        // Filled without undo steps, as setPlainText does: nothing to take back.
        const bool undo = document()->isUndoRedoEnabled();
        document()->setUndoRedoEnabled(false);
        QTextCursor cursor(document());
        cursor.select(QTextCursor::Document);
        insertExactly(cursor, normal);
        document()->setUndoRedoEnabled(undo);
        moveCursor(QTextCursor::Start);
    }
    m_settingText = false;
    onTextChanged();
}

void Memo::setLines(const QStringList &lines) { setText(lines.join(u'\n')); }

int Memo::countedLength() const
{
    // The document counts one character for each paragraph end, the last one too.
    const QTextDocument *doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    // Shift+Enter would put a U+2028 in the line; a typed break makes a line.
    QKeyEvent enter(event->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent *key = event->matches(QKeySequence::InsertLineSeparator) ? &enter : event;
    const QString typed = typedText(*key);
    if (!typed.isNull() && !isReadOnly() && needsUserInsert(typed)) {
        insertAsUser(typed);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(key);
    event->setAccepted(key->isAccepted());
}

void Memo::inputMethodEvent(QInputMethodEvent *event)
{
    const QString typed = event->commitString();
    if (!isReadOnly() && event->preeditString().isEmpty() && event->replacementLength() == 0 &&
        needsUserInsert(typed)) {
        insertAsUser(typed);
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    insertAsUser(source->text());
}

QMimeData *Memo::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *mime = new QMimeData;
    mime->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return mime;
}

QString Memo::fitting(const QString &text) const
{
    if (m_maxLength <= 0)
        return text;
    const QTextCursor cursor = textCursor();
    const QTextDocument *doc = document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The selection gives its place back, its line breaks counting two.
    const int selected = end - start + doc->findBlock(end).blockNumber() - doc->findBlock(start).blockNumber();
    return fittingStart(text, m_maxLength - (countedLength() - selected));
}

bool Memo::needsUserInsert(const QString &typed) const
{
    return std::any_of(typed.cbegin(), typed.cend(), needsCare) || fitting(typed).size() < typed.size();
}

void Memo::insertAsUser(const QString &text)
{
    // Cut before inserting: a huge paste never reaches the document.
    QTextCursor cursor = textCursor();
    insertExactly(cursor, fitting(text));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void Memo::onTextChanged()
{
    if (m_settingText)
        return;
    QString text = this->text();
    if (text == m_lastText)
        return;
    m_lastText = std::move(text);
    emit changed();
}
