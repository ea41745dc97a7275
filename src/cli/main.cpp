// kivro-pad: the PAD files of Kivro from scripts, without a display.
#include "KivroVersion.h"
#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/HelpText.h"
#include "cli/PadFiles.h"
#include "core/text/KivroError.h"
#include "core/text/StandardStreams.h"

#include <QCoreApplication>

#include <new>

namespace {

int run(QStringList words)
{
    const std::optional<QString> lists = takeListsOption(words);
    if (words.isEmpty())
        throw CommandError::usage(QStringLiteral("commande manquante"));
    const QString command = words.takeFirst();
    if (command == u"--help" || command == u"-h" || command == u"help" || asksForHelp(words)) {
        // "check --help", and "help check", tell that command alone.
        const QString named = command == u"help" ? words.value(0) : command;
        Console::out(HelpText::command(named).value_or(HelpText::program()));
        return ExitSuccess;
    }
    // Before any file is read: a list file that is not there stops every command alike.
    if (lists)
        PadFiles::usePickListFile(*lists);
    if (command == u"--version") {
        if (!words.isEmpty())
            throw CommandError::usage(QStringLiteral("--version s'emploie seul"));
        Console::out(QStringLiteral("kivro-pad %1\n").arg(QLatin1StringView(KIVRO_VERSION)));
        return ExitSuccess;
    }
    const std::pair<const char *, int (*)(const QStringList &)> commands[] = {
        {"check", checkCommand}, {"export", exportCommand}, {"convert", convertCommand},
        {"show", showCommand},   {"set", setCommand},       {"sync", syncCommand}};
    for (const auto &[name, handler] : commands) {
        if (command == QLatin1StringView(name))
            return handler(words);
    }
    throw CommandError::usage(QStringLiteral("commande inconnue : %1").arg(command));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kivro-pad"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KIVRO_VERSION));
    // A reader that goes away early (| head) makes the write fail: told, and exit status 1.
    StandardStreams::reportClosedPipes();
    try {
        return run(QCoreApplication::arguments().mid(1));
    } catch (const CommandError &error) {
        Console::message(error.file(), error.message());
        if (error.status() == ExitUsage)
            Console::err(QStringLiteral("Pour l'aide : kivro-pad --help\n"));
        return error.status();
    } catch (const KivroError &error) {
        Console::message({}, error.message());
    } catch (const std::bad_alloc &) {
        Console::message({}, QStringLiteral("mémoire insuffisante"));
    }
    return ExitFailure;
}
