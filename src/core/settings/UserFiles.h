#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// The folder of the user's own files: the settings ("Kivro.ini"), the pick
/// lists ("Kivro.cbx"), the notepad ("Kivro.nte") and a help file of the
/// user's ("Kivro.hlp"). Kivro and kivro-pad find the same one.
namespace UserFiles {

/// The folder of a portable install: `programFolder` when a "Kivro.ini"
/// stands in it and the user may write there; empty otherwise.
QString portableFolder(const QString &programFolder);

/// The running program's portable folder, else the user's configuration
/// folder for Kivro (~/.config/Kivro on Linux), whichever program asks.
QString folder();

/// One file to write: its name in the folder and its bytes.
struct File {
    QString name;
    QByteArray bytes;
};

/// Writes each file into `folder` atomically, creating the folder when it is
/// missing. A file that cannot be written keeps its previous content. When
/// any fails, throws one KivroError naming every file not written and why
/// (permission, full disk): "Impossible d'enregistrer Kivro.ini et Kivro.cbx
/// dans /chemin : permission refusée."
void write(const QString &folder, const QList<File> &files);

} // namespace UserFiles
