#include "core/convert/YamlWriter.h"

YamlWriter::YamlWriter(const QString &schemaUrl)
{
    m_text = QStringLiteral("# yaml-language-server: $schema=") + schemaUrl + u'\n';
}

void YamlWriter::value(const QString &key, const QString &text, const QString &prefix)
{
    if (!text.isEmpty())
        line(prefix + key + QStringLiteral(": ") + quoted(text));
}

void YamlWriter::list(const QString &key, const QStringList &items)
{
    if (items.isEmpty())
        return;
    line(key + u':');
    for (const QString &item : items)
        line(QStringLiteral("- ") + quoted(item));
}

void YamlWriter::line(const QString &text) { m_text += text + u'\n'; }

QString YamlWriter::quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') {
            out += u'\\';
            out += c;
        } else if (u == u'\n') {
            out += QStringLiteral("\\n");
        } else if (u == u'\t') {
            out += QStringLiteral("\\t");
        } else if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029 || u == 0xfeff) {
            // Characters YAML does not print, or reads as line ends, go as escapes.
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}
