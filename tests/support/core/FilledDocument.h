#pragma once

#include "core/format/PadDocument.h"

#include <utility>

/// A sheet that every rule accepts; each case changes a few fields of it.
inline PadDocument filled()
{
    PadDocument document = PadDocument::initial();
    const std::pair<const char *, const char *> texts[] = {
        {"Edit1", "Zuzuva Soft"},
        {"Edit2", "12 rue des Lilas"},
        {"Edit4", "75011"},
        {"Edit5", "Paris"},
        {"Edit6", "France"},
        {"Edit7", "http://www.zuzuva.fr"},
        {"Edit8", "Martin"},
        {"Edit9", "Claire"},
        {"Edit10", "claire@zuzuva.fr"},
        {"Edit25", "Martin"},
        {"Edit56", "Claire"},
        {"Edit57", "contact@zuzuva.fr"},
        {"Edit11", "ventes@zuzuva.fr"},
        {"Edit12", "support@zuzuva.fr"},
        {"Edit13", "info@zuzuva.fr"},
        {"Edit14", "01 23 45 67 89"},
        {"Edit17", "Zuzuva Notes"},
        {"Edit18", "2.1.0"},
        {"Edit19", "15"},
        {"Edit20", "03"},
        {"Edit21", "2026"},
        {"Edit22", "19.95"},
        {"Edit23", "18.50"},
        {"ComboBox4", "Install and Uninstall"},
        {"Edit24", "WinXP,Windows Vista Business,Linux"},
        {"Edit30", "266752"},
        {"Edit31", "260.5"},
        {"Edit32", "0.25"},
        {"Edit44", "notes, organizer"},
        {"Edit45", "Notes that find themselves"},
        {"Edit47", "http://www.zuzuva.fr/notes.html"},
        {"Edit49", "http://www.zuzuva.fr/notes.png"},
        {"Edit50", "http://www.zuzuva.fr/notes32.gif"},
        {"Edit51", "http://www.zuzuva.fr/pad/notes.xml"},
        {"Edit52", "http://www.zuzuva.fr/dl/notes.zip"},
    };
    for (const auto &[field, text] : texts)
        document.setText(field, QString::fromUtf8(text));
    document.setLines("Memo5", {QStringLiteral("A note organizer that files every note by itself.")});
    for (LanguageItem &language : document.languages)
        language.ticked = true;
    return document;
}
