#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

/// Kivro's own pictures, drawn at run time so they stay sharp at any size.
/// An icon is drawn at the size it is shown, when it is first painted.
namespace Pictures {

/// The program's icon: a PAD sheet with a blue band.
QPixmap programIcon(int size);
/// A globe, for the browser and the link checks.
QIcon globe();
/// A sheet marked "XML", for the export.
QIcon xmlExport();
/// A blank sheet with a spark, for a new file.
QIcon newFile();
/// A folder, for opening a file.
QIcon openFile();
/// A disk, for saving.
QIcon saveFile();
/// A tick, for checking the file.
QIcon check();
/// A round badge with initials, for the associations.
QPixmap badge(const QString &initials, const QColor &colour, int size);

} // namespace Pictures
