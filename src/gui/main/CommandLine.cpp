#include "gui/main/CommandLine.h"

#include "KivroVersion.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

/// Parses the arguments (the program's name first); false when an option is unknown.
bool parse(QCommandLineParser &parser, const QStringList &arguments)
{
    // "-style" is one word, as Qt's own options are, not "-s -t -y ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}));
    parser.addOption(QCommandLineOption(kVersion));
    return parser.parse(arguments);
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace

namespace CommandLine {

std::optional<int> answer(const QStringList &arguments)
{
    QCommandLineParser parser;
    parse(parser, arguments);
    if (parser.isSet(kHelp)) {
        print(stdout, helpText());
        return 0;
    }
    if (parser.isSet(kVersion)) {
        print(stdout, QStringLiteral("kivro %1\n").arg(QLatin1StringView(KIVRO_VERSION)));
        return 0;
    }
    return std::nullopt;
}

std::optional<QStringList> files(const QStringList &arguments)
{
    QCommandLineParser parser;
    if (parse(parser, arguments))
        return parser.positionalArguments();
    print(stderr, QStringLiteral("kivro: option inconnue : %1\nPour l'aide : kivro --help\n")
                      .arg(parser.unknownOptionNames().value(0)));
    return std::nullopt;
}

QString helpText()
{
    return QStringLiteral("Usage : kivro [FICHIER...]\n"
                          "\n"
                          "Kivro, éditeur de fichiers PAD : la fiche d'un programme, enregistrée en\n"
                          "infos programme (.pml) et infos éditeur (.cml).\n"
                          "\n"
                          "Ouvre les fichiers nommés : les infos programme d'un .pml, les infos\n"
                          "éditeur d'un .cml, un fichier PAD (.xml) enregistré en place.\n"
                          "\n"
                          "Options :\n"
                          "  -h, --help     affiche cette aide\n"
                          "  --version      affiche la version\n"
                          "\n"
                          "Les réglages (Kivro.ini), les listes de choix (Kivro.cbx) et le bloc-notes\n"
                          "(Kivro.nte) sont dans ~/.config/Kivro, ou à côté du programme quand un\n"
                          "Kivro.ini s'y trouve et que ce dossier est modifiable (installation\n"
                          "portable). Un fichier Kivro.hlp au même endroit remplace l'aide intégrée.\n");
}

} // namespace CommandLine
