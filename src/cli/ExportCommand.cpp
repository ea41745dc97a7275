// export: the PAD document of a program file and a publisher file, as the
// program's "Exporter" writes it (XML, HTML page, text).
#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/PadFiles.h"
#include "core/convert/PadConversion.h"
#include "core/files/FileNames.h"
#include "core/files/Markup.h"
#include "core/legacy/PadWriter.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/WellFormed.h"

#include <QDir>
#include <QFileInfo>

namespace {

enum class Rendering { Xml, Html, Text };

struct Output {
    QString path;
    Rendering rendering;
};

/// Refuses outputs that would write over an input or over each other, before anything is read.
void checkOutputs(const QList<Output> &outputs, const QStringList &inputs)
{
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        const QString &path = outputs.at(i).path;
        // "-" is standard output, once: two renderings there would be one stream of both.
        if (PadFiles::isStandard(path)) {
            for (qsizetype j = 0; j < i; ++j) {
                if (PadFiles::isStandard(outputs.at(j).path))
                    throw CommandError::usage(QStringLiteral("une seule sortie peut être la sortie standard « - »"));
            }
            continue;
        }
        for (const QString &input : inputs) {
            if (FileNames::sameFile(path, input))
                throw CommandError::usage(QStringLiteral("le fichier de sortie est aussi un fichier lu"), path);
        }
        for (qsizetype j = 0; j < i; ++j) {
            if (FileNames::sameFile(path, outputs.at(j).path))
                throw CommandError::usage(QStringLiteral("le même fichier de sortie est donné deux fois"), path);
        }
    }
}

void writeXml(const QString &path, const QStringList &lines)
{
    try {
        writePadDocument(path, lines);
    } catch (const KivroError &error) {
        throw PadFiles::writeFailure(path, error);
    }
}

/// The document for standard output, parsed once more as a file's would be.
QByteArray checkedDocument(const QStringList &lines)
{
    try {
        return wellFormedDocument(QString(), lines);
    } catch (const KivroError &error) {
        throw CommandError::failure({}, QStringLiteral("rien n'est écrit sur la sortie standard : ") + error.cause());
    }
}

} // namespace

PadVersionTable::Target padVersion(const Arguments &arguments)
{
    const std::optional<QString> given = arguments.value(QStringLiteral("--pad-version"));
    if (!given)
        return PadVersionTable::Target::V115;
    const std::optional<PadVersionTable::Target> target = PadVersionTable::targetOf(*given);
    if (!target)
        throw CommandError::usage(QStringLiteral("--pad-version attend 1.15, 3.11 ou 4.0, pas « %1 »").arg(*given));
    return *target;
}

