// check: the rules on PAD files; every file named is reported, a refused one by a finding of its own.
#include "cli/Arguments.h"
#include "cli/CheckReport.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/OnlineCheck.h"
#include "cli/PadFiles.h"
#include "core/check/PadRules.h"
#include "core/text/KivroError.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace {

/// Where the first opening tag of the field's element stands (line and column
/// from 1), inside its scope's first element when it has one; nothing when
/// the file lacks it.
std::optional<std::pair<int, int>> elementPlace(const QString &text, const FieldDef *field)
{
    if (!field || !field->element)
        return std::nullopt;
    qsizetype from = 0;
    if (field->scope) {
        from = text.indexOf(u'<' + QLatin1StringView(field->scope) + u'>');
        if (from < 0)
            return std::nullopt;
    }
    const QRegularExpression tag(u'<' + QLatin1StringView(field->element) + QStringLiteral("[\\s/>]"));
    const qsizetype at = text.indexOf(tag, from);
    if (at < 0)
        return std::nullopt;
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < at; ++i) {
        // CR LF, CR and LF each end one line.
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    return std::pair(line, int(at - lineStart) + 1);
}

std::optional<SheetPart> partOf(InputKind kind)
{
    if (kind == InputKind::Program)
        return SheetPart::Program;
    if (kind == InputKind::Publisher)
        return SheetPart::Publisher;
    return std::nullopt;
}

/// Places findings where a part's text has their elements.
void placeInPart(QList<Finding> &findings, const QString &text)
{
    for (Finding &finding : findings) {
        const auto place = elementPlace(text, FieldTable::find(finding.field.toLatin1().constData()));
        finding.line = place ? place->first : 0;
        finding.column = place ? place->second : 0;
    }
}

/// A PAD XML file is checked as its bytes stand, read once; a part as the document the program writes of it,
/// its findings placed where the part has their elements. The online check is handed the same document.
QList<Finding> findingsOf(const QString &path, const QDate &today, OnlineCheck &online, qsizetype index)
{
    const InputKind kind = PadFiles::kindOf(path);
    if (kind == InputKind::Document) {
        QFile file;
        const std::optional<QByteArray> bytes = PadFiles::openDocument(path, file);
        if (online.enabled())
            online.add(index, bytes ? *bytes : PadFiles::readBytes(path));
        if (bytes)
            return PadRules::checkBytes(*bytes, today);
        // Parsed as read: a large file is never held whole.
        return PadRules::checkDevice(file, today);
    }
    const QString text = PadFiles::readText(path, kind);
    QList<LanguageItem> languages = PadFiles::startLanguages();
    PadFiles::addNamedLanguages(languages, text);
    PadDocument document = PadFiles::start(languages);
    PadFiles::readInto(document, kind, text);
    QList<Finding> findings = PadRules::checkDocument(document, today, partOf(kind));
    placeInPart(findings, text);
    if (online.enabled())
        online.add(index, OnlineCheck::documentOf(document),
                   [text](QList<Finding> &found) { placeInPart(found, text); });
    return findings;
}

/// A file that cannot be checked, told as one of its findings.
Finding refusal(const QString &message)
{
    Finding finding;
    finding.message = message;
    finding.rule = QStringLiteral("file.refused");
    return finding;
}

} // namespace

int checkCommand(const QStringList &words)
{
    const Arguments arguments(words, QStringList{QStringLiteral("--format")} + OnlineCheck::valuedOptions(),
                              {QStringLiteral("--json"), QStringLiteral("--quiet"), OnlineCheck::flag()});
    if (arguments.positional().isEmpty())
        throw CommandError::usage(QStringLiteral("check attend au moins un fichier"));
    const std::optional<QString> named = arguments.value(QStringLiteral("--format"));
    if (named && arguments.flag(QStringLiteral("--json")))
        throw CommandError::usage(
            QStringLiteral("--json est la forme courte de --format json : donner l'une ou l'autre"));
    const std::optional<CheckReport::Format> format =
        arguments.flag(QStringLiteral("--json")) ? CheckReport::Format::Json
                                                 : CheckReport::formatOf(named.value_or(QStringLiteral("text")));
    if (!format)
        throw CommandError::usage(
            QStringLiteral("--format attend text, json, github ou sarif, pas « %1 »").arg(*named));
    if (arguments.positional().count(QStringLiteral("-")) > 1)
        throw CommandError::usage(QStringLiteral("l'entrée standard « - » ne se lit qu'une fois"));

    // With --online only: without it, no connection.
    OnlineCheck online(arguments);
    const QDate today = QDate::currentDate();
    QList<QList<Finding>> found;
    for (const QString &path : arguments.positional()) {
        try {
            found.append(findingsOf(path, today, online, found.size()));
        } catch (const CommandError &error) {
            // Told where a person looks and in the report, where a script does; the other files are still checked.
            Console::message(error.file(), error.message());
            found.append({refusal(error.message())});
        } catch (const KivroError &error) {
            Console::message(path, error.message());
            found.append({refusal(error.message())});
        }
    }
    // Every file's addresses at once: one asked for several files is asked once.
    online.run();
    CheckReport report;
    for (qsizetype i = 0; i < found.size(); ++i)
        report.add(arguments.positional().at(i), found.at(i) + online.findings(i));
    Console::out(report.render(*format, arguments.flag(QStringLiteral("--quiet"))));
    return report.hasErrors() ? ExitFailure : ExitSuccess;
}
