// sync: the release-time update of a program file or a PAD XML file.
#include "cli/Arguments.h"
#include "cli/ChangeCheck.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/FieldValues.h"
#include "cli/PadFiles.h"
#include "cli/ReleaseUpdate.h"
#include "cli/XmlCommands.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

namespace {

const char *fieldOf(const QString &element) { return FieldTable::findElement(element)->name; }

} // namespace

int syncCommand(const QStringList &words)
{
    const Arguments arguments(words,
                              {QStringLiteral("--version"), QStringLiteral("--date"), QStringLiteral("--file"),
                               QStringLiteral("--release"), QStringLiteral("--asset")},
                              {QStringLiteral("--strict"), QStringLiteral("--check")});
    if (arguments.positional().size() != 1)
        throw CommandError::usage(QStringLiteral("sync attend un seul fichier .pml ou PAD XML"));
    const QString &path = arguments.positional().constFirst();
    const InputKind kind = PadFiles::kindOf(path);
    if (kind == InputKind::Publisher)
        throw CommandError::usage(
            QStringLiteral("sync ne met à jour qu'un fichier d'infos programme (.pml) ou un fichier PAD XML"), path);
    const Release release = ReleaseUpdate::fromArguments(arguments);
    const bool strict = arguments.flag(QStringLiteral("--strict"));
    const bool check = arguments.flag(QStringLiteral("--check"));
    if (kind == InputKind::Document)
        return XmlCommands::sync(path, release, strict, check);

    // Held from the reading to the writing: another set or sync on the file waits. A check writes nothing, no lock.
    const std::unique_ptr<QLockFile> lock = check ? nullptr : PadFiles::lock(path);
    const std::optional<FileStamp> read = FileStamp::of(path);
    const QString text = PadFiles::readText(path, InputKind::Program);
    QList<LanguageItem> languages = PadFiles::startLanguages();
    PadFiles::addNamedLanguages(languages, text);
    PadDocument document = PadFiles::start(languages);
    PadFiles::readInto(document, InputKind::Program, text);
    const PadDocument before = document;

    QHash<QString, QString> values;
    for (const QString &element : ReleaseUpdate::elements())
        values.insert(element, document.text(fieldOf(element)));
    ReleaseUpdate::apply(values, release);
    ReleaseUpdate::warnStaleVersion(path, values, document.text(fieldOf(QStringLiteral("Program_Version"))));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        document.setText(fieldOf(it.key()), it.value());

    QString changes;
    for (const NamedField &named : FieldValues::fields(SheetPart::Program)) {
        const QString old = FieldValues::text(before, *named.field);
        const QString now = FieldValues::text(document, *named.field);
        if (old != now)
            changes += QStringLiteral("%1: %2 -> %3\n").arg(named.name, old, now);
    }
    if (changes.isEmpty())
        return ExitSuccess;
    if (check) {
        Console::out(changes);
        return ExitFailure;
    }
    ChangeCheck::refuseWhenStrict(path, ChangeCheck::report(path, before, document, SheetPart::Program), strict);
    PadFiles::write(path, TextFile::encode(TextFile::joinLines(Pad::programPart(document))), read);
    Console::out(changes);
    return ExitSuccess;
}
