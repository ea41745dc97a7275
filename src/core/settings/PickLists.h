#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>
#include <span>

/// One user-editable list of the sheet: the items of one control.
struct PickListDef {
    const char *control; ///< `ComboBox1` .. `ComboBox5`, or `CheckListBox1` for the languages
    const char *marker;  ///< its section marker in "Kivro.cbx"
    const char *caption; ///< caption of the list editor
    const char *label;   ///< label above the editor's edit box
};

/// The pick-list file "Kivro.cbx": six sections, a marker line then one line per item.
namespace PickLists {

/// The six lists, in the order of their sections in the file.
std::span<const PickListDef> lists();

/// The list of a control, or nullptr.
const PickListDef *find(const char *control);

/// The file's name, resolved against the current directory.
QString fileName();

/// The lines of the file for the lists (one per row of lists(), in order).
QStringList format(const QList<QStringList> &items);

/// The lists read from the file's bytes: a line ends at CR LF, CR or LF,
/// character 26 ends the file; markers are whole lines, case-sensitive, in
/// any order and repeated. Nothing when the file has bytes but no marker.
std::optional<QList<QStringList>> parse(const QByteArray &bytes);

} // namespace PickLists
