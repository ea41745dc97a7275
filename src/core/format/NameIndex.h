#pragma once

#include "core/text/TextFile.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <unordered_set>
#include <vector>

/// Names prepared once for lookups: each lookup costs time in proportion to
/// the text looked up, whatever the number of names.
/// The edit distance of two texts (insertions, deletions and changes of one
/// character); `row` is the caller's, so that one search over many names allocates once.
int editDistance(QStringView a, QStringView b, std::vector<int> &row);

class NameIndex {
public:
    explicit NameIndex(QStringList names);
    NameIndex(const NameIndex &) = delete;
    NameIndex &operator=(const NameIndex &) = delete;
    NameIndex(NameIndex &&) = default;
    NameIndex &operator=(NameIndex &&) = default;

    /// Whether `value` is one of the names, exactly.
    bool contains(QStringView value) const;
    /// Up to `count` names nearest to `value` (edit distance less the shared
    /// beginning, case and accents ignored), nearest first; the names' order breaks ties.
    QStringList nearest(QStringView value, int count) const;
    /// The length of the longest name `text` starts with, followed by its end, a space or a comma; 0 for none.
    qsizetype longestAt(QStringView text) const;
    /// Splits a part of a list value as validators do: the longest name at
    /// its start, then the next after the spaces, each given to `each`; what
    /// is left once no name stands there, trimmed (empty when all are names).
    template <typename Each> QStringView takeNames(QStringView part, Each &&each) const
    {
        QStringView rest = trimmedView(part);
        while (!rest.isEmpty()) {
            const qsizetype length = longestAt(rest);
            if (length == 0)
                break;
            each(rest.first(length));
            rest = trimmedView(rest.sliced(length));
        }
        return rest;
    }

private:
    struct Node {
        std::vector<std::pair<char16_t, size_t>> children;
        bool ends = false;
    };
    /// The node after `node` on `c`; 0 (the root, which no character leads to) when there is none.
    size_t next(size_t node, char16_t c) const;

    QStringList m_names;
    QStringList m_folded;
    std::unordered_set<std::u16string_view> m_members; // views of m_names, which stay shared when moved
    std::vector<Node> m_nodes;                         // the names as a tree of their characters
};
