#pragma once

#include <QString>
#include <QStringView>

#include <unordered_map>
#include <utility>
#include <vector>

/// The paths of elements, each made once and shared: a long file repeats a
/// few paths many times, and a shared path costs no allocation.
class PathCache {
public:
    /// The path of a child named `name` of an element at `parent` (a path this cache gave, or any).
    QString child(const QString &parent, const QString &name)
    {
        std::vector<std::pair<QString, QString>> &known = m_children[parent.constData()];
        for (const auto &[childName, path] : known) {
            if (childName == name)
                return path;
        }
        // A block of many names would make the search long: only the first few are kept.
        // Copies, for a name that only borrows its text.
        QString path = parent.isEmpty() ? QString(name.constData(), name.size()) : parent + u'/' + name;
        if (known.size() < kKnownChildren)
            known.emplace_back(QString(name.constData(), name.size()), path);
        return path;
    }

private:
    static constexpr size_t kKnownChildren = 64;
    // The children's paths of each parent path, found by the parent's shared text.
    std::unordered_map<const QChar *, std::vector<std::pair<QString, QString>>> m_children;
};