int exportCommand(const QStringList &words)
{
    const Arguments arguments(words, {QStringLiteral("-o"), QStringLiteral("--html"), QStringLiteral("--txt"),
                                      QStringLiteral("--pad-version"), QStringLiteral("--winget"),
                                      QStringLiteral("--appstream"), QStringLiteral("--scoop"), QStringLiteral("--id"),
                                      QStringLiteral("--file")});
    const PadVersionTable::Target target = padVersion(arguments);
    const QStringList &inputs = arguments.positional();
    checkCatalogOptions(arguments, inputs);
    const bool catalogs = asksForCatalogs(arguments);
    // The catalogs read a PAD XML file of any version as it is.
    if (catalogs && inputs.size() == 1 && PadFiles::kindOf(inputs.at(0)) == InputKind::Document) {
        for (const char *option : {"-o", "--html", "--txt", "--pad-version"}) {
            if (arguments.value(QLatin1StringView(option)))
                throw CommandError::usage(QStringLiteral("%1 exporte un .pml ; un fichier PAD XML passe par convert")
                                              .arg(QLatin1StringView(option)));
        }
        const QString &input = inputs.at(0);
        exportCatalogs(arguments, input, PadFiles::readBytes(input));
        return ExitSuccess;
    }
    if (inputs.isEmpty() || inputs.size() > 2)
        throw CommandError::usage(QStringLiteral("export attend un fichier .pml et au plus un fichier .cml"));
    const QString &program = inputs.at(0);
    // "-" is standard input, read as the part its place names.
    if (!PadFiles::isStandard(program) && PadFiles::kindOf(program) != InputKind::Program)
        throw CommandError::usage(QStringLiteral("export lit d'abord un fichier d'infos programme (.pml)"), program);
    const QString publisher = inputs.value(1);
    if (PadFiles::isStandard(program) && PadFiles::isStandard(publisher))
        throw CommandError::usage(QStringLiteral("l'entrée standard « - » ne se lit qu'une fois"));
    if (!publisher.isEmpty() && !PadFiles::isStandard(publisher) && PadFiles::kindOf(publisher) != InputKind::Publisher)
        throw CommandError::usage(QStringLiteral("le second fichier doit être un fichier d'infos éditeur (.cml)"),
                                  publisher);

    QList<Output> outputs;
    const std::pair<const char *, Rendering> options[] = {
        {"-o", Rendering::Xml}, {"--html", Rendering::Html}, {"--txt", Rendering::Text}};
    for (const auto &[option, rendering] : options) {
        if (const std::optional<QString> path = arguments.value(QLatin1StringView(option))) {
            if (path->isEmpty())
                throw CommandError::usage(
                    QStringLiteral("l'option %1 attend un nom de fichier").arg(QLatin1StringView(option)));
            outputs.append({*path, rendering});
        }
    }
    checkOutputs(outputs, inputs);

    // As the program does: the program file opened, then the publisher file.
    const QString programText = PadFiles::readText(program, InputKind::Program);
    const QString publisherText = publisher.isEmpty() ? QString() : PadFiles::readText(publisher, InputKind::Publisher);
    // Languages the program file names but the list lacks stay in the document.
    QList<LanguageItem> languages = PadFiles::startLanguages();
    PadFiles::addNamedLanguages(languages, programText);
    PadDocument document = PadFiles::start(languages);
    PadFiles::readInto(document, InputKind::Program, programText);
    if (!publisher.isEmpty())
        PadFiles::readInto(document, InputKind::Publisher, publisherText);
    const QStringList lines = Pad::Result(document);
    if (catalogs) {
        QByteArray bytes;
        try {
            bytes = wellFormedDocument(QString(), lines);
        } catch (const KivroError &error) {
            throw CommandError::failure(program, QStringLiteral("rien n'est écrit : ") + error.cause());
        }
        exportCatalogs(arguments, program, bytes);
        if (outputs.isEmpty())
            return ExitSuccess;
    }

    // Another version than the writer's own is the same document, converted.
    const auto xmlBytes = [&](const QString &path) {
        try {
            PadConversion::Result converted = PadConversion::exportDocument(path, document, target);
            for (const QString &note : std::as_const(converted.notes))
                Console::message(path, note);
            return converted.bytes;
        } catch (const KivroError &error) {
            if (path.isEmpty())
                throw CommandError::failure({}, QStringLiteral("rien n'est écrit sur la sortie standard : ") +
                                                    error.cause());
            throw PadFiles::writeFailure(path, error);
        }
    };
    const auto xml = [&](const QString &path) {
        if (target != PadVersionTable::Target::V115)
            return xmlBytes(path);
        return checkedDocument(lines);
    };
    if (outputs.isEmpty()) {
        Console::out(xml(QString()));
        return ExitSuccess;
    }
    // The page's title is the program file as the program holds it once opened.
    const QString title = QDir::toNativeSeparators(QFileInfo(program).absoluteFilePath());
    const auto deliver = [](const QString &path, const QByteArray &bytes) {
        if (PadFiles::isStandard(path))
            Console::out(bytes);
        else
            PadFiles::write(path, bytes);
    };
    for (const Output &output : std::as_const(outputs)) {
        switch (output.rendering) {
        case Rendering::Xml:
            if (PadFiles::isStandard(output.path))
                Console::out(xml(QString()));
            else if (target == PadVersionTable::Target::V115)
                writeXml(output.path, lines);
            else
                PadFiles::write(output.path, xmlBytes(output.path));
            break;
        case Rendering::Html:
            deliver(output.path, htmlDocument(lines, title));
            break;
        case Rendering::Text:
            deliver(output.path, TextFile::encode(TextFile::joinLines(textRendering(lines))));
            break;
        }
    }
    return ExitSuccess;
}
