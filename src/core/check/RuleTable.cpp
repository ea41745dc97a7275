// The rule table: what each field must hold, in sheet order.
#include "core/check/PadRules.h"
#include "core/check/RuleChecks.h"

namespace {

using namespace RuleChecks;
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

constexpr const char *kAddress = "une adresse web complète (http://...)";
constexpr const char *kImage = "l'adresse d'une image .gif, .jpg ou .png (extension en minuscules)";
constexpr const char *kDownload = "l'adresse du fichier lui-même, finissant par son extension (.zip, .exe, .msi...), "
                                  "sans « ? »";
constexpr const char *kOlderSites = "les sites qui valident encore en PAD 1.x à 3.x n'acceptent que http://";
constexpr const char *kNoSpace = "une adresse de téléchargement s'écrit sans espace ni %20";
constexpr const char *kEmailExpected = "une adresse comme nom@domaine.com";
constexpr const char *kPhone = "de 7 à 40 chiffres, espaces et # * ( ) - . / ; un + au début";
constexpr const char *kOneLine = "le texte tient sur une ligne";
constexpr const char *kOneParagraph = "le format veut une seule ligne : écrire un seul paragraphe";
constexpr const char *kKeywordsEnd = "séparer les mots-clés par des virgules, sans virgule ni point à la fin";
constexpr const char *kMoneyExpected = "écrire le montant avec un point et deux décimales, sans symbole";
constexpr const char *kDay = "le jour s'écrit sur deux chiffres, de 01 à 31";
constexpr const char *kMonth = "le mois s'écrit sur deux chiffres, de 01 à 12";
constexpr const char *kYearExpected = "l'année s'écrit sur quatre chiffres, de 1900 à 2199";
constexpr const char *kYesNo = "Y ou N";
constexpr const char *kFilled = "champ obligatoire";
constexpr const char *kNoExpectation = "";
constexpr const char *kStreet = "lettres, chiffres, espaces et . - , # / ' seulement";
constexpr const char *kStreetChars = "[a-zA-Z0-9\\x{bc}-\\x{ff} .\\-,#/']";

// Rows of severity Error say why the format's expression (PadFormat) rejects
// a field; rows of severity Warning are sites' rules beyond it.
// clang-format off
const RuleDef kRules[] = {
    // "Infos Editeur".
    {.field = "Edit1", .severity = E, .check = required, .expected = "le nom de la société, ou de l'auteur à défaut"},
    {.field = "Edit1", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 40},
    {.field = "Edit2", .severity = E, .check = length, .expected = kNoExpectation, .max = 40},
    {.field = "Edit2", .severity = E, .check = allowedChars, .expected = kStreet, .pattern = kStreetChars},
    {.field = "Edit3", .severity = E, .check = length, .expected = kNoExpectation, .max = 40},
    {.field = "Edit3", .severity = E, .check = allowedChars, .expected = kStreet, .pattern = kStreetChars},
    {.field = "Edit4", .severity = E, .check = length, .expected = kNoExpectation, .max = 20},
    {.field = "Edit63", .severity = E, .check = length, .expected = kNoExpectation, .max = 30},
    {.field = "Edit63", .severity = E, .check = allowedChars, .expected = "lettres, chiffres, espaces et . - , / seulement", .pattern = "[a-zA-Z\\x{bc}-\\x{ff}0-9 .\\-,/]"},
    {.field = "Edit5", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit5", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 40},
    {.field = "Edit5", .severity = E, .check = allowedChars, .expected = kStreet, .pattern = kStreetChars},
    {.field = "Edit6", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit6", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 40},
    {.field = "Edit6", .severity = E, .check = allowedChars, .expected = "lettres, espaces, ' et - seulement", .pattern = "[a-z A-Z\\x{bc}-\\x{ff}'\\-]"},
    {.field = "Edit7", .severity = E, .check = required, .expected = "l'adresse du site de la société"},
    {.field = "Edit7", .severity = E, .check = address, .expected = "http:// suivi de 70 caractères au plus (https:// et 120 caractères à partir de PAD 4.0)"},
    {.field = "Edit7", .severity = W, .check = httpsForOlderSites, .expected = kOlderSites},
    {.field = "Edit8", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit8", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 30},
    {.field = "Edit9", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit9", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 30},
    {.field = "Edit10", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit10", .severity = E, .check = pattern, .expected = kEmailExpected},
    {.field = "Edit25", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit25", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 30},
    {.field = "Edit56", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit56", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 30},
    {.field = "Edit57", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit57", .severity = E, .check = pattern, .expected = kEmailExpected},
    {.field = "Edit11", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit11", .severity = E, .check = pattern, .expected = kEmailExpected},
    {.field = "Edit12", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit12", .severity = E, .check = pattern, .expected = kEmailExpected},
    {.field = "Edit13", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit13", .severity = E, .check = pattern, .expected = kEmailExpected},
    {.field = "Edit14", .severity = E, .check = pattern, .expected = kPhone},
    {.field = "Edit15", .severity = E, .check = pattern, .expected = kPhone},
    {.field = "Edit16", .severity = E, .check = pattern, .expected = kPhone},
    {.field = "Edit58", .severity = E, .check = pattern, .expected = kPhone},

    // "Infos Logiciel".
    {.field = "Edit17", .severity = E, .check = required, .expected = "le nom du programme"},
    {.field = "Edit17", .severity = E, .check = length, .expected = kNoExpectation, .min = 1, .max = 40},
    {.field = "Edit17", .severity = W, .check = nameWithoutVersion, .expected = "le nom s'écrit sans numéro de version, donné dans Version", .related = "Edit18"},
    {.field = "Edit17", .severity = W, .check = nameStart, .expected = "les sites refusent les noms faits pour passer en tête de liste"},
    {.field = "Edit18", .severity = E, .check = required, .expected = "le numéro de version"},
    {.field = "Edit18", .severity = E, .check = pattern, .expected = "jusqu'à 15 lettres, chiffres, points, tirets ou _, sans espace"},
    {.field = "Edit19", .severity = E, .check = required, .expected = kDay},
    {.field = "Edit19", .severity = E, .check = twoDigits, .expected = kDay, .min = 1, .max = 31},
    {.field = "Edit19", .severity = W, .check = calendarDate, .expected = kNoExpectation, .related = "Edit20|Edit21"},
    {.field = "Edit19", .severity = W, .check = pastDate, .expected = "la date de sortie ne peut pas être à venir", .related = "Edit20|Edit21"},
    {.field = "Edit20", .severity = E, .check = required, .expected = kMonth},
    {.field = "Edit20", .severity = E, .check = twoDigits, .expected = kMonth, .min = 1, .max = 12, .related = "Edit19"},
    {.field = "Edit21", .severity = E, .check = required, .expected = kYearExpected},
    {.field = "Edit21", .severity = E, .check = pattern, .expected = kYearExpected},
    {.field = "ComboBox1", .severity = E, .check = required, .expected = kFilled},
    {.field = "ComboBox1", .severity = E, .check = listed, .expected = kNoExpectation},
    {.field = "ComboBox2", .severity = E, .check = required, .expected = kFilled},
    {.field = "ComboBox2", .severity = E, .check = listed, .expected = kNoExpectation},
    {.field = "Edit22", .severity = E, .check = money, .expected = kMoneyExpected},
    {.field = "Edit22", .severity = W, .check = costForType, .expected = "les sites demandent le prix en dollars US d'un programme payant", .related = "ComboBox1"},
    {.field = "ComboBox3", .severity = E, .check = listed, .expected = "un code de devise de trois lettres majuscules de la liste, comme EUR ou USD"},
    {.field = "ComboBox3", .severity = W, .check = filledWhenOther, .expected = "indiquer la devise du prix", .related = "Edit23"},
    {.field = "Edit23", .severity = E, .check = money, .expected = kMoneyExpected},
    {.field = "ComboBox4", .severity = E, .check = required, .expected = kFilled},
    {.field = "ComboBox4", .severity = E, .check = listed, .expected = kNoExpectation},
    {.field = "Edit24", .severity = E, .check = required, .expected = "les systèmes supportés, séparés par des virgules"},
    {.field = "Edit24", .severity = E, .check = systems, .expected = kNoExpectation},
    {.field = "CheckListBox1", .severity = E, .check = required, .expected = "cocher au moins une langue"},
    {.field = "CheckListBox1", .severity = E, .check = languages, .expected = kNoExpectation},
    {.field = "Edit30", .severity = E, .check = required, .expected = "la taille du fichier en octets"},
    {.field = "Edit30", .severity = E, .check = byteCount, .expected = "écrire le nombre d'octets en chiffres seuls (3 à 16)"},
    {.field = "Edit31", .severity = E, .check = required, .expected = "la taille en kilo-octets"},
    {.field = "Edit31", .severity = E, .check = decimalSize, .expected = "écrire le nombre avec un point, sans unité"},
    {.field = "Edit31", .severity = W, .check = sizeAgrees, .expected = "Taille (Kb) = octets / 1024", .min = 1, .related = "Edit30"},
    {.field = "Edit32", .severity = E, .check = required, .expected = "la taille en méga-octets"},
    {.field = "Edit32", .severity = E, .check = decimalSize, .expected = "écrire le nombre avec un point, sans unité"},
    {.field = "Edit32", .severity = W, .check = sizeAgrees, .expected = "Taille (Mb) = octets / 1048576, à deux décimales", .min = 2, .related = "Edit30"},
    {.field = "CheckBox1", .severity = E, .check = required, .expected = kYesNo},
    {.field = "CheckBox1", .severity = E, .check = pattern, .expected = kYesNo},
    {.field = "Edit33", .severity = E, .check = pattern, .expected = "un nombre en chiffres seuls"},
    {.field = "Edit33", .severity = W, .check = expiryBasis, .expected = "indiquer le nombre de jours ou d'utilisations, ou le critère", .related = "CheckBox1|RadioGroup1"},
    {.field = "Edit34", .severity = E, .check = twoDigits, .expected = kDay, .min = 1, .max = 31},
    {.field = "Edit34", .severity = W, .check = calendarDate, .expected = kNoExpectation, .related = "Edit35|Edit36"},
    {.field = "Edit34", .severity = W, .check = completeDate, .expected = "remplir le jour, le mois et l'année d'expiration", .related = "Edit35|Edit36|CheckBox1"},
    {.field = "Edit35", .severity = E, .check = twoDigits, .expected = kMonth, .min = 1, .max = 12, .related = "Edit34"},
    {.field = "Edit36", .severity = E, .check = pattern, .expected = kYearExpected},
    {.field = "RadioGroup1", .severity = E, .check = oneOf, .expected = kNoExpectation},
    {.field = "Edit37", .severity = E, .check = length, .expected = kNoExpectation, .max = 100},
    {.field = "Edit38", .severity = E, .check = length, .expected = kNoExpectation, .max = 300},
    {.field = "ComboBox5", .severity = E, .check = listed, .expected = kNoExpectation},
    {.field = "Edit39", .severity = E, .check = length, .expected = kNoExpectation, .max = 100},

    // "Descriptions", French then English; other languages take the French rows.
    {.field = "Edit41", .severity = E, .check = length, .expected = kNoExpectation, .max = 250},
    {.field = "Edit41", .severity = W, .check = keywordsEnd, .expected = kKeywordsEnd},
    {.field = "Edit42", .severity = E, .check = length, .expected = kNoExpectation, .max = 45},
    {.field = "Edit42", .severity = E, .check = singleLine, .expected = kOneLine},
    {.field = "Edit43", .severity = E, .check = length, .expected = kNoExpectation, .max = 80},
    {.field = "Edit43", .severity = E, .check = singleLine, .expected = kOneLine},
    {.field = "Memo1", .severity = E, .check = length, .expected = kNoExpectation, .max = 250},
    {.field = "Memo1", .severity = E, .check = singleLine, .expected = kOneParagraph},
    {.field = "Memo2", .severity = E, .check = length, .expected = kNoExpectation, .max = 450},
    {.field = "Memo2", .severity = E, .check = singleLine, .expected = kOneParagraph},
    {.field = "Memo3", .severity = E, .check = length, .expected = kNoExpectation, .max = 2000},
    {.field = "Edit44", .severity = W, .check = recommended, .expected = "les sites demandent des mots-clés en anglais"},
    {.field = "Edit44", .severity = E, .check = length, .expected = kNoExpectation, .max = 250},
    {.field = "Edit44", .severity = W, .check = keywordsEnd, .expected = kKeywordsEnd},
    {.field = "Edit45", .severity = E, .check = length, .expected = kNoExpectation, .max = 45},
    {.field = "Edit45", .severity = E, .check = singleLine, .expected = kOneLine},
    {.field = "Edit46", .severity = E, .check = length, .expected = kNoExpectation, .max = 80},
    {.field = "Edit46", .severity = E, .check = singleLine, .expected = kOneLine},
    {.field = "Memo4", .severity = E, .check = length, .expected = kNoExpectation, .max = 250},
    {.field = "Memo4", .severity = E, .check = singleLine, .expected = kOneParagraph},
    {.field = "Memo5", .severity = W, .check = recommended, .expected = "les sites demandent la description de 450 caractères en anglais"},
    {.field = "Memo5", .severity = E, .check = length, .expected = kNoExpectation, .max = 450},
    {.field = "Memo5", .severity = E, .check = singleLine, .expected = kOneParagraph},
    {.field = "Memo6", .severity = E, .check = length, .expected = kNoExpectation, .max = 2000},

    // "Infos Web".
    {.field = "Edit47", .severity = E, .check = required, .expected = "l'adresse de la page du programme"},
    {.field = "Edit47", .severity = E, .check = address, .expected = kAddress},
    {.field = "Edit47", .severity = W, .check = httpsForOlderSites, .expected = kOlderSites},
    {.field = "Edit48", .severity = E, .check = address, .expected = kAddress},
    {.field = "Edit49", .severity = E, .check = required, .expected = "l'adresse d'une copie d'écran"},
    {.field = "Edit49", .severity = E, .check = address, .expected = kImage},
    {.field = "Edit49", .severity = W, .check = httpsForOlderSites, .expected = kOlderSites},
    {.field = "Edit50", .severity = E, .check = required, .expected = "l'adresse de l'icône (32x32)"},
    {.field = "Edit50", .severity = E, .check = address, .expected = "l'adresse d'une image .gif, .jpg ou .png (extension en minuscules, pas .ico)"},
    {.field = "Edit50", .severity = W, .check = httpsForOlderSites, .expected = kOlderSites},
    {.field = "Edit51", .severity = E, .check = required, .expected = "l'adresse où le fichier PAD sera publié"},
    {.field = "Edit51", .severity = E, .check = address, .expected = "une adresse finissant par .xml, .cgi, .php ou .asp"},
    {.field = "Edit51", .severity = W, .check = httpsForOlderSites, .expected = kOlderSites},
    {.field = "Edit52", .severity = E, .check = required, .expected = "l'adresse du fichier à télécharger"},
    {.field = "Edit52", .severity = E, .check = address, .expected = kDownload},
    {.field = "Edit52", .severity = W, .check = httpsForOlderSites, .expected = kOlderSites},
    {.field = "Edit52", .severity = W, .check = noSpaces, .expected = kNoSpace},
    {.field = "Edit53", .severity = E, .check = address, .expected = kDownload},
    {.field = "Edit53", .severity = W, .check = httpsForOlderSites, .expected = kOlderSites},
    {.field = "Edit53", .severity = W, .check = noSpaces, .expected = kNoSpace},
    {.field = "Edit54", .severity = E, .check = address, .expected = kDownload},
    {.field = "Edit54", .severity = W, .check = httpsForOlderSites, .expected = kOlderSites},
    {.field = "Edit54", .severity = W, .check = noSpaces, .expected = kNoSpace},
    {.field = "Edit55", .severity = E, .check = address, .expected = kDownload},
    {.field = "Edit55", .severity = W, .check = httpsForOlderSites, .expected = kOlderSites},
    {.field = "Edit55", .severity = W, .check = noSpaces, .expected = kNoSpace},

    // "Autorisations" and "AFAS".
    {.field = "Memo7", .severity = E, .check = length, .expected = kNoExpectation, .max = 2000},
    {.field = "Memo8", .severity = E, .check = length, .expected = kNoExpectation, .max = 20000},
    {.field = "CheckBox8", .severity = E, .check = required, .expected = kYesNo},
    {.field = "CheckBox8", .severity = E, .check = pattern, .expected = kYesNo},

    // Elements the sheet does not hold.
    {.field = nullptr, .severity = E, .check = required, .expected = "la version du format, comme 1.15 ou 4.0", .element = "MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION"},
    {.field = "ComboBox6", .severity = E, .check = required, .expected = "une catégorie « Classe::Sous-classe » de la liste"},
    {.field = "ComboBox6", .severity = E, .check = listed, .expected = "une catégorie « Classe::Sous-classe » de la liste"},
    {.field = nullptr, .severity = E, .check = oneOf, .expected = kNoExpectation, .element = "NewsFeed/NewsFeed_Type"},
    {.field = nullptr, .severity = E, .check = length, .expected = kNoExpectation, .max = 3000, .element = "Press_Release/Press_Release"},
    {.field = nullptr, .severity = E, .check = singleLine, .expected = kOneParagraph, .element = "Press_Release/Press_Release"},
    {.field = nullptr, .severity = E, .check = length, .expected = kNoExpectation, .max = 3000, .element = "Press_Release/Press_Release_Plain"},
    {.field = nullptr, .severity = E, .check = singleLine, .expected = kOneParagraph, .element = "Press_Release/Press_Release_Plain"},

    // Every text field.
    {.field = nullptr, .severity = E, .check = noMarkup, .expected = "le format refuse « < » et le HTML"},
    {.field = nullptr, .severity = E, .check = noTab, .expected = "remplacer la tabulation par des espaces"},
    {.field = nullptr, .severity = W, .check = latin1, .expected = "les sites qui lisent le PAD en Latin-1 (ISO-8859-1) le perdent"},
};
// clang-format on

} // namespace

std::span<const RuleDef> PadRules::rules() { return kRules; }
