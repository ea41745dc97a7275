#include "gui/sheet/SheetQuestions.h"

#include "gui/sheet/TZuzuva.h"

namespace {

QMessageBox::StandardButton buttonOf(Questions::Answer answer, Questions::Choice choice)
{
    switch (answer) {
    case Questions::Answer::Yes:
        return choice == Questions::Choice::OkCancel ? QMessageBox::Ok : QMessageBox::Yes;
    case Questions::Answer::No:
        return QMessageBox::No;
    case Questions::Answer::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::NoButton;
}

} // namespace

Questions::Answer SheetQuestions::ask(const QString &text, Choice choice, std::optional<Answer> preferred)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Ok | QMessageBox::Cancel;
    if (choice == Choice::YesNo)
        buttons = QMessageBox::Yes | QMessageBox::No;
    else if (choice == Choice::YesNoCancel)
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    const QMessageBox::StandardButton answer = m_sheet.platform().question(
        &m_sheet, text, buttons, preferred ? buttonOf(*preferred, choice) : QMessageBox::NoButton);
    if (answer == QMessageBox::Ok || answer == QMessageBox::Yes)
        return Answer::Yes;
    return answer == QMessageBox::No ? Answer::No : Answer::Cancel;
}

void SheetQuestions::warn(const QString &text) { m_sheet.platform().warning(&m_sheet, text); }

void SheetQuestions::saveElsewhere(SheetPart preset) { m_sheet.SaveAs(preset); }
