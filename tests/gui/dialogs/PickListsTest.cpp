#include "core/settings/PickLists.h"
#include "SheetFixture.h"
#include "TestFiles.h"
#include "core/text/KivroError.h"
#include "gui/dialogs/TCombo.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/PickListControls.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <optional>

using Lists = QList<QStringList>;

namespace {

const QByteArray kDefaultFile = "[TYPE]\r\nShareware\r\nFreeware\r\nAdware\r\nDemo\r\nCommercial\r\nData Only\r\n"
                                "[MAJ]\r\nMAJ majeure\r\nMAJ Mineure\r\nNouvelle release\r\nMajor Update\r\n"
                                "Minor Update\r\nNew Release\r\nBeta\r\nAlpha\r\nMedia Only\r\n"
                                "[DEVISE]\r\nEUR\r\n"
                                "[INSTALL]\r\nInstall et Unistall\r\nInstall Seulement\r\nPas d'Install\r\n"
                                "Uninstall Seulement\r\nInstall and Unistall\r\nInstall Only\r\n"
                                "No Install Support\r\nUnistall Only\r\n"
                                "[CATEGORIES]\r\nAudio\r\nBusiness\r\nDeveloppement Tools\r\nEducation\r\nGames\r\n"
                                "Graphics\r\nHome/Hobby\r\nInternet\r\nMiscellanous\r\nScreen Savers\r\nUtilities\r\n"
                                "[LANGUES]\r\nFrench\r\nEnglish\r\n";

using PickLists::tickedItems;

/// Runs editor steps: "type TEXT", "enter", "valider", "select ROW", "delete".
void runSteps(TCombo &editor, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString arg = step.section(u' ', 1);
        if (step.startsWith(u"type")) {
            editor.Edit1->clear();
            QTest::keyClicks(editor.Edit1, arg);
        } else if (step == u"enter") {
            QTest::keyClick(editor.Edit1, Qt::Key_Return);
        } else if (step == u"valider") {
            editor.SpeedButton1->click();
        } else if (step.startsWith(u"select")) {
            editor.ListBox1->setCurrentRow(arg.toInt());
        } else if (step == u"delete") {
            QTest::keyClick(editor.ListBox1, Qt::Key_Delete);
        }
    }
}

using Operation = void (TZuzuva::*)();
const Operation kEditors[] = {&TZuzuva::Types,        &TZuzuva::Maj,       &TZuzuva::Devise,
                              &TZuzuva::Installation, &TZuzuva::Categorie, &TZuzuva::Langues};

} // namespace

class PickListsTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void parse_data();
    void parse();
    void defaultListsWrittenAsTheyStand();
    void readingReplacesListsAndEmptiesFields();
    void fileWithoutMarkerIsKept_data();
    void fileWithoutMarkerIsKept();
    void unreadableFileLeavesLists();
    void firstActivationIsNoChange();
    void writeFailureThrows();
    void closeWritesInUserFolder();
    void closeShowsWriteFailureAndStillCloses();

    void editor_data();
    void editor();
    void languagesKeepTheirTicks_data();
    void languagesKeepTheirTicks();
    void enterIsConsumed();
    void sixLists_data();
    void sixLists();
};

void PickListsTest::init() { setUpSheet(); }

void PickListsTest::cleanup() { tearDownSheet(); }

