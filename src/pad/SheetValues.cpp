#include "pad/SheetValues.h"

#include "app/TZuzuva.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const QLatin1StringView kCriteria[] = {QLatin1StringView("Days"), QLatin1StringView("Uses"),
                                       QLatin1StringView("Other")};

} // namespace

QString fieldText(const TZuzuva &sheet, const char *name)
{
    if (const QLineEdit *edit = sheet.edit(name))
        return edit->text();
    if (const QComboBox *combo = sheet.combo(name))
        return combo->currentText();
    return {};
}

void setFieldText(TZuzuva &sheet, const char *name, const QString &text)
{
    if (QLineEdit *edit = sheet.edit(name)) {
        edit->setText(text);
    } else if (QComboBox *combo = sheet.combo(name)) {
        // setEditText reports a change even for the same text.
        if (combo->currentText() != text)
            combo->setEditText(text);
    }
}

QLatin1StringView expiryCriterion(int index)
{
    return index >= 0 && index < int(std::size(kCriteria)) ? kCriteria[index] : QLatin1StringView();
}

int expiryCriterionIndex(const QString &value)
{
    for (int i = 0; i < int(std::size(kCriteria)); ++i) {
        if (value == kCriteria[i])
            return i;
    }
    return -1;
}
