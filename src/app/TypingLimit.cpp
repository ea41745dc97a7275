#include "app/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// QLineEdit::setMaxLength would also cut text set by the program; a
// validator only judges what the user types or pastes.
class TypingLimitValidator : public QValidator {
public:
    TypingLimitValidator(QLineEdit *edit, int limit) : QValidator(edit), m_edit(edit), m_limit(limit) {}
    int limit() const { return m_limit; }

    State validate(QString &input, int &) const override
    {
        if (input.size() <= m_limit || input.size() <= m_edit->text().size())
            return Acceptable;
        return Invalid;
    }

private:
    QLineEdit *m_edit;
    int m_limit;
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