void PickListsTest::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Lists>("lists");
    const QStringList none;
    QTest::newRow("sections in another order")
        << QByteArray("[LANGUES]\r\nFrench\r\n[DEVISE]\r\nEUR\r\nUSD\r\n[TYPE]\r\nFreeware\r\n")
        << Lists{{"Freeware"}, none, {"EUR", "USD"}, none, none, {"French"}};
    QTest::newRow("repeated marker appends") << QByteArray("[MAJ]\r\nBeta\r\n[TYPE]\r\nDemo\r\n[MAJ]\r\nAlpha\r\n")
                                             << Lists{{"Demo"}, {"Beta", "Alpha"}, none, none, none, none};
    QTest::newRow("marker with trailing space or small letters is an item")
        << QByteArray("[TYPE]\r\n[MAJ] \r\n[maj]\r\n") << Lists{{"[MAJ] ", "[maj]"}, none, none, none, none, none};
    QTest::newRow("lines before the first marker dropped")
        << QByteArray("Shareware\r\n\r\n[CATEGORIES]\r\nGames\r\n") << Lists{none, none, none, none, {"Games"}, none};
    QTest::newRow("empty lines are empty items")
        << QByteArray("[DEVISE]\r\n\r\nEUR\r\n\r\n") << Lists{none, none, {"", "EUR", ""}, none, none, none};
    QTest::newRow("CR alone ends a line")
        << QByteArray("[DEVISE]\rEUR\rUSD\r") << Lists{none, none, {"EUR", "USD"}, none, none, none};
    QTest::newRow("LF alone ends a line") << QByteArray("[DEVISE]\r\nEUR\nUSD\r\n[TYPE]\n[MAJ]\r\nBeta")
                                          << Lists{none, {"Beta"}, {"EUR", "USD"}, none, none, none};
    QTest::newRow("LF then CR LF are two line ends")
        << QByteArray("[DEVISE]\r\nEUR\n\r\n\n\r") << Lists{none, none, {"EUR", "", "", ""}, none, none, none};
    QTest::newRow("saved by a Linux editor")
        << QByteArray("[TYPE]\nLibre\n[MAJ]\n[DEVISE]\nEUR\n[INSTALL]\n[CATEGORIES]\nJeux\n[LANGUES]\nFrench\n")
        << Lists{{"Libre"}, none, {"EUR"}, none, {"Jeux"}, {"French"}};
    QTest::newRow("character 26 ends the file") << QByteArray("[DEVISE]\r\nEUR\r\nUS\x1A"
                                                              "D\r\n[TYPE]\r\nDemo\r\n")
                                                << Lists{none, none, {"EUR", "US"}, none, none, none};
    QTest::newRow("last line without end")
        << QByteArray("[LANGUES]\r\nFrench\r\nEnglish") << Lists{none, none, none, none, none, {"French", "English"}};
    QTest::newRow("Windows-1252 text") << QByteArray("[CATEGORIES]\r\nJeux \xE9"
                                                     "ducatifs \x80\r\n")
                                       << Lists{none, none, none, none, {QStringLiteral("Jeux éducatifs €")}, none};
    QTest::newRow("UTF-16 with a byte 26 inside a letter")
        << QByteArray("\xFF\xFE[\0L\0A\0N\0G\0U\0E\0S\0]\0\r\0\n\0\x1A\x04"
                      "a\0\r\0\n\0",
                      32)
        << Lists{none, none, none, none, none, {QStringLiteral("Кa")}};
    QTest::newRow("empty file") << QByteArray() << Lists{none, none, none, none, none, none};
}

void PickListsTest::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Lists, lists);
    QCOMPARE(PickLists::parse(bytes), std::optional<Lists>(lists));
}

void PickListsTest::fileWithoutMarkerIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("markers in small letters") << QByteArray("[type]\nLibre\n[langues]\nFrench\n");
    QTest::newRow("items only") << QByteArray("Shareware\r\nFreeware\r\n");
    QTest::newRow("one blank line") << QByteArray("\r\n");
    QTest::newRow("marker after character 26") << QByteArray("\x1A[TYPE]\r\nLibre\r\n");
}

void PickListsTest::fileWithoutMarkerIsKept()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(PickLists::parse(bytes), std::nullopt);
    putFile(QStringLiteral("Kivro.cbx"), bytes);
    TMainForm form(*m_fake);
    m_fake->expectError(QStringLiteral("Aucune liste reconnue dans le fichier %1 : les listes par défaut sont "
                                       "utilisées et ce fichier ne sera pas modifié.")
                            .arg(QDir::toNativeSeparators(m_dir->file(QStringLiteral("Kivro.cbx")))));
    form.start();
    QVERIFY2(m_fake->problems().isEmpty(), qPrintable(m_fake->problems().join(u'\n')));
    QCOMPARE(form.sheet()->combo("ComboBox1")->count(), 6);
    QCOMPARE(form.sheet()->combo("ComboBox1")->currentText(), QStringLiteral("Shareware"));
    QCOMPARE(PickLists::itemsOf(form.sheet()->checkList("CheckListBox1")), (QStringList{"French", "English"}));

    SheetModel &model = form.sheet()->model();
    model.setChoices(*FieldTable::find("ComboBox3"), model.items(*FieldTable::find("ComboBox3"))
                                                         << QStringLiteral("USD"));
    QVERIFY(form.close());
    QCOMPARE(fileBytes(QStringLiteral("Kivro.cbx")), bytes);
}

