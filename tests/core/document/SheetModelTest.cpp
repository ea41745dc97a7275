// The sheet's values without a window: what changes, what it marks, what it says.
#include "core/document/SheetModel.h"
#include "CorpusFiles.h"
#include "PadXmlChecks.h"
#include "SheetControls.h"
#include "core/format/FieldTable.h"
#include "core/xml/PadXmlFile.h"

#include <QTest>

// Drives SheetModel directly, with no widgets, and checks what a change leaves behind: the value
// held, the fields its signals name, and the programChanged and publisherChanged flags. Values go
// in through the model's setters or SheetControls and come out through document(), which is often
// shown in a second model to prove the round trip. The PAD file tests put a file behind the model
// and compare the bytes it would write with the bytes it read. Each test builds its own models, so
// no state passes between tests or rows.
class SheetModelTest : public QObject {
    Q_OBJECT
private slots:
    void changeMarksItsPart_data();
    void changeMarksItsPart();
    void memoText_data();
    void memoText();
    void languages_data();
    void languages();
    void criterionWithoutChoiceIsNone();
    void pickLists();
    void showSaysWhatChanged();
    void documentComesBackWhole();
    void padFileKeepsWhatNoFieldShows_data();
    void padFileKeepsWhatNoFieldShows();
    void padFileEditedAndSaved();
};

namespace {

// The name must be one the table holds, since the result of the lookup is dereferenced unchecked.
const FieldDef &field(const char *name) { return *FieldTable::find(name); }

/// The fields a signal of the model named, in order.
class Heard : public QStringList {
public:
    // Takes any signal of the model that passes a FieldDef, so one class serves valueChanged,
    // edited and itemsChanged. The lambda keeps this, so a Heard must stay where it was built and
    // live until the last emission it is to record.
    template <typename Signal> Heard(SheetModel &model, Signal signal)
    {
        QObject::connect(&model, signal, &model, [this](const FieldDef &field) { append(field.name); });
    }
};

} // namespace

void SheetModelTest::changeMarksItsPart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    // True when the publisher flag must rise and false when the program flag must. The test checks
    // the other flag as the opposite, so a row also claims that only one part is marked.
    QTest::addColumn<bool>("publisher");
    // clang-format off
    QTest::newRow("publisher edit") << "Edit1" << "Société" << true;
    QTest::newRow("program edit") << "Edit17" << "Programme" << false;
    // The value must differ from what a new model holds, or no signal comes. This combo starts on
    // "Shareware", as pickLists() checks.
    QTest::newRow("combo") << "ComboBox1" << "Freeware" << false;
    QTest::newRow("description") << "Memo1" << "court" << false;
    QTest::newRow("extension lines") << "Memo9" << "<A/>" << false;
    QTest::newRow("check box") << "CheckBox9" << "1" << false;
    // The value of the check list is the names of the ticked languages joined by commas, here just
    // one.
    QTest::newRow("language ticked") << "CheckListBox1" << "French" << false;
    QTest::newRow("criterion") << "RadioGroup1" << "1" << false;
    // clang-format on
}

void SheetModelTest::changeMarksItsPart()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(bool, publisher);
    SheetModel model;
    // Connected before the change, because a Heard knows only what is emitted after it is built.
    const Heard values(model, &SheetModel::valueChanged);
    const Heard edits(model, &SheetModel::edited);

    SheetControls::set(model, name, value);
    // Comparing the whole list proves one emission as well as the right field: a signal sent twice
    // would give two names and fail.
    QCOMPARE(values, QStringList{name});
    QCOMPARE(edits, QStringList{name});
    QCOMPARE(model.publisherChanged, publisher);
    QCOMPARE(model.programChanged, !publisher);
    QCOMPARE(SheetControls::value(model, name), value);

    // The same value again is no change, and a cleared flag stays cleared.
    model.programChanged = model.publisherChanged = false;
    SheetControls::set(model, name, value);
    // Still the one entry from the first call, so neither signal was sent for the equal value.
    QCOMPARE(values.size(), 1);
    QCOMPARE(edits.size(), 1);
    QVERIFY(!model.programChanged && !model.publisherChanged);
}

