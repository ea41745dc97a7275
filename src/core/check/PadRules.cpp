#include "core/check/PadRules.h"
#include "core/check/RuleMessages.h"
#include "core/check/StructureChecks.h"
#include "core/format/FieldPaths.h"
#include "core/format/PadDocument.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXml.h"

#include <algorithm>
#include <unordered_map>

namespace {

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

/// One field as the checks see it, with the rows that apply to it.
struct Checked {
    QString path;                          // under the root
    const FieldDef *control = nullptr;     // the sheet's control that shows it, nullptr for none
    const FormatField *format[2] = {};     // the format's row in 1.x-3.x and in 4.0 documents
    std::vector<const RuleDef *> errors;   // the rows that explain a rejection
    std::vector<const RuleDef *> warnings; // the sites' rows
    QString element;                       // its name for the command line
    QString whole;                         // its path from the root
    bool issuedByAppVisor = false;         // an id only the closed registration service gave
    bool inFamily[3] = {};                 // whether each family of versions has it (PadSchema::Family)
};

Checked checked(const QString &path, const FieldDef *control, const FieldDef *rowsOf)
{
    Checked made;
    made.path = path;
    made.control = control;
    const QString formatPath = PadFormat::englishPath(path);
    made.format[0] = PadFormat::find(formatPath, PadVersion::V3);
    made.format[1] = PadFormat::find(formatPath, PadVersion::V4);
    made.element = PadFormat::shortName(path);
    made.whole = QStringLiteral("XML_DIZ_INFO/") + path;
    made.issuedByAppVisor = path == u"Company_Info/PublisherID" || path == u"Program_Info/AppID";
    // Asked once per field, not once per file checked.
    for (const PadSchema::Family family : {PadSchema::Family::V1, PadSchema::Family::V2, PadSchema::Family::V4})
        made.inFamily[int(family)] = PadSchema::inFamily(made.whole, family);
    const bool text = !rowsOf || rowsOf->kind == FieldKind::Edit || rowsOf->kind == FieldKind::Combo ||
                      rowsOf->kind == FieldKind::Memo;
    for (const RuleDef &rule : PadRules::rules()) {
        const bool applies = rule.field     ? rowsOf && qstrcmp(rule.field, rowsOf->name) == 0
                             : rule.element ? !rowsOf && path == QLatin1StringView(rule.element)
                                            : text;
        if (applies)
            (rule.severity == E ? made.errors : made.warnings).push_back(&rule);
    }
    return made;
}

/// The sheet's fields in sheet order, then the format's other fields; made once.
const std::vector<Checked> &documentFields()
{
    static const std::vector<Checked> all = [] {
        std::vector<Checked> made;
        for (const FieldDef &field : FieldTable::fields()) {
            if (!FieldPaths::pathOf(field).isEmpty())
                made.push_back(checked(FieldPaths::pathOf(field), &field, &field));
        }
        for (const FormatField &format : PadFormat::fields()) {
            const QString path = QString::fromLatin1(format.path);
            const bool known = std::any_of(made.begin(), made.end(), [&](const Checked &each) {
                return each.path == path || PadFormat::englishPath(each.path) == path;
            });
            if (!known)
                made.push_back(checked(path, nullptr, nullptr));
        }
        return made;
    }();
    return all;
}

/// The description fields of a language the sheet does not show: the French rows apply. Made once per
/// language and field for the thread: a file of forty languages is checked again as it is edited.
const Checked &languageField(const QString &language, const char *name)
{
    thread_local QHash<QString, Checked> made;
    const QString path = QStringLiteral("Program_Descriptions/%1/%2").arg(language, QLatin1StringView(name));
    if (const auto found = made.constFind(path); found != made.cend())
        return *found;
    if (made.size() > 4096)
        made.clear();
    const FieldDef *french = FieldTable::findElement(QString::fromLatin1(name), u"French");
    return *made.insert(path, checked(path, nullptr, french));
}

QString labelOf(const FieldDef &field)
{
    return QString::fromUtf8(field.accessibleName ? field.accessibleName : field.label);
}

Finding finding(Severity severity, const Checked &field, const QString &message, int line, int column,
                const QString &rule)
{
    Finding made{severity, QString(), QString(), field.element, message, field.element, line, rule, column};
    if (field.control) {
        made.field = QString::fromLatin1(field.control->name);
        made.page = PadRules::pageCaption(*field.control);
        made.label = labelOf(*field.control);
    }
    return made;
}

/// "absent de X ; trouvé dans Y (ligne N), où les validateurs ne le lisent pas".
QString misplaced(const QString &path, const PadXml::Element &found)
{
    const auto parent = [](const QString &of) {
        const qsizetype slash = of.lastIndexOf(u'/');
        return QStringLiteral("XML_DIZ_INFO") + (slash < 0 ? QString() : u'/' + of.left(slash));
    };
    return QStringLiteral("absent de %1 ; trouvé dans %2 (ligne %3), où les validateurs ne le lisent pas")
        .arg(parent(path), parent(found.path))
        .arg(found.line);
}

/// What is said of an AppVisor id left empty: no one can be given one any more.
QString closedService()
{
    return QStringLiteral("vide ; cet identifiant n'était délivré que par AppVisor, le service d'enregistrement du "
                          "format, fermé fin 2021 : le laisser vide");
}

void checkField(const RuleContext &context, const Checked &field, const QHash<QString, const PadXml::Nested *> &nested,
                QList<Finding> &findings)
{
    const PadXml &xml = context.xml();
    const FormatField *format = field.format[context.version() == PadVersion::V4 ? 1 : 0];
    const PadXml::Element *element = xml.element(field.path);
    // Of an element the version does not have, only what stands there is looked at.
    if (!format && !element)
        return;
    const PadXml::Element *found = element ? nullptr : xml.elsewhere(field.path);
    // A document read only up to a fault says nothing of what it did not reach.
    if (!element && !found && !xml.complete())
        return;
    const QString value = element ? element->text : QString();
    const PadXml::Element *at = element ? element : found;
    const int line = at ? at->line : 0;
    const int column = at ? at->column : 0;
    const auto add = [&](Severity severity, const QString &message, const QString &rule) {
        findings.append(finding(severity, field, message, line, column, rule));
    };
    const qsizetype name = field.path.lastIndexOf(u'/') + 1;
    const auto run = [&](const RuleDef &rule) {
        return rule.check({context, format, QStringView(field.path).sliced(name), rule, value});
    };
    // An element the version has not, absent or empty, is no fault of the version's document.
    const bool notInVersion = value.isEmpty() && format && !field.inFamily[int(context.family())];
    const PadXml::Nested *children = element ? nested.value(field.path) : nullptr;
    if (format && !notInVersion && value.isEmpty() && field.issuedByAppVisor) {
        add(W, closedService(), QStringLiteral("pad.appvisor-id"));
    } else if (format && !notInVersion && !PadFormat::accepts(*format, value)) {
        QList<std::pair<QString, QString>> messages; // each with its rule
        if (found) {
            messages.append({misplaced(field.path, *found), QStringLiteral("pad.misplaced")});
        } else if (children && value.isEmpty()) {
            messages.append({StructureChecks::nested(*children, value, format, StructureChecks::versionName(xml)),
                             QStringLiteral("pad.nested")});
        } else {
            for (const RuleDef *rule : field.errors) {
                for (const QString &message : run(*rule))
                    messages.append({message, PadRules::ruleIdOf(*rule)});
            }
        }
        if (messages.isEmpty())
            messages.append({(value.isEmpty() ? QStringLiteral("vide") : RuleMessages::excerpt(value, 0, 130)) +
                                 QStringLiteral(" ; ") + QString::fromUtf8(format->expected),
                             value.isEmpty() ? QStringLiteral("pad.required") : QStringLiteral("pad.format")});
        for (const auto &[message, rule] : std::as_const(messages))
            add(E, message, rule);
    } else if (format && found && !found->text.isEmpty()) {
        add(W, misplaced(field.path, *found), QStringLiteral("pad.misplaced"));
    }
    // Elements beside a text are said apart from what is wrong with the text.
    if (children && !value.isEmpty())
        add(W, StructureChecks::nested(*children, value, format, StructureChecks::versionName(xml)),
            QStringLiteral("pad.nested"));
    for (const RuleDef *rule : field.warnings) {
        for (const QString &message : run(*rule))
            add(W, message, PadRules::ruleIdOf(*rule));
    }
}

} // namespace

