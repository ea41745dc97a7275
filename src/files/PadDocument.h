#pragma once

#include <QString>
#include <QStringList>

/// Writes a whole PAD XML document atomically, CR LF after every line, in the
/// encoding its declaration names (Windows-1252 or UTF-8 without one). When
/// Qt does not know that encoding, or a character has no place in it, the
/// document is written in UTF-8 and its declaration made to say so: the bytes
/// always match what they declare. Throws KivroError ("Impossible de créer le fichier %s").
void writePadDocument(const QString &path, const QStringList &lines);
