#pragma once

#include <QString>

class Platform;
class QWidget;

/// File names chosen in the save dialogs. Extensions are judged on the file
/// name alone: a dot in a folder name says nothing about the file.
namespace FileNames {

/// The path with `extension` (".pml") appended when its file name holds no dot.
QString withExtension(const QString &path, const QString &extension);

/// The path with `extension` (".htm") appended unless its file name, in lower
/// case, already contains it ("page.html" keeps its name).
QString withExportExtension(const QString &path, const QString &extension);

/// The file name's extension in lower case, without the dot ("PAD.PML" gives "pml").
QString extension(const QString &path);

/// True when nothing exists at the path, or the user answers OK to
/// "Ce fichier existe déjà, le remplacer ?".
bool mayReplace(Platform &platform, QWidget *parent, const QString &path);

} // namespace FileNames
