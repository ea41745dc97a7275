#pragma once

#include "core/text/TextFile.h"

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

/// Names prepared once for lookups: each lookup costs time in proportion to
/// the text looked up, whatever the number of names.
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

/// The value lists PAD validators hold for the fields that take a name from a list.
namespace PadValueLists {

std::span<const char *const> programTypes();    ///< Program_Type
std::span<const char *const> releaseStatuses(); ///< Program_Release_Status
std::span<const char *const> installSupports(); ///< Program_Install_Support
std::span<const char *const> currencies();      ///< Program_Cost_Other_Code, ISO 4217
std::span<const char *const> categories();      ///< Program_Specific_Category
std::span<const char *const> expiryCriteria();  ///< Expire_Based_On
/// Program_OS_Support: the ids of the 2.x-3.x list and of the 4.0 list.
std::span<const char *const> operatingSystems();
/// Program_Language: the ISO 639 names (with both spellings of Telugu).
std::span<const char *const> languages();

/// The format's value that an item of a user's list stands for in a field
/// feeding `element` ("MAJ majeure" for "Major Update" in
/// Program_Release_Status); any other text is its own value. Lists keep their
/// items, French ones included; the PAD document gets the format's values.
QString formatValue(QLatin1StringView element, const QString &text);

/// Whether `value` is one of `list`, exactly.
bool contains(std::span<const char *const> list, QStringView value);

/// Up to `count` names of `list` nearest to `value` (edit distance less the
/// shared beginning, case and accents ignored), nearest first; list order breaks ties.
QStringList nearest(std::span<const char *const> list, QStringView value, int count = 3);

/// Splits an OS list the way validators read it: names separated by commas
/// and/or spaces, each taken as the longest known id at its place. Returns
/// the comma-separated parts that are not entirely known ids, trimmed, as
/// views of `value`.
QList<QStringView> unknownOperatingSystems(QStringView value);

} // namespace PadValueLists
