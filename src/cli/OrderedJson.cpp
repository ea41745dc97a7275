#include "cli/OrderedJson.h"

OrderedJson::OrderedJson(qsizetype reserve) : m_json("{\n") { m_json.reserve(reserve + 4); }

void OrderedJson::key(QStringView key)
{
    m_json += m_first ? "    " : ",\n    ";
    m_first = false;
    string(key);
    m_json += ": ";
}

void OrderedJson::string(QStringView text)
{
    // JSON's escapes for what must be escaped; every other character as UTF-8, as QJsonDocument writes it.
    m_json += '"';
    qsizetype from = 0;
    const auto flush = [&](qsizetype to) {
        if (to > from)
            m_json += text.sliced(from, to - from).toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        flush(i);
        from = i + 1;
        switch (c) {
        case u'"':
            m_json += "\\\"";
            break;
        case u'\\':
            m_json += "\\\\";
            break;
        case u'\n':
            m_json += "\\n";
            break;
        case u'\r':
            m_json += "\\r";
            break;
        case u'\t':
            m_json += "\\t";
            break;
        case u'\b':
            m_json += "\\b";
            break;
        case u'\f':
            m_json += "\\f";
            break;
        default:
            m_json += "\\u00" + QByteArray::number(c, 16).rightJustified(2, '0');
        }
    }
    flush(text.size());
    m_json += '"';
}

void OrderedJson::insert(QStringView name, QStringView value)
{
    key(name);
    string(value);
}

void OrderedJson::insert(QStringView name, const QList<QStringView> &values)
{
    key(name);
    if (values.isEmpty()) {
        m_json += "[\n    ]";
        return;
    }
    m_json += "[\n";
    for (qsizetype i = 0; i < values.size(); ++i) {
        m_json += "        ";
        string(values.at(i));
        m_json += i + 1 < values.size() ? ",\n" : "\n";
    }
    m_json += "    ]";
}

QByteArray OrderedJson::finish()
{
    m_json += m_first ? "}\n" : "\n}\n";
    return std::move(m_json);
}
