#pragma once

// The fields of the format's machine-readable descriptions kept in
// tests/data/format: each field's path under the root and its expression.
#include "PadTree.h"
#include "TestDir.h"
#include "TestFiles.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

struct DescribedField {
    QString path;  ///< under XML_DIZ_INFO
    QString regex; ///< as the file gives it, entities decoded; empty takes anything
};

/// The fields of "3.02" or "4.0", in the file's order.
inline std::vector<DescribedField> formatFields(const QString &version)
{
    const auto tree = PadTree::parse(fileBytes(testData(QStringLiteral("format/pad-%1.xml").arg(version))));
    std::vector<DescribedField> fields;
    for (const auto &field : tree->root().child(QStringLiteral("Fields"))->children) {
        const QString path = field->child(QStringLiteral("Path"))->value;
        fields.push_back({path.mid(path.indexOf(u'/') + 1), field->child(QStringLiteral("RegEx"))->value});
    }
    return fields;
}

/// The element as the command line names it: its name, with its block for the description fields.
inline QString formatElementName(const QString &path)
{
    const QStringList steps = path.split(u'/');
    const bool inBlock = steps.last() == u"Keywords" || steps.last().startsWith(QLatin1StringView("Char_Desc_"));
    return inBlock ? steps.mid(steps.size() - 2).join(u'/') : steps.last();
}

/// Whether the value passes the field's expression as the format's validators
/// match it: a Perl expression, the value trimmed.
inline bool formatAccepts(const DescribedField &field, const QString &value)
{
    return QRegularExpression(field.regex).match(PadTree::trimmed(value)).hasMatch();
}

/// The elements of the document whose expression, in the description of
/// `version` ("3.02", "4.0"), rejects their value, in the description's order.
inline QStringList formatRejected(const PadTree &tree, const QString &version)
{
    QStringList names;
    for (const DescribedField &field : formatFields(version)) {
        if (!formatAccepts(field, tree.value(field.path)))
            names << formatElementName(field.path);
    }
    return names;
}
