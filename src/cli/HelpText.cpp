#include "cli/HelpText.h"

namespace {

struct CommandHelp {
    const char *name;
    const char *text; // its usage line, then what it does, indented
};

// The exit rule, worded the same in the manual page and the README.
constexpr const char *kExit = "Code de sortie : 0 succès, aucune erreur ; 1 une erreur dans un fichier (un fichier\n"
                              "refusé, une erreur trouvée par check, ou par set et sync avec --strict) ou une\n"
                              "écriture qui échoue ; 2 une ligne de commande incorrecte (option inconnue, valeur\n"
                              "manquante, commande inconnue).\n";

constexpr CommandHelp kCommands[] = {
    {"check", "  check FICHIER... [--format text|json|github|sarif] [--json] [--quiet]\n"
              "        [--online [--timeout S]]\n"
              "      Vérifie chaque fichier (PAD XML, .pml ou .cml) selon les règles des sites\n"
              "      de téléchargement ; « - » lit un document PAD XML sur l'entrée standard.\n"
              "      Chaque fichier nommé est rapporté : un fichier refusé (introuvable,\n"
              "      illisible, vide, un dossier, pas un document PAD) a son propre problème,\n"
              "      de règle file.refused, et les autres sont vérifiés. Les problèmes\n"
              "      viennent dans l'ordre des lignes, un par ligne :\n"
              "      « FICHIER:LIGNE:COLONNE: erreur|avertissement: Element: message [règle] »,\n"
              "      la règle étant un identifiant stable (pad.length, pad.list, pad.required,\n"
              "      xml.malformed... : voir kivro-pad(1)) ; un nom de fichier qui contient un\n"
              "      saut de ligne est écrit entre guillemets.\n"
              "      --format json, ou --json : un tableau JSON ; --format github : les\n"
              "      commandes de workflow de GitHub Actions (::error file=F,line=L,col=C,\n"
              "      title=Element::message) ; --format sarif : un journal SARIF 2.1.0 pour\n"
              "      les outils d'analyse de code. --quiet : les erreurs seules.\n"
              "      Avec --online, interroge aussi chaque adresse web du document, une\n"
              "      fois pour tous les fichiers (HEAD, ou GET des premiers octets ; 5\n"
              "      redirections au plus, http et https seulement ; 10 s par adresse, ou\n"
              "      --timeout S ; 4 requêtes à la fois par serveur, 16 en tout ; ni cookie\n"
              "      ni identifiant) : une adresse sans réponse ou en erreur 4xx/5xx (une\n"
              "      erreur pour les téléchargements et le fichier PAD, un avertissement\n"
              "      sinon), une taille annoncée autre que File_Size_Bytes, une capture ou\n"
              "      une icône qui n'est pas une image PNG, GIF ou JPEG ou une icône qui ne\n"
              "      fait pas 32×32, un fichier PAD en ligne d'un autre nom ou d'une autre\n"
              "      version (règles link.*) ; une adresse ftp est signalée non vérifiée.\n"
              "      Sans --online, aucune connexion.\n"
              "      Code de sortie 1 s'il y a une erreur ou un fichier refusé, 0 sinon (les\n"
              "      avertissements seuls ne comptent pas).\n"},
    {"export", "  export PROG.pml [SOC.cml] [-o pad.xml] [--html page.htm] [--txt page.txt]\n"
               "         [--pad-version 1.15|3.11|4.0]\n"
               "      Exporte le document PAD des deux fichiers, octet pour octet comme la\n"
               "      commande « Exporter » du programme. Sans -o, --html ni --txt, le XML\n"
               "      est écrit sur la sortie standard ; « - » comme nom de sortie l'y écrit\n"
               "      aussi (pour une seule d'entre elles), et « - » comme fichier lu est\n"
               "      l'entrée standard. --pad-version choisit la version du format (1.15 sans\n"
               "      l'option) ; chaque valeur que la version ne peut pas garder telle quelle\n"
               "      est nommée sur la sortie d'erreur.\n"
               "  export FICHIER [--winget DOSSIER [--id Editeur.Programme]]\n"
               "         [--appstream F.metainfo.xml] [--scoop F.json] [--file INSTALLATEUR]\n"
               "      Écrit, depuis un fichier PAD XML de toute version (ou un .pml), les\n"
               "      manifestes winget (schéma 1.28.0 : version, en-US, installateur, une\n"
               "      langue de plus par bloc de descriptions) dans DOSSIER, les métadonnées\n"
               "      AppStream d'une application de bureau, un manifeste Scoop. winget et\n"
               "      Scoop exigent --file : le SHA-256 du fichier d'installation. Chaque\n"
               "      valeur que le catalogue ne peut pas garder ou qu'il a fallu changer est\n"
               "      nommée sur la sortie d'erreur ; si le PAD n'a pas ce qu'un catalogue\n"
               "      exige, rien n'est écrit.\n"},
    {"convert", "  convert PAD.xml --pad-version 1.15|3.11|4.0 [-o SORTIE.xml]\n"
                "      Écrit un fichier PAD XML dans une autre version du format (sur la\n"
                "      sortie standard sans -o ou avec -o -) : chaque élément qui a sa place\n"
                "      dans cette version est gardé, les descriptions des autres langues et les\n"
                "      blocs d'extension compris ; les systèmes, langues et catégories prennent\n"
                "      les noms de la version, et chaque valeur changée ou retirée faute de\n"
                "      place est nommée sur la sortie d'erreur. « - » lit l'entrée standard.\n"},
    {"show", "  show FICHIER [--json]\n"
             "      Affiche chaque champ, une ligne « Element<TAB>valeur » par champ :\n"
             "      la partie programme d'un .pml, la partie éditeur d'un .cml ; pour un\n"
             "      fichier PAD XML (« - » : l'entrée standard), chacun de ses éléments qui\n"
             "      porte une valeur, dans l'ordre du fichier, ceux que la fiche ne montre\n"
             "      pas compris (autres langues, Program_Category_Class, blocs d'extension).\n"
             "      Avec --json, un objet JSON dont les clés viennent dans le même ordre (un\n"
             "      tableau des valeurs d'un élément répété), les valeurs telles quelles.\n"
             "      Sans --json, « \\n » est un saut de ligne et « \\\\ » une barre oblique\n"
             "      inverse, dans tous les champs.\n"},
    {"set", "  set FICHIER Element=valeur [Element=valeur ...] [--strict]\n"
            "      Modifie des champs d'un .pml, d'un .cml ou d'un fichier PAD XML,\n"
            "      désignés par leur élément PAD. Les champs des descriptions portent leur\n"
            "      langue : French/Keywords, English/Char_Desc_250... Dans un fichier PAD\n"
            "      XML, un élément se nomme aussi par la fin de son chemin\n"
            "      (German/Keywords, Press_Release/Keywords) ; un nom qui peut désigner\n"
            "      plusieurs éléments du fichier est refusé, avec leurs chemins, et un\n"
            "      élément absent est ajouté là où la version du fichier le place. Dans\n"
            "      toute valeur, comme show l'écrit, « \\n » est un saut de ligne et\n"
            "      « \\\\ » une barre oblique inverse. Cases à cocher : Y ou N.\n"
            "      Expire_Based_On : Days, Uses, Either/Or (ou Other, son ancien nom) ou\n"
            "      vide. Program_Language : les langues séparées par des virgules.\n"},
    {"sync", "  sync FICHIER --version V [--date AAAA-MM-JJ] [--file CHEMIN] [--strict]\n"
             "      Met à jour un .pml ou un fichier PAD XML pour une nouvelle version :\n"
             "      Program_Version, la date de sortie (aujourd'hui sans --date) et, avec\n"
             "      --file, la taille du fichier diffusé et Filename_Versioned ; l'ancien\n"
             "      Filename_Versioned passe dans Filename_Previous. L'ancienne version est\n"
             "      remplacée par la nouvelle dans les adresses de téléchargement et les\n"
             "      noms de fichiers, là où aucune lettre ni aucun chiffre ne la touche\n"
             "      (« 3 » reste tel quel dans « 2034 », « mp3 » ou « s3.amazonaws.com » ;\n"
             "      « v3 » devient « v4 »), jamais dans le nom d'hôte d'une adresse ni dans\n"
             "      un paramètre autre que v, ver ou version. Une adresse ou un nom qui\n"
             "      porte encore l'ancienne version (« app1.2.zip », « app_1_2_9.exe »)\n"
             "      est signalé par un avertissement.\n"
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
             "      le code 1 si quelque chose changerait, 0 si le fichier est à jour.\n"},
};

constexpr const char *kEditing = "  set et sync modifient un fichier PAD XML sur place, de toute version : seul\n"
                                 "  le texte des éléments changés change, le reste est gardé octet pour octet.\n"
                                 "  Ils vérifient les champs qu'ils changent, selon les règles de check (celles\n"
                                 "  de la version du fichier PAD XML), et affichent les problèmes sur la sortie\n"
                                 "  d'erreur ; le fichier est écrit quand même et le code de sortie reste 0.\n"
                                 "  Avec --strict, une erreur empêche l'écriture (code de sortie 1).\n"
                                 "  Pendant leur travail, un verrou FICHIER.lock posé à côté du fichier fait\n"
                                 "  attendre une autre commande sur le même fichier. Un fichier qu'un autre\n"
                                 "  programme a modifié ou remplacé depuis sa lecture n'est pas écrasé : rien\n"
                                 "  n'est écrit (code de sortie 1). Le fichier garde son propriétaire et son\n"
                                 "  groupe ; un fichier à plusieurs noms (liens physiques) est refusé.\n";

constexpr const char *kOptions = "Options :\n"
                                 "  -h, --help     affiche cette aide ; après une commande, l'aide de la commande\n"
                                 "  --version      affiche la version (sans commande)\n"
                                 "  --lists FICHIER\n"
                                 "                 lit la liste des langues dans ce fichier de listes de choix\n"
                                 "                 (avec toute commande) ; un fichier absent ou illisible arrête\n"
                                 "                 la commande\n";

constexpr const char *kFiles = "Sans --lists, la liste des langues est lue dans le Kivro.cbx du programme :\n"
                               "dans ~/.config/Kivro, ou à côté de kivro-pad quand un Kivro.ini s'y trouve\n"
                               "(installation portable). Les fichiers sont remplacés d'un seul coup : une\n"
                               "erreur laisse le fichier précédent entier, et seuls les fichiers nommés sur\n"
                               "la ligne de commande sont écrits. Un périphérique ou un tube nommé est écrit\n"
                               "tel quel, jamais remplacé ; un lien symbolique garde sa cible, qui est écrite.\n"
                               "Un tube nommé, un tube ou l'entrée standard se lit une seule fois, jusqu'à\n"
                               "256 Mo comme un fichier. Un document PAD XML est relu avant d'être écrit :\n"
                               "s'il n'est pas du XML bien formé, rien n'est écrit et le message donne la\n"
                               "ligne et la colonne. Un fichier PAD XML lu qui n'est pas du XML bien formé\n"
                               "est refusé de même, sans être réécrit.\n"
                               "\n"
                               "Toutes les commandes lisent un fichier PAD XML de la même façon, en XML :\n"
                               "l'encodage est celui d'une marque d'ordre des octets UTF-16, sinon celui de\n"
                               "la déclaration (qui l'emporte sur une marque UTF-8, comme chez les sites),\n"
                               "sinon UTF-8 ; la version 1.1 se lit comme la 1.0 ; un élément préfixé\n"
                               "(p:Program_Name) est un autre élément. Sont refusés, avec la ligne et la\n"
                               "colonne : un DOCTYPE qui déclare des entités (aucune n'est développée ni\n"
                               "chargée), une entité inconnue, un préfixe non déclaré, plus de 256 éléments\n"
                               "imbriqués et les octets que l'encodage n'admet pas. Un document écrit n'a ni\n"
                               "DOCTYPE ni instruction de traitement.\n";

} // namespace

