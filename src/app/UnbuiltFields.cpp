/*
 * Keeps one value per field in three stores: a PadDocument for texts, ticks, languages and the
 * criterion, and two vectors, parallel to the field table, for memo texts and combo items. Reading
 * copies a single field out into a document; showing takes one in and tells whether its control
 * would have reported a change. Replacing a pick list goes through the same stores, so a later
 * read sees its effect on the text or the languages.
 */
#include "app/UnbuiltFields.h"

#include "pad/FieldTable.h"
#include "widgets/Memo.h"

namespace {

/// Replaces `value` and tells whether it changed.
template <typename T> bool replace(T &value, const T &with)
{
    if (value == with)
        return false;
    value = with;
    return true;
}

} // namespace

UnbuiltFields::UnbuiltFields()
    : m_values(PadDocument::initial()), m_memos(FieldTable::fields().size()), m_items(FieldTable::fields().size())
{
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.kind == FieldKind::Combo)
            m_items[size_t(row(field))] = FieldTable::items(field);
    }
}

// The row is the distance from the table's first element, so `field` must refer to an entry of the
// table itself; a copy of a FieldDef would give a meaningless index.
qsizetype UnbuiltFields::row(const FieldDef &field) { return &field - FieldTable::fields().data(); }

QString UnbuiltFields::memoText(const FieldDef &field) const { return m_memos[size_t(row(field))]; }

QStringList UnbuiltFields::items(const FieldDef &field) const
{
    // The languages' texts live in `m_values` beside their ticks, so their row in `m_items` stays
    // empty.
    if (field.kind != FieldKind::CheckList)
        return m_items[size_t(row(field))];
    QStringList texts;
    for (const LanguageItem &language : m_values.languages)
        texts << language.text;
    return texts;
}

void UnbuiltFields::read(const FieldDef &field, PadDocument &document) const
{
    switch (field.kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
        document.setText(field.name, m_values.text(field.name));
        break;
    case FieldKind::Memo:
        document.setLines(field.name, Memo::linesOf(memoText(field)));
        break;
    case FieldKind::CheckBox:
        document.setChecked(field.name, m_values.isChecked(field.name));
        break;
    case FieldKind::CheckList:
        document.languages = m_values.languages;
        break;
    case FieldKind::RadioGroup:
        document.criterion = m_values.criterion;
        break;
    }
}

bool UnbuiltFields::show(const FieldDef &field, const PadDocument &document)
{
    // Each case does what setting the control does, and reports as it would.
    switch (field.kind) {
    case FieldKind::Edit:
    case FieldKind::Combo: {
        const QString text = document.text(field.name);
        if (m_values.text(field.name) == text)
            return false;
        m_values.setText(field.name, text);
        return true;
    }
    case FieldKind::Memo:
        // The lines are joined and normalized before the comparison, so only a difference that
        // survives normalizing counts as a change.
        return replace(m_memos[size_t(row(field))], Memo::normalText(document.lines(field.name).join(u'\n')));
    case FieldKind::CheckBox: {
        const bool checked = document.isChecked(field.name);
        if (m_values.isChecked(field.name) == checked)
            return false;
        m_values.setChecked(field.name, checked);
        return true;
    }
    case FieldKind::CheckList: {
        QList<LanguageItem> &languages = m_values.languages;
        const QList<LanguageItem> &wanted = document.languages;
        bool reported = false;
        bool sameItems = languages.size() == wanted.size();
        for (qsizetype i = 0; sameItems && i < languages.size(); ++i)
            sameItems = languages.at(i).text == wanted.at(i).text;
        if (!sameItems) {
            // New items come unticked, each tick reported.
            languages.clear();
            for (const LanguageItem &item : wanted)
                languages.append({item.text, false});
            // Replacing the items with an empty list reports nothing, although the old ones are
            // gone.
            reported = !languages.isEmpty();
        }
        // Both lists have the same length here. `replace` stands left of `||` so that it runs for
        // each item; the other way round, ticks after the first report would not be copied.
        for (qsizetype i = 0; i < languages.size(); ++i)
            reported = replace(languages[i].ticked, wanted.at(i).ticked) || reported;
        return reported;
    }
    case FieldKind::RadioGroup: {
        // An index without a choice selects nothing, and says so even when nothing was selected.
        const int index = document.criterion;
        // The index is compared as given, before it is limited: with 3 choices and -1 held, 7
        // stores -1 again and returns true.
        if (index == m_values.criterion)
            return false;
        m_values.criterion = index >= 0 && index < FieldTable::items(field).size() ? index : -1;
        return true;
    }
    }
    return false;
}

bool UnbuiltFields::setItems(const FieldDef &field, const QStringList &items)
{
    if (field.kind == FieldKind::CheckList) {
        QList<LanguageItem> languages;
        for (const QString &item : items)
            languages.append({item, false});
        return replace(m_values.languages, languages);
    }
    // The old text is tested before the next line empties it; unchanged items still count as a
    // change if there was text to lose.
    const bool changed = replace(m_items[size_t(row(field))], items) || !m_values.text(field.name).isEmpty();
    m_values.setText(field.name, QString());
    return changed;
}
