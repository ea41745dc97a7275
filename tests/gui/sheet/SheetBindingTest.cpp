// The sheet's controls are views of its model: each follows the other, and
// neither echoes the other's change back.
#include "SheetFixture.h"
#include "core/document/SheetModel.h"
#include "core/format/FieldTable.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

// QObject has to be the first base, as moc requires. The fixture supplies m_sheet, and init() sets
// a sheet up anew for each test, so no value carries over from one test to the next.
class SheetBindingTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init() { setUpSheet(); }
    void cleanup() { tearDownSheet(); }
    void eachControlFollowsItsField();
    void typedLineBreakStays();
    void typedTextStaysInOrder();
    void choicesReachTheCombo();
    void languagesFollowTheList();
};

namespace {

/// Gives a control a value as the user would leave it: "1"/"0" ticks, the
/// languages' index ticked, the criterion's index.
void setControl(TZuzuva &sheet, const FieldDef &field, int n)
{
    // The widget is looked up by name and then cast by the field's kind. A cast to the wrong class
    // gives null and the call on it would crash, so the table's kind and the widget built for it
    // must agree.
    QWidget *control = sheet.control(field.name);
    // The field's own name is part of the text, for example "Edit2 valeur 1", so a value that
    // lands in the wrong field is noticed.
    const QString text = QStringLiteral("%1 valeur %2").arg(QLatin1StringView(field.name)).arg(n);
    switch (field.kind) {
    case FieldKind::Edit:
        qobject_cast<QLineEdit *>(control)->setText(text);
        break;
    case FieldKind::Combo:
        qobject_cast<QComboBox *>(control)->setEditText(text);
        break;
    case FieldKind::Memo:
        // Two lines, so that the line break has to make the trip to the model as well.
        qobject_cast<Memo *>(control)->setText(text + QStringLiteral("\nligne"));
        break;
    case FieldKind::CheckBox:
        qobject_cast<QCheckBox *>(control)->setChecked(n % 2);
        break;
    case FieldKind::CheckList:
        // With n = 1 this ticks the second entry and leaves the others alone, so the list must
        // hold at least two.
        qobject_cast<QListWidget *>(control)->item(n % 2)->setCheckState(Qt::Checked);
        break;
    case FieldKind::RadioGroup:
        // The remainder keeps the index within 0 to 2.
        qobject_cast<RadioGroup *>(control)->setItemIndex(n % 3);
        break;
    }
}

/// A field's value as text, from its control or from the model.
QString controlValue(TZuzuva &sheet, const FieldDef &field)
{
    QWidget *control = sheet.control(field.name);
    switch (field.kind) {
    case FieldKind::Edit:
        return qobject_cast<QLineEdit *>(control)->text();
    case FieldKind::Combo:
        return qobject_cast<QComboBox *>(control)->currentText();
    case FieldKind::Memo:
        return qobject_cast<Memo *>(control)->text();
    case FieldKind::CheckBox:
        // The bool becomes "1" or "0", the same form modelValue() gives, so the two strings can be
        // compared directly.
        return QString::number(qobject_cast<QCheckBox *>(control)->isChecked());
    case FieldKind::CheckList: {
        QStringList ticked;
        const auto *list = qobject_cast<QListWidget *>(control);
        // Collects the ticked texts in list order and joins them with commas, to match the joined
        // tickedLanguages() in modelValue().
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->checkState() == Qt::Checked)
                ticked << list->item(i)->text();
        }
        return ticked.join(u',');
    }
    case FieldKind::RadioGroup:
        return QString::number(qobject_cast<RadioGroup *>(control)->itemIndex());
    }
    // Reached by none of the kinds above; it gives the function a result on every path.
    return {};
}

// The model's side of controlValue(): both must give the same text for the same value, so a new
// field kind needs a case in each.
QString modelValue(const SheetModel &model, const FieldDef &field)
{
    switch (field.kind) {
    case FieldKind::Edit:
    case FieldKind::Combo:
        return model.text(field);
    case FieldKind::Memo:
        return model.memoText(field);
    case FieldKind::CheckBox:
        return QString::number(model.isChecked(field));
    case FieldKind::CheckList:
        return model.document().tickedLanguages().join(u',');
    case FieldKind::RadioGroup:
        return QString::number(model.criterion());
    }
    return {};
}

} // namespace

void SheetBindingTest::eachControlFollowsItsField()
{
    SheetModel &model = m_sheet->model();
    QStringList edited;
    // Records the name of each field the model reports as edited, so the checks below can count
    // the reports and not just see that one came.
    connect(&model, &SheetModel::edited, this, [&](const FieldDef &field) { edited << field.name; });
    for (const FieldDef &field : FieldTable::fields()) {
        // Such a field is left out because the checks below demand a report for every change.
        if (field.report == ChangeReport::None)
            continue;
        const QString name = QString::fromLatin1(field.name);
        // The user's change reaches the model once and marks the field's part.
        model.programChanged = model.publisherChanged = false;
        edited.clear();
        setControl(*m_sheet, field, 1);
        // Putting the name before both values makes a failure say which field in the loop went
        // wrong.
        QCOMPARE(name + u'=' + modelValue(model, field), name + u'=' + controlValue(*m_sheet, field));
        // Exactly one entry: if the model's answer set the control again and that came back as an
        // edit, the name would stand here twice.
        QCOMPARE(edited, QStringList{name});
        QVERIFY2(model.changed(field.part), field.name);
        QVERIFY2(!model.changed(otherPart(field.part)), field.name);

        // The model's change, whoever made it, shows in the control, and comes back no more.
        PadDocument document = model.document();
        // Each branch picks a value other than the one setControl() left: the criterion goes from
        // 1 to -1, a tick is reversed, texts become "autre". An equal value would be no change,
        // and the check for one report would fail. For the languages it is the first entry that
        // flips, while setControl() ticked the second.
        if (field.kind == FieldKind::CheckList)
            document.languages[0].ticked = !document.languages[0].ticked;
        else if (field.kind == FieldKind::RadioGroup)
            document.criterion = -1;
        else if (field.kind == FieldKind::CheckBox)
            document.setChecked(field.name, !document.isChecked(field.name));
        else if (field.kind == FieldKind::Memo)
            document.setLines(field.name, {"autre", "texte"});
        else
            document.setText(field.name, QStringLiteral("autre"));
        edited.clear();
        // The document is a copy of the model's with one field altered, so showing it must report
        // that field and no other.
        m_sheet->show(document);
        QCOMPARE(name + u'=' + controlValue(*m_sheet, field), name + u'=' + modelValue(model, field));
        QCOMPARE(edited, QStringList{name});
        // Compares the whole document, so a side effect on another field is caught too.
        QCOMPARE(model.document(), document);
    }
}

