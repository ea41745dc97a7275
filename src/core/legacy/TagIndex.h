#pragma once

#include <QStringView>

#include <limits>
#include <vector>

/// Where the tags of a text stand, found in one pass: every "<...>" holding
/// no other angle bracket (opening tags, closing tags, anything alike) and
/// every "</". Lookups then cost no pass over the text, so reading a whole
/// document stays linear in its size. A tag matches with or without spaces
/// before its ">", as XML allows ("<Program_Name >"). The text must outlive
/// the index.
class TagIndex {
public:
    static constexpr qsizetype npos = std::numeric_limits<qsizetype>::max();

    explicit TagIndex(QStringView text);

    QStringView text() const { return m_text; }
    /// Position of the first `tag` ("<Name>" or "</Name>") that begins at or
    /// after `from` and ends at or before `to`; -1 when there is none. `end`,
    /// when given, receives the position after its ">".
    qsizetype find(QStringView tag, qsizetype from = 0, qsizetype to = npos, qsizetype *end = nullptr) const;
    /// Position of the first "</" at or after `from` that ends at or before `to`; -1 when there is none.
    qsizetype closing(qsizetype from, qsizetype to = npos) const;

private:
    struct Tag {
        QStringView text; // without its ">" and the spaces before it
        qsizetype position;
        qsizetype end;
    };

    QStringView m_text;
    // Every tag, sorted by its text then its position: one allocation, and a
    // lookup is a binary search.
    std::vector<Tag> m_tags;
    std::vector<qsizetype> m_closings;
};
