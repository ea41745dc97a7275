#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

/// Where each version of the PAD format puts its elements: the children of
/// every block in order, so that an element missing from a file goes where
/// the file's version has it. Paths run from the root, "XML_DIZ_INFO/Program_Info".
namespace PadElementOrder {

/// The versions whose order differs: 1.x, 2.x to 3.x, 4.0 and later.
enum class Family { V1, V2, V4 };

/// The family of a MASTER_PAD_VERSION value ("1.15", "3.11", "4.0"); 2.x to
/// 3.x for an empty or unreadable one.
Family family(QStringView version);

/// The names of the block the element at `path` belongs to, in the order of
/// the family, or of another that has the element when the family has not;
/// empty when no version knows it there. Every language block of
/// Program_Descriptions ("German") has the children of "English".
QStringList siblings(QStringView path, Family family);

/// The whole path of the element a name or a path's end stands for
/// ("Keywords", "German/Keywords", "XML_DIZ_INFO/Foo/Bar"), as the family
/// places it (a bare description field goes under "English"); empty when the
/// format has no such element. A path from the root is taken as it is.
QString canonicalPath(QStringView query, Family family);

/// Whether some version knows the element at `path` as a block of other elements.
bool isBlock(QStringView path);

/// Whether the family has the element at `path` (a whole path from the
/// root), where it is: a block only when the family gives it children.
bool inFamily(QStringView path, Family family);
/// Whether some family has the element at `path`; elements no version
/// knows (a site's own block) belong to none.
bool isKnown(QStringView path);

} // namespace PadElementOrder
