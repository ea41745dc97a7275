#include "app/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// QLineEdit::setMaxLength would also cut text set by the program; a
// validator only judges what the user types or pastes.
class TypingLimitValidator : public QValidator {
public:
    TypingLimitValidator(QLineEdit *edit, int limit) : QValidator(edit), m_limit(limit), m_accepted(edit->text())
    {
        // The edit already holds the new text when it asks; remember the last one it kept.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_accepted = text; });
    }
    int limit() const { return m_limit; }

    State validate(QString &input, int &) const override
    {
        if (input.size() <= m_limit || input.size() <= m_accepted.size())
            return Acceptable;
        return Invalid;
    }

private:
    int m_limit;
    QString m_accepted;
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
