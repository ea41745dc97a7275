#pragma once

#include <QPlainTextEdit>

/// A multi-line text box whose lines are its paragraphs.
///
/// The box wraps long paragraphs on screen only; lines() holds the hard line
/// breaks alone, so a document never depends on the window's width or font.
/// Lines end only at CR LF, CR or LF; every other character, U+00A0 and
/// U+2028/U+2029 included, stays as it was set, typed or pasted.
/// changed() is emitted only when the content really changes, whoever changed it.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    /// The paragraphs; an empty box has none and a final empty paragraph does not count.
    QStringList lines() const;
    /// Replaces the whole content; CR LF, CR and LF all break lines.
    void setText(const QString &text);
    void setLines(const QStringList &lines);
    /// The whole content, LF between lines.
    QString text() const { return textBetween(0, document()->characterCount() - 1); }
    /// text() as changed() last reported it, without reading the box again.
    const QString &reportedText() const { return m_lastText; }

    /// Characters of the text, each line break counting two (CR and LF).
    int countedLength() const;

    /// Greatest counted length the user may type or paste; 0 for no limit.
    /// Text set by the program stays whole, and so does what undo brings back.
    void setMaxLength(int limit) { m_maxLength = limit; }
    int maxLength() const { return m_maxLength; }

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    /// The text between two document positions, LF between lines.
    QString textBetween(int from, int to) const;
    /// The start of the text that fits the limit in place of the selection.
    QString fitting(const QString &text) const;
    /// Whether typed text must go in as a paste does: it holds a character
    /// that needs care, or does not fit the limit.
    bool needsUserInsert(const QString &typed) const;
    /// Puts text in place of the selection as the user's own input, cut to the limit.
    void insertAsUser(const QString &text);
    void onTextChanged();

    int m_maxLength = 0;
    bool m_settingText = false;
    QString m_lastText;
};
