#pragma once

#include "core/document/Questions.h"

class TZuzuva;

/// The document session's questions answered by the sheet: message boxes
/// through the platform, and the sheet's own "Enregistrer sous" dialog.
class SheetQuestions : public Questions {
public:
    explicit SheetQuestions(TZuzuva &sheet) : m_sheet(sheet) {}

    Answer ask(const QString &text, Choice choice, std::optional<Answer> preferred) override;
    void warn(const QString &text) override;
    void saveElsewhere(SheetPart preset) override;

private:
    TZuzuva &m_sheet;
};
