#pragma once

#include <QString>
#include <QStringList>

class TZuzuva;

/// The empty-element form of one line: the first "<E></E>" of the line
/// becomes "<E />" and the rest of the line stays. A line whose first "></"
/// closes no empty element stays as it is.
QString emptyElementForm(const QString &line);

/// Appends the program part, Onglet2 to Onglet7 in order, to the lines.
void writeProgramSections(TZuzuva &sheet, QStringList &lines);
