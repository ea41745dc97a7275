// Looking names up: whether a value is one, the names nearest to one that is
// not, and the names a list value is made of. Every lookup costs time in
// proportion to the value, however long or accented.
#include "core/format/NameIndex.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace {

/// Names are short: the beginning of a value tells which of them are
/// nearest, and a longer value costs no more than that beginning.
constexpr qsizetype kComparedLength = 64;

/// Case and accents set aside: "Français" is near "French". Characters are
/// decomposed one at a time: normalising a whole text at once takes a time
/// that grows with the square of its accented characters.
QString folded(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out += c.toCaseFolded();
            continue;
        }
        const qsizetype size = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString decomposed = text.sliced(i, size).toString().normalized(QString::NormalizationForm_D);
        for (const QChar part : decomposed) {
            if (part.category() != QChar::Mark_NonSpacing)
                out += part.toCaseFolded();
        }
        i += size - 1;
    }
    return out;
}

std::u16string_view view(QStringView text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), size_t(text.size())};
}

} // namespace

int editDistance(QStringView a, QStringView b, std::vector<int> &row)
{
    row.resize(size_t(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            const bool same = a[i - 1] == b[j - 1];
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

NameIndex::NameIndex(QStringList names) : m_names(std::move(names))
{
    m_nodes.emplace_back();
    for (const QString &name : std::as_const(m_names)) {
        m_folded << folded(name);
        m_members.insert(view(name));
        size_t node = 0;
        for (const QChar c : name) {
            size_t found = next(node, c.unicode());
            if (found == 0) {
                m_nodes.emplace_back();
                found = m_nodes.size() - 1;
                m_nodes[node].children.emplace_back(c.unicode(), found);
            }
            node = found;
        }
        m_nodes[node].ends = true;
    }
}

bool NameIndex::contains(QStringView value) const { return m_members.contains(view(value)); }

QStringList NameIndex::nearest(QStringView value, int count) const
{
    // A shared beginning counts in favour: names are mostly mistyped or translated at their end.
    const QString key = folded(value.left(kComparedLength));
    std::vector<std::tuple<int, int, qsizetype>> ranked;
    ranked.reserve(size_t(m_folded.size()));
    std::vector<int> row;
    for (qsizetype i = 0; i < m_folded.size(); ++i) {
        const QString &name = m_folded.at(i);
        qsizetype prefix = 0;
        while (prefix < key.size() && prefix < name.size() && key[prefix] == name[prefix])
            ++prefix;
        const int distance = editDistance(key, name, row);
        ranked.emplace_back(distance - int(prefix), distance, i);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    QStringList found;
    for (size_t i = 0; i < ranked.size() && found.size() < count; ++i)
        found << m_names.at(std::get<2>(ranked[i]));
    return found;
}

qsizetype NameIndex::longestAt(QStringView text) const
{
    qsizetype best = 0;
    size_t node = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        node = next(node, text[i].unicode());
        if (node == 0)
            break;
        const qsizetype end = i + 1;
        if (m_nodes[node].ends && (end == text.size() || text[end] == u' ' || text[end] == u','))
            best = end;
    }
    return best;
}

size_t NameIndex::next(size_t node, char16_t c) const
{
    for (const auto &[key, index] : m_nodes[node].children) {
        if (key == c)
            return index;
    }
    return 0;
}
