#pragma once

#include <QStringList>

class QFont;
class QPrinter;

/// Prints the lines, one printed line each, top to bottom, starting a new page
/// when one is full. Throws KivroError when the printer cannot start.
void printLinesOn(QPrinter &printer, const QStringList &lines, const QFont &font);
