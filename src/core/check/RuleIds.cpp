// The stable identifiers of the checks: scripts and code-scanning tools filter on them, so they never change.
#include "core/check/PadRules.h"
#include "core/check/RuleChecks.h"

namespace {

using namespace RuleChecks;

constexpr PadRules::RuleId kIds[] = {
    {"xml.malformed", "le fichier n'est pas du XML bien formé"},
    {"xml.encoding", "des octets que l'encodage du fichier n'admet pas, ou un encodage inconnu"},
    {"xml.doctype", "un DOCTYPE qui déclare des entités, ou un DOCTYPE dans un document écrit"},
    {"xml.entity", "une entité que le fichier ne déclare pas"},
    {"file.refused", "un fichier qui ne peut pas être vérifié : introuvable, illisible, vide, pas un document PAD"},
    {"pad.required", "un champ obligatoire vide ou absent"},
    {"pad.recommended", "un champ que les sites attendent, vide"},
    {"pad.length", "un texte trop long ou trop court"},
    {"pad.markup", "du balisage dans une valeur"},
    {"pad.tab", "une tabulation dans une valeur"},
    {"pad.single-line", "un saut de ligne dans un champ d'une ligne"},
    {"pad.characters", "des caractères que le champ n'admet pas"},
    {"pad.pattern", "une valeur que la forme du champ refuse"},
    {"pad.format", "une valeur que le format refuse"},
    {"pad.address", "une adresse web que la version du document refuse"},
    {"pad.address-spaces", "une adresse de téléchargement avec des espaces"},
    {"pad.https", "une adresse https que les sites des anciennes versions refusent"},
    {"pad.date", "une date incomplète ou qui n'existe pas"},
    {"pad.future-date", "une date de sortie dans le futur"},
    {"pad.money", "un montant mal écrit"},
    {"pad.size", "une taille de fichier mal écrite"},
    {"pad.size-agrees", "des tailles du fichier qui ne concordent pas"},
    {"pad.list", "une valeur absente de la liste du format"},
    {"pad.languages", "des langues que la version ne connaît pas"},
    {"pad.systems", "des systèmes que la version ne connaît pas"},
    {"pad.latin1", "des caractères que les validateurs ne gardent pas"},
    {"pad.keywords", "des mots-clés mal séparés"},
    {"pad.name-version", "la version dans le nom du programme"},
    {"pad.name-start", "un nom de programme qui commence mal"},
    {"pad.cost", "un prix qui ne va pas avec le type de licence"},
    {"pad.other", "un champ que demande un autre, vide"},
    {"pad.expiry", "une limite d'essai sans son critère"},
    {"pad.misplaced", "un élément hors de la place où les validateurs le lisent"},
    {"pad.nested", "des éléments dans un champ qui attend une valeur"},
    {"pad.unknown-element", "un élément que la version du document ne connaît pas"},
    {"pad.duplicate", "un élément donné deux fois, dont les validateurs ignorent le second"},
    {"pad.appvisor-id", "un identifiant AppVisor vide, que personne ne peut plus obtenir"},
    {"link.unreachable", "avec --online : une adresse web qui ne répond pas, ou par une erreur 4xx ou 5xx"},
    {"link.size", "avec --online : un téléchargement dont la taille annoncée n'est pas File_Size_Bytes"},
    {"link.image", "avec --online : une capture ou une icône qui n'est pas une image PNG, GIF ou JPEG, ou une icône "
                   "qui ne fait pas 32×32"},
    {"link.pad-file", "avec --online : l'adresse du fichier PAD sert un autre programme ou une autre version"},
    {"link.not-checked", "avec --online : une adresse ftp, qui n'est pas vérifiée"},
};

struct CheckId {
    RuleCheck check;
    const char *id;
};

constexpr CheckId kChecks[] = {
    {required, "pad.required"},
    {recommended, "pad.recommended"},
    {length, "pad.length"},
    {noMarkup, "pad.markup"},
    {noTab, "pad.tab"},
    {singleLine, "pad.single-line"},
    {allowedChars, "pad.characters"},
    {pattern, "pad.pattern"},
    {address, "pad.address"},
    {noSpaces, "pad.address-spaces"},
    {httpsForOlderSites, "pad.https"},
    {twoDigits, "pad.date"},
    {calendarDate, "pad.date"},
    {completeDate, "pad.date"},
    {pastDate, "pad.future-date"},
    {money, "pad.money"},
    {byteCount, "pad.size"},
    {decimalSize, "pad.size"},
    {sizeAgrees, "pad.size-agrees"},
    {listed, "pad.list"},
    {oneOf, "pad.list"},
    {languages, "pad.languages"},
    {systems, "pad.systems"},
    {latin1, "pad.latin1"},
    {keywordsEnd, "pad.keywords"},
    {nameWithoutVersion, "pad.name-version"},
    {nameStart, "pad.name-start"},
    {costForType, "pad.cost"},
    {filledWhenOther, "pad.other"},
    {expiryBasis, "pad.expiry"},
};

} // namespace

namespace PadRules {

std::span<const RuleId> ruleIds() { return kIds; }

QString ruleIdOf(const RuleDef &rule)
{
    for (const CheckId &each : kChecks) {
        if (each.check == rule.check)
            return QLatin1StringView(each.id);
    }
    return QStringLiteral("pad.format");
}

QString faultIdOf(const QString &message)
{
    if (message.startsWith(QStringLiteral("encodage")))
        return QStringLiteral("xml.encoding");
    if (message.startsWith(QStringLiteral("DOCTYPE")))
        return QStringLiteral("xml.doctype");
    if (message.startsWith(QStringLiteral("Entité")))
        return QStringLiteral("xml.entity");
    return QStringLiteral("xml.malformed");
}

} // namespace PadRules
