#pragma once

#include "core/format/DescriptionBlock.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FieldDef;

/// One language of the sheet's check list, ticked or not.
struct LanguageItem {
    QString text;
    bool ticked = false;
    friend bool operator==(const LanguageItem &, const LanguageItem &) = default;
};

/// Every field of the program sheet by control name, as plain values.
///
/// A document is a snapshot: SheetModel holds the live values, gives one on
/// demand and shows one back; the PAD writer, readers and the command line
/// work on it without any widget.
/// A field never set reads as empty (unticked for a check box).
class PadDocument {
public:
    /// The sheet as it stands when created: the field table's initial texts
    /// and language list, nothing ticked, no expiry criterion, Windows-1252.
    static PadDocument initial();

    /// The text of an edit or a combo (`Edit17`, `ComboBox1`).
    QString text(const char *field) const { return m_texts.at(slot(field)); }
    void setText(const char *field, const QString &text) { m_texts[slot(field)] = text; }

    /// The lines of a memo (`Memo1`): its paragraphs, in order.
    QStringList lines(const char *memo) const;
    void setLines(const char *memo, const QStringList &lines);
    /// A memo's lines as one text, each line followed by "\n": readers fill
    /// long memos this way without a string per line.
    const QString &memoText(const char *memo) const { return m_memos.at(slot(memo)); }
    void setMemoText(const char *memo, const QString &text) { m_memos[slot(memo)] = text; }

    /// Whether a check box (`CheckBox1`) is ticked.
    bool isChecked(const char *checkBox) const { return m_checks.at(slot(checkBox)); }
    void setChecked(const char *checkBox, bool checked) { m_checks[slot(checkBox)] = checked; }

    /// The items of `CheckListBox1`, the program's languages, in order.
    QList<LanguageItem> languages;
    /// The ticked languages, in list order.
    QStringList tickedLanguages() const;

    /// A field's value as one text, as the PAD document holds it: an edit's
    /// text, a combo's text or the format's value it stands for, a memo's lines
    /// joined by "\n", "Y" or "N", the ticked languages joined by "," (the
    /// format's validator refuses a space after the comma), the
    /// expiry criterion's name.
    QString plainValue(const FieldDef &field) const;

    /// The description blocks of the languages beyond French and English, in
    /// the order they were read or added.
    QList<DescriptionBlock> otherDescriptions;

    /// The index selected in `RadioGroup1`, the expiry criterion; -1 for none.
    int criterion = -1;

    /// `Codage`: the declaration's encoding with its quotes, "\"Windows-1252\"".
    QString codage;

    friend bool operator==(const PadDocument &, const PadDocument &) = default;

    PadDocument();

private:
    /// The field's row in the field table; a name the table lacks is a programming error.
    static qsizetype slot(const char *field);

    // One slot per row of the field table.
    QList<QString> m_texts;
    QList<QString> m_memos;
    QList<bool> m_checks;
};

/// The value of `Expire_Based_On` for the criterion's index: the format's
/// list in its order; empty for none.
QString expiryCriterion(int index);
/// The criterion's index for a value of `Expire_Based_On` or an item that
/// stands for one ("Other", as earlier versions wrote the third); -1 for an unknown one.
int expiryCriterionIndex(const QString &value);
