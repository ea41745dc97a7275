#pragma once

#include <QByteArray>
#include <QList>
#include <QStringView>

/// A JSON object written as its members come, its keys in that order, which
/// QJsonObject does not keep (it sorts them): `show --json` lists a file's
/// elements in the file's order. Written as QJsonDocument::Indented writes,
/// in UTF-8, without a copy of the values.
class OrderedJson {
public:
    /// Starts the object; `reserve` is the bytes it is expected to take.
    explicit OrderedJson(qsizetype reserve = 0);

    void insert(QStringView key, QStringView value);
    /// A key with an array of strings.
    void insert(QStringView key, const QList<QStringView> &values);

    /// The object, closed.
    QByteArray finish();

private:
    void key(QStringView key);
    void string(QStringView text);

    QByteArray m_json;
    bool m_first = true;
};
