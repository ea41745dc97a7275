// set: fields of a program, publisher or PAD XML file changed by element name.
#include "cli/Arguments.h"
#include "cli/ChangeCheck.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/FieldValues.h"
#include "cli/PadFiles.h"
#include "cli/XmlCommands.h"
#include "core/document/SheetModel.h"
#include "core/format/PadSections.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <algorithm>
#include <optional>

namespace {

struct Assignment {
    QString name;
    const FieldDef *field;
    QString value;
};

QString partName(SheetPart part)
{
    return part == SheetPart::Program ? QStringLiteral("aux infos programme (.pml)")
                                      : QStringLiteral("aux infos éditeur (.cml)");
}

/// The field a name designates in this part; an unknown name or one of the other part is a usage error.
const FieldDef &fieldNamed(const QString &name, SheetPart part)
{
    const FieldDef *field = FieldValues::find(name);
    if (!field) {
        // A description element without its language names two fields.
        QStringList scoped;
        for (const NamedField &named : FieldValues::fields()) {
            if (named.field->scope && named.name.endsWith(u'/' + name))
                scoped << named.name;
        }
        if (!scoped.isEmpty())
            throw CommandError::usage(QStringLiteral("élément inconnu : %1 (%2 ?)").arg(name, scoped.join(u" ou ")));
        throw CommandError::usage(QStringLiteral("élément inconnu : %1").arg(name));
    }
    if (field->part != part)
        throw CommandError::usage(
            QStringLiteral("l'élément %1 appartient %2, pas à ce fichier").arg(name, partName(field->part)));
    return *field;
}

/// Rows written only when their check box is ticked: the reader ticks it when
/// the first of them has a value, so the box follows that value, and a value
/// given to another of them without it would be lost.
void followConditionalRows(PadDocument &document, const QList<Assignment> &assignments, const QString &path)
{
    for (const std::span<const SectionRow> section : PadSections::all()) {
        const auto conditional = [](const SectionRow &row) { return row.onlyWhen && row.field; };
        const auto key = std::find_if(section.begin(), section.end(), conditional);
        if (key == section.end())
            continue;
        const FieldDef &keyField = *FieldTable::find(key->field);
        const bool keyGiven = !FieldValues::plainText(document, keyField).isEmpty();
        document.setChecked(key->onlyWhen, keyGiven);
        if (keyGiven)
            continue;
        for (const Assignment &assignment : assignments) {
            const bool inGroup = std::any_of(key + 1, section.end(), [&](const SectionRow &row) {
                return conditional(row) && qstrcmp(row.onlyWhen, key->onlyWhen) == 0 &&
                       qstrcmp(row.field, assignment.field->name) == 0;
            });
            if (inGroup && !assignment.value.isEmpty())
                throw CommandError::failure(path, QStringLiteral("%1 n'est enregistré qu'avec une valeur de %2")
                                                      .arg(assignment.name, QLatin1StringView(keyField.element)));
        }
    }
}

/// A text of a language's block beyond French and English ("German/Keywords").
struct LanguageText {
    QString language;
    int field;
    QString value;
};

/// The language and text a name designates, when it is such a text.
std::optional<LanguageText> languageText(const QString &name, const QString &value)
{
    const qsizetype slash = name.indexOf(u'/');
    if (slash <= 0 || name.indexOf(u'/', slash + 1) >= 0)
        return std::nullopt;
    const QString language = name.left(slash);
    const int field = DescriptionLanguages::fieldIndex(QStringView(name).sliced(slash + 1));
    if (field < 0 || language == u"French" || language == u"English" || !DescriptionLanguages::isLanguage(language))
        return std::nullopt;
    return LanguageText{language, field, value};
}

/// Sets a language's text as the window does, the block added after the others when the file lacks it.
void setLanguageText(SheetModel &model, const LanguageText &text)
{
    if (model.descriptionTexts(text.language).isEmpty())
        model.addLanguage(text.language);
    const QList<DescriptionBlock> &blocks = model.otherDescriptions();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        if (blocks[i].language == text.language) {
            // A memo's one-line form, as its French twin reads it.
            const FieldDef &twin =
                *FieldTable::findElement(QString(DescriptionLanguages::fieldName(text.field)), u"French");
            SheetModel scratch;
            FieldValues::setText(scratch, twin, text.value, text.language);
            model.setDescriptionText(i, text.field,
                                     twin.kind == FieldKind::Memo ? scratch.memoText(twin) : scratch.text(twin));
        }
    }
}

} // namespace

int setCommand(const QStringList &words)
{
    const Arguments arguments(words, {}, {QStringLiteral("--strict")});
    const QStringList &positional = arguments.positional();
    if (positional.size() < 2)
        throw CommandError::usage(QStringLiteral("set attend un fichier puis au moins un Element=valeur"));
    const QString &path = positional.constFirst();
    const InputKind kind = PadFiles::kindOf(path);
    QList<std::pair<QString, QString>> given;
    for (const QString &word : positional.mid(1)) {
        const qsizetype equals = word.indexOf(u'=');
        if (equals <= 0)
            throw CommandError::usage(QStringLiteral("« %1 » : Element=valeur attendu").arg(word));
        given.append({word.left(equals), word.mid(equals + 1)});
    }
    const bool strict = arguments.flag(QStringLiteral("--strict"));
    // A PAD XML file's names are read against the file itself.
    if (kind == InputKind::Document)
        return XmlCommands::set(path, given, strict);
    const SheetPart part = kind == InputKind::Program ? SheetPart::Program : SheetPart::Publisher;

    // Every name and value is checked before the file is read: a mistake writes nothing.
    QList<Assignment> assignments;
    QList<LanguageText> languageTexts;
    for (const auto &[name, value] : std::as_const(given)) {
        if (std::optional<LanguageText> text = languageText(name, value); text && part == SheetPart::Program) {
            languageTexts.append(*std::move(text));
            continue;
        }
        const FieldDef &field = fieldNamed(name, part);
        FieldValues::check(field, value, name);
        assignments.append({name, &field, value});
    }

    // Held from the reading to the writing: another set or sync on the file waits.
    const std::unique_ptr<QLockFile> lock = PadFiles::lock(path);
    const std::optional<FileStamp> stamp = FileStamp::of(path);
    const QString text = PadFiles::readText(path, kind);
    // Languages the file names but the list lacks stay in the file.
    QList<LanguageItem> languages = PadFiles::startLanguages();
    PadFiles::addNamedLanguages(languages, text);
    PadDocument read = PadFiles::start(languages);
    PadFiles::readInto(read, kind, text);
    // The file's values are set as the window sets them, through the sheet's model.
    SheetModel model;
    model.show(read);
    const PadDocument before = model.document();
    for (const Assignment &assignment : std::as_const(assignments))
        FieldValues::setText(model, *assignment.field, assignment.value, assignment.name);
    for (const LanguageText &each : std::as_const(languageTexts))
        setLanguageText(model, each);
    PadDocument document = model.document();
    followConditionalRows(document, assignments, path);
    if (document == before)
        return ExitSuccess;
    ChangeCheck::refuseWhenStrict(path, ChangeCheck::report(path, before, document, part), strict);

    const QStringList lines = part == SheetPart::Program ? Pad::programPart(document) : Pad::publisherPart(document);
    PadFiles::write(path, TextFile::encode(TextFile::joinLines(lines)), stamp);
    return ExitSuccess;
}
