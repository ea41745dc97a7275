#pragma once

#include <QString>
#include <QStringList>

/// Removes the markup of one line in place. `outside` tells whether the scan
/// stands outside markup; it is read at the start and left as the line ends,
/// so markup that spans lines goes whole.
void VireBalises(QString &line, bool &outside);

/// The HTML page of a PAD document: its text without markup, one "<br>" line
/// per non-empty line; entities stay as written.
QStringList htmlRendering(const QStringList &lines, const QString &title);

/// The plain text of a PAD document: markup removed, entities decoded, empty lines dropped.
QStringList textRendering(const QStringList &lines);
