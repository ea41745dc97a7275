#include "core/legacy/TagIndex.h"

#include <algorithm>

namespace {

/// A tag as the index keeps it: without its ">" and the spaces before it.
QStringView key(QStringView tag)
{
    qsizetype end = tag.size() - 1;
    while (end > 1 && (tag[end - 1] == u' ' || tag[end - 1] == u'\t' || tag[end - 1] == u'\r' || tag[end - 1] == u'\n'))
        --end;
    return tag.first(end);
}

} // namespace

TagIndex::TagIndex(QStringView text) : m_text(text)
{
    const qsizetype n = text.size();
    qsizetype i = text.indexOf(u'<');
    while (i >= 0) {
        if (i + 1 < n && text[i + 1] == u'/')
            m_closings.push_back(i);
        // The tag ends at the first '>', unless another '<' comes first.
        qsizetype j = i + 1;
        while (j < n && text[j] != u'>' && text[j] != u'<')
            ++j;
        if (j < n && text[j] == u'>') {
            m_tags.push_back({key(text.mid(i, j - i + 1)), i, j + 1});
            ++j;
        }
        i = j < n ? text.indexOf(u'<', j) : -1;
    }
    // Positions are found in order: a stable sort by text keeps them so.
    std::stable_sort(m_tags.begin(), m_tags.end(), [](const Tag &a, const Tag &b) { return a.text < b.text; });
}

qsizetype TagIndex::find(QStringView tag, qsizetype from, qsizetype to, qsizetype *end) const
{
    const QStringView wanted = key(tag);
    const auto it = std::lower_bound(m_tags.begin(), m_tags.end(), wanted, [from](const Tag &entry, QStringView text) {
        const int order = entry.text.compare(text);
        return order < 0 || (order == 0 && entry.position < from);
    });
    if (it == m_tags.end() || it->text != wanted || it->end > std::min(to, m_text.size()))
        return -1;
    if (end)
        *end = it->end;
    return it->position;
}

qsizetype TagIndex::closing(qsizetype from, qsizetype to) const
{
    const auto it = std::lower_bound(m_closings.begin(), m_closings.end(), from);
    if (it == m_closings.end() || *it > std::min(to, m_text.size()) - 2)
        return -1;
    return *it;
}