void PickListsTest::defaultListsWrittenAsTheyStand()
{
    m_sheet->ChargeCombo();
    QCOMPARE(m_sheet->combo("ComboBox1")->currentText(), QStringLiteral("Shareware"));
    m_sheet->SauveCombo();
    QCOMPARE(fileBytes(QStringLiteral("Kivro.cbx")), kDefaultFile);
    QCOMPARE(PickLists::parse(kDefaultFile), PickLists::parse(fileBytes(QStringLiteral("Kivro.cbx"))));

    // An item that is a marker is written as it stands and read back as the marker.
    const FieldDef &types = *FieldTable::find("ComboBox1");
    m_sheet->model().setChoices(types, m_sheet->model().items(types)
                                           << QStringLiteral("[MAJ]") << QStringLiteral("Jeu"));
    m_sheet->SauveCombo();
    m_sheet->ChargeCombo();
    QCOMPARE(m_sheet->combo("ComboBox1")->count(), 6);
    QCOMPARE(m_sheet->combo("ComboBox2")->itemText(0), QStringLiteral("Jeu"));
}

void PickListsTest::readingReplacesListsAndEmptiesFields()
{
    m_sheet->checkList("CheckListBox1")->item(0)->setCheckState(Qt::Checked);
    m_sheet->combo("ComboBox5")->setEditText(QStringLiteral("Games"));
    putFile(QStringLiteral("Kivro.cbx"), "[TYPE]\r\nLibre\r\n[LANGUES]\r\nFrench\r\nDeutsch\r\n[DEVISE]\r\n");

    m_sheet->ChargeCombo();

    for (const PickListDef &list : PickLists::lists()) {
        if (QComboBox *combo = m_sheet->combo(list.control))
            QCOMPARE(combo->currentText(), QString());
    }
    QCOMPARE(PickLists::itemsOf(m_sheet->combo("ComboBox1")), QStringList{"Libre"});
    QCOMPARE(m_sheet->combo("ComboBox3")->count(), 0);
    QCOMPARE(m_sheet->combo("ComboBox4")->count(), 0);
    QCOMPARE(PickLists::itemsOf(m_sheet->checkList("CheckListBox1")), (QStringList{"French", "Deutsch"}));
    QCOMPARE(tickedItems(m_sheet->checkList("CheckListBox1")), QStringList());
    m_sheet->checkList("CheckListBox1")->item(1)->setCheckState(Qt::Checked);
    QCOMPARE(tickedItems(m_sheet->checkList("CheckListBox1")), QStringList{"Deutsch"});
}

void PickListsTest::unreadableFileLeavesLists()
{
    QVERIFY(QDir().mkdir(QStringLiteral("Kivro.cbx")));
    m_sheet->ChargeCombo();
    QCOMPARE(m_sheet->combo("ComboBox1")->count(), 6);
    QCOMPARE(m_sheet->combo("ComboBox1")->currentText(), QStringLiteral("Shareware"));
}

void PickListsTest::firstActivationIsNoChange()
{
    putFile(QStringLiteral("Kivro.cbx"), "[TYPE]\r\nLibre\r\n");
    m_sheet->FormActivate();
    QCOMPARE(PickLists::itemsOf(m_sheet->combo("ComboBox1")), QStringList{"Libre"});
    QCOMPARE(m_sheet->combo("ComboBox1")->currentText(), QString());
    QVERIFY(!m_sheet->model().programChanged);
    QVERIFY(!m_sheet->model().publisherChanged);
}

void PickListsTest::writeFailureThrows()
{
    QVERIFY(QDir().mkdir(QStringLiteral("Kivro.cbx")));
    try {
        m_sheet->SauveCombo();
        QFAIL("no error");
    } catch (const KivroError &e) {
        QCOMPARE(e.message(), QStringLiteral("Impossible d'enregistrer Kivro.cbx dans %1 : Kivro.cbx est un dossier.")
                                  .arg(QDir::toNativeSeparators(m_dir->path())));
    }
}

