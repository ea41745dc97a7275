#pragma once

#include "core/format/PadSchema.h"

#include <QString>
#include <QStringList>

/// A language block of Program_Descriptions beyond French and English, the
/// sheet's own pages ("German", "Spanish"): its six texts in the format's
/// order (Keywords, Char_Desc_45, Char_Desc_80, Char_Desc_250, Char_Desc_450,
/// Char_Desc_2000), each as XML reads it, lines joined by LF.
struct DescriptionBlock {
    QString language;
    QStringList texts = QStringList(6);
    friend bool operator==(const DescriptionBlock &, const DescriptionBlock &) = default;
};

namespace DescriptionLanguages {

/// The number of texts a block holds.
constexpr int kFieldCount = 6;
/// The element of a block's text by its place: "Keywords" ... "Char_Desc_2000".
QLatin1StringView fieldName(int field);
/// The place of a description element's name, -1 for another name.
int fieldIndex(QStringView name);
/// Whether the text at that place is a memo (250, 450, 2000 characters).
inline bool isMemo(int field) { return field >= 3; }

/// The language names the format offers a version's file: its list of
/// languages, Telugu spelt as the version spells it, without "Other".
QStringList offered(PadSchema::Family family);
/// Whether a child of Program_Descriptions named so is a language's block.
bool isLanguage(QStringView name);

/// The path of a block's text under the root: "Program_Descriptions/German/Keywords".
QString pathOf(const QString &language, int field);

} // namespace DescriptionLanguages
