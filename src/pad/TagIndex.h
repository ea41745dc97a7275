#pragma once

#include <QHash>
#include <QList>
#include <QStringView>

#include <limits>

/// Where the tags of a text stand, found in one pass: every "<...>" holding
/// no other angle bracket (opening tags, closing tags, anything alike) and
/// every "</". Lookups then cost no pass over the text, so reading a whole
/// document stays linear in its size. The text must outlive the index.
class TagIndex {
public:
    static constexpr qsizetype npos = std::numeric_limits<qsizetype>::max();

    explicit TagIndex(QStringView text);

    QStringView text() const { return m_text; }
    /// Position of the first `tag` ("<Name>" or "</Name>") that begins at or
    /// after `from` and ends at or before `to`; -1 when there is none.
    qsizetype find(QStringView tag, qsizetype from = 0, qsizetype to = npos) const;
    /// Position of the first "</" at or after `from` that ends at or before `to`; -1 when there is none.
    qsizetype closing(qsizetype from, qsizetype to = npos) const;

private:
    static qsizetype firstFrom(const QList<qsizetype> &positions, qsizetype from, qsizetype to, qsizetype size);

    QStringView m_text;
    QHash<QStringView, QList<qsizetype>> m_tags;
    QList<qsizetype> m_closings;
};
