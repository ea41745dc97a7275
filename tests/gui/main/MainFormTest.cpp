#include "KivroVersion.h"
#include "MainFormFixture.h"
#include "gui/dialogs/TBlocnotes.h"
#include "gui/main/TAboutBox.h"
#include "gui/main/TMainForm.h"
#include "gui/platform/HelpWindow.h"
#include "gui/sheet/CheckPanel.h"
#include "gui/sheet/TZuzuva.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {
const QString kCloseQuestion = QStringLiteral("Enregistrer les fichiers ?");
} // namespace

class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void titleAndShowStep();
    void menus_data();
    void menus();
    void shortcuts();
    void speedPanel();
    void valideEnablesForGood_data();
    void valideEnablesForGood();
    void openDialogs();
    void hintsGoToFirstPanel();
    void helpCommands();
    void f1ShowsTheTopicOfTheFocus_data();
    void f1ShowsTheTopicOfTheFocus();
    void automaticOpeningToggle();
    void utilitiesAreModal();
    void notepadLivesInUserFolder();
    void aboutBox();
    void helpDocument();
    void shutDown();

private:
    std::unique_ptr<MainFormFixture> m_fixture;
    TestDir *m_dir = nullptr;
    FakePlatform *m_platform = nullptr;
    std::unique_ptr<TMainForm> &form() { return m_fixture->form; }
};

void MainFormTest::init()
{
    m_fixture = std::make_unique<MainFormFixture>();
    m_dir = m_fixture->dir.get();
    m_platform = m_fixture->platform.get();
}

void MainFormTest::cleanup()
{
    const QStringList problems = m_fixture->finish();
    m_fixture.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void MainFormTest::titleAndShowStep()
{
    // The maximised sheet shows its caption with the frame's, as child windows do.
    QCOMPARE(form()->windowTitle(), QStringLiteral("Kivro - [Fiche logiciel]"));
    form()->sheet()->setCaption(QStringLiteral("prog.pml"));
    QCOMPARE(form()->windowTitle(), QStringLiteral("Kivro - [prog.pml]"));
    QCOMPARE(form()->size(), QSize(640, 500));
    QCOMPARE(form()->statusPanel(0)->width(), 540);
    QCOMPARE(form()->statusPanel(1)->width(), 50);
    QCOMPARE(form()->startFolder(), QDir::currentPath());
    QVERIFY(form()->sheet()->isVisible());
    QVERIFY(form()->sheet()->parentWidget()->isMaximized());
    QCOMPARE(form()->sheet()->property("helpContext").toInt(), 7);
}

void MainFormTest::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("helpContext");
    QTest::addColumn<QStringList>("items"); // name|caption|hint|enabled
    QTest::newRow("file") << "FileMenu"
                          << "&Fichier" << 3
                          << QStringList{"Nouveau1|&Nouveau|Nouveau fichier|1",
                                         "OpenItem|&Ouvrir...|Ouvrir un fichier|1",
                                         "N2|||1",
                                         "SaveItem|&Enregistrer|Enregistrer le fichier en cours|0",
                                         "Enregistrersous1|Enregistrer &sous...|Enregistrer sous un autre nom|0",
                                         "N1|||1",
                                         "Importer1|I&mporter...|Importer fichier|1",
                                         "Exporter1|E&xporter...|Exporter|0",
                                         "ExportCatalog|Exporter vers un &catalogue...|Exporter pour winget, "
                                         "AppStream ou Scoop|0",
                                         "Verifier1|&Vérifier|Vérifier le fichier PAD|1",
                                         "Verifierliens1|Vérifier les &liens|Vérifier les adresses web du fichier "
                                         "PAD en ligne|1",
                                         "Aperudansnavigateur1|&Aperçu dans navigateur|Aperçu dans le navigateur|1",
                                         "N3|||1",
                                         "ExitItem|&Quitter|Quitter l'application|1"};
    QTest::newRow("options") << "Options1"
                             << "&Options" << 4
                             << QStringList{"Editeur1|&Editeur|Chemin du cml|1",
                                            "Fixernavigateur1|&Fixer navigateur|Fixer navigateur pour l'aperçu|1",
                                            "N6|||1",
                                            "Type1|&Type|Type de logiciel|1",
                                            "Misesjour1|&Mises à jour|Les types de mises à jour|1",
                                            "Devise1|&Devise|Les devises|1",
                                            "Installation1|&Installation|Types d'installation|1",
                                            "Langue1|&Langue|Langues|1",
                                            "Catgories1|&Catégories|Les catégorie|1",
                                            "N4|||1",
                                            "Ouvrirautomatiquement1|&Ouvrir automatiquement|Ouvrir automatiquement le "
                                            "dernier fichier|1"};
    QTest::newRow("utilities") << "Utilitaires1"
                               << "&Utilitaires" << 5
                               << QStringList{"Clendrier1|&Calendrier|Calendrier|1", "Horloge1|&Horloge|Horloge|1",
                                              "Calculatrice1|C&alculatrice|Calculatrice|1",
                                              "Blocnotes1|&Bloc_notes|Bloc-notes|1"};
    QTest::newRow("help") << "Help1"
                          << "&Aide" << 6
                          << QStringList{"Index1|&Index|Sommaire de l'aide|1",
                                         "Rechercher1|&Rechercher|Rechercher dans l'aide|1",
                                         "Utiliserlaide1|&Utiliser l'aide|Comment utiliser l'aide|1", "N5|||1",
                                         "About1|&A propos...||1"};
}

