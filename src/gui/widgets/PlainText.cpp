#include "gui/widgets/PlainText.h"

#include <QTextDocument>

QString plainToolTip(const QString &text)
{
    // Always rich text, so that an escaped "&amp;" is never shown as typed.
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}
