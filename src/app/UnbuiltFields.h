#pragma once

#include "pad/PadDocument.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

struct FieldDef;

/// The values of the fields whose page is not built yet, held as their
/// controls would hold them: the sheet's document reads them, a shown
/// document and the pick lists change them, and a page's controls are
/// created with them. Once its page is built, a field is never read here
/// again: its control is the live copy.
class UnbuiltFields {
public:
    /// The sheet as it is created: the field table's texts and lists.
    UnbuiltFields();

    /// Puts the field's value into `document`.
    void read(const FieldDef &field, PadDocument &document) const;
    /// Gives the field its value in `document`; true when its control
    /// would have reported a change.
    bool show(const FieldDef &field, const PadDocument &document);
    /// Replaces the items of a combo (its text emptied) or of the
    /// languages (all unticked), as reading the pick lists does; true when
    /// the field's value changed.
    bool setItems(const FieldDef &field, const QStringList &items);

    // What a control is created with.
    QString text(const char *field) const { return m_values.text(field); }
    /// A memo's text as Memo::text() gives it.
    QString memoText(const FieldDef &field) const;
    bool isChecked(const char *field) const { return m_values.isChecked(field); }
    const QList<LanguageItem> &languages() const { return m_values.languages; }
    int criterion() const { return m_values.criterion; }
    /// The items of a combo, or the texts of the languages.
    QStringList items(const FieldDef &field) const;

    /// A description counter shows the length of the memo that last
    /// reported a change; its page takes it when built.
    void setCounted(const char *counter, const char *memo) { m_counted.insert(QString::fromLatin1(counter), memo); }
    /// The memo a counter shows, nullptr while none reported a change.
    const char *counted(const char *counter) const { return m_counted.value(QString::fromLatin1(counter)); }

private:
    static qsizetype row(const FieldDef &field);

    PadDocument m_values; // texts, ticks, languages and criterion
    std::vector<QString> m_memos;
    std::vector<QStringList> m_items;
    QHash<QString, const char *> m_counted;
};
