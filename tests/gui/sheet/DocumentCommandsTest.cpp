#include "MainFormFixture.h"
#include "TestFiles.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {
const QString kCloseQuestion = QStringLiteral("Enregistrer les fichiers ?");
const QString kExists = QStringLiteral("Ce fichier existe déjà, le remplacer ?");
} // namespace

/// The main window's file commands driven through their menu actions:
/// which part each one saves, opens or replaces, and that no unsaved work,
/// Source page edits included, is lost on the way.
class DocumentCommandsTest : public QObject, private MainFormCommands {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openRefusesOtherFiles_data();
    void openRefusesOtherFiles();
    void saveAsKeepsPartsApart();
    void replacingAsksFirst_data();
    void replacingAsksFirst();
    void sourceEditsReachCommands_data();
    void sourceEditsReachCommands();

private:
    /// Changes the Source page's text and stays on the page, so the edit is not read back yet.
    void editSource(const QString &before, const QString &after);
};

void DocumentCommandsTest::init() { setUpForm(); }

void DocumentCommandsTest::cleanup() { tearDownForm(); }

void DocumentCommandsTest::editSource(const QString &before, const QString &after)
{
    TZuzuva *sheet = form()->sheet();
    sheet->pages()->setCurrentWidget(sheet->page("TabSheet10"));
    Memo *source = sheet->memo("Memo10");
    QString text = source->text();
    QVERIFY2(text.contains(before), qPrintable(before));
    source->setText(text.replace(before, after));
}

void DocumentCommandsTest::openRefusesOtherFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("name with a dot") << "MonLogiciel 1.5";
    QTest::newRow("extension not last") << "pad.pml.bak";
}

void DocumentCommandsTest::openRefusesOtherFiles()
{
    QFETCH(QString, name);
    putFile(path(name), "  <Program_Info>\r\n    <Program_Name>Autre</Program_Name>\r\n");
    TZuzuva *sheet = form()->sheet();
    sheet->edit("Edit17")->setText(QStringLiteral("Tapé"));
    m_platform->answerOpenDialog(FileDialogResult{true, path(name), 1});
    m_platform->expectError(QStringLiteral("Le fichier %1 n'est ni un fichier programme (.pml) ni un fichier "
                                           "éditeur (.cml) : il n'est pas ouvert.")
                                .arg(QDir::toNativeSeparators(path(name))));
    trigger("OpenItem");
    QCOMPARE(sheet->caption(), QStringLiteral("Fiche logiciel"));
    QCOMPARE(sheet->programFile(), QString());
    QCOMPARE(sheet->publisherFile(), QString());
    QCOMPARE(sheet->edit("Edit17")->text(), QStringLiteral("Tapé"));
    QVERIFY(sheet->model().programChanged);
}

// "Enregistrer sous..." with the publisher filter and the program file's name
// kept writes the publisher file beside the program file, never over it.
void DocumentCommandsTest::saveAsKeepsPartsApart()
{
    TZuzuva *sheet = form()->sheet();
    sheet->edit("Edit1")->setText(QStringLiteral("Société"));
    sheet->edit("Edit17")->setText(QStringLiteral("Prog"));
    m_platform->answerSaveDialog(FileDialogResult{true, path("prog"), 1});
    m_platform->answerSaveDialog(FileDialogResult{true, path("soc"), 2});
    trigger("SaveItem");
    const auto saves = m_platform->callsOf(QStringLiteral("save"));
    QCOMPARE(saves.size(), 2);
    QCOMPARE(saves.at(0).request.caption, QStringLiteral("Enregistrer les infos programme"));
    QCOMPARE(saves.at(0).request.filterIndex, 1);
    QCOMPARE(saves.at(1).request.caption, QStringLiteral("Enregistrer les infos éditeur"));
    QCOMPARE(saves.at(1).request.filterIndex, 2);

    // The overwrite question is about the publisher file's name.
    putFile(path("prog.cml"), "old\r\n");
    m_platform->answerSaveDialog(FileDialogResult{true, path("prog.pml"), 2});
    m_platform->answerQuestion(QMessageBox::Ok, kExists);
    trigger("Enregistrersous1");
    QCOMPARE(sheet->programFile(), path("prog.pml"));
    QCOMPARE(sheet->publisherFile(), path("prog.cml"));

    sheet->edit("Edit17")->setText(QStringLiteral("Prog 2"));
    trigger("SaveItem");
    QVERIFY(fileBytes(path("prog.pml")).contains("<Program_Name>Prog 2</Program_Name>"));
    QVERIFY(!fileBytes(path("prog.pml")).contains("Company_Info"));
    QVERIFY(fileBytes(path("prog.cml")).contains("<Company_Info>"));
    QVERIFY(!fileBytes(path("prog.cml")).contains("Program_Info"));

    // The program part is there at the next opening.
    trigger("Nouveau1");
    QCOMPARE(sheet->edit("Edit17")->text(), QString());
    m_platform->answerOpenDialog(FileDialogResult{true, path("prog.pml"), 1});
    trigger("OpenItem");
    QCOMPARE(sheet->edit("Edit17")->text(), QStringLiteral("Prog 2"));
}

