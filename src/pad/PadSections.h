#pragma once

#include <span>

/// How one line of a section is written and read back.
enum class RowKind {
    Literal,   ///< a fixed line, `element` holds its whole text; not read
    Text,      ///< element line; the value is the edit's or combo's text, encoded
    YesNo,     ///< element line "Y" or "N" from a check box; read ticks on "Y" only
    Languages, ///< the ticked items of the check list joined by ", "
    Criterion, ///< the expiry criterion of the radio group; no line when nothing is selected
    MemoBlock, ///< multi-line element from a memo, one text line per memo line
};

/// One line of a section of the PAD document, with the control behind it.
struct SectionRow {
    int indent; ///< spaces before the line
    RowKind kind;
    const char *element;            ///< element name, or the text of a literal line
    const char *control = nullptr;  ///< control holding the value
    const char *scope = nullptr;    ///< parent element the reader looks inside, nullptr for the whole text
    const char *onlyWhen = nullptr; ///< check box that must be ticked for the row to be written
};

/// The sections of the document, row for row as written.
namespace PadSections {

std::span<const SectionRow> companyInfo();         ///< Onglet1, the publisher part
std::span<const SectionRow> programInfo();         ///< Onglet2
std::span<const SectionRow> programDescriptions(); ///< Onglet3
std::span<const SectionRow> webInfo();             ///< Onglet4
std::span<const SectionRow> permissions();         ///< Onglet5
std::span<const SectionRow> associations();        ///< Onglet6
/// Every section above, in document order.
std::span<const std::span<const SectionRow>> all();

/// The association blocks, whose opening and closing tags the extension reader cuts out.
std::span<const char *const> associationBlocks();

} // namespace PadSections