RuleContext::RuleContext(const PadXml &xml, QDate today) : m_xml(xml), m_today(today)
{
    const PadXml::Element *version = xml.element(u"MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION");
    const QString declared = version ? version->text : QString();
    m_version = PadFormat::versionOf(declared);
    m_family = PadSchema::family(declared);
}

QString RuleContext::value(const FieldDef &field) const
{
    const PadXml::Element *element = m_xml.element(FieldPaths::pathOf(field));
    return element ? element->text : QString();
}

namespace PadRules {

QString severityName(Severity severity)
{
    return severity == Severity::Error ? QStringLiteral("erreur") : QStringLiteral("avertissement");
}

qsizetype errorCount(const QList<Finding> &findings)
{
    return std::count_if(findings.begin(), findings.end(),
                         [](const Finding &finding) { return finding.severity == Severity::Error; });
}

QString pageCaption(const FieldDef &field)
{
    for (const PageDef &page : FieldTable::descriptionPages()) {
        if (qstrcmp(page.name, field.page) == 0)
            return QStringLiteral("Descriptions > ") + QString::fromUtf8(page.caption);
    }
    for (const PageDef &page : FieldTable::mainPages()) {
        if (qstrcmp(page.name, field.page) == 0)
            return QString::fromUtf8(page.caption);
    }
    return {};
}

QList<Finding> check(const PadXml &xml, const QDate &today)
{
    QList<Finding> findings;
    if (const std::optional<PadXml::Problem> &problem = xml.problem()) {
        const QString element = problem->element.isEmpty() ? QStringLiteral("XML_DIZ_INFO") : problem->element;
        findings.append({Severity::Error, QString(), QString(), element, problem->message, element, problem->line,
                         faultIdOf(problem->message), problem->column});
    }
    const RuleContext context(xml, today);
    QHash<QString, const PadXml::Nested *> nested;
    for (const PadXml::Nested &field : xml.nested())
        nested.insert(field.path, &field);
    for (const Checked &field : documentFields())
        checkField(context, field, nested, findings);
    for (const QString &language : xml.otherLanguages()) {
        if (language == u"French")
            continue;
        for (const char *name : PadFormat::descriptionFields())
            checkField(context, languageField(language, name), nested, findings);
    }
    findings.append(StructureChecks::elements(xml));
    return findings;
}

QList<Finding> checkBytes(const QByteArray &bytes, const QDate &today)
{
    return check(PadXml::fromBytes(bytes), today);
}

QList<Finding> checkDevice(QIODevice &device, const QDate &today) { return check(PadXml::fromDevice(device), today); }

QList<Finding> checkDocument(const PadDocument &document, const QDate &today)
{
    return checkDocument(document, today, std::nullopt);
}

PadXml writtenSheet(const PadDocument &document)
{
    // The letters the writer writes as references read as the letters: the same reading, cheaper.
    if (std::optional<PadXml> read = PadXml::fromLines(Pad::resultAsRead(document)))
        return *std::move(read);
    // A fault is told as the bytes written give it.
    return PadXml::fromBytes(TextFile::encode(TextFile::joinLines(Pad::Result(document))), XmlReading::Mode::Strict);
}

QList<Finding> checkDocument(const PadDocument &document, const QDate &today, std::optional<SheetPart> part)
{
    const PadXml xml = writtenSheet(document);
    QList<Finding> findings = check(xml, today);
    // The writer writes every value encoded and the sheet's fields where the format puts them: a fault of the
    // XML, and any element of no field, can only come from the user's extension lines.
    const FieldDef &extensions = *FieldTable::find("Memo9");
    // The texts of the languages beyond French and English are the sheet's own, in the program part.
    const auto ofOtherLanguage = [&](const Finding &finding) {
        if (document.otherDescriptions.isEmpty() || !finding.field.isEmpty() || finding.element.count(u'/') != 1)
            return false;
        const QStringView language = QStringView(finding.element).first(finding.element.indexOf(u'/'));
        return std::any_of(document.otherDescriptions.cbegin(), document.otherDescriptions.cend(),
                           [&](const DescriptionBlock &block) { return block.language == language; });
    };
    for (Finding &finding : findings) {
        if (finding.field.isEmpty() && !ofOtherLanguage(finding)) {
            finding.field = QString::fromLatin1(extensions.name);
            finding.page = pageCaption(extensions);
            finding.label = labelOf(extensions);
        }
    }
    if (part) {
        findings.removeIf([&](const Finding &finding) {
            const FieldDef *field = FieldTable::find(finding.field.toLatin1().constData());
            return field ? field->part != *part : !(ofOtherLanguage(finding) && *part == SheetPart::Program);
        });
    }
    return findings;
}

} // namespace PadRules
