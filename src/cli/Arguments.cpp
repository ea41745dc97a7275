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

std::optional<QString> takeListsOption(QStringList &words)
{
    const QString option = QStringLiteral("--lists");
    std::optional<QString> file;
    for (qsizetype i = 0; i < words.size() && words.at(i) != u"--";) {
        const QString &word = words.at(i);
        const bool joined = word.startsWith(option + u'=');
        if (word != option && !joined) {
            ++i;
            continue;
        }
        if (file)
            throw CommandError::usage(QStringLiteral("option donnée deux fois : %1").arg(option));
        if (!joined && i + 1 >= words.size())
            throw CommandError::usage(QStringLiteral("l'option %1 attend une valeur").arg(option));
        file = joined ? word.mid(option.size() + 1) : words.at(i + 1);
        words.remove(i, joined ? 1 : 2);
    }
    return file;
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
                          "  check FICHIER... [--json] [--online [--timeout S]]\n"
                          "      Vérifie chaque fichier (PAD XML, .pml ou .cml) selon les règles des sites\n"
                          "      de téléchargement : une ligne « FICHIER:LIGNE: erreur|avertissement:\n"
                          "      Element: message » par problème. Code de sortie 1 s'il y a une erreur,\n"
                          "      0 sinon (les avertissements seuls ne comptent pas), 2 pour un fichier\n"
                          "      illisible. Avec --json, un tableau JSON.\n"
                          "      Avec --online [--timeout S], interroge aussi chaque adresse web du\n"
                          "      document (HEAD, ou GET des premiers octets ; 5 redirections au plus,\n"
                          "      http et https seulement ; 10 s par adresse sans --timeout ; 4 requêtes\n"
                          "      à la fois par serveur, 16 en tout ; ni cookie ni identifiant) : une\n"
                          "      adresse sans réponse ou en erreur 4xx/5xx (une erreur pour les\n"
                          "      téléchargements et le fichier PAD, un avertissement sinon), une taille\n"
                          "      annoncée autre que File_Size_Bytes, une capture ou une icône qui n'est\n"
                          "      pas une image PNG, GIF ou JPEG ou une icône qui ne fait pas 32×32, un\n"
                          "      fichier PAD en ligne d'un autre nom ou d'une autre version ; une adresse\n"
                          "      ftp est signalée non vérifiée. Sans --online, aucune connexion.\n"
                          "  export PROG.pml [SOC.cml] [-o pad.xml] [--html page.htm] [--txt page.txt]\n"
                          "         [--pad-version 1.15|3.11|4.0]\n"
                          "      Exporte le document PAD des deux fichiers, octet pour octet comme la\n"
                          "      commande « Exporter » du programme. Sans -o, --html ni --txt, le XML\n"
                          "      est écrit sur la sortie standard. --pad-version choisit la version du\n"
                          "      format (1.15 sans l'option) ; chaque valeur que la version ne peut pas\n"
                          "      garder telle quelle est nommée sur la sortie d'erreur.\n"
                          "  export FICHIER [--winget DOSSIER [--id Editeur.Programme]]\n"
                          "         [--appstream F.metainfo.xml] [--scoop F.json] [--file INSTALLATEUR]\n"
                          "      Écrit, depuis un fichier PAD XML de toute version (ou un .pml), les\n"
                          "      manifestes winget (schéma 1.28.0 : version, en-US, installateur, une\n"
                          "      langue de plus par bloc de descriptions) dans DOSSIER, les métadonnées\n"
                          "      AppStream d'une application de bureau, un manifeste Scoop. winget et\n"
                          "      Scoop exigent --file : le SHA-256 du fichier d'installation. Chaque\n"
                          "      valeur que le catalogue ne peut pas garder ou qu'il a fallu changer est\n"
                          "      nommée sur la sortie d'erreur ; si le PAD n'a pas ce qu'un catalogue\n"
                          "      exige, rien n'est écrit.\n"
                          "  convert PAD.xml --pad-version 1.15|3.11|4.0 [-o SORTIE.xml]\n"
                          "      Écrit un fichier PAD XML dans une autre version du format (sur la\n"
                          "      sortie standard sans -o) : chaque élément qui a sa place dans cette\n"
                          "      version est gardé, les descriptions des autres langues et les blocs\n"
                          "      d'extension compris ; les systèmes, langues et catégories prennent les\n"
                          "      noms de la version, et chaque valeur changée ou retirée faute de place\n"
                          "      est nommée sur la sortie d'erreur.\n"
                          "  show FICHIER [--json]\n"
                          "      Affiche chaque champ, une ligne « Element<TAB>valeur » par champ :\n"
                          "      la partie programme d'un .pml, la partie éditeur d'un .cml ; pour un\n"
                          "      fichier PAD XML, chacun de ses éléments qui porte une valeur, dans\n"
                          "      l'ordre du fichier, ceux que la fiche ne montre pas compris (autres\n"
                          "      langues, Program_Category_Class, blocs d'extension). Avec --json, un\n"
                          "      objet JSON (un tableau des valeurs d'un élément répété).\n"
                          "  set FICHIER Element=valeur [Element=valeur ...] [--strict]\n"
                          "      Modifie des champs d'un .pml, d'un .cml ou d'un fichier PAD XML,\n"
                          "      désignés par leur élément PAD. Les champs des descriptions portent leur\n"
                          "      langue : French/Keywords, English/Char_Desc_250... Dans un fichier PAD\n"
                          "      XML, un élément se nomme aussi par la fin de son chemin\n"
                          "      (German/Keywords, Press_Release/Keywords) ; un nom qui peut désigner\n"
                          "      plusieurs éléments du fichier est refusé, avec leurs chemins, et un\n"
                          "      élément absent est ajouté là où la version du fichier le place. Dans\n"
                          "      un texte sur plusieurs lignes, « \\n » sépare les lignes et « \\\\ »\n"
                          "      écrit une barre oblique inverse. Cases à cocher : Y ou N.\n"
                          "      Expire_Based_On : Days, Uses, Either/Or (ou Other, son ancien nom) ou\n"
                          "      vide. Program_Language : les langues séparées par des virgules.\n"
                          "  sync FICHIER --version V [--date AAAA-MM-JJ] [--file CHEMIN] [--strict]\n"
                          "      Met à jour un .pml ou un fichier PAD XML pour une nouvelle version :\n"
                          "      Program_Version, la date de sortie (aujourd'hui sans --date) et, avec\n"
                          "      --file, la taille du fichier diffusé et Filename_Versioned ; l'ancien\n"
                          "      Filename_Versioned passe dans Filename_Previous. L'ancienne version est\n"
                          "      remplacée par la nouvelle dans les adresses de téléchargement et les\n"
                          "      noms de fichiers, là où aucune lettre ni aucun chiffre ne la touche\n"
                          "      (« 3 » reste tel quel dans « 2034 », « mp3 » ou « s3.amazonaws.com » ;\n"
                          "      « v3 » devient « v4 »).\n"
                          "      Chaque changement est affiché « Element: ancien -> nouveau » ; rien\n"
                          "      n'est écrit quand rien ne change.\n"
                          "  sync FICHIER --release PUBLICATION.json [--asset MOTIF] [--version V]\n"
                          "       [--date AAAA-MM-JJ] [--check] [--strict]\n"
                          "      La même mise à jour d'après la publication enregistrée par la forge\n"
                          "      (« - » : l'entrée standard ; rien n'est téléchargé) : l'objet release de\n"
                          "      l'API de GitHub ou la sortie de « gh release view --json\n"
                          "      tagName,publishedAt,assets,name,url », celui de GitLab, de Gitea ou de\n"
                          "      Forgejo. La version est le tag sans « v » initial (sauf --version), la\n"
                          "      date celle de la publication en UTC (sauf --date) ; le fichier joint\n"
                          "      que désigne --asset (un motif, « *.exe » ; obligatoire s'il y en a\n"
                          "      plusieurs) donne Primary_Download_URL, les trois tailles (GitLab ne\n"
                          "      les donne pas) et, là où le fichier l'a, Filename_Versioned. Une\n"
                          "      publication sans tag, sans fichier joint, ou dont aucun ou plusieurs\n"
                          "      fichiers correspondent au motif est refusée (code 2), rien n'est écrit.\n"
                          "      Avec --check, sync n'écrit rien, affiche ce qui changerait et sort avec\n"
                          "      le code 1 si quelque chose changerait, 0 si le fichier est à jour.\n"
                          "\n"
                          "  set et sync modifient un fichier PAD XML sur place, de toute version : seul\n"
                          "  le texte des éléments changés change, le reste est gardé octet pour octet.\n"
                          "  Ils vérifient les champs qu'ils changent, selon les règles de check (celles\n"
                          "  de la version du fichier PAD XML), et affichent les problèmes sur la sortie\n"
                          "  d'erreur ; le fichier est écrit quand même. Avec --strict, une erreur\n"
                          "  empêche l'écriture (code de sortie 1).\n"
                          "  Pendant leur travail, un verrou FICHIER.lock posé à côté du fichier fait\n"
                          "  attendre une autre commande sur le même fichier.\n"
                          "\n"
                          "Options :\n"
                          "  -h, --help     affiche cette aide\n"
                          "  --version      affiche la version (sans commande)\n"
                          "  --lists FICHIER\n"
                          "                 lit la liste des langues dans ce fichier de listes de choix\n"
                          "                 (avec toute commande)\n"
                          "\n"
                          "Sans --lists, la liste des langues est lue dans le Kivro.cbx du programme :\n"
                          "dans ~/.config/Kivro, ou à côté de kivro-pad quand un Kivro.ini s'y trouve\n"
                          "(installation portable). Les fichiers sont remplacés d'un seul coup : une\n"
                          "erreur laisse le fichier précédent entier, et seuls les fichiers nommés sur\n"
                          "la ligne de commande sont écrits. Un périphérique ou un tube nommé est écrit\n"
                          "tel quel, jamais remplacé ; un lien symbolique garde sa cible, qui est écrite.\n"
                          "Un document PAD XML est relu avant d'être écrit : s'il n'est pas du XML bien\n"
                          "formé, rien n'est écrit et le message donne la ligne et la colonne. Un fichier\n"
                          "PAD XML lu qui n'est pas du XML bien formé est refusé de même, sans être\n"
                          "réécrit.\n"
                          "\n"
                          "Toutes les commandes lisent un fichier PAD XML de la même façon, en XML :\n"
                          "l'encodage est celui d'une marque d'ordre des octets UTF-16, sinon celui de\n"
                          "la déclaration (qui l'emporte sur une marque UTF-8, comme chez les sites),\n"
                          "sinon UTF-8 ; la version 1.1 se lit comme la 1.0 ; un élément préfixé\n"
                          "(p:Program_Name) est un autre élément. Sont refusés, avec la ligne et la\n"
                          "colonne : un DOCTYPE qui déclare des entités (aucune n'est développée ni\n"
                          "chargée), une entité inconnue, un préfixe non déclaré, plus de 256 éléments\n"
                          "imbriqués et les octets que l'encodage n'admet pas. Un document écrit n'a ni\n"
                          "DOCTYPE ni instruction de traitement.\n"
                          "\n"
                          "Code de sortie : 0 succès, 1 échec de la commande, 2 ligne de commande incorrecte.\n");
}
