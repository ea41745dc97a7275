/*
 * Scans the text once, noting where each complete tag and each "</" begins, then answers lookups
 * by binary search. The hash keys are views into the text, not copies.
 */
#include "pad/TagIndex.h"

#include <algorithm>

TagIndex::TagIndex(QStringView text) : m_text(text)
{
    const qsizetype n = text.size();
    qsizetype i = text.indexOf(u'<');
    while (i >= 0) {
        if (i + 1 < n && text[i + 1] == u'/')
            m_closings.append(i);
        // The tag ends at the first '>', unless another '<' comes first.
        qsizetype j = i + 1;
        // In "<a <b>" the scan stops at the second '<', so only "<b>" is recorded.
        while (j < n && text[j] != u'>' && text[j] != u'<')
            ++j;
        if (j < n && text[j] == u'>') {
            m_tags[text.mid(i, j - i + 1)].append(i);
            ++j;
        }
        i = j < n ? text.indexOf(u'<', j) : -1;
    }
}

qsizetype TagIndex::firstFrom(const QList<qsizetype> &positions, qsizetype from, qsizetype to, qsizetype size)
{
    // The scan appends positions in ascending order, as lower_bound needs; if the first candidate
    // ends past `to`, later ones do too.
    const auto it = std::lower_bound(positions.begin(), positions.end(), from);
    if (it == positions.end() || *it > to - size)
        return -1;
    return *it;
}

qsizetype TagIndex::find(QStringView tag, qsizetype from, qsizetype to) const
{
    const auto it = m_tags.constFind(tag);
    if (it == m_tags.constEnd())
        return -1;
    return firstFrom(*it, from, std::min(to, m_text.size()), tag.size());
}

qsizetype TagIndex::closing(qsizetype from, qsizetype to) const
{
    return firstFrom(m_closings, from, std::min(to, m_text.size()), 2);
}
