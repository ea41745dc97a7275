#pragma once

#include "core/convert/PadVersionTable.h"

#include <QStringList>

class Arguments;

// The commands of kivro-pad. Each takes the words after its name, returns
// the exit status and throws a CommandError to stop with a message.

/// export PROG.pml [SOC.cml] [-o pad.xml] [--html page.htm] [--txt page.txt] [--pad-version V]
/// export FICHIER [--winget DOSSIER [--id Editeur.Programme]] [--appstream F] [--scoop F] [--file INSTALLATEUR]
int exportCommand(const QStringList &words);
/// Whether export is asked for a catalog (--winget, --appstream, --scoop).
bool asksForCatalogs(const Arguments &arguments);
/// Refuses, before anything is read, catalog options that cannot go
/// together, outputs that are inputs, and a catalog needing a hash without --file.
void checkCatalogOptions(const Arguments &arguments, const QStringList &inputs);
/// Writes the catalogs asked for from a PAD document's bytes; `input` names it in messages.
void exportCatalogs(const Arguments &arguments, const QString &input, const QByteArray &document);
/// convert PAD.xml --pad-version V [-o SORTIE.xml]
int convertCommand(const QStringList &words);
/// The PAD version --pad-version names, 1.15 when it is not given; a usage error for another.
PadVersionTable::Target padVersion(const Arguments &arguments);
/// check FICHIER... [--json] [--online [--timeout S]]
int checkCommand(const QStringList &words);
/// show FICHIER [--json]
int showCommand(const QStringList &words);
/// set FICHIER Element=valeur ...
int setCommand(const QStringList &words);
/// sync FICHIER --version V [--date AAAA-MM-JJ] [--file CHEMIN], or --release JSON [--asset MOTIF] [--check]
int syncCommand(const QStringList &words);
