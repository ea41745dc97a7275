// show: every field of a file, one "Element<TAB>valeur" line each, or a JSON object with the keys in the same order.
#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/FieldValues.h"
#include "cli/OrderedJson.h"
#include "cli/PadFiles.h"
#include "cli/XmlCommands.h"
#include "cli/XmlElementNames.h"
#include "core/xml/PadXmlFile.h"

namespace {

/// A PAD XML file's elements that hold a value, keyed in the file's order; an element given more than once
/// has its values in an array, at the place of the first.
int showXmlJson(const QString &path)
{
    const PadXmlFile file = PadFiles::readXml(path);
    const XmlElementNames names(file);
    // The elements of each name, by index: the values are written from the file, never copied.
    const QList<PadXmlElement> &elements = file.elements();
    QStringList order;
    QHash<QString, QList<qsizetype>> indexes;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (!names.holdsValue(elements[i].path))
            continue;
        const QString name = names.nameOf(elements[i].path);
        auto found = indexes.find(name);
        if (found == indexes.end()) {
            order.append(name);
            found = indexes.insert(name, {});
        }
        found->append(i);
    }
    OrderedJson object(file.bytes().size() + file.bytes().size() / 4);
    for (const QString &name : std::as_const(order)) {
        const QList<qsizetype> &each = indexes[name];
        if (each.size() == 1) {
            object.insert(name, elements[each.constFirst()].value);
            continue;
        }
        QList<QStringView> values;
        for (const qsizetype i : each)
            values.append(elements[i].value);
        object.insert(name, values);
    }
    Console::out(object.finish());
    return ExitSuccess;
}

} // namespace

int showCommand(const QStringList &words)
{
    const Arguments arguments(words, {}, {QStringLiteral("--json")});
    if (arguments.positional().size() != 1)
        throw CommandError::usage(QStringLiteral("show attend un seul fichier"));
    const QString &path = arguments.positional().constFirst();
    const InputKind kind = PadFiles::kindOf(path);
    if (kind == InputKind::Document && arguments.flag(QStringLiteral("--json")))
        return showXmlJson(path);
    if (kind == InputKind::Document)
        return XmlCommands::show(path);
    const QString text = PadFiles::readText(path, kind);

    // Every language the file names is shown, listed or not.
    QList<LanguageItem> languages = PadFiles::startLanguages();
    PadFiles::addNamedLanguages(languages, text);
    PadDocument document = PadFiles::start(languages);
    PadFiles::readInto(document, kind, text);

    const QList<NamedField> fields =
        FieldValues::fields(kind == InputKind::Program ? SheetPart::Program : SheetPart::Publisher);

    if (arguments.flag(QStringLiteral("--json"))) {
        OrderedJson object;
        for (const NamedField &named : fields)
            object.insert(named.name, FieldValues::plainText(document, *named.field));
        Console::out(object.finish());
        return ExitSuccess;
    }
    QString listing;
    for (const NamedField &named : fields)
        listing += named.name + u'\t' + FieldValues::text(document, *named.field) + u'\n';
    Console::out(listing);
    return ExitSuccess;
}
