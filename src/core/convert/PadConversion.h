#pragma once

#include "core/convert/PadVersionTable.h"

#include <QByteArray>
#include <QStringList>

class PadDocument;

/// A PAD XML file moved to another version of the format.
namespace PadConversion {

struct Result {
    QByteArray bytes;  ///< the file in the target version, in its own encoding and layout
    QStringList notes; ///< French, one line per value the target could not hold as it was
};

/// The file's bytes, said in the target version: MASTER_PAD_VERSION set,
/// systems, languages and categories in the target's terms, the elements the
/// target has no place for taken out (each value lost named in a note), every
/// other byte as it was: other languages, a site's own blocks, comments.
/// Throws KivroError for a file PadXmlFile refuses.
Result convert(const QByteArray &bytes, PadVersionTable::Target target);

/// The sheet's document in the target version: what the writer writes (PAD
/// 1.15), with the fields later versions brought where the target has them,
/// converted. `path` names it in a message. Throws KivroError for a document
/// that is not well-formed.
Result exportDocument(const QString &path, const PadDocument &document, PadVersionTable::Target target);

} // namespace PadConversion
