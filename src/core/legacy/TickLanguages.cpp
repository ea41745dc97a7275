// Ticking the languages a document names: names meet in any case through
// hash tables of views, so that thousands of languages take no longer than
// reading them.
#include "core/format/PadDocument.h"
#include "core/legacy/PadReader.h"
#include "core/text/TextFile.h"

#include <bit>
#include <vector>

namespace {

/// The character at `i`, a surrogate pair taken whole, folded as QString::toCaseFolded folds it; `i` moves past it.
char32_t foldedAt(QStringView text, qsizetype &i)
{
    const char16_t unit = text[i++].unicode();
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char32_t(unit + 0x20) : char32_t(unit);
    char32_t c = unit;
    if (QChar::isHighSurrogate(c) && i < text.size() && text[i].isLowSurrogate())
        c = QChar::surrogateToUcs4(char16_t(c), text[i++].unicode());
    return QChar::toCaseFolded(c);
}

size_t foldedHash(QStringView text)
{
    size_t hash = 14695981039346656037u;
    for (qsizetype i = 0; i < text.size();)
        hash = (hash ^ foldedAt(text, i)) * 1099511628211u;
    // Mixed, so that the low bits the table takes depend on every character.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdu;
    return hash ^ (hash >> 33);
}

bool sameFolded(QStringView a, QStringView b)
{
    if (a == b)
        return true;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (foldedAt(a, i) != foldedAt(b, j))
            return false;
    }
    return i == a.size() && j == b.size();
}

/// Names, case set aside, in one open-addressed table, in the order they came: views of texts that outlive it.
class FoldedNames {
public:
    explicit FoldedNames(qsizetype capacity) : m_slots(std::bit_ceil(size_t(capacity) * 2 + 1)) {}

    /// Adds the name unless the table holds it in some case; whether it was added.
    bool insert(QStringView name) { return insert(name, foldedHash(name)); }

    bool insert(QStringView name, size_t hash)
    {
        Slot &slot = m_slots[find(name, hash)];
        if (slot.index != 0)
            return false;
        m_names.push_back(name);
        m_hashes.push_back(hash);
        slot = {quint32(hash), quint32(m_names.size())};
        // At most half full, so that a search ends soon.
        if (m_names.size() * 2 > m_slots.size())
            grow();
        return true;
    }

    bool contains(QStringView name, size_t hash) const { return m_slots[find(name, hash)].index != 0; }

    qsizetype size() const { return qsizetype(m_names.size()); }
    QStringView name(qsizetype i) const { return m_names[size_t(i)]; }
    size_t hash(qsizetype i) const { return m_hashes[size_t(i)]; }

private:
    struct Slot {
        quint32 hash = 0;  // the hash's low bits: most names that differ are told apart without their text
        quint32 index = 0; // 1 + the index in m_names, 0 for an empty slot
    };

    /// The slot that holds the name, or the empty one where it would go.
    size_t find(QStringView name, size_t hash) const
    {
        const size_t mask = m_slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot &slot = m_slots[at];
            if (slot.index == 0 || (slot.hash == quint32(hash) && sameFolded(m_names[slot.index - 1], name)))
                return at;
        }
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot &slot : old) {
            if (slot.index == 0)
                continue;
            size_t at = m_hashes[slot.index - 1] & mask;
            while (m_slots[at].index != 0)
                at = (at + 1) & mask;
            m_slots[at] = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::vector<QStringView> m_names;
    std::vector<size_t> m_hashes; // of m_names
};

} // namespace

namespace Pad {

void tickLanguages(QList<LanguageItem> &languages, const QString &value)
{
    // Each name once, as the value first spells it; the list mostly holds them all already.
    FoldedNames named(languages.size());
    for (const QStringView part : QStringView(value).tokenize(u',')) {
        const QStringView name = trimmedView(part);
        if (!name.isEmpty())
            named.insert(name);
    }
    FoldedNames listed(languages.size());
    // The items' texts stay where they are when the list grows: the views hold.
    for (LanguageItem &item : languages) {
        const QStringView text = trimmedView(item.text);
        const size_t hash = foldedHash(text);
        item.ticked = named.contains(text, hash);
        listed.insert(text, hash);
    }
    for (qsizetype i = 0; i < named.size(); ++i) {
        if (!listed.contains(named.name(i), named.hash(i)))
            languages.append({named.name(i).toString(), true});
    }
}

} // namespace Pad