void SheetBindingTest::typedLineBreakStays()
{
    // The memo's page is brought to the front first, because a widget on a hidden page cannot take
    // the keyboard focus.
    m_sheet->pages()->setCurrentWidget(m_sheet->page("TabSheet3"));
    Memo *memo = m_sheet->memo("Memo1");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("ab"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("c"));
    QTest::keyClick(memo, Qt::Key_Return);
    // The box keeps its empty last line and its cursor: the model holds it as typed.
    QCOMPARE(memo->text(), QStringLiteral("ab\nc\n"));
    // Position 5 is the end of the text: a, b, break, c, break. A box refilled from the model
    // would have lost this place.
    QCOMPARE(memo->textCursor().position(), 5);
    QCOMPARE(m_sheet->model().memoText(*FieldTable::find("Memo1")), QStringLiteral("ab\nc\n"));
    // The document's lines drop the empty last line that memoText() keeps. Filling the box from
    // them would remove the break just typed.
    QCOMPARE(m_sheet->document().lines("Memo1"), (QStringList{"ab", "c"}));
    // The text has 3 letters and 2 breaks; the counter's 7 comes out when each break counts as two
    // characters: 2 + 2 + 1 + 2.
    QCOMPARE(m_sheet->label("Label84")->text(), QStringLiteral("7"));
    QVERIFY(m_sheet->model().programChanged);
}

void SheetBindingTest::typedTextStaysInOrder()
{
    // Typed where the window has no focus (an on-screen keyboard, a tool), each character follows the last.
    QLineEdit *edit = m_sheet->edit("Edit2");
    // The point of the test: without focus the model must still not write the text back. A value
    // from the model puts the cursor at 0, so an echo after each key would insert the next one in
    // front and "12 rue" would end as "eur 21".
    QVERIFY(!edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("12 rue"));
    QCOMPARE(edit->text(), QStringLiteral("12 rue"));
    QCOMPARE(m_sheet->model().text(*FieldTable::find("Edit2")), QStringLiteral("12 rue"));

    // A value the model gives shows from its start.
    m_sheet->model().setText(*FieldTable::find("Edit2"), QString(300, u'x'));
    QCOMPARE(edit->cursorPosition(), 0);
}

void SheetBindingTest::choicesReachTheCombo()
{
    const FieldDef &currency = *FieldTable::find("ComboBox3");
    QComboBox *combo = m_sheet->combo("ComboBox3");
    // A text that is not among the choices given below, so it cannot survive by matching an item.
    combo->setEditText(QStringLiteral("XOF"));
    // Typing the text has just set the flag; it is cleared so that the last check sees the effect
    // of setChoices() alone.
    m_sheet->model().programChanged = false;
    m_sheet->model().setChoices(currency, {"EUR", "USD"});
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(1), QStringLiteral("USD"));
    // Qt selects the first item when an empty combo box is filled, which would turn the text into
    // "EUR". New choices must change neither the text nor the changed flag.
    QCOMPARE(combo->currentText(), QStringLiteral("XOF"));
    QCOMPARE(m_sheet->model().text(currency), QStringLiteral("XOF"));
    QVERIFY(!m_sheet->model().programChanged);

    // Choosing an item is typing its text.
    combo->setCurrentIndex(0);
    QCOMPARE(m_sheet->model().text(currency), QStringLiteral("EUR"));
    QVERIFY(m_sheet->model().programChanged);
}

void SheetBindingTest::languagesFollowTheList()
{
    const FieldDef &field = *FieldTable::find("CheckListBox1");
    SheetModel &model = m_sheet->model();
    // Replaces the whole list, ticks included; the widget must follow both.
    model.setLanguages({{"Français", false}, {"Deutsch", true}});
    QListWidget *list = m_sheet->checkList("CheckListBox1");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->checkState(), Qt::Checked);

    list->item(0)->setCheckState(Qt::Checked);
    // The ticked languages come in list order, not in the order they were ticked: Deutsch was
    // ticked first but stands second.
    QCOMPARE(model.document().tickedLanguages(), (QStringList{"Français", "Deutsch"}));
    // Unlike setLanguages(), this passes names alone, so the new entry starts unticked and the
    // earlier ticks are gone.
    model.setItems(field, {"English"});
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("English"));
    QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
}

QTEST_MAIN(SheetBindingTest)
#include "SheetBindingTest.moc"
