// convert: a PAD XML file in another version of the format, every element the
// target has a place for kept, the other description languages included.
#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/PadFiles.h"
#include "core/convert/PadConversion.h"
#include "core/files/FileNames.h"
#include "core/text/KivroError.h"

int convertCommand(const QStringList &words)
{
    const Arguments arguments(words, {QStringLiteral("-o"), QStringLiteral("--pad-version")});
    const QStringList &inputs = arguments.positional();
    if (inputs.size() != 1)
        throw CommandError::usage(QStringLiteral("convert attend un fichier PAD XML"));
    if (!arguments.value(QStringLiteral("--pad-version")))
        throw CommandError::usage(QStringLiteral("convert attend --pad-version 1.15, 3.11 ou 4.0"));
    const PadVersionTable::Target target = padVersion(arguments);
    const QString &input = inputs.constFirst();
    const QString output = arguments.value(QStringLiteral("-o")).value_or(QString());
    if (arguments.value(QStringLiteral("-o")) && output.isEmpty())
        throw CommandError::usage(QStringLiteral("l'option -o attend un nom de fichier"));
    if (!output.isEmpty() && !PadFiles::isStandard(output) && FileNames::sameFile(output, input))
        throw CommandError::usage(QStringLiteral("le fichier de sortie est aussi un fichier lu"), output);

    PadConversion::Result converted;
    try {
        converted = PadConversion::convert(PadFiles::readBytes(input), target);
    } catch (const KivroError &error) {
        throw CommandError::failure(input, error.message());
    }
    for (const QString &note : std::as_const(converted.notes))
        Console::message(input, note);
    if (output.isEmpty() || PadFiles::isStandard(output))
        Console::out(converted.bytes);
    else
        PadFiles::write(output, converted.bytes);
    return ExitSuccess;
}
