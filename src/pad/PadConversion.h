#pragma once

#include "pad/PadVersionTable.h"

#include <QByteArray>
#include <QStringList>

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

/// The document the writer writes (PAD 1.15 lines, Pad::Result), in the
/// target version; `path` names it in a message. Throws KivroError for lines
/// that are not well-formed.
Result exportLines(const QString &path, const QStringList &lines, PadVersionTable::Target target);

} // namespace PadConversion
