#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <utility>

/// A JSON object whose keys keep the order they are given in, which
/// QJsonObject does not (it sorts them): `show --json` lists a file's
/// elements in the file's order.
class OrderedJson {
public:
    /// Adds a key; a key given again gets its own entry.
    void insert(const QString &key, const QJsonValue &value) { m_members.append({key, value}); }
    /// The object, indented as QJsonDocument::Indented writes one.
    QByteArray toJson() const;

private:
    QList<std::pair<QString, QJsonValue>> m_members;
};
