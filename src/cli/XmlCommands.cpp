// set, sync and show on a PAD XML file, edited in place.
#include "cli/XmlCommands.h"

#include "cli/ChangeCheck.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/FieldValues.h"
#include "cli/PadFiles.h"
#include "cli/ReleaseUpdate.h"
#include "cli/XmlElementNames.h"
#include "core/format/PadSchema.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"

#include <QLockFile>
#include <QStringEncoder>

namespace {

/// Gives the element at `element` the value; whether its value changed.
bool setValue(PadXmlFile &file, const QString &path, const QString &element, const QString &value)
{
    const QString before = file.value(element);
    try {
        file.setValue(element, value);
    } catch (const KivroError &error) {
        // What the file does not allow here (the element twice, text around a new one): nothing is written.
        throw CommandError::failure(path, error.message());
    }
    return file.value(element) != before;
}

/// Checks what changed, then replaces the file; nothing when no byte changed.
int finish(const QString &path, const PadXmlFile &file, const std::optional<FileStamp> &read, const QByteArray &before,
           const QStringList &changed, bool strict)
{
    if (file.bytes() == before)
        return ExitSuccess;
    ChangeCheck::refuseWhenStrict(path, ChangeCheck::report(path, before, file, changed), strict);
    PadFiles::write(path, file.bytes(), read);
    return ExitSuccess;
}

} // namespace

namespace XmlCommands {

int set(const QString &path, const QList<std::pair<QString, QString>> &assignments, bool strict)
{
    // Held from the reading to the writing: another set or sync on the file waits.
    const std::unique_ptr<QLockFile> lock = PadFiles::lock(path);
    const std::optional<FileStamp> read = FileStamp::of(path);
    PadXmlFile file = PadFiles::readXml(path);
    const QByteArray before = file.bytes();
    const QList<LanguageItem> languages = PadFiles::startLanguages();
    QStringList changed;
    std::optional<XmlElementNames> names;
    for (const auto &[name, value] : assignments) {
        // An element added makes a new path, which may lengthen other names.
        if (!names)
            names.emplace(file);
        const QString element = names->pathOf(name);
        const qsizetype count = file.elements().size();
        if (setValue(file, path, element, XmlValues::fromOneLine(element, value, file.value(element), name, languages)))
            changed.append(element);
        if (file.elements().size() != count)
            names.reset();
    }
    return finish(path, file, read, before, changed, strict);
}

int sync(const QString &path, const Release &release, bool strict, bool check)
{
    // A check writes nothing, not even a lock file.
    const std::unique_ptr<QLockFile> lock = check ? nullptr : PadFiles::lock(path);
    const std::optional<FileStamp> read = FileStamp::of(path);
    PadXmlFile file = PadFiles::readXml(path);
    const QByteArray before = file.bytes();
    const XmlElementNames names(file);
    const PadSchema::Family family = PadSchema::family(file.version());
    QHash<QString, QString> elements;
    QHash<QString, QString> values;
    for (const QString &name : ReleaseUpdate::elements()) {
        QString element = names.pathInFile(name);
        // Added only where the file's version has a place for it: a site
        // that takes the version's elements alone refuses any other.
        if (element.isEmpty() && !ReleaseUpdate::onlyWhereHeld(name)) {
            element = PadSchema::canonicalPath(name, family);
            if (!PadSchema::canAdd(element, family))
                element.clear();
        }
        if (element.isEmpty())
            continue;
        elements.insert(name, element);
        values.insert(name, trimText(file.value(element)));
    }
    const QHash<QString, QString> old = values;
    ReleaseUpdate::apply(values, release);
    ReleaseUpdate::warnStaleVersion(path, values, old.value(QStringLiteral("Program_Version")));

    // Told in the order a .pml's changes are.
    QString changes;
    QStringList changed;
    for (const NamedField &named : FieldValues::fields(SheetPart::Program)) {
        const QString name = QLatin1StringView(named.field->element);
        if (!values.contains(name) || values.value(name) == old.value(name))
            continue;
        const QString &element = elements.value(name);
        if (setValue(file, path, element, values.value(name)))
            changed.append(element);
        changes += QStringLiteral("%1: %2 -> %3\n")
                       .arg(names.holdsValue(element) ? names.nameOf(element) : name,
                            FieldValues::oneLine(old.value(name)), FieldValues::oneLine(values.value(name)));
    }
    if (check) {
        Console::out(changes);
        return changes.isEmpty() ? ExitSuccess : ExitFailure;
    }
    finish(path, file, read, before, changed, strict);
    Console::out(changes);
    return ExitSuccess;
}

int show(const QString &path)
{
    const PadXmlFile file = PadFiles::readXml(path);
    const XmlElementNames names(file);
    // A long file repeats a few paths: each is named once.
    QHash<QString, QString> shown;
    // Written as UTF-8 as it is made, in one block: the listing is about as large as the file.
    QByteArray listing;
    listing.reserve(file.bytes().size() + file.bytes().size() / 8);
    // Each text alone, as toUtf8() encodes it.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const auto append = [&](QStringView text) {
        const qsizetype need = listing.size() + utf8.requiredSpace(text.size());
        if (need > listing.capacity())
            listing.reserve(std::max(need, 2 * listing.capacity()));
        const qsizetype at = listing.size();
        listing.resize(need);
        listing.truncate(utf8.appendToBuffer(listing.data() + at, text) - listing.constData());
    };
    for (const PadXmlElement &element : file.elements()) {
        if (!names.holdsValue(element.path))
            continue;
        auto found = shown.find(element.path);
        if (found == shown.end())
            found = shown.insert(element.path, names.nameOf(element.path));
        append(*found);
        listing += '\t';
        // Most values need no escape: written from the file's text, never copied.
        if (FieldValues::isOneLine(element.value))
            append(element.value);
        else
            append(FieldValues::oneLine(element.value));
        listing += '\n';
    }
    Console::out(listing);
    return ExitSuccess;
}

} // namespace XmlCommands