void PickListsTest::closeWritesInUserFolder()
{
    TMainForm form(*m_fake);
    form.start();
    m_fake->answerModal([](QDialog &dialog) {
        auto &editor = static_cast<TCombo &>(dialog);
        editor.Edit1->setText(QStringLiteral("Logiciel libre"));
        editor.Envoi();
        return int(QDialog::Rejected);
    });
    form.menuBar()->findChild<QAction *>(QStringLiteral("Type1"))->trigger();
    // Wherever the current directory is, the lists go to the user's folder.
    QVERIFY(QDir().mkdir(QStringLiteral("ailleurs")));
    QDir::setCurrent(m_dir->file(QStringLiteral("ailleurs")));

    QVERIFY(form.close());
    QVERIFY(!QFile::exists(m_dir->file(QStringLiteral("ailleurs/Kivro.cbx"))));
    const Lists lists = PickLists::parse(fileBytes(m_dir->file(QStringLiteral("Kivro.cbx")))).value_or(Lists());
    QCOMPARE(lists.at(0).constLast(), QStringLiteral("Logiciel libre"));
    QCOMPARE(lists.at(5), (QStringList{"French", "English"}));
}

void PickListsTest::closeShowsWriteFailureAndStillCloses()
{
    TMainForm form(*m_fake);
    form.start();
    QVERIFY(QDir().mkdir(QStringLiteral("Kivro.cbx")));
    m_fake->expectError(QStringLiteral("Impossible d'enregistrer Kivro.cbx dans %1 : Kivro.cbx est un dossier.")
                            .arg(QDir::toNativeSeparators(m_dir->path())));
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
}

void PickListsTest::editor_data()
{
    // Steps: "type TEXT", "enter", "valider", "select ROW", "delete".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("editText");
    const QStringList start{"EUR", "USD", "CHF"};
    QTest::newRow("enter appends") << QStringList{"type GBP", "enter"} << QStringList{"EUR", "USD", "CHF", "GBP"}
                                   << QString();
    QTest::newRow("valider appends") << QStringList{"type GBP", "valider"} << QStringList{"EUR", "USD", "CHF", "GBP"}
                                     << QString();
    QTest::newRow("selection copied into the edit") << QStringList{"select 1"} << start << QStringLiteral("USD");
    QTest::newRow("replace in place, then the same text appends")
        << QStringList{"select 1", "type CAD", "enter", "type CAD", "enter"} << QStringList{"EUR", "CAD", "CHF", "CAD"}
        << QString();
    QTest::newRow("empty text and duplicates are entries")
        << QStringList{"enter", "type EUR", "enter"} << QStringList{"EUR", "USD", "CHF", "", "EUR"} << QString();
    QTest::newRow("delete selected") << QStringList{"select 0", "delete"} << QStringList{"USD", "CHF"} << QString();
    QTest::newRow("delete with no selection empties the edit")
        << QStringList{"type JPY", "delete"} << start << QString();
    QTest::newRow("delete then enter appends")
        << QStringList{"select 2", "delete", "type NOK", "enter"} << QStringList{"EUR", "USD", "NOK"} << QString();
}

void PickListsTest::editor()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, items);
    QFETCH(QString, editText);
    QComboBox *combo = m_sheet->combo("ComboBox3");
    m_sheet->model().setChoices(*FieldTable::find("ComboBox3"), {"EUR", "USD", "CHF"});
    combo->setEditText(QStringLiteral("XOF"));
    m_sheet->model().programChanged = false;

    QString edited;
    m_fake->answerModal([&](QDialog &dialog) {
        auto &editor = static_cast<TCombo &>(dialog);
        runSteps(editor, steps);
        edited = editor.Edit1->text();
        editor.Button1->click();
        return dialog.result();
    });
    m_sheet->Devise();

    QCOMPARE(edited, editText);
    QCOMPARE(PickLists::itemsOf(combo), items);
    QCOMPARE(combo->currentText(), QStringLiteral("XOF"));
    QVERIFY(!m_sheet->model().programChanged);
}

void PickListsTest::languagesKeepTheirTicks_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("tickedBefore");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("tickedAfter");
    QTest::addColumn<bool>("changed"); // the program part is marked changed
    const QStringList three{"French", "English", "Deutsch"};
    QTest::newRow("closed at once") << three << QStringList{"French", "Deutsch"} << QStringList{}
                                    << QStringList{"French", "Deutsch"} << false;
    QTest::newRow("language added") << three << QStringList{"English"} << QStringList{"type Italiano", "enter"}
                                    << QStringList{"English"} << false;
    QTest::newRow("unticked language deleted")
        << three << QStringList{"Deutsch"} << QStringList{"select 0", "delete"} << QStringList{"Deutsch"} << false;
    QTest::newRow("ticked language deleted") << three << QStringList{"French", "Deutsch"}
                                             << QStringList{"select 0", "delete"} << QStringList{"Deutsch"} << true;
    QTest::newRow("ticked language renamed")
        << three << QStringList{"English"} << QStringList{"select 1", "type Anglais", "enter"} << QStringList{} << true;
    QTest::newRow("repeated language keeps one tick")
        << QStringList{"French", "French"} << QStringList{"French"} << QStringList{"type French", "enter"}
        << QStringList{"French"} << false;
}

