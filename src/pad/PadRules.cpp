/*
 * Runs a fixed table of rules over a sheet and returns what they object to as a list of findings.
 * Each row of kRules ties a control, or every text field when the control is null, to a check
 * function, a severity, a French wording and the parameters that check reads. checkDocument walks
 * the fields of FieldTable, picks the rows that apply to each, reads the value through fieldValue
 * and turns every message a check returns into one Finding. The tables are constant and nothing is
 * kept between runs, so the result depends on the document, the day and the chosen part.
 */
#include "pad/PadRules.h"
#include "pad/PadDocument.h"
#include "pad/PadValueLists.h"
#include "pad/RuleChecks.h"
#include "platform/TextFile.h"

#include <algorithm>

namespace {

using namespace RuleChecks;
// One-letter names keep each rule on a single row. The severity changes nothing in how a row is
// run: it is copied into the finding, and errorCount then counts the E ones.
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

// The format's own expressions; the checks anchor them at both ends.
constexpr const char *kWebAddress = "(http://.{2,70}|https://.{2,120})";
constexpr const char *kPageAddress = "(http|https)://.{2,120}";
constexpr const char *kImageAddress = "(http|https)://.{2,120}\\.(gif|jpg|png)";
constexpr const char *kPadAddress = "(http|https)://.{2,120}\\.(xml|cgi|php|asp)";
// The only address expression here that also takes ftp. Just the last extension is compared, so
// "setup.tar.gz" matches through "gz" and ".tar" falls in the free part before it. A new file type
// has to be added to this list before its address is accepted.
constexpr const char *kDownloadAddress =
    "(http|https|ftp)://.{2,120}\\.(air|apk|app|bin|com|exe|dmg|hqx|gz|gzip|jar|msi|rar|sea|sh|sis|sit|sitx|tar|taz|"
    "tgx|tgz|uu|z|zip)";
constexpr const char *kEmail = ".{2,30}@.{2,20}\\..{2,20}";
// Inside the brackets, ")-\/" is a range from ")" to "/", and that range is what lets in "-" and
// "."; reordering the characters would change the accepted set. Spaces after a character are not
// counted: "+33 1 23 45 67 89" is one plus and 11 characters, within 7 to 40. The outer "?" lets
// an empty phone match, as none of the phone fields is required.
constexpr const char *kPhone = "\\+{0,2}(([0-9#*()-\\/_] *){7,40})?";
// The whole expression is optional, so an empty amount matches. "29" and "29.95" match; "29.9" and
// "29,95" do not, since a decimal part needs a point and exactly two digits.
constexpr const char *kMoney = "([0-9]+(\\.[0-9]{2})?)?";
// Covers 1900 to 2199, so "1899" and "2200" fail. Unlike kPhone and kMoney it does not match an
// empty string; Edit36 uses it without a required row, so the treatment of an empty expiry year
// rests with the pattern check.
constexpr const char *kYear = "(19|20|21)[0-9]{2}";

constexpr const char *kHttpOnly = "les validateurs PAD 1.x à 3.x n'acceptent que http:// ; https:// est admis à partir "
                                  "de PAD 4.0";
// Shared by the four download fields, Edit52 to Edit55, which also share kDownloadAddress. A
// change to the accepted schemes or extensions should be checked against this wording.
constexpr const char *kDownloadExpected = "l'adresse du fichier lui-même (http:// ou ftp://), finissant par son "
                                          "extension (.zip, .exe, .msi...), sans « ? »";
constexpr const char *kNoSpace = "une adresse de téléchargement s'écrit sans espace ni %20";
// Given to both the required and the pattern row of each e-mail field, so an empty address and a
// malformed one end with the same advice.
constexpr const char *kEmailExpected = "une adresse comme nom@domaine.com";
// For the short Edit descriptions, where a line break is an error. kOneParagraph goes with the
// same singleLine check on memos, as a warning.
constexpr const char *kOneLine = "le texte tient sur une ligne";
// Used for the 250 and 450 character memos. The 2000 character ones, Memo3 and Memo6, have no
// singleLine row and may hold several paragraphs.
constexpr const char *kOneParagraph = "les sites l'affichent sur une ligne : écrire un seul paragraphe";
constexpr const char *kKeywordsEnd = "séparer les mots-clés par des virgules, sans virgule ni point à la fin";
constexpr const char *kMoneyExpected = "écrire le montant avec un point et deux décimales, sans symbole";
// Serves the release day and the expiry day. The 1 to 31 range cannot tell that April has no 31st,
// which is why calendarDate rows follow, with the month and year controls named in related.
constexpr const char *kDay = "le jour s'écrit sur deux chiffres, de 01 à 31";
constexpr const char *kMonth = "le mois s'écrit sur deux chiffres, de 01 à 12";
// States the same bounds as kYear; the two must change together.
constexpr const char *kYearExpected = "l'année s'écrit sur quatre chiffres, de 1900 à 2199";
// For required rows on fields whose label says enough; the others carry a hint of their own.
constexpr const char *kFilled = "champ obligatoire";
// Named by rows that have no advice to add, such as the length rows. Leaving expected out of a row
// would make it a null pointer, so every row gives one.
constexpr const char *kNoExpectation = "";

// clang-format off
const RuleDef kRules[] = {
    // "Infos Editeur".
    {.field = "Edit1", .severity = E, .check = required, .expected = "le nom de la société, ou de l'auteur à défaut"},
    {.field = "Edit1", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 40},
    {.field = "Edit2", .severity = E, .check = length, .expected = kNoExpectation, .max = 40},
    {.field = "Edit2", .severity = E, .check = allowedChars, .expected = "lettres, chiffres, espaces et . - , # / ' seulement", .pattern = "[a-zA-Z0-9\\x{bc}-\\x{ff} .\\-,#/']"},
    {.field = "Edit3", .severity = E, .check = length, .expected = kNoExpectation, .max = 40},
    {.field = "Edit3", .severity = E, .check = allowedChars, .expected = "lettres, chiffres, espaces et . - , # / ' seulement", .pattern = "[a-zA-Z0-9\\x{bc}-\\x{ff} .\\-,#/']"},
    {.field = "Edit4", .severity = E, .check = length, .expected = kNoExpectation, .max = 20},
    {.field = "Edit63", .severity = E, .check = length, .expected = kNoExpectation, .max = 30},
    {.field = "Edit63", .severity = E, .check = allowedChars, .expected = "lettres, chiffres, espaces et . - , / seulement", .pattern = "[a-zA-Z\\x{bc}-\\x{ff}0-9 .\\-,/]"},
    {.field = "Edit5", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit5", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 40},
    {.field = "Edit5", .severity = E, .check = allowedChars, .expected = "lettres, chiffres, espaces et . - , # / ' seulement", .pattern = "[a-zA-Z\\x{bc}-\\x{ff}0-9 .\\-,#/']"},
    {.field = "Edit6", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit6", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 40},
    {.field = "Edit6", .severity = E, .check = allowedChars, .expected = "lettres, espaces, ' et - seulement", .pattern = "[a-z A-Z\\x{bc}-\\x{ff}'\\-]"},
    {.field = "Edit7", .severity = E, .check = required, .expected = "l'adresse du site de la société"},
    {.field = "Edit7", .severity = E, .check = pattern, .expected = "une adresse qui commence par http://", .pattern = kWebAddress},
    {.field = "Edit7", .severity = W, .check = httpOnly, .expected = kHttpOnly},
    {.field = "Edit8", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit8", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 30},
    {.field = "Edit9", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit9", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 30},
    {.field = "Edit10", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit10", .severity = E, .check = pattern, .expected = kEmailExpected, .pattern = kEmail},
    {.field = "Edit25", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit25", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 30},
    {.field = "Edit56", .severity = E, .check = required, .expected = kFilled},
    {.field = "Edit56", .severity = E, .check = length, .expected = kNoExpectation, .min = 2, .max = 30},
    {.field = "Edit57", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit57", .severity = E, .check = pattern, .expected = kEmailExpected, .pattern = kEmail},
    {.field = "Edit11", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit11", .severity = E, .check = pattern, .expected = kEmailExpected, .pattern = kEmail},
    {.field = "Edit12", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit12", .severity = E, .check = pattern, .expected = kEmailExpected, .pattern = kEmail},
    {.field = "Edit13", .severity = E, .check = required, .expected = kEmailExpected},
    {.field = "Edit13", .severity = E, .check = pattern, .expected = kEmailExpected, .pattern = kEmail},
    {.field = "Edit14", .severity = E, .check = pattern, .expected = "de 7 à 40 chiffres, espaces et # * ( ) - . / ; un + au début", .pattern = kPhone},
    {.field = "Edit15", .severity = E, .check = pattern, .expected = "de 7 à 40 chiffres, espaces et # * ( ) - . / ; un + au début", .pattern = kPhone},
    {.field = "Edit16", .severity = E, .check = pattern, .expected = "de 7 à 40 chiffres, espaces et # * ( ) - . / ; un + au début", .pattern = kPhone},
    {.field = "Edit58", .severity = E, .check = pattern, .expected = "de 7 à 40 chiffres, espaces et # * ( ) - . / ; un + au début", .pattern = kPhone},

    // "Infos Logiciel".
    {.field = "Edit17", .severity = E, .check = required, .expected = "le nom du programme"},
    {.field = "Edit17", .severity = E, .check = length, .expected = kNoExpectation, .min = 1, .max = 40},
    {.field = "Edit17", .severity = W, .check = nameWithoutVersion, .expected = "le nom s'écrit sans numéro de version, donné dans Version", .related = "Edit18"},
    {.field = "Edit17", .severity = W, .check = nameStart, .expected = "les sites refusent les noms faits pour passer en tête de liste"},
    {.field = "Edit18", .severity = E, .check = required, .expected = "le numéro de version"},
    {.field = "Edit18", .severity = E, .check = pattern, .expected = "jusqu'à 15 lettres, chiffres, points, tirets ou _, sans espace", .pattern = "[a-zA-Z0-9_.\\-]{1,15}"},
    {.field = "Edit19", .severity = E, .check = required, .expected = kDay},
    {.field = "Edit19", .severity = E, .check = twoDigits, .expected = kDay, .min = 1, .max = 31},
    {.field = "Edit19", .severity = E, .check = calendarDate, .expected = kNoExpectation, .related = "Edit20|Edit21"},
    {.field = "Edit19", .severity = W, .check = pastDate, .expected = "la date de sortie ne peut pas être à venir", .related = "Edit20|Edit21"},
    {.field = "Edit20", .severity = E, .check = required, .expected = kMonth},
    {.field = "Edit20", .severity = E, .check = twoDigits, .expected = kMonth, .min = 1, .max = 12, .related = "Edit19"},
    {.field = "Edit21", .severity = E, .check = required, .expected = kYearExpected},
    {.field = "Edit21", .severity = E, .check = pattern, .expected = kYearExpected, .pattern = kYear},
    {.field = "ComboBox1", .severity = E, .check = required, .expected = kFilled},
    {.field = "ComboBox1", .severity = E, .check = listed, .expected = kNoExpectation, .list = PadValueLists::programTypes},
    {.field = "ComboBox2", .severity = E, .check = required, .expected = kFilled},
    {.field = "ComboBox2", .severity = E, .check = listed, .expected = kNoExpectation, .list = PadValueLists::releaseStatuses},
    {.field = "Edit22", .severity = E, .check = money, .expected = kMoneyExpected, .pattern = kMoney},
    {.field = "Edit22", .severity = W, .check = costForType, .expected = "les sites demandent le prix en dollars US d'un programme payant", .related = "ComboBox1"},
    {.field = "ComboBox3", .severity = E, .check = listed, .expected = "un code ISO 4217 de trois lettres majuscules, comme EUR ou USD", .list = PadValueLists::currencies},
    {.field = "ComboBox3", .severity = W, .check = filledWhenOther, .expected = "indiquer la devise du prix", .related = "Edit23"},
    {.field = "Edit23", .severity = E, .check = money, .expected = kMoneyExpected, .pattern = kMoney},
    {.field = "ComboBox4", .severity = E, .check = required, .expected = kFilled},
    {.field = "ComboBox4", .severity = E, .check = listed, .expected = kNoExpectation, .list = PadValueLists::installSupports},
    {.field = "Edit24", .severity = E, .check = required, .expected = "les systèmes supportés, séparés par des virgules"},
    {.field = "Edit24", .severity = W, .check = operatingSystemsKnown, .expected = "les sites qui valident strictement refusent ce nom"},
    {.field = "CheckListBox1", .severity = E, .check = required, .expected = "cocher au moins une langue"},
    {.field = "CheckListBox1", .severity = W, .check = languagesKnown, .expected = "les sites ne connaissent que les noms de langue PAD, en anglais"},
    {.field = "Edit30", .severity = E, .check = required, .expected = "la taille du fichier en octets"},
    {.field = "Edit30", .severity = E, .check = byteCount, .expected = "écrire le nombre d'octets en chiffres seuls (3 à 16)", .pattern = "[0-9]{3,16}"},
    {.field = "Edit31", .severity = E, .check = required, .expected = "la taille en kilo-octets"},
    {.field = "Edit31", .severity = E, .check = decimalSize, .expected = "écrire le nombre avec un point, sans unité", .pattern = "[0-9.]{1,12}"},
    {.field = "Edit31", .severity = W, .check = sizeAgrees, .expected = "Taille (Kb) = octets / 1024", .min = 1, .related = "Edit30"},
    {.field = "Edit32", .severity = E, .check = required, .expected = "la taille en méga-octets"},
    {.field = "Edit32", .severity = E, .check = decimalSize, .expected = "écrire le nombre avec un point, sans unité", .pattern = "[0-9.]{1,8}"},
    {.field = "Edit32", .severity = W, .check = sizeAgrees, .expected = "Taille (Mb) = octets / 1048576, à deux décimales", .min = 2, .related = "Edit30"},
    {.field = "Edit33", .severity = E, .check = pattern, .expected = "un nombre en chiffres seuls", .pattern = "[0-9]{0,15}"},
    {.field = "Edit33", .severity = W, .check = expiryBasis, .expected = "indiquer le nombre de jours ou d'utilisations, ou le critère", .related = "CheckBox1"},
    {.field = "Edit34", .severity = E, .check = twoDigits, .expected = kDay, .min = 1, .max = 31},
    {.field = "Edit34", .severity = E, .check = calendarDate, .expected = kNoExpectation, .related = "Edit35|Edit36"},
    {.field = "Edit34", .severity = W, .check = completeDate, .expected = "remplir le jour, le mois et l'année d'expiration", .related = "Edit35|Edit36|CheckBox1"},
    {.field = "Edit35", .severity = E, .check = twoDigits, .expected = kMonth, .min = 1, .max = 12, .related = "Edit34"},
    {.field = "Edit36", .severity = E, .check = pattern, .expected = kYearExpected, .pattern = kYear},
    {.field = "RadioGroup1", .severity = W, .check = listed, .expected = kNoExpectation, .list = PadValueLists::expiryCriteria},
    {.field = "Edit37", .severity = E, .check = length, .expected = kNoExpectation, .max = 100},
    {.field = "Edit38", .severity = E, .check = length, .expected = kNoExpectation, .max = 300},
    {.field = "ComboBox5", .severity = W, .check = listed, .expected = kNoExpectation, .list = PadValueLists::categories},
    {.field = "Edit39", .severity = E, .check = length, .expected = kNoExpectation, .max = 100},

    // "Descriptions", French then English.
    {.field = "Edit41", .severity = E, .check = length, .expected = kNoExpectation, .max = 250},
    {.field = "Edit41", .severity = W, .check = keywordsEnd, .expected = kKeywordsEnd},
    {.field = "Edit42", .severity = E, .check = length, .expected = kNoExpectation, .max = 45},
    {.field = "Edit42", .severity = E, .check = singleLine, .expected = kOneLine},
    {.field = "Edit43", .severity = E, .check = length, .expected = kNoExpectation, .max = 80},
    {.field = "Edit43", .severity = E, .check = singleLine, .expected = kOneLine},
    {.field = "Memo1", .severity = E, .check = length, .expected = kNoExpectation, .max = 250},
    {.field = "Memo1", .severity = W, .check = singleLine, .expected = kOneParagraph},
    {.field = "Memo2", .severity = E, .check = length, .expected = kNoExpectation, .max = 450},
    {.field = "Memo2", .severity = W, .check = singleLine, .expected = kOneParagraph},
    {.field = "Memo3", .severity = E, .check = length, .expected = kNoExpectation, .max = 2000},
    {.field = "Edit44", .severity = W, .check = recommended, .expected = "les sites demandent des mots-clés en anglais"},
    {.field = "Edit44", .severity = E, .check = length, .expected = kNoExpectation, .max = 250},
    {.field = "Edit44", .severity = W, .check = keywordsEnd, .expected = kKeywordsEnd},
    {.field = "Edit45", .severity = E, .check = length, .expected = kNoExpectation, .max = 45},
    {.field = "Edit45", .severity = E, .check = singleLine, .expected = kOneLine},
    {.field = "Edit46", .severity = E, .check = length, .expected = kNoExpectation, .max = 80},
    {.field = "Edit46", .severity = E, .check = singleLine, .expected = kOneLine},
    {.field = "Memo4", .severity = E, .check = length, .expected = kNoExpectation, .max = 250},
    {.field = "Memo4", .severity = W, .check = singleLine, .expected = kOneParagraph},
    {.field = "Memo5", .severity = W, .check = recommended, .expected = "les sites demandent la description de 450 caractères en anglais"},
    {.field = "Memo5", .severity = E, .check = length, .expected = kNoExpectation, .max = 450},
    {.field = "Memo5", .severity = W, .check = singleLine, .expected = kOneParagraph},
    {.field = "Memo6", .severity = E, .check = length, .expected = kNoExpectation, .max = 2000},

    // "Infos Web".
    {.field = "Edit47", .severity = E, .check = required, .expected = "l'adresse de la page du programme"},
    {.field = "Edit47", .severity = E, .check = pattern, .expected = "une adresse qui commence par http://", .pattern = kPageAddress},
    {.field = "Edit47", .severity = W, .check = httpOnly, .expected = kHttpOnly},
    {.field = "Edit48", .severity = E, .check = pattern, .expected = "une adresse qui commence par http:// ou https://", .pattern = kPageAddress},
    {.field = "Edit49", .severity = E, .check = required, .expected = "l'adresse d'une copie d'écran"},
    {.field = "Edit49", .severity = E, .check = pattern, .expected = "une adresse http:// d'image finissant par .gif, .jpg ou .png, en minuscules", .pattern = kImageAddress},
    {.field = "Edit49", .severity = W, .check = httpOnly, .expected = kHttpOnly},
    {.field = "Edit50", .severity = E, .check = required, .expected = "l'adresse de l'icône (32x32)"},
    {.field = "Edit50", .severity = E, .check = pattern, .expected = "une adresse http:// d'image finissant par .gif, .jpg ou .png, en minuscules (pas .ico)", .pattern = kImageAddress},
    {.field = "Edit50", .severity = W, .check = httpOnly, .expected = kHttpOnly},
    {.field = "Edit51", .severity = E, .check = required, .expected = "l'adresse où le fichier PAD sera publié"},
    {.field = "Edit51", .severity = E, .check = pattern, .expected = "une adresse http:// finissant par .xml, .cgi, .php ou .asp", .pattern = kPadAddress},
    {.field = "Edit51", .severity = W, .check = httpOnly, .expected = kHttpOnly},
    {.field = "Edit52", .severity = E, .check = required, .expected = "l'adresse du fichier à télécharger"},
    {.field = "Edit52", .severity = E, .check = pattern, .expected = kDownloadExpected, .pattern = kDownloadAddress},
    {.field = "Edit52", .severity = W, .check = httpOnly, .expected = kHttpOnly},
    {.field = "Edit52", .severity = W, .check = noSpaces, .expected = kNoSpace},
    {.field = "Edit53", .severity = E, .check = pattern, .expected = kDownloadExpected, .pattern = kDownloadAddress},
    {.field = "Edit53", .severity = W, .check = httpOnly, .expected = kHttpOnly},
    {.field = "Edit53", .severity = W, .check = noSpaces, .expected = kNoSpace},
    {.field = "Edit54", .severity = E, .check = pattern, .expected = kDownloadExpected, .pattern = kDownloadAddress},
    {.field = "Edit54", .severity = W, .check = httpOnly, .expected = kHttpOnly},
    {.field = "Edit54", .severity = W, .check = noSpaces, .expected = kNoSpace},
    {.field = "Edit55", .severity = E, .check = pattern, .expected = kDownloadExpected, .pattern = kDownloadAddress},
    {.field = "Edit55", .severity = W, .check = httpOnly, .expected = kHttpOnly},
    {.field = "Edit55", .severity = W, .check = noSpaces, .expected = kNoSpace},

    // "Autorisations".
    {.field = "Memo7", .severity = E, .check = length, .expected = kNoExpectation, .max = 2000},
    {.field = "Memo8", .severity = E, .check = length, .expected = kNoExpectation, .max = 20000},

    // Every text field.
    {.field = nullptr, .severity = E, .check = noMarkup, .expected = "le format refuse « < » et le HTML"},
    {.field = nullptr, .severity = E, .check = noTab, .expected = "remplacer la tabulation par des espaces"},
    {.field = nullptr, .severity = W, .check = latin1, .expected = "les sites qui lisent le PAD en Latin-1 (ISO-8859-1) le perdent"},
};
// clang-format on

bool isTextField(const FieldDef &field)
{
    // The kinds left out hold ticks or choices, not typed text, so the rows for markup, tabs and
    // Latin-1 do not apply to them. A field with a null element is left out whatever its kind.
    return field.element &&
           (field.kind == FieldKind::Edit || field.kind == FieldKind::Combo || field.kind == FieldKind::Memo);
}

} // namespace

namespace PadRules {

// The span views the static table, so it stays valid for the whole run and copies nothing. The
// meaning of min and max depends on the check: they bound the number itself in twoDigits rows, and
// the sizeAgrees rows carry min = 1 for Kb and 2 for Mb.
std::span<const RuleDef> rules() { return kRules; }

QString severityName(Severity severity)
{
    // Whatever is not Error gets the second word, so a value added to Severity would be reported
    // as a warning until this line is changed.
    return severity == Severity::Error ? QStringLiteral("erreur") : QStringLiteral("avertissement");
}

qsizetype errorCount(const QList<Finding> &findings)
{
    // Warnings are passed over: three errors and two warnings give 3. An empty list gives 0.
    return std::count_if(findings.begin(), findings.end(),
                         [](const Finding &finding) { return finding.severity == Severity::Error; });
}

QString pageCaption(const FieldDef &field)
{
    // The description pages are searched first because they need the prefix of the page that holds
    // them. A name present in both tables would get the prefixed caption.
    for (const PageDef &page : FieldTable::descriptionPages()) {
        // qstrcmp compares the characters, not the pointers, so the two tables need not share the
        // same string. It returns 0 on a match.
        if (qstrcmp(page.name, field.page) == 0)
            return QStringLiteral("Descriptions > ") + QString::fromUtf8(page.caption);
    }
    for (const PageDef &page : FieldTable::mainPages()) {
        if (qstrcmp(page.name, field.page) == 0)
            return QString::fromUtf8(page.caption);
    }
    // A field whose page is in neither table gets an empty caption; its findings are still
    // reported.
    return {};
}

QString fieldValue(const PadDocument &document, const FieldDef &field)
{
    // As written, but for memo lines taken without their padding.
    if (field.kind == FieldKind::Memo) {
        // A local list, so the trimming below changes these strings and leaves the document as it
        // was.
        QStringList lines = document.lines(field.name);
        for (QString &line : lines)
            line = trimText(line);
        // Blank lines at either end leave newlines there after the join, hence the second trim.
        // Breaks between lines stay as "\n", so the singleLine rows can still tell one paragraph
        // from several. For example "ab " and " cd" become "ab\ncd", five characters with the
        // break included.
        return trimText(lines.join(u'\n'));
    }
    // For the other kinds PadDocument decides how a tick, a list or a choice is written as text.
    return document.plainValue(field);
}

QList<Finding> checkDocument(const PadDocument &document, const QDate &today)
{
    // An absent part means no filter. The third argument is also what selects the other overload;
    // without it this function would call itself.
    return checkDocument(document, today, std::nullopt);
}

// The one place where rules are run. Findings come out grouped by field in FieldTable's order and,
// within a field, in the order of kRules; they are not sorted by severity. No row stops the ones
// after it, so one field can yield several findings.
QList<Finding> checkDocument(const PadDocument &document, const QDate &today, std::optional<SheetPart> part)
{
    QList<Finding> findings;
    // Fields are the outer loop so that the findings follow the sheet. Looping over the rules
    // first would put those of the rows with a null field in a separate run at the end.
    for (const FieldDef &field : FieldTable::fields()) {
        // Only the fields being reported are filtered: a check still receives the whole document
        // and can read related controls.
        if (part && field.part != *part)
            continue;
        // An optional, not a plain string, because an empty value is a valid result and must not
        // be taken for one not yet read. It is declared inside the loop so that no field sees the
        // value of the previous one.
        std::optional<QString> value; // read once, only for a field some rule checks
        // Edit19, for instance, meets its own four rows (required, twoDigits, calendarDate,
        // pastDate), then the three general ones if isTextField accepts it.
        for (const RuleDef &rule : kRules) {
            // A row that names a control is skipped unless the whole name is equal, so the "Edit1"
            // row does not run on "Edit10". A row with a null field is skipped unless the field is
            // a text field.
            if (rule.field ? qstrcmp(rule.field, field.name) != 0 : !isTextField(field))
                continue;
            if (!value)
                value = fieldValue(document, field);
            // The input holds references to the document, field, rule and value, and exists only
            // for this call, so a check must not keep it. It returns its messages as a list of its
            // own; an empty list adds nothing.
            for (const QString &message : rule.check({document, field, rule, *value, today})) {
                // The severity comes from the row, so a check cannot change it. The label falls
                // back to the plain one when the field has no accessible name. Labels are read as
                // UTF-8 for their French accents. The strings are owned by the finding, which can
                // outlive the document.
                findings.append({rule.severity, QString::fromLatin1(field.name), pageCaption(field),
                                 QString::fromUtf8(field.accessibleName ? field.accessibleName : field.label),
                                 message});
            }
        }
    }
    // Empty when no applicable rule objected, or when no field belongs to the requested part.
    return findings;
}

} // namespace PadRules
