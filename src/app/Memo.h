#pragma once

#include <QPlainTextEdit>

/// A multi-line text box whose lines are its paragraphs.
///
/// The box wraps long paragraphs on screen only; lines() holds the hard line
/// breaks alone, so a document never depends on the window's width or font.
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
    QString text() const { return toPlainText(); }

    /// Characters of the text, each line break counting two (CR and LF).
    int countedLength() const;

    /// Greatest counted length the user may type; 0 for no limit. Text set by
    /// the program stays whole.
    void setMaxLength(int limit) { m_maxLength = limit; }
    int maxLength() const { return m_maxLength; }

signals:
    void changed();

private:
    void onContentsChange(int position, int removed, int added);
    void onTextChanged();

    int m_maxLength = 0;
    bool m_settingText = false;
    QString m_lastText;
};
