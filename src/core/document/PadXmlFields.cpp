#include "core/document/PadXmlFields.h"

#include "core/format/FieldPaths.h"
#include "core/format/FieldTable.h"
#include "core/legacy/PadReader.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

#include <QHash>

#include <algorithm>

namespace {

const QLatin1StringView kRoot("XML_DIZ_INFO/");

/// An element's path under the root, as the field paths name it.
QStringView underRoot(const QString &path)
{
    QStringView view(path);
    return view.startsWith(kRoot) ? view.sliced(kRoot.size()) : view;
}

/// Where a field's value goes: its element at the writer's place; else the
/// one the sheet read it from (the first of its name, inside its language);
/// else the writer's place, where it is added.
QString targetPath(const PadXmlFile &file, const FieldDef &field)
{
    const QString &path = FieldPaths::pathOf(field);
    if (file.find(path) >= 0)
        return path;
    const QString name = QString::fromLatin1(field.element);
    const qsizetype read = file.find(field.scope ? QString::fromLatin1(field.scope) + u'/' + name : name);
    return read >= 0 ? file.elements().at(read).path : path;
}

/// A change of a field without an element of its own that the file cannot take.
void refuseUnwritable(const FieldDef &field, const PadXmlFile &file, const PadDocument &current)
{
    // Ticking the distributor adds nothing by itself: its account does.
    if (field.kind == FieldKind::CheckBox &&
        (current.isChecked(field.name) || file.value(u"YASKIFO_AUTHOR_ACCOUNT").isEmpty()))
        return;
    throw KivroError(QStringLiteral("« %1 » ne peut pas être enregistré dans le fichier PAD : faites cette "
                                    "modification sur la page Source.")
                         .arg(QString::fromUtf8(field.label ? field.label : field.accessibleName)));
}

} // namespace

namespace PadXmlFields {

PadDocument read(const PadXmlFile &file, PadDocument base)
{
    Pad::importBytes(base, file.bytes());
    return base;
}

void write(PadXmlFile &file, const PadDocument &read, const PadDocument &current)
{
    struct Change {
        const FieldDef *field;
        QString value;
    };
    QList<Change> changes;
    for (const FieldDef &field : FieldTable::fields()) {
        if (field.report == ChangeReport::None)
            continue;
        QString value = current.plainValue(field);
        if (value == read.plainValue(field))
            continue;
        if (FieldPaths::pathOf(field).isEmpty())
            refuseUnwritable(field, file, current);
        else
            changes.append({&field, std::move(value)});
    }
    // All or nothing: a change refused leaves the file as it was.
    PadXmlFile changed = file;
    for (const Change &change : changes)
        changed.setValue(targetPath(changed, *change.field), change.value);
    file = std::move(changed);
}

qsizetype unshownCount(const PadXmlFile &file)
{
    const auto &elements = file.elements();
    return std::count_if(elements.cbegin(), elements.cend(), [](const PadXmlElement &element) {
        return !element.hasChildren && !FieldPaths::fieldAt(underRoot(element.path));
    });
}

int lineAt(const QByteArray &bytes, qsizetype offset)
{
    return int(std::count(bytes.cbegin(), bytes.cbegin() + std::min(offset, bytes.size()), '\n')) + 1;
}

std::optional<Dropped> firstDropped(const PadXmlFile &edited, const PadXmlFile &written)
{
    // The values the writer gives each path, in order: the n-th element of a
    // path in the edited text stands for the n-th in the written one.
    QHash<QString, QStringList> kept;
    for (const PadXmlElement &element : written.elements())
        kept[element.path].append(trimText(element.value));
    for (const PadXmlElement &element : edited.elements()) {
        QStringList &values = kept[element.path];
        const int line = lineAt(edited.bytes(), element.start);
        if (values.isEmpty())
            return Dropped{line, underRoot(element.path).toString(), false};
        const QString value = values.takeFirst();
        // A field's value comes back as its reader tidies it; another
        // element's is the writer's own, and an edit of it would be lost.
        if (!element.hasChildren && !FieldPaths::fieldAt(underRoot(element.path)) && value != trimText(element.value))
            return Dropped{line, underRoot(element.path).toString(), true};
    }
    return std::nullopt;
}

} // namespace PadXmlFields