// Editing the offered languages keeps the ticks of those still offered.
void PickListsTest::languagesKeepTheirTicks()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, tickedBefore);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, tickedAfter);
    QFETCH(bool, changed);
    TMainForm form(*m_fake);
    form.start();
    QListWidget *languages = form.sheet()->checkList("CheckListBox1");
    form.sheet()->model().setItems(*FieldTable::find("CheckListBox1"), items);
    for (const QString &language : tickedBefore)
        languages->findItems(language, Qt::MatchExactly).constFirst()->setCheckState(Qt::Checked);
    QCOMPARE(tickedItems(languages), tickedBefore);
    form.sheet()->model().programChanged = false;

    m_fake->answerModal([&](QDialog &dialog) {
        runSteps(static_cast<TCombo &>(dialog), steps);
        dialog.close();
        return dialog.result();
    });
    form.menuBar()->findChild<QAction *>(QStringLiteral("Langue1"))->trigger();
    QCOMPARE(tickedItems(languages), tickedAfter);
    QCOMPARE(form.sheet()->model().programChanged, changed);
}

void PickListsTest::enterIsConsumed()
{
    TCombo editor;
    QSignalSpy returns(editor.Edit1, &QLineEdit::returnPressed);
    QSignalSpy finished(&editor, &QDialog::finished);
    QTest::keyClicks(editor.Edit1, QStringLiteral("EUR"));
    QTest::keyClick(editor.Edit1, Qt::Key_Enter);
    QTest::keyClick(editor.Edit1, Qt::Key_Return);
    QCOMPARE(returns.count(), 0);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(PickLists::itemsOf(editor.ListBox1), (QStringList{"EUR", ""}));
}

void PickListsTest::sixLists_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::newRow("Types") << 0 << "ComboBox1"
                           << "Les types de logiciels"
                           << "Type";
    QTest::newRow("Maj") << 1 << "ComboBox2"
                         << "Les mises à jours"
                         << "Maj";
    QTest::newRow("Devise") << 2 << "ComboBox3"
                            << "Les devises"
                            << "Devise";
    QTest::newRow("Installation") << 3 << "ComboBox4"
                                  << "Les installations"
                                  << "Installation";
    QTest::newRow("Categorie") << 4 << "ComboBox5"
                               << "Les catégories"
                               << "Catégorie";
    QTest::newRow("Langues") << 5 << "CheckListBox1"
                             << "Les langues"
                             << "Langue";
}

void PickListsTest::sixLists()
{
    QFETCH(int, list);
    const Operation operation = kEditors[std::clamp(list, 0, 5)];
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    QWidget *widget = m_sheet->control(control.toLatin1().constData());
    const QStringList before = PickLists::itemsOf(widget);
    QVERIFY(!before.isEmpty());
    m_sheet->checkList("CheckListBox1")->item(0)->setCheckState(Qt::Checked);

    m_fake->answerModal([&](QDialog &dialog) {
        auto &editor = static_cast<TCombo &>(dialog);
        [&] {
            QCOMPARE(editor.windowTitle(), caption);
            QCOMPARE(editor.Label1->text(), label);
            QCOMPARE(editor.size(), QSize(255, 256));
            QCOMPARE(editor.Button1->text(), QStringLiteral("Fermer"));
            QCOMPARE(PickLists::itemsOf(editor.ListBox1), before);
            QCOMPARE(editor.Edit1->text(), QString());
        }();
        // Closed at once, with the close box.
        editor.close();
        return dialog.result();
    });
    (m_sheet.get()->*operation)();

    QCOMPARE(PickLists::itemsOf(widget), before);
    // No editor drops a tick of the languages.
    QCOMPARE(tickedItems(m_sheet->checkList("CheckListBox1")), QStringList{"French"});
    QVERIFY(m_sheet->checkList("CheckListBox1")->item(1)->flags().testFlag(Qt::ItemIsUserCheckable));
}

QTEST_MAIN(PickListsTest)
#include "PickListsTest.moc"
