/*
 * Sets and reads the controls of a sheet by name, with every value in text form, so that a state
 * of the sheet can be written as a list of "name=value". set() and value() hold the text form of
 * each kind of control and must stay each other's inverse; apply() and mismatches() run lists
 * through them. fillDistinct() and clearAll() walk the field table and go through set() too.
 * afterRoundTrip() computes the text a memo is expected to hold after a round trip, which differs
 * from the text put in.
 */
#include "SheetControls.h"

#include "app/TZuzuva.h"
#include "pad/FieldTable.h"
#include "platform/TextFile.h"
#include "widgets/Memo.h"
#include "widgets/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace SheetControls {

// The lookups return null for a name that is not of their kind, so the chain falls through to the
// next one. An unknown name ends the program, which keeps a misspelt one from passing unnoticed.
void set(TZuzuva &sheet, const QString &name, const QString &value)
{
    const QByteArray key = name.toLatin1();
    if (name == u"Codage") {
        sheet.Codage = value;
    } else if (QLineEdit *edit = sheet.edit(key)) {
        edit->setText(value);
    } else if (QComboBox *combo = sheet.combo(key)) {
        combo->setEditText(value);
    } else if (Memo *memo = sheet.memo(key)) {
        memo->setText(value);
    } else if (QCheckBox *box = sheet.checkBox(key)) {
        box->setChecked(value == u"1");
    } else if (name == u"CheckListBox1") {
        // The value is the full set of ticks: items not listed are unticked, and an empty value
        // clears the list. Names must match exactly, without a space after the comma; one that is
        // not in the list is ignored.
        const QStringList ticked = value.split(u',', Qt::SkipEmptyParts);
        for (int i = 0; i < sheet.CheckListBox1->count(); ++i) {
            QListWidgetItem *item = sheet.CheckListBox1->item(i);
            item->setCheckState(ticked.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
        }
    } else if (name == u"RadioGroup1") {
        // Text that is not a number gives index 0, so an empty value does not clear the group;
        // clearAll() passes -1 for that reason.
        sheet.RadioGroup1->setItemIndex(value.toInt());
    } else {
        qFatal("no control %s", key.constData());
    }
}

QString value(const TZuzuva &sheet, const QString &name)
{
    const QByteArray key = name.toLatin1();
    if (name == u"Codage")
        return sheet.Codage;
    if (const QLineEdit *edit = sheet.edit(key))
        return edit->text();
    if (const QComboBox *combo = sheet.combo(key))
        return combo->currentText();
    if (const Memo *memo = sheet.memo(key))
        return memo->lines().join(u'\n');
    if (const QCheckBox *box = sheet.checkBox(key))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (name == u"CheckListBox1") {
        // Ticks come out in the order of the list, whatever order set() was given, so an expected
        // value has to follow the list's order.
        QStringList ticked;
        for (int i = 0; i < sheet.CheckListBox1->count(); ++i) {
            if (sheet.CheckListBox1->item(i)->checkState() == Qt::Checked)
                ticked << sheet.CheckListBox1->item(i)->text();
        }
        return ticked.join(u',');
    }
    if (name == u"RadioGroup1")
        return QString::number(sheet.RadioGroup1->itemIndex());
    qFatal("no control %s", key.constData());
}

void apply(TZuzuva &sheet, const QStringList &assignments)
{
    for (const QString &assignment : assignments) {
        // The split is at the first equals sign, so a value may hold others: "Edit1=a=b" sets
        // Edit1 to "a=b".
        const qsizetype equals = assignment.indexOf(u'=');
        set(sheet, assignment.left(equals), assignment.mid(equals + 1));
    }
}

// An empty result means that all the assignments hold. The full values are compared; only the text
// shown is cut to 200 characters.
QString mismatches(const TZuzuva &sheet, const QStringList &assignments)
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

// Text values carry their control's name, so a value that ends up in another control is noticed.
// Check boxes alternate from 1, except CheckBox9, which is set whatever its turn. Memo10 is left
// as it is.
void fillDistinct(TZuzuva &sheet)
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

void clearAll(TZuzuva &sheet)
{
    for (const FieldDef &field : FieldTable::fields()) {
        const QString name = QString::fromLatin1(field.name);
        set(sheet, name, field.kind == FieldKind::RadioGroup ? QStringLiteral("-1") : QString());
    }
}

// Memo9 loses its empty lines and has the others indented by six spaces. Other memos lose empty
// lines at both ends only: "\na\n\nb\n" becomes "a \n\nb ". Names that are not memos keep their
// value.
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
    // The count is taken after the empty ends are gone, so a memo left with one line gets no
    // trailing space.
    for (QString &line : lines) {
        if (lines.size() > 1 && !line.isEmpty())
            line += u' ';
    }
    return lines.join(u'\n');
}

} // namespace SheetControls