void SheetModelTest::memoText_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QStringList>("lines");
    // The length with each line break counted as two characters: "a\nb\nc" has three letters and
    // two breaks, so 3 + 2 * 2 = 7.
    QTest::addColumn<int>("counted");
    // clang-format off
    QTest::newRow("empty") << "" << "" << QStringList() << 0;
    QTest::newRow("one line") << "un" << "un" << QStringList{"un"} << 2;
    QTest::newRow("CR LF and CR break lines") << "a\r\nb\rc" << "a\nb\nc" << QStringList{"a", "b", "c"} << 7;
    QTest::newRow("a final break is an empty last line") << "a\n" << "a\n" << QStringList{"a"} << 3;
    // A break ends a line, so the empty piece after the last one is not a line: "a\n\n" splits
    // into "a", "" and "", and the document gets the first two.
    QTest::newRow("two final breaks keep one empty line") << "a\n\n" << "a\n\n" << QStringList{"a", ""} << 5;
    // Differs from the empty text, which gives no line at all: a lone break ends one empty line.
    QTest::newRow("one break alone") << "\n" << "\n" << QStringList{""} << 2;
    // Neither character counts as a break, so the five characters stay one line and count as 5.
    QTest::newRow("no-break space and line separator stay") << QString::fromUtf8("a\u00a0b\u2028c") << QString::fromUtf8("a\u00a0b\u2028c") << QStringList{QString::fromUtf8("a\u00a0b\u2028c")} << 5;
    // clang-format on
}

void SheetModelTest::memoText()
{
    QFETCH(QString, set);
    QFETCH(QString, held);
    QFETCH(QStringList, lines);
    QFETCH(int, counted);
    SheetModel model;
    model.setMemoText(field("Memo2"), set);
    QCOMPARE(model.memoText(field("Memo2")), held);
    QCOMPARE(model.countedLength(field("Memo2")), counted);
    const PadDocument document = model.document();
    QCOMPARE(document.lines("Memo2"), lines);

    // A document's lines show as a box shows them: a final empty line is the
    // end of the one before, as when the lines are typed.
    SheetModel shown;
    // A fresh model, so what it holds can only come from the document.
    shown.show(document);
    QStringList shownLines = lines;
    // The lines {"a", ""} are shown as "a\n", which reads back as {"a"}: one final empty line is
    // lost on each trip. The empty list is tested first because constLast() needs an element.
    if (!shownLines.isEmpty() && shownLines.constLast().isEmpty())
        shownLines.removeLast();
    QCOMPARE(shown.document().lines("Memo2"), shownLines);
    QCOMPARE(shown.memoText(field("Memo2")), lines.join(u'\n'));
}

void SheetModelTest::languages_data()
{
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("tickedAfter");
    // Whether the program counts as changed. That follows the ticked languages alone, not the
    // choices offered.
    QTest::addColumn<bool>("marks");
    // clang-format off
    QTest::newRow("a choice added unticked") << QStringList{"French"} << QStringList{"French", "English", "Deutsch"} << QStringList{"French"} << false;
    QTest::newRow("an unticked choice removed") << QStringList{"French"} << QStringList{"French"} << QStringList{"French"} << false;
    QTest::newRow("a ticked language removed") << QStringList{"French"} << QStringList{"English"} << QStringList() << true;
    // Languages are matched by name, so a renamed one is a removal and an unticked addition:
    // "English" goes with its tick and "Anglais" comes without.
    QTest::newRow("a ticked language renamed") << QStringList{"English"} << QStringList{"French", "Anglais"} << QStringList() << true;
    // clang-format on
}

