#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

struct FormatField;

/// Every element of each version of the PAD format and of the extension
/// blocks real files carry: the children of every block in order, and what
/// the format makes of each (the table and its sources: PadSchemaTable.cpp).
/// Paths run from the root, "XML_DIZ_INFO/Program_Info". The table is made
/// into an index once: each lookup costs one hash of the path.
namespace PadSchema {

/// The versions whose elements differ: 1.x, 2.x to 3.x, 4.0 and later.
enum class Family { V1, V2, V4 };

/// What an element is to a version.
enum class Origin {
    Standard,  ///< the version's own element
    Extension, ///< an element of an extension block, known to every version
    Legacy,    ///< an element real files of the version carry though the version has none: known, never added
};

/// The family of a MASTER_PAD_VERSION value ("1.15", "3.11", "4.0"); 2.x to
/// 3.x for an empty or unreadable one.
Family family(QStringView version);
/// How a family is named to the user: "1.x", "3.x", "4.0".
QString familyName(Family family);

/// The names of the block the element at `path` belongs to, in the order of
/// the family, or of another that has the element when the family has not;
/// empty when no version knows it there. A language block of
/// Program_Descriptions is named by one of the format's language names
/// ("German", not "Deutsch") and has the children of "English".
QStringList siblings(QStringView path, Family family);

/// The whole path of the element a name or a path's end stands for
/// ("Keywords", "German/Keywords", "XML_DIZ_INFO/Foo/Bar"), as the family
/// places it (a bare description field goes under "English"); empty when the
/// format has no such element. A path from the root is taken as it is.
QString canonicalPath(QStringView query, Family family);

/// Whether some version knows the element at `path` as a block of other elements.
bool isBlock(QStringView path);

/// What the family makes of the element at `path` (a whole path from the
/// root), where it is; none when the family does not know it there.
std::optional<Origin> originOf(QStringView path, Family family);
/// Whether the family has the element at `path`, where it is: a block only
/// when the family gives it children.
bool inFamily(QStringView path, Family family);
/// Whether some family has the element at `path`; elements no version
/// knows (a site's own block) belong to none.
bool isKnown(QStringView path);
/// Which families know the element at `path` where it is, and whether some
/// version makes it a block: what a reading asks of each new path, in one lookup.
struct Presence {
    bool v1 = false;
    bool v2 = false;
    bool v4 = false;
    bool block = false;
    bool anywhere() const { return v1 || v2 || v4; }
    bool everywhere() const { return v1 && v2 && v4; }
};
Presence presence(QStringView path);

/// Whether an element absent from a file of the family may be added there:
/// the family's own elements and those of extension blocks, not legacy ones.
bool canAdd(QStringView path, Family family);

/// The format's row for the element at `path` in the family: whether and
/// which expression the family's description gives it (a language block's
/// fields have English's); nullptr when the family does not know the element
/// there or its description gives none.
const FormatField *expression(QStringView path, Family family);

/// The name the family knows in the block of `path` that the element's
/// name most likely misspells ("Program_Versoin", "VideoLink1URL",
/// "char_desc_45"); empty when none comes near.
QString nearestName(QStringView path, Family family);

} // namespace PadSchema
