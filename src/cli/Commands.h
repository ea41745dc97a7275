#pragma once

#include <QStringList>

// The commands of kivro-pad. Each takes the words after its name, returns
// the exit status and throws a CommandError to stop with a message.

/// export PROG.pml [SOC.cml] [-o pad.xml] [--html page.htm] [--txt page.txt]
int exportCommand(const QStringList &words);
/// check FICHIER... [--json]
int checkCommand(const QStringList &words);
/// show FICHIER [--json]
int showCommand(const QStringList &words);
/// set FICHIER Element=valeur ...
int setCommand(const QStringList &words);
/// sync PROG.pml --version V [--date AAAA-MM-JJ] [--file CHEMIN]
int syncCommand(const QStringList &words);
