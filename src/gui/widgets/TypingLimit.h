#pragma once

class QLineEdit;

/// Lets the user type at most `limit` characters into the edit (0: no limit),
/// while text set by the program stays whole however long it is. A paste is
/// cut to what fits. A text already over the limit may still be shortened.
void setTypingLimit(QLineEdit *edit, int limit);

/// The limit set by setTypingLimit, 0 for none.
int typingLimit(const QLineEdit *edit);
