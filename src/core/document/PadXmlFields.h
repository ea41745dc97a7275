#pragma once

#include "core/format/PadDocument.h"
#include "core/xml/PadXmlFile.h"

#include <QString>
#include <QStringList>

#include <optional>

/// The sheet's fields and a PAD XML file kept byte for byte: what the file
/// shows in the sheet, and the sheet's changes written back into it.
namespace PadXmlFields {

/// The fields the file shows, read as the import reads them, over `base`
/// (its language list and what no element sets).
PadDocument read(const PadXmlFile &file, PadDocument base);

/// Writes into the file every field whose value in `current` differs from
/// its value in `read` (what the file showed), as the writer writes it: the
/// format's value of a list item, "Y" or "N", the ticked languages. A field
/// goes where the sheet read it from, else where the format puts it. Throws
/// KivroError, the file unchanged, for a change the file cannot take: the
/// extension lines, or the distributor unticked while the file names its
/// account.
void write(PadXmlFile &file, const PadDocument &read, const PadDocument &current);

/// The elements holding a value (no others inside) that no field of the
/// sheet shows: they are kept as they are.
qsizetype unshownCount(const PadXmlFile &file);
/// Whether the element at `index` of the file is one of those.
bool isUnshown(const PadXmlFile &file, qsizetype index);

/// The file's lines as the HTML page, the text and the preview render them:
/// each value as XML reads it (a CDATA section's text, no comment,
/// references resolved) and written back with "&", "<" and ">" as entities,
/// the markup around the values as the file has it.
QStringList renderedLines(const PadXmlFile &file);

/// The line, from 1, of a byte offset.
int lineAt(const QByteArray &bytes, qsizetype offset);

/// An element of an edited PAD document that writing the fields read from
/// it would lose.
struct Dropped {
    int line = 0;
    QString path;       ///< under the root: "Program_Info/Ma_Note"
    bool fixed = false; ///< the element is kept, with the value the writer always gives it
};

/// The first element of `edited` that `written` (the writer's document of
/// the fields read from `edited`) does not hold with its value; nothing when
/// every element is kept.
std::optional<Dropped> firstDropped(const PadXmlFile &edited, const PadXmlFile &written);

} // namespace PadXmlFields
