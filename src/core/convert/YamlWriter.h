#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// A small YAML document of keys and quoted values, as the winget manifests
/// are written: every value in double quotes, so YAML never reads a version
/// "1.10" as a number or a date as a date.
class YamlWriter {
public:
    /// Starts with the comment that names the document's JSON schema for editors.
    explicit YamlWriter(const QString &schemaUrl);

    /// "key: value" at `prefix` ("", "- " for a list item, "  " inside one); nothing for an empty value.
    void value(const QString &key, const QString &text, const QString &prefix = {});
    /// "key:" and one "- item" line per item; nothing for no items.
    void list(const QString &key, const QStringList &items);
    /// A line as it is.
    void line(const QString &text);

    /// The document in UTF-8, each line ended by LF.
    QByteArray bytes() const { return m_text.toUtf8(); }

    /// A YAML double-quoted scalar of the text.
    static QString quoted(const QString &text);

private:
    QString m_text;
};
