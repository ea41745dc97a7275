#pragma once

#include "core/document/SheetModel.h"
#include "core/text/TextFile.h"

#include <QString>
#include <QStringList>

/// Imports a PAD file into the model as the sheet's Importer does, without the
/// window's share (pages, focus, file names, change flags). Returns the lines
/// the sheet keeps in `Lignes`.
inline QStringList importInto(SheetModel &model, const QString &path)
{
    QStringList lines = TextFile::readLines(path);
    model.importLines(lines);
    return lines;
}
