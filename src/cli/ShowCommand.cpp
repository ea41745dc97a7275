// show: every field of a file, one "Element<TAB>valeur" line each, or a JSON object.
#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/FieldValues.h"
#include "cli/PadFiles.h"
#include "cli/XmlCommands.h"

#include <QJsonDocument>
#include <QJsonObject>

int showCommand(const QStringList &words)
{
    const Arguments arguments(words, {}, {QStringLiteral("--json")});
    if (arguments.positional().size() != 1)
        throw CommandError::usage(QStringLiteral("show attend un seul fichier"));
    const QString &path = arguments.positional().constFirst();
    const InputKind kind = PadFiles::kindOf(path);
    if (kind == InputKind::Document)
        return XmlCommands::show(path, arguments.flag(QStringLiteral("--json")));
    const QString text = PadFiles::readText(path, kind);

    // Every language the file names is shown, listed or not.
    QList<LanguageItem> languages = PadFiles::startLanguages();
    PadFiles::addNamedLanguages(languages, text);
    PadDocument document = PadFiles::start(languages);
    PadFiles::readInto(document, kind, text);

    const QList<NamedField> fields =
        FieldValues::fields(kind == InputKind::Program ? SheetPart::Program : SheetPart::Publisher);

    if (arguments.flag(QStringLiteral("--json"))) {
        QJsonObject object;
        for (const NamedField &named : fields)
            object.insert(named.name, FieldValues::plainText(document, *named.field));
        Console::out(QJsonDocument(object).toJson(QJsonDocument::Indented));
        return ExitSuccess;
    }
    QString listing;
    for (const NamedField &named : fields)
        listing += named.name + u'\t' + FieldValues::text(document, *named.field) + u'\n';
    Console::out(listing);
    return ExitSuccess;
}
