#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Removes the markup of one line in place. `outside` tells whether the scan
/// stands outside markup; it is read at the start and left as the line ends,
/// so markup that spans lines goes whole.
void VireBalises(QString &line, bool &outside);

/// The HTML page of a PAD document: its text without markup, one "<br>" line
/// per non-empty line; entities stay as written. The head names `charset`,
/// and the title is the program file's name without its folders (empty
/// when there is no program file).
QStringList htmlRendering(const QStringList &lines, const QString &programFile, QLatin1StringView charset);

/// The bytes of the HTML page, CR LF after every line: Windows-1252 when every
/// character has a place in it, else UTF-8; the head names which.
QByteArray htmlDocument(const QStringList &lines, const QString &programFile);

/// The plain text of a PAD document: markup removed, entities decoded, empty lines dropped.
QStringList textRendering(const QStringList &lines);
