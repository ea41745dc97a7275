// check: the rules on PAD files, one "FICHIER:LIGNE: gravité: Élément: message" line per finding, or a JSON array.
#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/OnlineCheck.h"
#include "cli/PadFiles.h"
#include "core/check/PadRules.h"

#include <QDate>
#include <QFile>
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
std::optional<int> elementLine(const QString &text, const FieldDef *field)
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

/// A PAD XML file is checked as its bytes stand; a part as the document the program writes of it.
QList<Finding> findingsOf(const CheckedFile &file, const QDate &today)
{
    if (file.kind == InputKind::Document) {
        QFile bytes(file.path);
        if (!bytes.open(QIODevice::ReadOnly))
            throw CommandError::failure(file.path, QStringLiteral("impossible de lire le fichier"));
        // Parsed as read: a large file is never held whole.
        return PadRules::checkDevice(bytes, today);
    }
    QList<LanguageItem> languages = PadFiles::startLanguages();
    PadFiles::addNamedLanguages(languages, file.text);
    PadDocument document = PadFiles::start(languages);
    PadFiles::readInto(document, file.kind, file.text);
    return PadRules::checkDocument(document, today, partOf(file.kind));
}

} // namespace

int checkCommand(const QStringList &words)
{
    const Arguments arguments(words, OnlineCheck::valuedOptions(), {QStringLiteral("--json"), OnlineCheck::flag()});
    if (arguments.positional().isEmpty())
        throw CommandError::usage(QStringLiteral("check attend au moins un fichier"));

    // Every file read before any is checked: an unreadable one stops the command with nothing printed.
    QList<CheckedFile> files;
    for (const QString &path : arguments.positional()) {
        const InputKind kind = PadFiles::kindOf(path);
        try {
            // A PAD XML file is read again when checked: its bytes are not kept meanwhile, nor decoded.
            if (kind == InputKind::Document)
                PadFiles::requireDocumentFile(path);
            files.append({path, kind, kind == InputKind::Document ? QString() : PadFiles::readText(path, kind)});
        } catch (const CommandError &error) {
            Console::message(error.file(), error.message());
            return ExitUsage;
        }
    }

    // What the files' web addresses answer, with --online only: without it, no connection.
    QList<QByteArray> documents;
    if (arguments.flag(OnlineCheck::flag())) {
        for (const CheckedFile &file : std::as_const(files))
            documents.append(OnlineCheck::documentOf(file.path, file.kind, file.text));
    }
    const QList<QList<Finding>> online = OnlineCheck::findings(arguments, documents);

    const QDate today = QDate::currentDate();
    bool errors = false;
    QJsonArray array;
    QString listing;
    for (qsizetype index = 0; index < files.size(); ++index) {
        const CheckedFile &file = files.at(index);
        for (const Finding &finding : findingsOf(file, today) + online.value(index)) {
            // A PAD XML file's findings stand where the file has them; a part's, in the document written of it.
            const int line =
                file.kind == InputKind::Document
                    ? finding.line
                    : elementLine(file.text, FieldTable::find(finding.field.toLatin1().constData())).value_or(0);
            const QString element = finding.element.isEmpty() ? finding.field : finding.element;
            errors = errors || finding.severity == Severity::Error;
            const QString severity = PadRules::severityName(finding.severity);
            listing += file.path + (line > 0 ? QStringLiteral(":%1").arg(line) : QString()) + QStringLiteral(": ") +
                       severity + QStringLiteral(": ") + element + QStringLiteral(": ") + finding.message + u'\n';
            array.append(QJsonObject{
                {QStringLiteral("file"), file.path},
                {QStringLiteral("line"), line > 0 ? QJsonValue(line) : QJsonValue()},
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
