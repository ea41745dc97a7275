#pragma once

#include "core/format/FieldTable.h"

#include <QString>

#include <optional>

/// What the document session asks of whoever drives it: the window answers
/// with its message boxes, the command line with its options, tests from a
/// script. The session words every question; an answer is all it needs.
class Questions {
public:
    enum class Answer { Yes, No, Cancel };
    /// The buttons offered: "OK"/"Annuler", "Oui"/"Non", "Oui"/"Non"/"Annuler".
    enum class Choice { OkCancel, YesNo, YesNoCancel };

    virtual ~Questions() = default;

    /// Asks `text`; OK answers Yes. `preferred` is the button Enter presses.
    virtual Answer ask(const QString &text, Choice choice, std::optional<Answer> preferred = std::nullopt) = 0;
    /// Tells the user something that stops a command ("Fichier en lecture seule").
    virtual void warn(const QString &text) = 0;
    /// Offers "Enregistrer sous" with the part preselected: the user names
    /// another file, and the session's saveAs writes there, or nothing happens.
    virtual void saveElsewhere(SheetPart preset) = 0;
};
