#pragma once

#include "core/convert/PadVersionTable.h"

#include <QStringList>

class Arguments;

// The commands of kivro-pad. Each takes the words after its name, returns
// the exit status and throws a CommandError to stop with a message.

/// export PROG.pml [SOC.cml] [-o pad.xml] [--html page.htm] [--txt page.txt] [--pad-version V]
int exportCommand(const QStringList &words);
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