namespace HelpText {

QString program()
{
    QString text = QStringLiteral("Usage : kivro-pad COMMANDE [OPTIONS]\n"
                                  "\n"
                                  "Outil en ligne de commande de Kivro pour les fichiers PAD : les infos programme\n"
                                  "(.pml), les infos éditeur (.cml) et les documents PAD XML.\n"
                                  "\n"
                                  "Commandes :\n");
    for (const CommandHelp &each : kCommands)
        text += QString::fromUtf8(each.text);
    text += u'\n' + QString::fromUtf8(kEditing) + u'\n' + QString::fromUtf8(kOptions) + u'\n' +
            QString::fromUtf8(kFiles) + u'\n' + QString::fromUtf8(kExit);
    return text;
}

std::optional<QString> command(const QString &name)
{
    for (const CommandHelp &each : kCommands) {
        if (name != QLatin1StringView(each.name))
            continue;
        QString text = QStringLiteral("Usage : kivro-pad") + QString::fromUtf8(each.text).mid(1);
        if (name == u"set" || name == u"sync")
            text += u'\n' + QString::fromUtf8(kEditing);
        return text + u'\n' + QString::fromUtf8(kOptions) + u'\n' + QString::fromUtf8(kExit) +
               QStringLiteral("\nL'aide de toutes les commandes : kivro-pad --help\n");
    }
    return std::nullopt;
}

} // namespace HelpText
