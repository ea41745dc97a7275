#include "cli/Arguments.h"

#include "cli/CommandError.h"

Arguments::Arguments(const QStringList &words, const QStringList &valued, const QStringList &flags)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (optionsEnded || !word.startsWith(u'-') || word == u"-") {
            m_positional << word;
            continue;
        }
        if (word == u"--") {
            optionsEnded = true;
            continue;
        }
        const qsizetype equals = word.startsWith(QLatin1StringView("--")) ? word.indexOf(u'=') : -1;
        const QString name = equals < 0 ? word : word.left(equals);
        if (flags.contains(name)) {
            if (equals >= 0)
                throw CommandError::usage(QStringLiteral("l'option %1 ne prend pas de valeur").arg(name));
            if (m_flags.contains(name))
                throw CommandError::usage(QStringLiteral("option donnée deux fois : %1").arg(name));
            m_flags << name;
            continue;
        }
        if (!valued.contains(name))
            throw CommandError::usage(QStringLiteral("option inconnue : %1").arg(name));
        if (m_values.contains(name))
            throw CommandError::usage(QStringLiteral("option donnée deux fois : %1").arg(name));
        if (equals >= 0) {
            m_values.insert(name, word.mid(equals + 1));
        } else if (i + 1 < words.size()) {
            m_values.insert(name, words.at(++i));
        } else {
            throw CommandError::usage(QStringLiteral("l'option %1 attend une valeur").arg(name));
        }
    }
}

std::optional<QString> Arguments::value(const QString &option) const
{
    const auto found = m_values.constFind(option);
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

bool asksForHelp(const QStringList &words)
{
    for (const QString &word : words) {
        if (word == u"--")
            return false;
        if (word == u"--help" || word == u"-h")
            return true;
    }
    return false;
}

QString helpText()
{
    return QStringLiteral("Usage : kivro-pad COMMANDE [OPTIONS]\n"
                          "\n"
                          "Outil en ligne de commande de Kivro pour les fichiers PAD : les infos programme\n"
                          "(.pml), les infos éditeur (.cml) et les documents PAD XML.\n"
                          "\n"
                          "Commandes :\n"
                          "  check FICHIER... [--json]\n"
                          "      Vérifie chaque fichier (PAD XML, .pml ou .cml) selon les règles des sites\n"
                          "      de téléchargement : une ligne « FICHIER:LIGNE: erreur|avertissement:\n"
                          "      Element: message » par problème. Code de sortie 1 s'il y a une erreur,\n"
                          "      0 sinon (les avertissements seuls ne comptent pas), 2 pour un fichier\n"
                          "      illisible. Avec --json, un tableau JSON.\n"
                          "  export PROG.pml [SOC.cml] [-o pad.xml] [--html page.htm] [--txt page.txt]\n"
                          "      Exporte le document PAD des deux fichiers, octet pour octet comme la\n"
                          "      commande « Exporter » du programme. Sans -o, --html ni --txt, le XML\n"
                          "      est écrit sur la sortie standard.\n"
                          "  show FICHIER [--json]\n"
                          "      Affiche chaque champ, une ligne « Element<TAB>valeur » par champ :\n"
                          "      la partie programme d'un .pml, la partie éditeur d'un .cml, tout\n"
                          "      le document pour un autre fichier PAD XML. Avec --json, un objet JSON.\n"
                          "  set FICHIER Element=valeur [Element=valeur ...]\n"
                          "      Modifie des champs d'un .pml ou d'un .cml, désignés par leur élément\n"
                          "      PAD. Les champs des descriptions portent leur langue :\n"
                          "      French/Keywords, English/Char_Desc_250... Dans un texte sur plusieurs\n"
                          "      lignes, « \\n » sépare les lignes et « \\\\ » écrit une barre oblique\n"
                          "      inverse. Cases à cocher : Y ou N. Expire_Based_On : Days, Uses,\n"
                          "      Either/Or (ou Other, son ancien nom) ou vide. Program_Language : les\n"
                          "      langues séparées par des virgules.\n"
                          "  sync PROG.pml --version V [--date AAAA-MM-JJ] [--file CHEMIN]\n"
                          "      Met à jour un .pml pour une nouvelle version : Program_Version, la date\n"
                          "      de sortie (aujourd'hui sans --date) et, avec --file, la taille du\n"
                          "      fichier diffusé et Filename_Versioned. L'ancienne version est remplacée\n"
                          "      par la nouvelle dans les adresses de téléchargement et les noms de\n"
                          "      fichiers, là où d'autres chiffres ne la prolongent pas (« 2 » reste tel\n"
                          "      quel dans « 2024 »). Chaque changement est affiché « Element: ancien\n"
                          "      -> nouveau » ; rien n'est écrit quand rien ne change.\n"
                          "\n"
                          "Options :\n"
                          "  -h, --help     affiche cette aide\n"
                          "  --version      affiche la version (sans commande)\n"
                          "\n"
                          "La liste des langues est lue dans Kivro.cbx, dans le dossier courant, comme\n"
                          "le fait le programme. Les fichiers sont remplacés d'un seul coup : une erreur\n"
                          "laisse le fichier précédent entier, et seuls les fichiers nommés sur la ligne\n"
                          "de commande sont écrits.\n"
                          "\n"
                          "Code de sortie : 0 succès, 1 échec de la commande, 2 ligne de commande incorrecte.\n");
}
