// Taking elements out of a PAD XML file, with their lines.
#include "core/xml/PadXmlFile.h"

#include <QSet>

#include <algorithm>

void PadXmlFile::remove(QList<qsizetype> indexes)
{
    // An element inside another taken goes with it.
    const QSet<qsizetype> taken(indexes.begin(), indexes.end());
    indexes.removeIf([&](qsizetype index) {
        for (qsizetype parent = m_elements[index].parent; parent >= 0; parent = m_elements[parent].parent) {
            if (taken.contains(parent))
                return true;
        }
        return false;
    });
    // Last first, so that the offsets of the others hold.
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    const int unit = m_codec.unitSize();
    QByteArray bytes = m_bytes;
    for (const qsizetype index : indexes) {
        const PadXmlElement &element = m_elements[index];
        qsizetype from = element.start;
        qsizetype to = element.end;
        if (const std::optional<QString> indent = lineIndent(element.start)) {
            qsizetype after = to;
            while (after < m_bytes.size() &&
                   (m_codec.unitAt(m_bytes, after) == u' ' || m_codec.unitAt(m_bytes, after) == u'\t'))
                after += unit;
            if (after < m_bytes.size() && m_codec.unitAt(m_bytes, after) == u'\r')
                after += unit;
            if (after < m_bytes.size() && m_codec.unitAt(m_bytes, after) == u'\n')
                after += unit;
            // Alone on its line: the line goes.
            if (after > to && (after == m_bytes.size() || m_codec.unitAt(m_bytes, after - unit) == u'\n' ||
                               m_codec.unitAt(m_bytes, after - unit) == u'\r')) {
                from -= indent->size() * unit;
                to = after;
            }
        }
        bytes.remove(from, to - from);
    }
    *this = read(std::move(bytes));
}
