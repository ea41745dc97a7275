#pragma once

#include <QStringList>

#include <span>

/// What kind of control holds a field.
enum class FieldKind {
    Edit,       ///< one-line text box (QLineEdit)
    Combo,      ///< editable drop-down list whose text counts (QComboBox)
    Memo,       ///< multi-line text box whose lines are its paragraphs (Memo)
    CheckBox,   ///< ticked or not (QCheckBox)
    CheckList,  ///< items each with its own tick (QListWidget)
    RadioGroup, ///< exclusive choices with a selected index, -1 for none (RadioGroup)
};

/// The part of the sheet a field belongs to, and so the file that stores it.
enum class SheetPart {
    Publisher, ///< page "Infos Editeur", the publisher file (.cml)
    Program,   ///< every other data page, the program file (.pml)
};

/// The part that is not `part`.
constexpr SheetPart otherPart(SheetPart part)
{
    return part == SheetPart::Program ? SheetPart::Publisher : SheetPart::Program;
}

/// Which change handler hears the field.
enum class ChangeReport {
    Publisher,   ///< Edit1Change: marks the publisher part changed and enables saving
    Program,     ///< Edit17Change: marks the program part changed
    Description, ///< its own MemoNChange: counter and program part changed
    None,        ///< no value of its own: the Source page, read back into the fields
};

/// A button at the right of a field.
enum class ButtonKind {
    None,
    Ellipsis,  ///< "..." opening a dialog or a file
    LinkCheck, ///< opens the field's web address, hint "Vérifier lien"
};

/// One data control of the program sheet.
///
/// The sheet builds its pages from this table; every control's objectName is
/// `name`. Rows: a field starts a new row of its block unless `sameRow` is
/// set. The row's label is `rowLabel` when given (the field's own `label`
/// then stands small right before it), else the first field's `label`.
struct FieldDef {
    const char *name;  ///< objectName, as the document names the control
    const char *page;  ///< "TabSheet1" ... (descriptions: "TabSheet7" or "TabSheet8")
    const char *block; ///< layout block of the page (see BlockDef)
    const char *label; ///< caption of the field's label, or its text for a check box
    FieldKind kind;
    int limit;           ///< greatest number of characters the user may type; 0: none
    const char *element; ///< PAD element the field feeds, nullptr for none
    SheetPart part;
    ChangeReport report;
    /// Items at creation, separated by '|', for a list that is no list of the
    /// format's values (those come from the format's vocabulary).
    const char *items = nullptr;
    bool sameRow = false;           ///< continues the previous field's row
    const char *rowLabel = nullptr; ///< label of a row whose fields have small labels
    const char *heading = nullptr;  ///< a rule with this caption stands above the row
    int widthChars = 0;             ///< fixed width in characters for a short box; 0 stretches
    const char *button = nullptr;   ///< objectName of the button at the field's right
    ButtonKind buttonKind = ButtonKind::None;
    const char *buttonHint = nullptr;     ///< tooltip of that button
    const char *accessibleName = nullptr; ///< for a field whose label does not say what it is
    const char *scope = nullptr;          ///< parent element the element is read inside, nullptr for the whole document
    /// The PAD version that brought the element ("2.0", "4.0"): the PAD 1.15
    /// document leaves it out, Kivro's own files and later versions hold it.
    const char *since = nullptr;
};

/// A block of rows on a page: the page is a grid of blocks; blocks of one
/// page that share a group title stand side by side in one group box placed
/// where the first of them is.
struct BlockDef {
    const char *page;
    const char *id;
    const char *group;   ///< group box title, nullptr for none
    const char *heading; ///< column heading inside the block, nullptr for none
    int row;
    int column;
    int rowSpan = 1;
    int columnSpan = 1;
};

/// A page of `PageControl1` (or of `PageControl2` for the two languages).
struct PageDef {
    const char *name;    ///< "TabSheet1"
    const char *caption; ///< "Infos Editeur"
    int helpContext = 0; ///< the help topic F1 shows on the page; 0 for the sheet's own
};

namespace FieldTable {

/// Every data control of the sheet, page by page, in tab order.
std::span<const FieldDef> fields();
/// The layout blocks of the pages.
std::span<const BlockDef> blocks();
/// The pages of PageControl1, in order.
std::span<const PageDef> mainPages();
/// The pages of PageControl2 on "Descriptions", in order.
std::span<const PageDef> descriptionPages();
/// The field named `name`, or nullptr.
const FieldDef *find(const char *name);
/// The row of a field of the table, from 0.
inline qsizetype indexOf(const FieldDef &field) { return &field - fields().data(); }
/// The field feeding `element` inside `scope` (nullptr: a field without scope), or nullptr.
const FieldDef *findElement(QStringView element, QStringView scope = {});
/// The items a list field starts with: the format's vocabulary gives the
/// pick lists' defaults.
QStringList items(const FieldDef &field);
/// The text an edit or a combo holds at creation.
QString initialText(const FieldDef &field);

} // namespace FieldTable
