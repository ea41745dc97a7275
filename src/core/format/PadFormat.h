#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

/// The rules of the format a document declares: PAD 1.x to 3.x documents are
/// validated with the 3.02 expressions, 4.x documents with the 4.0 ones.
enum class PadVersion {
    V3 = 1, ///< 1.x, 2.x, 3.x and anything undeclared
    V4 = 2, ///< 4.x
};

/// One field of the format's machine-readable description: where a validator
/// reads it and the expression its value, trimmed, must match.
struct FormatField {
    const char *path;     ///< under the root: "Company_Info/Contact_Info/Contact_Email"
    int versions;         ///< the PadVersion values the row holds for, or-ed
    const char *regex;    ///< the expression as the format writes it (entities decoded)
    const char *expected; ///< French: what the expression asks for
};

namespace PadFormat {

/// The version whose rules a MASTER_PAD_VERSION value asks for.
PadVersion versionOf(QStringView masterPadVersion);

/// Every field of the format, for both versions, in the order of the 4.0 description.
std::span<const FormatField> fields();
/// The row of `path` for `version`, or nullptr when that version has no such field.
const FormatField *find(QStringView path, PadVersion version);

/// The row's expression, compiled once.
const QRegularExpression &expression(const FormatField &field);
/// Whether the value, as validators read it, passes the row.
bool accepts(const FormatField &field, const QString &value);

/// The names a list field takes, in the format's order: the alternatives of
/// the row's expression, unescaped ("Home/Hobby", "Either/Or"); empty for a
/// field whose expression is no list.
const QStringList &values(const FormatField &field);

/// The fields of a description block, the same in every language: "Keywords", "Char_Desc_45"...
std::span<const char *const> descriptionFields();
bool isDescriptionField(QStringView name);

/// What an element is called by outside its path: its name, with its block
/// for a name several blocks use ("German/Keywords", "Press_Release/Keywords").
QString shortName(QStringView path);

/// The path of a description field in another language: the format checks
/// every language block with the English rules.
QString englishPath(QStringView path);

} // namespace PadFormat
