#include "cli/OrderedJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// A value as QJsonDocument writes it inside an indented object one level deep.
QByteArray encoded(const QJsonValue &value)
{
    // Written as the one item of an array, then taken out of it: Qt's own escaping and layout.
    QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Indented);
    array = array.mid(array.indexOf('\n') + 1);
    array.chop(array.size() - array.lastIndexOf(']'));
    // Its lines already stand one level in, where an object's member stands.
    return array.trimmed();
}

} // namespace

QByteArray OrderedJson::toJson() const
{
    if (m_members.isEmpty())
        return "{\n}\n";
    QByteArray json = "{\n";
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        const auto &[key, value] = m_members.at(i);
        json += "    " + encoded(key) + ": " + encoded(value);
        json += i + 1 < m_members.size() ? ",\n" : "\n";
    }
    return json + "}\n";
}
