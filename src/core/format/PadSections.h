#pragma once

#include <span>

/// What a text of sections is.
enum class SectionForm {
    /// A PAD document (export, Source page, import): each field under its
    /// element, a list's item as the format's value it stands for.
    Document,
    /// Kivro's own program and publisher files (.pml, .cml): each list's item
    /// as chosen, and the author's and contact's names where these files have
    /// always held them, so that stored files open as they always did.
    Files,
};

/// One line of a section of the PAD document: a fixed line, or the line
/// (or block) of a field. The field table names the field's element, its
/// scope and its kind; a section names only the field.
struct SectionRow {
    int indent;                     ///< spaces before the line
    const char *field;              ///< control whose value the row holds, nullptr for a fixed line
    const char *literal = nullptr;  ///< the whole text of a fixed line
    const char *onlyWhen = nullptr; ///< check box that must be ticked for the row to be written
    /// The control whose value the program and publisher files hold on this
    /// row, under `field`'s element, when it is another one.
    const char *fileField = nullptr;
};

/// The control a row holds in texts of `form`.
inline const char *rowField(const SectionRow &row, SectionForm form)
{
    return form == SectionForm::Files && row.fileField ? row.fileField : row.field;
}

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