void MainFormTest::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(int, helpContext);
    QFETCH(QStringList, items);
    auto *m = form()->menuBar()->findChild<QMenu *>(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), caption);
    QCOMPARE(m->property("helpContext").toInt(), helpContext);
    const QList<QAction *> actions = m->actions();
    QCOMPARE(actions.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        const QStringList expected = items.at(i).split(u'|');
        QAction *action = actions.at(i);
        QCOMPARE(action->objectName(), expected.at(0));
        QCOMPARE(action->isSeparator(), expected.at(1).isEmpty());
        if (!action->isSeparator()) {
            QCOMPARE(action->text(), expected.at(1));
            QCOMPARE(action->statusTip(), expected.at(2));
            QCOMPARE(action->isEnabled(), expected.at(3) == QLatin1String("1"));
        }
    }
    // The menus appear in this order on the bar.
    const QStringList order = {"&Fichier", "&Options", "&Utilitaires", "&Aide"};
    QStringList bar;
    for (QAction *a : form()->menuBar()->actions())
        bar << a->text();
    QCOMPARE(bar, order);
}

void MainFormTest::shortcuts()
{
    QCOMPARE(form()->action("ExitItem")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    QCOMPARE(form()->action("Nouveau1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(form()->action("OpenItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(form()->action("SaveItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(form()->action("Index1")->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(!form()->action("Ouvrirautomatiquement1")->isChecked());
}

void MainFormTest::speedPanel()
{
    const QStringList names = {"SpeedButton11", "SpeedButton1", "SaveBtn",
                               "SpeedButton3",  "SpeedButton2", "VerifierBtn"};
    const QStringList hints = {
        "Nouveau fichier", "Ouvrir", "Enregistrer", "Exporter en XML", "Lancer navigateur", "Vérifier le fichier PAD"};
    const QList<bool> enabled = {true, true, false, false, false, true};
    for (int i = 0; i < names.size(); ++i) {
        QToolButton *button = form()->toolButton(qPrintable(names.at(i)));
        QVERIFY(button);
        QCOMPARE(button->geometry(), QRect(8 + 25 * i, 4, 25, 25));
        QCOMPARE(button->toolTip(), hints.at(i));
        QCOMPARE(button->isEnabled(), enabled.at(i));
        // Drawn at the size shown, greyed when disabled.
        const QImage picture = button->icon().pixmap(button->iconSize()).toImage();
        QCOMPARE(picture.size(), button->iconSize());
        QImage blank(picture.size(), QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        QVERIFY(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied) != blank);
        QVERIFY(button->icon().pixmap(button->iconSize(), QIcon::Disabled).toImage() != picture);
        QVERIFY(button->autoRaise());
    }
    QCOMPARE(form()->toolButton("SpeedButton11")->parentWidget()->height(), 33);
}

void MainFormTest::valideEnablesForGood_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("new") << "Nouveau1";
    QTest::newRow("open cancelled") << "OpenItem";
    QTest::newRow("import cancelled") << "Importer1";
    QTest::newRow("publisher field") << "Edit1";
}

void MainFormTest::valideEnablesForGood()
{
    QFETCH(QString, command);
    form()->sheet()->edit("Edit17")->setText(QStringLiteral("program fields alone enable nothing"));
    QVERIFY(!form()->action("SaveItem")->isEnabled());
    if (command == QLatin1String("Edit1")) {
        form()->sheet()->edit("Edit1")->setText(QStringLiteral("Société"));
    } else {
        // The program text typed is unsaved work: "Nouveau" asks first.
        if (command != QLatin1String("Nouveau1"))
            m_platform->answerOpenDialog(FileDialogResult{});
        else
            m_platform->answerQuestion(QMessageBox::No, kCloseQuestion);
        form()->action(qPrintable(command))->trigger();
    }
    for (const char *name : {"SaveItem", "Enregistrersous1", "Exporter1", "ExportCatalog"})
        QVERIFY2(form()->action(name)->isEnabled(), name);
    for (const char *name : {"SaveBtn", "SpeedButton3", "SpeedButton2"})
        QVERIFY2(form()->toolButton(name)->isEnabled(), name);
    form()->Valide();
    QVERIFY(form()->action("SaveItem")->isEnabled());
}

void MainFormTest::openDialogs()
{
    m_platform->answerOpenDialog(FileDialogResult{true, m_dir->file("prog.pml"), 2});
    form()->action("OpenItem")->trigger();
    m_platform->answerOpenDialog(FileDialogResult{});
    form()->toolButton("SpeedButton1")->click();
    m_platform->answerOpenDialog(FileDialogResult{true, m_dir->file("pad.xml"), 1});
    // A file that cannot be read stops the command with the error box.
    m_platform->expectError(
        QStringLiteral("Impossible d'ouvrir le fichier %1").arg(QDir::toNativeSeparators(m_dir->file("pad.xml"))));
    form()->action("Importer1")->trigger();

    const QList<FakePlatform::Call> opens = m_platform->callsOf(QStringLiteral("open"));
    QCOMPARE(opens.size(), 3);
    QCOMPARE(opens.at(0).request.filter,
             QStringLiteral("Tous les fichiers (*.pml;*.cml;*.xml)|*.pml;*.cml;*.xml|Programs infos (*.pml)|*.pml|"
                            "Editeur infos (*.cml)|*.cml|Fichier PAD (*.xml)|*.xml"));
    QCOMPARE(opens.at(0).request.filterIndex, 1);
    // The dialog keeps the filter chosen last.
    QCOMPARE(opens.at(1).request.filterIndex, 2);
    QCOMPARE(opens.at(2).request.filter, QStringLiteral("Fichiers xml (*.xml)|*.xml"));
    QCOMPARE(opens.at(2).request.fileName, QStringLiteral("*.xml"));
    // The caption names a file only once it was read.
    QCOMPARE(form()->sheet()->caption(), QStringLiteral("prog.pml"));
}

void MainFormTest::hintsGoToFirstPanel()
{
    const QString second = form()->statusPanel(1)->text();
    form()->action("Exporter1")->showStatusText(form().get());
    QCOMPARE(form()->statusPanel(0)->text(), QStringLiteral("Exporter"));
    QStatusTipEvent tip(form()->toolButton("SaveBtn")->statusTip());
    QCoreApplication::sendEvent(form()->toolButton("SaveBtn"), &tip);
    QCOMPARE(form()->statusPanel(0)->text(), QStringLiteral("Enregistrer"));
    // The second panel keeps the document's version.
    QCOMPARE(form()->statusPanel(1)->text(), second);
    // A status text is shown as written, never as markup.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(form()->statusPanel(i)->textFormat(), Qt::PlainText);
    QCOMPARE(form()->findChild<QLabel *>(QStringLiteral("CheckCount"))->textFormat(), Qt::PlainText);
}

void MainFormTest::helpCommands()
{
    form()->action("Index1")->trigger();
    form()->action("Rechercher1")->trigger();
    form()->action("Utiliserlaide1")->trigger();
    const QString helpFile = QDir(m_platform->userFolder()).filePath(QStringLiteral("Kivro.hlp"));
    QCOMPARE(m_platform->callsOf(QStringLiteral("help-contents")).size(), 1);
    QCOMPARE(m_platform->callsOf(QStringLiteral("help-contents")).at(0).text, helpFile);
    const auto searches = m_platform->callsOf(QStringLiteral("help-search"));
    QCOMPARE(searches.size(), 2);
    for (const auto &call : searches) {
        QCOMPARE(call.text, helpFile);
        QCOMPARE(call.args, QStringList{QString()});
    }
}

void MainFormTest::f1ShowsTheTopicOfTheFocus_data()
{
    // where: "field <control>", "tabs", "panel", "frame", "menu <menu>", or
    // "window <command>" for the modal window a menu command opens.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("topic"); // a help context, or "contents"
    QTest::newRow("Infos Editeur") << "field Edit1"
                                   << "71";
    QTest::newRow("Infos Logiciel") << "field Edit17"
                                    << "72";
    QTest::newRow("Descriptions, English page") << "field Memo4"
                                                << "73";
    QTest::newRow("Infos Web") << "field Edit47"
                               << "74";
    QTest::newRow("Autorisations") << "field Memo7"
                                   << "75";
    QTest::newRow("AFAS") << "field CheckBox5"
                          << "76";
    QTest::newRow("Extensions") << "field Memo9"
                                << "77";
    QTest::newRow("Source") << "field Memo10"
                            << "78";
    QTest::newRow("the sheet's tabs") << "tabs"
                                      << "7";
    QTest::newRow("findings") << "panel"
                              << "8";
    QTest::newRow("the frame alone") << "frame"
                                     << "contents";
    QTest::newRow("open Options menu") << "menu Options1"
                                       << "4";
    QTest::newRow("open Aide menu") << "menu Help1"
                                    << "6";
    QTest::newRow("calendar") << "window Clendrier1"
                              << "51";
    QTest::newRow("clock") << "window Horloge1"
                           << "52";
    QTest::newRow("calculator") << "window Calculatrice1"
                                << "53";
    QTest::newRow("notepad") << "window Blocnotes1"
                             << "54";
    QTest::newRow("list editor") << "window Type1"
                                 << "41";
    QTest::newRow("browser path") << "window Fixernavigateur1"
                                  << "42";
    QTest::newRow("supported systems") << "window SpeedButton3"
                                       << "72";
}

void MainFormTest::f1ShowsTheTopicOfTheFocus()
{
    QFETCH(QString, where);
    QFETCH(QString, topic);
    form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form().get()));
    TZuzuva *sheet = form()->sheet();
    const QString kind = where.section(u' ', 0, 0);
    const QString name = where.section(u' ', 1);
    const auto pressF1 = [](QWidget *w) { QTest::keyClick(w, Qt::Key_F1); };
    if (kind == QLatin1String("field")) {
        sheet->showField(name);
        sheet->control(qPrintable(name))->setFocus();
        pressF1(QApplication::focusWidget());
    } else if (kind == QLatin1String("tabs")) {
        sheet->pages()->tabBar()->setFocus();
        pressF1(sheet->pages()->tabBar());
    } else if (kind == QLatin1String("panel")) {
        form()->action("Verifier1")->trigger();
        pressF1(form()->checkPanel()->list());
    } else if (kind == QLatin1String("frame")) {
        form()->setFocus();
        pressF1(form().get());
    } else if (kind == QLatin1String("menu")) {
        auto *menu = form()->menuBar()->findChild<QMenu *>(name);
        menu->popup(form()->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        pressF1(menu);
        // The help opens over the window, not under the menu.
        QVERIFY(!menu->isVisible());
    } else {
        m_platform->answerModal([&](QDialog &dialog) {
            pressF1(dialog.focusWidget() ? dialog.focusWidget() : &dialog);
            return int(QDialog::Rejected);
        });
        if (QAction *command = form()->action(qPrintable(name)))
            command->trigger();
        else
            sheet->button(qPrintable(name))->click();
    }

    QList<FakePlatform::Call> help;
    for (const FakePlatform::Call &call : m_platform->calls) {
        if (call.kind.startsWith(QLatin1String("help-")))
            help.append(call);
    }
    QCOMPARE(help.size(), 1);
    if (topic == QLatin1String("contents")) {
        QCOMPARE(help.at(0).kind, QStringLiteral("help-contents"));
        return;
    }
    QCOMPARE(help.at(0).kind, QStringLiteral("help-context"));
    QCOMPARE(help.at(0).args.value(0), topic);
    QCOMPARE(help.at(0).text, QDir(m_platform->userFolder()).filePath(QStringLiteral("Kivro.hlp")));
    // The built-in help has the topic.
    QVERIFY(HelpWindow::loadDocument(QString()).contains(QStringLiteral("name=\"contexte%1\"").arg(topic)));
}

void MainFormTest::automaticOpeningToggle()
{
    QAction *toggle = form()->action("Ouvrirautomatiquement1");
    toggle->trigger();
    QVERIFY(toggle->isChecked());
    QCOMPARE(form()->sheet()->autoOpen(), 1);
    toggle->trigger();
    QVERIFY(!toggle->isChecked());
    QCOMPARE(form()->sheet()->autoOpen(), 0);
}

void MainFormTest::utilitiesAreModal()
{
    const QStringList commands = {"Clendrier1", "Horloge1", "Calculatrice1"};
    const QStringList classes = {"TCalendrier", "THorloge", "TPocket"};
    for (int i = 0; i < commands.size(); ++i) {
        QObject *parent = nullptr;
        m_platform->answerModal([&](QDialog &dialog) {
            parent = dialog.parent();
            return int(QDialog::Rejected);
        });
        form()->action(qPrintable(commands.at(i)))->trigger();
        QCOMPARE(m_platform->calls.constLast().text, classes.at(i));
        QCOMPARE(parent, form().get());
    }
}

void MainFormTest::notepadLivesInUserFolder()
{
    m_platform->userFolderPath = m_dir->file(QStringLiteral("config"));
    QVERIFY(QDir().mkdir(m_platform->userFolderPath));
    {
        QFile notes(m_dir->file(QStringLiteral("config/Kivro.nte")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("bonjour\r\nle monde");
    }
    QString shown;
    m_platform->answerModal([&](QDialog &dialog) {
        shown = static_cast<TBlocnotes &>(dialog).text();
        return int(QDialog::Rejected);
    });
    form()->action("Blocnotes1")->trigger();
    QCOMPARE(shown, QStringLiteral("bonjour\nle monde"));
}

void MainFormTest::aboutBox()
{
    // What the box shows is read inside the modal call and compared after it.
    QString title;
    QSize size;
    QStringList texts;
    QString okText;
    bool okDefault = false;
    int result = -1;
    m_platform->answerModal([&](QDialog &dialog) {
        auto &about = static_cast<TAboutBox &>(dialog);
        title = about.windowTitle();
        size = about.size();
        for (QLabel *label : about.findChildren<QLabel *>())
            texts << label->text();
        okText = about.OKButton->text();
        okDefault = about.OKButton->isDefault();
        about.OKButton->click();
        result = about.result();
        return result;
    });
    form()->action("About1")->trigger();
    QCOMPARE(m_platform->calls.constLast().caption, QStringLiteral("A propos"));
    QCOMPARE(title, QStringLiteral("A propos"));
    QCOMPARE(size, QSize(367, 251));
    for (const char *text : {"Kivro", "Version " KIVRO_VERSION, "Générateur de fichiers PAD"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), qPrintable(texts.join(QStringLiteral(" | "))));
    QCOMPARE(okText, QStringLiteral("OK"));
    QVERIFY(okDefault);
    QCOMPARE(result, int(QDialog::Accepted));
}

void MainFormTest::helpDocument()
{
    const QString builtIn = HelpWindow::loadDocument(QStringLiteral("missing.hlp"));
    for (int context = 3; context <= 7; ++context)
        QVERIFY(builtIn.contains(QStringLiteral("name=\"contexte%1\"").arg(context)));
    const auto keywords = HelpWindow::keywordIndex(builtIn);
    QVERIFY(keywords.size() > 10);
    QVERIFY(std::any_of(keywords.begin(), keywords.end(),
                        [](const auto &k) { return k.title == QLatin1String("Enregistrer"); }));

    // A help file of the user's own, written in HTML, replaces the built-in one.
    {
        QFile own(QStringLiteral("Kivro.hlp"));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("<html><body><a name=\"x\" title=\"Propre\"></a>Aide maison</body></html>");
    }
    const QString html = HelpWindow::loadDocument(QStringLiteral("Kivro.hlp"));
    QVERIFY(html.contains(QStringLiteral("Aide maison")));
    QCOMPARE(HelpWindow::keywordIndex(html).size(), 1);
    HelpWindow window(*m_platform, QStringLiteral("Kivro.hlp"));
    window.showSearch(QStringLiteral("Pro"));
}

void MainFormTest::shutDown()
{
    form()->sheet()->edit("Edit17")->setText(QStringLiteral("Kivro"));
    QFile preview(form()->sheet()->previewFile());
    QVERIFY(preview.open(QIODevice::WriteOnly));
    preview.close();

    // Refusing the close question keeps the program running with nothing written.
    m_platform->answerQuestion(QMessageBox::Cancel, QStringLiteral("Enregistrer les fichiers ?"));
    QVERIFY(!form()->close());
    QVERIFY(form()->isVisible());
    QVERIFY(!QFile::exists(QStringLiteral("Kivro.ini")));
    QVERIFY(!QFile::exists(QStringLiteral("Kivro.cbx")));

    // Closing writes the settings and lists into the user's folder, and
    // nothing into the current directory.
    m_platform->answerQuestion(QMessageBox::No, QStringLiteral("Enregistrer les fichiers ?"));
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    QVERIFY(form()->close());
    QDir::setCurrent(m_dir->path());
    QVERIFY(QFile::exists(m_dir->file(QStringLiteral("Kivro.ini"))));
    QVERIFY(QFile::exists(m_dir->file(QStringLiteral("Kivro.cbx"))));
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    QVERIFY(QFile::exists(preview.fileName()));
    form().reset();
    QVERIFY(!QFile::exists(preview.fileName()));
}

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
