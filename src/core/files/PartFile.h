#pragma once

#include "core/format/FieldTable.h"

#include <QByteArray>
#include <QString>

/// What makes a file a program (.pml) or publisher (.cml) file of Kivro's
/// own: the window and the command line refuse the same files, with the same
/// reasons, before anything is read into a document.
namespace PartFile {

/// Why the bytes are no text file, empty when they are one: "fichier vide",
/// or a NUL byte without a UTF-16 or UTF-32 byte order mark.
QString notText(const QByteArray &bytes);

/// Why a file's text is not this part's file, empty when it is one. The
/// writer starts the file with the part's element (<Program_Info> or
/// <Company_Info>); a whole PAD document, a note or the other part's file
/// does not.
QString notPart(const QString &text, SheetPart part);

/// The text of a part's file. Throws KivroError ("Impossible d'ouvrir le
/// fichier %s"), or one naming the file and the reason when it is not the part's file.
QString read(const QString &path, SheetPart part);

} // namespace PartFile