void DocumentCommandsTest::replacingAsksFirst_data()
{
    QTest::addColumn<QString>("command");                    // an action, with the file it opens
    QTest::addColumn<QString>("changed");                    // the part with unsaved text
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: no question
    QTest::addColumn<QString>("save");                       // the save dialogs after Oui
    QTest::addColumn<bool>("replaced");
    const auto none = QMessageBox::NoButton;
    QTest::newRow("new, program changed, Annuler") << "Nouveau1"
                                                   << "program" << QMessageBox::Cancel << "" << false;
    QTest::newRow("new, program changed, Non") << "Nouveau1"
                                               << "program" << QMessageBox::No << "" << true;
    QTest::newRow("new, program changed, Oui") << "Nouveau1"
                                               << "program" << QMessageBox::Yes << "written" << true;
    QTest::newRow("new, program changed, Oui, save cancelled") << "Nouveau1"
                                                               << "program" << QMessageBox::Yes << "cancelled" << false;
    QTest::newRow("new, publisher changed: no question") << "Nouveau1"
                                                         << "publisher" << none << "" << true;
    QTest::newRow("open program, program changed, Annuler") << "OpenItem other.pml"
                                                            << "program" << QMessageBox::Cancel << "" << false;
    QTest::newRow("open program, program changed, Non") << "OpenItem other.pml"
                                                        << "program" << QMessageBox::No << "" << true;
    QTest::newRow("open program, publisher changed: no question") << "OpenItem other.pml"
                                                                  << "publisher" << none << "" << true;
    QTest::newRow("open publisher, publisher changed, Annuler") << "OpenItem other.cml"
                                                                << "publisher" << QMessageBox::Cancel << "" << false;
    QTest::newRow("open publisher, program changed: no question") << "OpenItem other.cml"
                                                                  << "program" << none << "" << true;
    QTest::newRow("import, publisher changed, Annuler") << "Importer1 other.xml"
                                                        << "publisher" << QMessageBox::Cancel << "" << false;
    QTest::newRow("import, program changed, Non") << "Importer1 other.xml"
                                                  << "program" << QMessageBox::No << "" << true;
}

// A command that replaces a part with unsaved text asks the close question
// first; the other part's text and flag stay as they are.
void DocumentCommandsTest::replacingAsksFirst()
{
    QFETCH(QString, command);
    QFETCH(QString, changed);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, save);
    QFETCH(bool, replaced);
    putFile(path("other.pml"), "  <Program_Info>\r\n    <Program_Name>Ouvert</Program_Name>\r\n");
    putFile(path("other.cml"), "  <Company_Info>\r\n    <Company_Name>Ouvert</Company_Name>\r\n");
    putFile(path("other.xml"), "<Company_Name>Ouvert</Company_Name><Program_Name>Ouvert</Program_Name>");
    TZuzuva *sheet = form()->sheet();
    const bool program = changed == QLatin1String("program");
    sheet->edit(program ? "Edit17" : "Edit1")->setText(QStringLiteral("Tapé"));

    const QString file = command.section(u' ', 1);
    if (!file.isEmpty())
        m_platform->answerOpenDialog(FileDialogResult{true, path(file), 1});
    if (answer != QMessageBox::NoButton)
        m_platform->answerQuestion(answer, kCloseQuestion);
    if (save == QLatin1String("written")) {
        m_platform->answerSaveDialog(FileDialogResult{true, path("prog"), 1});
        m_platform->answerSaveDialog(FileDialogResult{true, path("soc"), 2});
    } else if (save == QLatin1String("cancelled")) {
        m_platform->answerSaveDialog(FileDialogResult{});
        m_platform->answerSaveDialog(FileDialogResult{});
    }
    trigger(qPrintable(command.section(u' ', 0, 0)));

    const bool replacesProgram = !file.endsWith(QLatin1String(".cml"));
    const bool replacesPublisher = file.endsWith(QLatin1String(".cml")) || file.endsWith(QLatin1String(".xml"));
    const QString opened = file.isEmpty() ? QString() : QStringLiteral("Ouvert");
    const QString typedProgram = program ? QStringLiteral("Tapé") : QString();
    const QString typedPublisher = program ? QString() : QStringLiteral("Tapé");
    QCOMPARE(sheet->edit("Edit17")->text(), replaced && replacesProgram ? opened : typedProgram);
    QCOMPARE(sheet->edit("Edit1")->text(), replaced && replacesPublisher ? opened : typedPublisher);
    const bool kept = !replaced && save != QLatin1String("written");
    QCOMPARE(sheet->model().programChanged, program && (kept || (!replacesProgram && save.isEmpty())));
    QCOMPARE(sheet->model().publisherChanged, !program && (kept || (!replacesPublisher && save.isEmpty())));
    QCOMPARE(QFile::exists(path("prog.pml")), save == QLatin1String("written"));
}