void SheetModelTest::languages()
{
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, items);
    QFETCH(QStringList, tickedAfter);
    QFETCH(bool, marks);
    SheetModel model;
    SheetControls::set(model, QStringLiteral("CheckListBox1"), ticked.join(u','));
    // Ticking has just set the flag. It is cleared so that only setLanguages() can raise it again.
    model.programChanged = false;
    const Heard values(model, &SheetModel::valueChanged);

    // The list as the list editor leaves it: entries still there keep their ticks.
    QList<LanguageItem> languages;
    for (const QString &item : items)
        languages.append({item, ticked.contains(item)});
    model.setLanguages(languages);
    // The signal comes once in every row, even where no tick changes and the program stays
    // unmarked.
    QCOMPARE(values.size(), 1);
    QCOMPARE(model.items(field("CheckListBox1")), items);
    QCOMPARE(model.document().tickedLanguages(), tickedAfter);
    QCOMPARE(model.programChanged, marks);
}

void SheetModelTest::criterionWithoutChoiceIsNone()
{
    SheetModel model;
    const Heard values(model, &SheetModel::valueChanged);
    // No choice has this index, so the model keeps -1. It held that from the start, hence no
    // signal.
    model.setCriterion(7);
    QCOMPARE(model.criterion(), -1);
    QCOMPARE(values.size(), 0);
    model.setCriterion(2);
    // The first index past the last choice. It clears the choice made just before instead of
    // leaving it.
    model.setCriterion(3);
    QCOMPARE(model.criterion(), -1);
    // One signal for the step from -1 to 2 and one for the step from 2 back to -1.
    QCOMPARE(values.size(), 2);
}

void SheetModelTest::pickLists()
{
    SheetModel model;
    const FieldDef &types = field("ComboBox1");
    QCOMPARE(model.text(types), QStringLiteral("Shareware"));
    const Heard items(model, &SheetModel::itemsChanged);

    // The list editor's entries: the field's text stays, nothing is marked.
    model.setChoices(types, {"Libre", "Jeu"});
    QCOMPARE(model.items(types), (QStringList{"Libre", "Jeu"}));
    // The text need not be among the choices: "Shareware" stays although the new list lacks it.
    QCOMPARE(model.text(types), QStringLiteral("Shareware"));
    QCOMPARE(items.size(), 1);
    QVERIFY(!model.programChanged);

    // Lists read from their file empty the combo and untick the languages.
    SheetControls::set(model, QStringLiteral("CheckListBox1"), QStringLiteral("English"));
    model.setItems(types, {"Freeware"});
    // English is ticked and also in the new list, yet loses its tick, because setItems() takes
    // names alone. setLanguages() takes a tick with each name and can keep it.
    model.setItems(field("CheckListBox1"), {"French", "English"});
    QCOMPARE(model.text(types), QString());
    QCOMPARE(model.items(types), QStringList{"Freeware"});
    QCOMPARE(model.document().tickedLanguages(), QStringList());
    QCOMPARE(model.items(field("CheckListBox1")), (QStringList{"French", "English"}));
}

void SheetModelTest::showSaysWhatChanged()
{
    SheetModel model;
    // Starts from the model's own document, so the three values set below are the only differences
    // show() can find.
    PadDocument document = model.document();
    document.setText("Edit17", QStringLiteral("Nom"));
    document.setLines("Memo3", {"une", "deux"});
    document.setChecked("CheckBox9", true);
    const Heard values(model, &SheetModel::valueChanged);
    model.show(document);
    // The order counts too: the signals must come in this sequence. All three fields belong to the
    // program, which is why the publisher stays unmarked below.
    QCOMPARE(values, (QStringList{"Edit17", "Memo3", "CheckBox9"}));
    QVERIFY(model.programChanged);
    QVERIFY(!model.publisherChanged);
    QCOMPARE(model.document(), document);

    // Shown again, nothing changes.
    model.show(document);
    QCOMPARE(values.size(), 3);
}

void SheetModelTest::documentComesBackWhole()
{
    SheetModel model;
    SheetControls::fillDistinct(model);
    // The quotes are part of the value. It is set on the model directly, as it is no field of the
    // sheet, and show() must carry it over as well.
    model.codage = QStringLiteral("\"UTF-8\"");
    const PadDocument document = model.document();

    SheetModel other;
    other.show(document);
    QCOMPARE(other.document(), document);
    QCOMPARE(other.codage, model.codage);
    for (const QString &name : SheetControls::dataControls())
        QCOMPARE(name + u'=' + SheetControls::value(other, name), name + u'=' + SheetControls::value(model, name));
}

