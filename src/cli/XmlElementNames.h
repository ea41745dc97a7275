#pragma once

#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class PadXmlFile;

/// The elements of a PAD XML file as the command line names them: by their
/// own name, a description field with its language ("German/Keywords"), and
/// with as many of their blocks as it takes to tell them from the file's
/// other elements ("Press_Release/Keywords"). Paths run from the root.
class XmlElementNames {
public:
    explicit XmlElementNames(const PadXmlFile &file);

    /// Whether the elements at `path` hold a value: no other element, and not
    /// a block of the format.
    bool holdsValue(const QString &path) const { return m_names.contains(path); }
    /// The name of the elements at `path`, one that holds a value.
    QString nameOf(const QString &path) const { return m_names.value(path); }

    /// The one path of the file that a name given on the command line ends
    /// ("Keywords", "German/Keywords", "Program_Info/Program_Name" or a whole
    /// path); empty when none does. Throws a usage CommandError for a name
    /// that ends several of the file's paths (listing them), or a block.
    QString pathInFile(const QString &name) const;
    /// The path of the element a name designates: pathInFile(), else where
    /// the file's version adds an element of that name. Throws a usage
    /// CommandError as pathInFile() does, and for a name that no version of
    /// the format knows, a block, or an element the file's version may not
    /// be given (PadSchema::canAdd).
    QString pathOf(const QString &name) const;

private:
    const PadXmlFile &m_file;
    QStringList m_paths;             // each path once, in document order
    QHash<QString, QString> m_names; // of the paths that hold a value
};

/// The values of a PAD XML file's elements in the one-line form of `show`
/// and `set`: an element the sheet holds takes its field's form, any other
/// an edit's.
namespace XmlValues {

/// The sheet's field for the element at `path`; a description in another
/// language takes the English one's. nullptr for none.
const FieldDef *fieldOf(const QString &path);

/// The text to write for a value given on one line: `current`, the
/// element's value in the file, when the value stands for it; otherwise as
/// `set` takes it for the field in a .pml: Y or N, the format's value for a
/// list's item, the languages ticked among `languages`. Throws a usage
/// CommandError, naming `name`, for a value the field cannot take.
QString fromOneLine(const QString &path, const QString &value, const QString &current, const QString &name,
                    const QList<LanguageItem> &languages);

} // namespace XmlValues