void DocumentCommandsTest::sourceEditsReachCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file"); // where the edit must arrive; empty: the fields only
    QTest::newRow("Enregistrer sous") << "Enregistrersous1"
                                      << "prog.pml";
    QTest::newRow("Enregistrer") << "SaveItem"
                                 << "prog.pml";
    QTest::newRow("Exporter") << "Exporter1"
                              << "export.xml";
    QTest::newRow("Aperçu") << "Aperudansnavigateur1"
                            << "kivrotmp.htm";
    QTest::newRow("Nouveau asks first") << "Nouveau1"
                                        << "";
    QTest::newRow("Ouvrir asks first") << "OpenItem"
                                       << "";
    QTest::newRow("Importer asks first") << "Importer1"
                                         << "";
    QTest::newRow("list editor") << "Langue1"
                                 << "";
}

// Text changed on the Source page and not yet read back counts: every
// command that reads, writes or replaces the document reads it back first.
void DocumentCommandsTest::sourceEditsReachCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, file);
    putFile(path("other.pml"), "  <Program_Info>\r\n");
    putFile(path("other.xml"), "<Program_Name>Autre</Program_Name>");
    form()->Valide();
    editSource(QStringLiteral("<Program_Name />"), QStringLiteral("<Program_Name>Source</Program_Name>"));
    if (command == QLatin1String("Enregistrersous1")) {
        m_platform->answerSaveDialog(FileDialogResult{true, path("prog"), 1});
    } else if (command == QLatin1String("SaveItem")) {
        m_platform->answerSaveDialog(FileDialogResult{true, path("prog"), 1});
        m_platform->answerSaveDialog(FileDialogResult{true, path("soc"), 2});
    } else if (command == QLatin1String("Exporter1")) {
        m_platform->answerQuestion(QMessageBox::Yes); // the new sheet has errors
        m_platform->answerSaveDialog(FileDialogResult{true, path("export"), 1});
    } else if (command == QLatin1String("Langue1")) {
        m_platform->answerModal([](QDialog &dialog) { return dialog.result(); });
    } else if (command != QLatin1String("Aperudansnavigateur1")) {
        if (command != QLatin1String("Nouveau1"))
            m_platform->answerOpenDialog(
                FileDialogResult{true, path(command == "OpenItem" ? "other.pml" : "other.xml"), 1});
        m_platform->answerQuestion(QMessageBox::Cancel, kCloseQuestion);
    }
    trigger(qPrintable(command));

    QCOMPARE(form()->sheet()->edit("Edit17")->text(), QStringLiteral("Source"));
    if (file.isEmpty()) {
        QVERIFY(form()->sheet()->model().programChanged);
        return;
    }
    // The preview shows the document as text, from its private folder.
    const QString written = file == u"kivrotmp.htm" ? form()->sheet()->previewFile() : path(file);
    const QByteArray edit = file.endsWith(QLatin1String(".htm")) ? "&lt;Program_Name&gt;Source&lt;/Program_Name&gt;"
                                                                 : "<Program_Name>Source</Program_Name>";
    QVERIFY2(fileBytes(written).contains(edit), qPrintable(file));
    // Saving clears the flag the edit set; exporting and previewing are not saving.
    QCOMPARE(form()->sheet()->model().programChanged, !file.endsWith(QLatin1String(".pml")));
}

QTEST_MAIN(DocumentCommandsTest)
#include "DocumentCommandsTest.moc"
