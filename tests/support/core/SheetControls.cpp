#include "SheetControls.h"

#include "core/document/SheetModel.h"
#include "core/format/FieldTable.h"
#include "core/text/TextFile.h"

namespace SheetControls {

namespace {

const FieldDef *fieldNamed(const QString &name)
{
    const QByteArray key = name.toLatin1();
    const FieldDef *field = FieldTable::find(key.constData());
    if (!field)
        qFatal("no control %s", key.constData());
    return field;
}

} // namespace

void set(SheetModel &sheet, const QString &name, const QString &value)
{
    if (name == u"Codage") {
        sheet.codage = value;
        return;
    }
    const FieldDef *field = fieldNamed(name);
    switch (field->kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
        sheet.setText(*field, value);
        break;
    case FieldKind::Memo:
        sheet.setMemoText(*field, value);
        break;
    case FieldKind::CheckBox:
        sheet.setChecked(*field, value == u"1");
        break;
    case FieldKind::CheckList: {
        const QStringList ticked = value.split(u',', Qt::SkipEmptyParts);
        QList<LanguageItem> languages = sheet.languages();
        for (LanguageItem &language : languages)
            language.ticked = ticked.contains(language.text);
        sheet.setLanguages(languages);
        break;
    }
    case FieldKind::RadioGroup:
        sheet.setCriterion(value.toInt());
        break;
    }
}

QString value(const SheetModel &sheet, const QString &name)
{
    if (name == u"Codage")
        return sheet.codage;
    const FieldDef *field = fieldNamed(name);
    switch (field->kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
        return sheet.text(*field);
    case FieldKind::Memo:
        return SheetModel::linesOf(sheet.memoText(*field)).join(u'\n');
    case FieldKind::CheckBox:
        return sheet.isChecked(*field) ? QStringLiteral("1") : QStringLiteral("0");
    case FieldKind::CheckList: {
        QStringList ticked;
        for (const LanguageItem &language : sheet.languages()) {
            if (language.ticked)
                ticked << language.text;
        }
        return ticked.join(u',');
    }
    case FieldKind::RadioGroup:
        return QString::number(sheet.criterion());
    }
    return {};
}

void apply(SheetModel &sheet, const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(u'=');
        set(sheet, assignment.left(equals), assignment.mid(equals + 1));
    }
}

QString mismatches(const SheetModel &sheet, const QStringList &assignments)
{
    QStringList wrong;
    for (const QString &assignment : assignments) {
        const qsizetype equals = assignment.indexOf(u'=');
        const QString name = assignment.left(equals);
        const QString actual = value(sheet, name);
        if (actual != assignment.mid(equals + 1))
            wrong << QStringLiteral("%1: expected \"%2\", got \"%3\"")
                         .arg(name, assignment.mid(equals + 1), actual.left(200));
    }
    return wrong.join(u'\n');
}

QStringList dataControls()
{
    QStringList names;
    for (const FieldDef &field : FieldTable::fields()) {
        if (QLatin1StringView(field.name) != QLatin1StringView("Memo10"))
            names << QString::fromLatin1(field.name);
    }
    return names;
}

void fillDistinct(SheetModel &sheet)
{
    int n = 0;
    for (const FieldDef &field : FieldTable::fields()) {
        const QString name = QString::fromLatin1(field.name);
        switch (field.kind) {
        case FieldKind::Edit:
        case FieldKind::Combo:
            set(sheet, name, QStringLiteral("%1 Société & fils <Äpfel> \"cité\" l'été Ça").arg(name));
            break;
        case FieldKind::Memo:
            if (name == u"Memo9")
                set(sheet, name, QStringLiteral("<Extra>a &amp; b</Extra>\n\n   <Autre lang=\"fr\">é</Autre>  \n"));
            else if (name != u"Memo10")
                set(sheet, name,
                    QStringLiteral("\n%1 première ligne é\n\n  deux & <b>trois</b>  \nÄ fin\n ").arg(name));
            break;
        case FieldKind::CheckBox:
            set(sheet, name, ++n % 2 || name == u"CheckBox9" ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case FieldKind::CheckList:
            set(sheet, name, QStringLiteral("French,English"));
            break;
        case FieldKind::RadioGroup:
            set(sheet, name, QStringLiteral("2"));
            break;
        }
    }
}

void clearAll(SheetModel &sheet)
{
    for (const FieldDef &field : FieldTable::fields()) {
        const QString name = QString::fromLatin1(field.name);
        set(sheet, name, field.kind == FieldKind::RadioGroup ? QStringLiteral("-1") : QString());
    }
}

QString afterRoundTrip(const QString &name, const QString &value)
{
    const FieldDef *field = FieldTable::find(name.toLatin1().constData());
    if (!field || field->kind != FieldKind::Memo)
        return value;
    QStringList lines;
    for (const QString &line : value.split(u'\n'))
        lines << trimText(line);
    if (name == u"Memo9") {
        QStringList kept;
        for (const QString &line : std::as_const(lines)) {
            if (!line.isEmpty())
                kept << QStringLiteral("      ") + line;
        }
        return kept.join(u'\n');
    }
    while (!lines.isEmpty() && lines.constFirst().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (lines.size() > 1 && !line.isEmpty())
            line += u' ';
    }
    return lines.join(u'\n');
}

} // namespace SheetControls
