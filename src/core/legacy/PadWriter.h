#pragma once

#include "core/format/PadSections.h"

#include <QString>
#include <QStringList>

class PadDocument;

/// The empty-element form of one line: the first "<E></E>" of the line
/// becomes "<E />" and the rest of the line stays. A line whose first "></"
/// closes no empty element stays as it is.
QString emptyElementForm(const QString &line);

/// Writes a whole PAD XML document atomically, CR LF after every line, in the
/// encoding its declaration names (Windows-1252 or UTF-8 without one). When
/// Qt does not know that encoding, or a character has no place in it, the
/// document is written in UTF-8 and its declaration made to say so: the bytes
/// always match what they declare. The document is parsed once more before
/// anything is written: one that is not well-formed XML replaces nothing.
/// Throws KivroError ("Impossible de créer le fichier %s : cause", the line
/// and column for a document that is not well-formed).
void writePadDocument(const QString &path, const QStringList &lines);

/// The PAD XML writer: the document's sections as lines, for a PAD document
/// unless the form says they are for Kivro's own files.
namespace Pad {

/// The publisher part.
void Onglet1(const PadDocument &document, QStringList &lines, SectionForm form = SectionForm::Document);
/// Program information.
void Onglet2(const PadDocument &document, QStringList &lines, SectionForm form = SectionForm::Document);
void Onglet3(const PadDocument &document, QStringList &lines); ///< descriptions
void Onglet4(const PadDocument &document, QStringList &lines); ///< web addresses
void Onglet5(const PadDocument &document, QStringList &lines); ///< permissions
void Onglet6(const PadDocument &document, QStringList &lines); ///< associations
void Onglet7(const PadDocument &document, QStringList &lines); ///< the user's extension lines
/// Every line in its empty-element form.
void BalisesVides(QStringList &lines);

/// The whole PAD XML document, declaration first, empty elements in their short form.
QStringList Result(const PadDocument &document);
/// Result with the accented letters written as themselves, not as character
/// references: the same text once read as XML, and cheaper to read.
QStringList resultAsRead(const PadDocument &document);
/// The lines of the program file (.pml): Onglet2 to Onglet7, in the files' form.
QStringList programPart(const PadDocument &document);
/// The lines of the publisher file (.cml): Onglet1, in the files' form.
QStringList publisherPart(const PadDocument &document);

} // namespace Pad
