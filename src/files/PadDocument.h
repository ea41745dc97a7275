#pragma once

#include <QString>
#include <QStringList>

/// Writes a whole PAD XML document atomically, CR LF after every line:
/// Windows-1252, or UTF-8 when the declaration names UTF-8 or a character
/// needs it; in that last case the declaration is made to say UTF-8, so the
/// file never lies about its bytes. Throws KivroError ("Impossible de créer le fichier %s").
void writePadDocument(const QString &path, const QStringList &lines);
