#include "cli/FieldValues.h"

#include "cli/CommandError.h"
#include "core/document/SheetModel.h"
#include "core/format/PadDocument.h"
#include "core/format/PadSections.h"
#include "core/format/PadValueLists.h"
#include "core/text/TextFile.h"

#include <algorithm>

namespace {

QString nameOf(const FieldDef &field)
{
    const QString element = QString::fromLatin1(field.element);
    return field.scope ? QString::fromLatin1(field.scope) + u'/' + element : element;
}

/// The lines of the one-line form: "\n" breaks a line, "\\" is a
/// backslash; any other backslash stays, and real line breaks count too.
QStringList unescapeLines(const QString &value)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const QChar next = i + 1 < value.size() ? value.at(i + 1) : QChar();
        if (c == u'\\' && next == u'n') {
            lines << line;
            line.clear();
            ++i;
        } else if (c == u'\\' && next == u'\\') {
            line += u'\\';
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            lines << line;
            line.clear();
            if (c == u'\r' && next == u'\n')
                ++i;
        } else {
            line += c;
        }
    }
    lines << line;
    return lines;
}

bool sameLanguage(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar x = a.at(i), y = b.at(i);
        const auto lower = [](QChar c) { return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

void setLanguages(SheetModel &model, const QString &value)
{
    QList<LanguageItem> languages = model.languages();
    for (LanguageItem &item : languages)
        item.ticked = false;
    for (const QString &part : value.split(u',')) {
        const QString name = trimText(part);
        if (name.isEmpty())
            continue;
        auto found = std::find_if(languages.begin(), languages.end(),
                                  [&](const LanguageItem &item) { return sameLanguage(item.text, name); });
        if (found == languages.end())
            languages.append({name, true});
        else
            found->ticked = true;
    }
    model.setLanguages(languages);
}

} // namespace

namespace FieldValues {

QList<NamedField> fields(std::optional<SheetPart> part)
{
    QList<NamedField> named;
    for (const std::span<const SectionRow> section : PadSections::all()) {
        for (const SectionRow &row : section) {
            const FieldDef *field = row.field ? FieldTable::find(row.field) : nullptr;
            if (field && field->element && (!part || field->part == *part))
                named.append({nameOf(*field), field});
        }
    }
    return named;
}

const FieldDef *find(const QString &name)
{
    const qsizetype slash = name.indexOf(u'/');
    if (slash < 0)
        return FieldTable::findElement(name);
    return FieldTable::findElement(QStringView(name).mid(slash + 1), QStringView(name).left(slash));
}

QString oneLine(QStringView value)
{
    QString line;
    line.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u'\\') {
            line += QLatin1StringView("\\\\");
        } else if (c == u'\n' || c == u'\r') {
            // A file's own line ends, CR LF or CR alone, are one break.
            line += QLatin1StringView("\\n");
            if (c == u'\r' && i + 1 < value.size() && value[i + 1] == u'\n')
                ++i;
        } else {
            line += c;
        }
    }
    return line;
}

bool isOneLine(QStringView value)
{
    return std::none_of(value.begin(), value.end(), [](QChar c) { return c == u'\\' || c == u'\n' || c == u'\r'; });
}

QString fromOneLine(const QString &value) { return unescapeLines(value).join(u'\n'); }

QString text(const PadDocument &document, const FieldDef &field)
{
    switch (field.kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
    case FieldKind::Memo:
        return oneLine(document.plainValue(field));
    default:
        return plainText(document, field);
    }
}

QString plainText(const PadDocument &document, const FieldDef &field) { return document.plainValue(field); }

void check(const FieldDef &field, const QString &value, const QString &name)
{
    if (field.kind == FieldKind::CheckBox && value.compare(u"Y", Qt::CaseInsensitive) != 0 &&
        value.compare(u"N", Qt::CaseInsensitive) != 0)
        throw CommandError::usage(
            QStringLiteral("valeur incorrecte pour %1 : « %2 » (Y ou N attendu)").arg(name, value));
    if (field.kind == FieldKind::RadioGroup && expiryCriterionIndex(value) < 0 && !value.isEmpty())
        throw CommandError::usage(
            QStringLiteral("valeur incorrecte pour %1 : « %2 » (%3 ou vide attendu)")
                .arg(name, value, PadValueLists::values(ValueList::ExpiryCriterion, PadVersion::V4).join(u", ")));
}

void setText(SheetModel &model, const FieldDef &field, const QString &value, const QString &name)
{
    check(field, value, name);
    switch (field.kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
        model.setText(field, fromOneLine(value));
        return;
    case FieldKind::Memo:
        model.setMemoText(field, fromOneLine(value));
        return;
    case FieldKind::CheckBox:
        model.setChecked(field, value.compare(u"Y", Qt::CaseInsensitive) == 0);
        return;
    case FieldKind::CheckList:
        setLanguages(model, value);
        return;
    case FieldKind::RadioGroup:
        model.setCriterion(expiryCriterionIndex(value));
        return;
    }
}

} // namespace FieldValues
