// check: the rules on PAD files, one "FICHIER:LIGNE: gravité: Élément: message" line per finding, or a JSON array.
#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/FieldValues.h"
#include "cli/PadFiles.h"
#include "pad/PadRules.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <optional>

namespace {

struct CheckedFile {
    QString path;
    InputKind kind;
    QString text;
};

/// The line (from 1) of the first opening tag of the field's element, inside
/// its scope's first element when it has one; nothing when the file lacks it.
std::optional<int> elementLine(const QString &text, const FieldDef &field)
{
    if (!field.element)
        return std::nullopt;
    qsizetype from = 0;
    if (field.scope) {
        from = text.indexOf(u'<' + QLatin1StringView(field.scope) + u'>');
        if (from < 0)
            return std::nullopt;
    }
    const QRegularExpression tag(u'<' + QLatin1StringView(field.element) + QStringLiteral("[\\s/>]"));
    const qsizetype at = text.indexOf(tag, from);
    if (at < 0)
        return std::nullopt;
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        // CR LF, CR and LF each end one line.
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
            ++line;
    }
    return line;
}

std::optional<SheetPart> partOf(InputKind kind)
{
    if (kind == InputKind::Program)
        return SheetPart::Program;
    if (kind == InputKind::Publisher)
        return SheetPart::Publisher;
    return std::nullopt;
}

} // namespace

int checkCommand(const QStringList &words)
{
    const Arguments arguments(words, {}, {QStringLiteral("--json")});
    if (arguments.positional().isEmpty())
        throw CommandError::usage(QStringLiteral("check attend au moins un fichier"));

    // Every file read before any is checked: an unreadable one stops the command with nothing printed.
    QList<CheckedFile> files;
    for (const QString &path : arguments.positional()) {
        const InputKind kind = PadFiles::kindOf(path);
        try {
            files.append({path, kind, PadFiles::readText(path, kind)});
        } catch (const CommandError &error) {
            Console::message(error.file(), error.message());
            return ExitUsage;
        }
    }

    QHash<const FieldDef *, QString> elements;
    for (const NamedField &named : FieldValues::fields())
        elements.insert(named.field, named.name);

    const QDate today = QDate::currentDate();
    bool errors = false;
    QJsonArray array;
    QString listing;
    for (const CheckedFile &file : files) {
        QList<LanguageItem> languages = PadFiles::startLanguages();
        PadFiles::addNamedLanguages(languages, file.text);
        PadDocument document = PadFiles::start(languages);
        PadFiles::readInto(document, file.kind, file.text);

        for (const Finding &finding : PadRules::checkDocument(document, today, partOf(file.kind))) {
            const FieldDef &field = *FieldTable::find(finding.field.toLatin1().constData());
            const QString element = elements.value(&field, finding.field);
            const std::optional<int> line = elementLine(file.text, field);
            errors = errors || finding.severity == Severity::Error;
            const QString severity = PadRules::severityName(finding.severity);
            listing += file.path + (line ? QStringLiteral(":%1").arg(*line) : QString()) + QStringLiteral(": ") +
                       severity + QStringLiteral(": ") + element + QStringLiteral(": ") + finding.message + u'\n';
            array.append(QJsonObject{
                {QStringLiteral("file"), file.path},
                {QStringLiteral("line"), line ? QJsonValue(*line) : QJsonValue()},
                {QStringLiteral("severity"), severity},
                {QStringLiteral("element"), element},
                {QStringLiteral("page"), finding.page},
                {QStringLiteral("label"), finding.label},
                {QStringLiteral("message"), finding.message},
            });
        }
    }
    if (arguments.flag(QStringLiteral("--json")))
        Console::out(QJsonDocument(array).toJson(QJsonDocument::Indented));
    else
        Console::out(listing);
    return errors ? ExitFailure : ExitSuccess;
}
