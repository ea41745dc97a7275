#include "app/Memo.h"

#include <QTextCursor>
#include <QTextDocument>

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &Memo::onContentsChange);
    connect(this, &QPlainTextEdit::textChanged, this, &Memo::onTextChanged);
}

QStringList Memo::lines() const
{
    const QString text = toPlainText();
    if (text.isEmpty())
        return {};
    QStringList result = text.split(u'\n');
    if (result.constLast().isEmpty())
        result.removeLast();
    return result;
}

void Memo::setText(const QString &text)
{
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(u'\r', u'\n');
    // setPlainText reports a change even for the same text.
    if (normal == toPlainText())
        return;
    m_settingText = true;
    setPlainText(normal);
    m_settingText = false;
}

void Memo::setLines(const QStringList &lines)
{
    setText(lines.join(u'\n'));
}

int Memo::countedLength() const
{
    const QString text = toPlainText();
    return int(text.size() + text.count(u'\n'));
}

void Memo::onContentsChange(int position, int /*removed*/, int added)
{
    if (m_settingText || m_maxLength <= 0 || added <= 0)
        return;
    const int excess = countedLength() - m_maxLength;
    if (excess <= 0)
        return;
    // Cut what was just typed or pasted, from its end, until the text fits.
    QTextCursor cursor(document());
    const int keep = qMax(0, added - excess);
    cursor.setPosition(position + keep);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // A cut CR LF pair may leave one unit over.
    while (countedLength() > m_maxLength && cursor.position() > position) {
        cursor.deletePreviousChar();
    }
}

void Memo::onTextChanged()
{
    QString text = toPlainText();
    if (text == m_lastText)
        return;
    m_lastText = std::move(text);
    emit changed();
}