void SheetModelTest::padFileKeepsWhatNoFieldShows_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : corpusFiles(true))
        QTest::newRow(qPrintable(name)) << name;
}

void SheetModelTest::padFileKeepsWhatNoFieldShows()
{
    QFETCH(QString, name);
    const QByteArray bytes = fileBytes(testData(QStringLiteral("corpus/") + name));
    SheetModel model;
    // Both flags are raised first, so that finding them down shows that opening a file clears
    // them.
    model.programChanged = model.publisherChanged = true;
    model.openPadFile(QStringLiteral("pad.xml"), PadXmlFile::read(bytes));
    QVERIFY(!model.programChanged && !model.publisherChanged);
    // With no edit the file must come back byte for byte, including whatever no field of the sheet
    // shows.
    QCOMPARE(model.writtenPadFile().bytes(), bytes);

    // One field changed changes its element's text alone.
    const FieldDef &programName = field("Edit17");
    const QString before = model.text(programName);
    // The ampersand must be escaped in the file, so this also tests that the new text is written
    // as XML and read back as typed.
    model.setText(programName, before + QStringLiteral(" & fils"));
    QVERIFY(model.programChanged);
    const QByteArray written = model.writtenPadFile().bytes();
    const PadXmlFile read = PadXmlFile::read(bytes);
    // The element is located in the bytes as they were before the change. An empty answer means
    // that nothing differs outside it.
    const QString outside = changeOutside(bytes, written, read.elements().at(read.find(u"Program_Info/Program_Name")));
    QVERIFY2(outside.isEmpty(), qPrintable(outside));
    QCOMPARE(PadXmlFile::read(written).value(u"Program_Info/Program_Name"), before + QStringLiteral(" & fils"));

    // Set back, the field is as the file spells it.
    model.setText(programName, before);
    QCOMPARE(model.writtenPadFile().bytes(), bytes);
}

void SheetModelTest::padFileEditedAndSaved()
{
    const QByteArray bytes = fileBytes(testData(QStringLiteral("corpus/21-emphasize-pad310-en-de-fr-es.xml")));
    SheetModel model;
    model.openPadFile(QStringLiteral("pad.xml"), PadXmlFile::read(bytes));
    const QString german = model.padFile()->value(u"German/Keywords");
    // Makes sure there is a text to lose, or the comparison after saving would prove nothing.
    QVERIFY(!german.isEmpty());

    // An edit of the file's text that a field shows reaches the field, and waits to be saved.
    QByteArray edited = bytes;
    // Puts a 9 in front of the version, whatever it is, so the field must then start with 9.
    edited.replace("<Program_Version>", "<Program_Version>9");
    model.editPadFile(PadXmlFile::read(edited));
    QVERIFY(model.programChanged);
    QVERIFY(model.text(field("Edit18")).startsWith(u'9'));
    // The edited text is now what gets written, no longer the bytes the file was opened with.
    QCOMPARE(model.writtenPadFile().bytes(), edited);

    // A publisher field, so both parts have changes waiting when the file is saved.
    model.setText(field("Edit1"), QStringLiteral("Autre éditeur"));
    const PadXmlFile written = model.writtenPadFile();
    // The model is handed the very file that was written and takes it as its new base: the flags
    // fall, and writing again without an edit gives the same bytes.
    model.padFileSaved(QStringLiteral("pad.xml"), written);
    QVERIFY(!model.programChanged && !model.publisherChanged);
    QCOMPARE(model.padFile()->bytes(), written.bytes());
    QCOMPARE(model.padFile()->value(u"German/Keywords"), german);
    QCOMPARE(model.writtenPadFile().bytes(), written.bytes());

    // Closed, the values stay without the file.
    model.closePadFile();
    QCOMPARE(model.padFile(), nullptr);
    QCOMPARE(model.text(field("Edit1")), QStringLiteral("Autre éditeur"));
}

QTEST_GUILESS_MAIN(SheetModelTest)
#include "SheetModelTest.moc"
