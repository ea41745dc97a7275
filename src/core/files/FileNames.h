#pragma once

#include "core/format/FieldTable.h"

#include <QString>

/// File names chosen in the save dialogs. Extensions are judged on the file
/// name alone: a dot in a folder name says nothing about the file.
namespace FileNames {

/// The extension of a part's file: ".pml" for the program, ".cml" for the publisher.
QString partExtension(SheetPart part);

/// The path a part is saved under. A name ending in the part's extension (in
/// any case) is kept; one ending in the other part's extension gets this
/// part's instead; any other name gets it appended ("MonLogiciel 1.5" gives
/// "MonLogiciel 1.5.pml").
QString forPart(const QString &path, SheetPart part);

/// The part a file holds, by its extension in any case. Throws KivroError
/// for a file of neither part.
SheetPart partOf(const QString &path);

/// Whether the file is a PAD XML file by its extension (".xml" in any case).
bool isPadXml(const QString &path);

/// True when both paths are given and name the same file.
bool sameFile(const QString &a, const QString &b);

/// The path with `extension` (".htm") appended unless its file name, in lower
/// case, already contains it ("page.html" keeps its name).
QString withExportExtension(const QString &path, const QString &extension);

/// The file name's extension in lower case, without the dot ("PAD.PML" gives "pml").
QString extension(const QString &path);

} // namespace FileNames
