#include "gui/widgets/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// QLineEdit::setMaxLength would also cut text set by the program; a
// validator only judges what the user types or pastes.
class TypingLimitValidator : public QValidator {
public:
    TypingLimitValidator(QLineEdit *edit, int limit) : QValidator(edit), m_edit(edit), m_limit(limit)
    {
        m_before = edit->text();
        // The edit already holds the new text when it asks; remember the one it held before.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
    }
    int limit() const { return m_limit; }

    State validate(QString &input, int &pos) const override
    {
        // setText leaves the edit unmodified: text set by the program stays whole.
        // A text already over the limit may be shortened, never lengthened.
        const qsizetype allowed = qMax(qsizetype(m_limit), m_before.size());
        if (!m_edit->isModified() || input.size() <= allowed)
            return Acceptable;
        // What the user typed or pasted lies between the parts the text kept.
        qsizetype head = 0;
        const qsizetype common = qMin(input.size(), m_before.size());
        while (head < common && input.at(head) == m_before.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < common - head && input.at(input.size() - 1 - tail) == m_before.at(m_before.size() - 1 - tail))
            ++tail;
        qsizetype kept = (input.size() - head - tail) - (input.size() - allowed);
        if (kept > 0 && input.at(head + kept - 1).isHighSurrogate())
            --kept;
        // Nothing fits: refusing lets the edit undo the change and keep its history.
        if (kept <= 0)
            return Invalid;
        input = input.left(head + kept) + input.right(tail);
        pos = int(head + kept);
        return Acceptable;
    }

private:
    QLineEdit *m_edit;
    int m_limit;
    QString m_before;
};

} // namespace

void setTypingLimit(QLineEdit *edit, int limit)
{
    delete edit->validator();
    edit->setValidator(limit > 0 ? new TypingLimitValidator(edit, limit) : nullptr);
}

int typingLimit(const QLineEdit *edit)
{
    const auto *validator = dynamic_cast<const TypingLimitValidator *>(edit->validator());
    return validator ? validator->limit() : 0;
}
