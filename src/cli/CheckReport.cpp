#include "cli/CheckReport.h"

#include "KivroVersion.h"
#include "cli/Console.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

QString elementOf(const Finding &finding) { return finding.element.isEmpty() ? finding.field : finding.element; }

QJsonValue positive(int number) { return number > 0 ? QJsonValue(number) : QJsonValue(); }

/// A workflow command's text: these characters would end or split it.
QString escapedData(QString text)
{
    return text.replace(u'%', QStringLiteral("%25")).replace(u'\r', QStringLiteral("%0D")).replace(u'\n', "%0A");
}

QString escapedProperty(const QString &text)
{
    return escapedData(text).replace(u':', QStringLiteral("%3A")).replace(u',', QStringLiteral("%2C"));
}

/// A path as a relative or absolute URI reference, as SARIF readers resolve it.
QString uriOf(const QString &file)
{
    const QString path = QDir::fromNativeSeparators(file);
    if (QDir::isAbsolutePath(path))
        return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

} // namespace

std::optional<CheckReport::Format> CheckReport::formatOf(const QString &name)
{
    if (name == u"text")
        return Format::Text;
    if (name == u"json")
        return Format::Json;
    if (name == u"github")
        return Format::Github;
    if (name == u"sarif")
        return Format::Sarif;
    return std::nullopt;
}

void CheckReport::add(const QString &file, QList<Finding> findings)
{
    // A finding of no line (an element the file lacks) comes after those the file shows.
    const auto place = [](const Finding &finding) {
        return std::pair(finding.line > 0 ? finding.line : std::numeric_limits<int>::max(), finding.column);
    };
    std::stable_sort(findings.begin(), findings.end(),
                     [&](const Finding &a, const Finding &b) { return place(a) < place(b); });
    for (Finding &finding : findings) {
        m_errors = m_errors || finding.severity == Severity::Error;
        m_entries.append({file, std::move(finding)});
    }
}

QByteArray CheckReport::render(Format format, bool errorsOnly) const
{
    Entries entries;
    for (const Entry &entry : m_entries) {
        if (!errorsOnly || entry.finding.severity == Severity::Error)
            entries.append(&entry);
    }
    switch (format) {
    case Format::Text:
        return text(entries);
    case Format::Json:
        return json(entries);
    case Format::Github:
        return github(entries);
    case Format::Sarif:
        return sarif(entries);
    }
    return {};
}

QByteArray CheckReport::text(const Entries &entries)
{
    // "FICHIER:LIGNE:COLONNE: gravité: Élément: message [règle]", as compilers write it for editors.
    QString listing;
    for (const Entry *entry : entries) {
        const Finding &finding = entry->finding;
        listing += Console::shownName(entry->file);
        if (finding.line > 0)
            listing += u':' + QString::number(finding.line);
        if (finding.line > 0 && finding.column > 0)
            listing += u':' + QString::number(finding.column);
        listing += QStringLiteral(": ") + PadRules::severityName(finding.severity) + QStringLiteral(": ");
        if (!elementOf(finding).isEmpty())
            listing += elementOf(finding) + QStringLiteral(": ");
        listing += finding.message + QStringLiteral(" [") + finding.rule + QStringLiteral("]\n");
    }
    return listing.toUtf8();
}

QByteArray CheckReport::json(const Entries &entries)
{
    QJsonArray array;
    for (const Entry *entry : entries) {
        const Finding &finding = entry->finding;
        array.append(QJsonObject{
            {QStringLiteral("file"), entry->file},
            {QStringLiteral("line"), positive(finding.line)},
            {QStringLiteral("column"), positive(finding.line > 0 ? finding.column : 0)},
            {QStringLiteral("severity"), PadRules::severityName(finding.severity)},
            {QStringLiteral("rule"), finding.rule},
            {QStringLiteral("element"), elementOf(finding)},
            {QStringLiteral("page"), finding.page},
            {QStringLiteral("label"), finding.label},
            {QStringLiteral("message"), finding.message},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

QByteArray CheckReport::github(const Entries &entries)
{
    // GitHub Actions' workflow commands: each finding an annotation on its file and line.
    QString commands;
    for (const Entry *entry : entries) {
        const Finding &finding = entry->finding;
        commands += finding.severity == Severity::Error ? QStringLiteral("::error ") : QStringLiteral("::warning ");
        commands += QStringLiteral("file=") + escapedProperty(entry->file);
        if (finding.line > 0)
            commands += QStringLiteral(",line=%1").arg(finding.line);
        if (finding.line > 0 && finding.column > 0)
            commands += QStringLiteral(",col=%1").arg(finding.column);
        if (!elementOf(finding).isEmpty())
            commands += QStringLiteral(",title=") + escapedProperty(elementOf(finding));
        commands +=
            QStringLiteral("::") + escapedData(finding.message + QStringLiteral(" [") + finding.rule + u']') + u'\n';
    }
    return commands.toUtf8();
}

QByteArray CheckReport::sarif(const Entries &entries)
{
    QJsonArray rules;
    QHash<QString, int> indexes;
    for (const PadRules::RuleId &rule : PadRules::ruleIds()) {
        indexes.insert(QLatin1StringView(rule.id), int(rules.size()));
        rules.append(QJsonObject{{QStringLiteral("id"), QLatin1StringView(rule.id)},
                                 {QStringLiteral("shortDescription"),
                                  QJsonObject{{QStringLiteral("text"), QString::fromUtf8(rule.description)}}}});
    }
    QJsonArray results;
    for (const Entry *entry : entries) {
        const Finding &finding = entry->finding;
        QJsonObject physical{{QStringLiteral("artifactLocation"), QJsonObject{{"uri", uriOf(entry->file)}}}};
        if (finding.line > 0) {
            QJsonObject region{{QStringLiteral("startLine"), finding.line}};
            if (finding.column > 0)
                region.insert(QStringLiteral("startColumn"), finding.column);
            physical.insert(QStringLiteral("region"), region);
        }
        QJsonObject result{
            {QStringLiteral("ruleId"), finding.rule},
            {QStringLiteral("level"), finding.severity == Severity::Error ? "error" : "warning"},
            {QStringLiteral("message"),
             QJsonObject{{QStringLiteral("text"), elementOf(finding).isEmpty()
                                                      ? finding.message
                                                      : elementOf(finding) + QStringLiteral(": ") + finding.message}}},
            {QStringLiteral("locations"), QJsonArray{QJsonObject{{QStringLiteral("physicalLocation"), physical}}}},
        };
        if (const auto index = indexes.constFind(finding.rule); index != indexes.cend())
            result.insert(QStringLiteral("ruleIndex"), *index);
        results.append(result);
    }
    const QJsonObject driver{{QStringLiteral("name"), QStringLiteral("kivro-pad")},
                             {QStringLiteral("version"), QStringLiteral(KIVRO_VERSION)},
                             {QStringLiteral("rules"), rules}};
    const QJsonObject log{
        {QStringLiteral("$schema"), QStringLiteral("https://json.schemastore.org/sarif-2.1.0.json")},
        {QStringLiteral("version"), QStringLiteral("2.1.0")},
        {QStringLiteral("runs"),
         QJsonArray{QJsonObject{{QStringLiteral("tool"), QJsonObject{{QStringLiteral("driver"), driver}}},
                                {QStringLiteral("columnKind"), QStringLiteral("unicodeCodePoints")},
                                {QStringLiteral("results"), results}}}},
    };
    return QJsonDocument(log).toJson(QJsonDocument::Indented);
}
