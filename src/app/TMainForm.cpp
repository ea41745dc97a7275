/*
 * Builds the main window around a single sheet and turns menu, toolbar, help and check panel
 * actions into calls on that sheet. The constructor makes the menus, toolbar and status bar;
 * start() then creates the sheet, so the handlers that use m_sheet need start() to have run.
 * Toolbar buttons trigger menu actions, which are found by object name, so both share one handler
 * and the names in the tables must match the lookups. On closing, the sheet is asked first, and
 * its settings and lists are saved only once it agrees.
 */
#include "app/TMainForm.h"

#include "app/CheckPanel.h"
#include "app/ContextHelp.h"
#include "app/Pictures.h"
#include "app/TAboutBox.h"
#include "app/TZuzuva.h"
#include "files/FileNames.h"
#include "platform/CommandGuard.h"
#include "utilities/TBlocnotes.h"
#include "utilities/TCalendrier.h"
#include "utilities/THorloge.h"
#include "utilities/TPocket.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

TMainForm::TMainForm(Platform &platform, QWidget *parent) : QMainWindow(parent), m_platform(platform)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Kivro"));

    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_speedPanel = new QWidget;
    m_speedPanel->setObjectName(QStringLiteral("SpeedPanel"));
    m_speedPanel->setFixedHeight(33);
    layout->addWidget(m_speedPanel);
    m_mdiArea = new QMdiArea;
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    // The maximized sheet would otherwise hold its full height against the
    // check panel; the area scrolls instead.
    m_mdiArea->setMinimumSize(270, 150);
    layout->addWidget(m_mdiArea, 1);
    setCentralWidget(central);

    // The menus come first: buildSpeedPanel connects each button to a menu action that must
    // already exist.
    buildMenus();
    buildSpeedPanel(m_speedPanel);
    buildStatusBar();

    m_checkPanel = new CheckPanel(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_checkPanel);
    m_checkPanel->hide();
    // The lambda reads m_sheet when the signal arrives, because start() sets it after this
    // constructor. The sheet window is activated before the field is shown in it.
    connect(m_checkPanel, &CheckPanel::fieldRequested, this, [this](const QString &field) {
        m_mdiArea->setActiveSubWindow(m_sheetWindow);
        m_sheet->showField(field);
    });

    auto *contextHelp = new ContextHelp(this);
    connect(contextHelp, &ContextHelp::requested, this, [this](int context) {
        // Context 0 stands for no particular topic and opens the help contents.
        runGuarded(m_platform, this, [this, context] {
            if (context == 0)
                HContents();
            else
                m_platform.helpContext(this, helpFile(), context);
        });
    });
}

QList<Finding> TMainForm::checkSheet()
{
    // Text changed on the Source page counts.
    m_sheet->applySourceEdits();
    // The date comes from the platform's clock, so the rules that depend on today follow whatever
    // clock the platform supplies.
    return PadRules::checkDocument(m_sheet->document(), m_platform.now().date());
}

void TMainForm::Verifier1Click() { showFindings(checkSheet()); }

// Errors are what a download site rejects: the user is told before exporting
// and, on Non, sees them. Warnings never hold an export back.
void TMainForm::Exporter1Click()
{
    const QList<Finding> findings = checkSheet();
    // A count of zero skips the question and goes straight to the export.
    if (const qsizetype errors = PadRules::errorCount(findings)) {
        const QString question = QStringLiteral("Le fichier PAD contient %1. Exporter quand même ?")
                                     .arg(CheckPanel::counted(errors, "erreur", "erreurs"));
        // Non is the default button, so pressing Enter does not export; any answer but Yes shows
        // the findings instead.
        if (m_platform.question(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
            QMessageBox::Yes) {
            showFindings(findings);
            return;
        }
    }
    m_sheet->Exporter();
}

void TMainForm::showFindings(const QList<Finding> &findings)
{
    m_checkPanel->setFindings(findings);
    m_checkCount->setText(CheckPanel::summary(findings));
    // The height is set only when the panel goes from hidden to shown, so a later check keeps the
    // height the user has dragged it to.
    if (m_checkPanel->isHidden()) {
        m_checkPanel->show();
        // A third of the window, so that several findings show at once.
        resizeDocks({m_checkPanel}, {height() / 3}, Qt::Vertical);
    }
    m_checkPanel->list()->setFocus();
}

// Deleting the sub-window deletes the sheet inside it. Done here, it happens while this object's
// members still exist; left to the base class, the sheet would be destroyed after them.
TMainForm::~TMainForm()
{
    // The sheet goes first: it deletes the preview file as it is destroyed.
    delete m_sheetWindow;
}

// The menus are built from tables: a caption of "-" makes a separator, and any other entry becomes
// an action connected to its handler.
void TMainForm::buildMenus()
{
    struct Item {
        const char *name;
        const char *caption;
        const char *hint;
        // Pointers to member functions of this form fit here as well as lambdas, since the form is
        // passed as the argument. A separator's nullptr gives an empty function, which is never
        // connected and so never called.
        std::function<void(TMainForm &)> handler;
        // Entries marked false stay disabled until Valide() enables them; a new one must be added
        // to the list there as well.
        bool enabled = true;
    };
    // Keeps only the member pointer and looks up m_sheet at each call, because the sheet does not
    // exist yet when the menus are built.
    auto sheetOp = [](void (TZuzuva::*op)()) { return [op](TMainForm &f) { (f.m_sheet->*op)(); }; };
    const std::initializer_list<Item> fileItems = {
        {"Nouveau1", "&Nouveau", "Nouveau fichier", &TMainForm::Nouveau1Click},
        {"OpenItem", "&Ouvrir...", "Ouvrir un fichier", &TMainForm::OpenItemClick},
        {"N2", "-", nullptr, nullptr},
        {"SaveItem", "&Enregistrer", "Enregistrer le fichier en cours", sheetOp(&TZuzuva::Enregistrer), false},
        {"Enregistrersous1", "Enregistrer &sous...", "Enregistrer sous un autre nom", sheetOp(&TZuzuva::SaveAs), false},
        {"N1", "-", nullptr, nullptr},
        {"Importer1", "I&mporter...", "Importer fichier", &TMainForm::Importer1Click},
        {"Exporter1", "E&xporter...", "Exporter", &TMainForm::Exporter1Click, false},
        {"Verifier1", "&Vérifier", "Vérifier le fichier PAD", &TMainForm::Verifier1Click},
        {"Aperudansnavigateur1", "&Aperçu dans navigateur", "Aperçu dans le navigateur", sheetOp(&TZuzuva::Apercu)},
        {"N3", "-", nullptr, nullptr},
        {"ExitItem", "&Quitter", "Quitter l'application", [](TMainForm &f) { f.close(); }},
    };
    const std::initializer_list<Item> optionItems = {
        {"Editeur1", "&Editeur", "Chemin du cml", sheetOp(&TZuzuva::Editeur)},
        {"Fixernavigateur1", "&Fixer navigateur", "Fixer navigateur pour l'aperçu", sheetOp(&TZuzuva::Navigateur)},
        {"N6", "-", nullptr, nullptr},
        {"Type1", "&Type", "Type de logiciel", sheetOp(&TZuzuva::Types)},
        {"Misesjour1", "&Mises à jour", "Les types de mises à jour", sheetOp(&TZuzuva::Maj)},
        {"Devise1", "&Devise", "Les devises", sheetOp(&TZuzuva::Devise)},
        {"Installation1", "&Installation", "Types d'installation", sheetOp(&TZuzuva::Installation)},
        {"Langue1", "&Langue", "Langues", sheetOp(&TZuzuva::Langues)},
        {"Catgories1", "&Catégories", "Les catégorie", sheetOp(&TZuzuva::Categorie)},
        {"N4", "-", nullptr, nullptr},
        {"Ouvrirautomatiquement1", "&Ouvrir automatiquement", "Ouvrir automatiquement le dernier fichier",
         &TMainForm::Ouvrirautomatiquement1Click},
    };
    const std::initializer_list<Item> utilityItems = {
        {"Clendrier1", "&Calendrier", "Calendrier", &TMainForm::Clendrier1Click},
        {"Horloge1", "&Horloge", "Horloge", &TMainForm::Horloge1Click},
        {"Calculatrice1", "C&alculatrice", "Calculatrice", &TMainForm::Calculatrice1Click},
        {"Blocnotes1", "&Bloc_notes", "Bloc-notes", &TMainForm::Blocnotes1Click},
    };
    const std::initializer_list<Item> helpItems = {
        {"Index1", "&Index", "Sommaire de l'aide", &TMainForm::HContents},
        {"Rechercher1", "&Rechercher", "Rechercher dans l'aide", &TMainForm::HSearch},
        {"Utiliserlaide1", "&Utiliser l'aide", "Comment utiliser l'aide", &TMainForm::HSearch},
        {"N5", "-", nullptr, nullptr},
        {"About1", "&A propos...", nullptr, &TMainForm::About1Click},
    };
    struct MenuDef {
        const char *name;
        const char *caption;
        int helpContext;
        // This list only refers to the entries; the named lists above own them and must live until
        // the loop below has ended.
        std::initializer_list<Item> items;
    };
    const MenuDef menus[] = {
        {"FileMenu", "&Fichier", 3, fileItems},
        {"Options1", "&Options", 4, optionItems},
        {"Utilitaires1", "&Utilitaires", 5, utilityItems},
        {"Help1", "&Aide", 6, helpItems},
    };

    for (const MenuDef &def : menus) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(def.caption));
        menu->setObjectName(QString::fromLatin1(def.name));
        menu->setProperty("helpContext", def.helpContext);
        menu->setToolTipsVisible(false);
        for (const Item &item : def.items) {
            QAction *action = nullptr;
            // The string_view makes this compare characters; comparing the two plain pointers
            // would compare addresses.
            if (std::string_view(item.caption) == "-") {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(QString::fromUtf8(item.caption));
                action->setStatusTip(item.hint ? QString::fromUtf8(item.hint) : QString());
                action->setEnabled(item.enabled);
                // The handler is copied into the lambda, because the tables are gone once this
                // method returns while the action lives on.
                connectCommand(action, &QAction::triggered, m_platform, this,
                               [this, handler = item.handler] { handler(*this); });
            }
            // Separators are named too, so action() can find them like the other entries.
            action->setObjectName(QString::fromLatin1(item.name));
        }
    }
    action("ExitItem")->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    action("Nouveau1")->setShortcut(QKeySequence::New);
    action("OpenItem")->setShortcut(QKeySequence::Open);
    action("SaveItem")->setShortcut(QKeySequence::Save);
    action("Index1")->setShortcut(QKeySequence::HelpContents);
    action("Verifier1")->setShortcut(QKeySequence(Qt::Key_F7));
    // Must be set before FormShow restores the check mark: setChecked has no effect on an action
    // that is not checkable.
    action("Ouvrirautomatiquement1")->setCheckable(true);
}

void TMainForm::buildSpeedPanel(QWidget *panel)
{
    struct Button {
        const char *name;
        const char *hint;
        QIcon picture;
        // Object name of the menu action that a click triggers. While that action is disabled,
        // triggering it does nothing.
        const char *sameAs;
    };
    const Button buttons[] = {
        {"SpeedButton11", "Nouveau fichier", Pictures::newFile(), "Nouveau1"},
        {"SpeedButton1", "Ouvrir", Pictures::openFile(), "OpenItem"},
        {"SaveBtn", "Enregistrer", Pictures::saveFile(), "SaveItem"},
        {"SpeedButton3", "Exporter en XML", Pictures::xmlExport(), "Exporter1"},
        {"SpeedButton2", "Lancer navigateur", Pictures::globe(), "Aperudansnavigateur1"},
        {"VerifierBtn", "Vérifier le fichier PAD", Pictures::check(), "Verifier1"},
    };
    int x = 8;
    for (const Button &b : buttons) {
        auto *button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoRaise(true);
        // The step of 25 equals the button width, so the buttons touch: the first is at 8, the
        // sixth at 8 + 5 * 25 = 133. A top of 4 centres them in the panel's 33 pixels.
        button->setGeometry(x, 4, 25, 25);
        button->setIcon(b.picture);
        button->setIconSize(QSize(18, 18));
        button->setToolTip(QString::fromUtf8(b.hint));
        button->setStatusTip(QString::fromUtf8(b.hint));
        button->setAccessibleName(QString::fromUtf8(b.hint));
        // A click leaves the keyboard focus in the field being edited.
        button->setFocusPolicy(Qt::NoFocus);
        QAction *same = action(b.sameAs);
        connect(button, &QToolButton::clicked, same, &QAction::trigger);
        x += 25;
    }
    // The menu item starts enabled while its button waits for Valide.
    for (const char *name : {"SaveBtn", "SpeedButton3", "SpeedButton2"})
        toolButton(name)->setEnabled(false);
}

void TMainForm::buildStatusBar()
{
    auto *bar = new QStatusBar;
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setFixedHeight(24);
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < 2; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A starting width for both panels; FormShow widens the first one, which shows the hints.
        m_panels[i]->setFixedWidth(50);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        bar->addWidget(m_panels[i]);
    }
    m_checkCount = new QLabel;
    m_checkCount->setObjectName(QStringLiteral("CheckCount"));
    // A permanent widget sits at the right end, and temporary messages of the status bar do not
    // cover it.
    bar->addPermanentWidget(m_checkCount);
    setStatusBar(bar);
}

// Searches the menu bar and everything below it, and returns null for a name that no entry has.
// The callers here use the result without a check, so their names must be in the tables.
QAction *TMainForm::action(const char *name) const
{
    return menuBar()->findChild<QAction *>(QString::fromLatin1(name));
}

QToolButton *TMainForm::toolButton(const char *name) const
{
    return m_speedPanel->findChild<QToolButton *>(QString::fromLatin1(name));
}

QLabel *TMainForm::statusPanel(int index) const { return m_panels[index]; }

void TMainForm::start(const QStringList &files)
{
    m_sheet = new TZuzuva(m_platform, this);
    // The title bar has no buttons, and the system menu is removed below, so the user is offered
    // no way to close the sheet alone. The handlers rely on that: they use m_sheet without a
    // check.
    m_sheetWindow = m_mdiArea->addSubWindow(m_sheet, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_sheetWindow->setObjectName(QStringLiteral("SheetWindow"));
    m_sheetWindow->setSystemMenu(nullptr);
    m_sheetWindow->showMaximized();
    m_mdiArea->setActiveSubWindow(m_sheetWindow);
    // Comes before FormShow, which asks the sheet for its settings through GetIni; they are read
    // at the first activation.
    m_sheet->FormActivate();
    showRecentFiles();
    show();
    FormShow(files);
    // The user starts typing in the first publisher field.
    m_sheet->edit("Edit1")->setFocus();
}

void TMainForm::FormShow(const QStringList &files)
{
    resize(width(), 500);
    // Each call keeps the dimension the other one sets, so the window ends at 640 by 500 if its
    // minimum size allows. The hint panel then gets 640 - 100 = 540.
    resize(640, height());
    m_panels[0]->setFixedWidth(width() - 100);
    RepDepart = QDir::currentPath();
    int autoOuvre = 0;
    m_sheet->GetIni(autoOuvre, DernierProg, DernierSoc);
    if (autoOuvre == 1) {
        action("Ouvrirautomatiquement1")->setChecked(true);
        // Each file on its own: a publisher file that cannot be opened does
        // not keep the program file closed. No path, nothing to open; a part
        // named on the command line is opened from there instead.
        for (const QString &path : {DernierSoc, DernierProg}) {
            // The extension tells which part a path belongs to. With a .pml file on the command
            // line, the remembered .pml is skipped while the remembered .cml still opens.
            const QString extension = FileNames::extension(path);
            const auto named = [&](const QString &file) { return FileNames::extension(file) == extension; };
            if (!path.isEmpty() && std::none_of(files.cbegin(), files.cend(), named))
                runGuarded(m_platform, this, [this, &path] { m_sheet->OpenFile(path); });
        }
    }
    // Each file has its own guard, so one that fails does not keep the next from opening. Relative
    // names are resolved against the current directory.
    for (const QString &file : files)
        runGuarded(m_platform, this, [this, &file] { openNamedFile(QFileInfo(file).absoluteFilePath()); });
}

QString TMainForm::helpFile() const { return QDir(m_platform.userFolder()).filePath(QStringLiteral("Kivro.hlp")); }

void TMainForm::Valide()
{
    for (const char *name : {"SaveBtn", "SpeedButton3", "SpeedButton2"})
        toolButton(name)->setEnabled(true);
    for (const char *name : {"SaveItem", "Enregistrersous1", "Exporter1"})
        action(name)->setEnabled(true);
}

void TMainForm::ShowHint(const QString &hint) { m_panels[0]->setText(hint); }

bool TMainForm::event(QEvent *event)
{
    // Hints go to the first panel; Qt's default would hide both panels.
    if (event->type() == QEvent::StatusTip) {
        // An empty tip, which Qt sends when the pointer leaves an item, clears the panel.
        ShowHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::Nouveau1Click()
{
    // The two flags name the program part and the publisher part, in that order. A new file asks
    // about the program part only.
    if (m_sheet->askToSave(true, false))
        m_sheet->Nouveau();
    Valide();
}

void TMainForm::OpenItemClick()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Tous les fichiers (*.pml;*.cml)|*.pml;*.cml|Programs infos (*.pml)|*.pml|"
                                    "Editeur infos (*.cml)|*.cml");
    request.filterIndex = m_openFilterIndex;
    const FileDialogResult chosen = m_platform.openFileDialog(this, request);
    if (chosen.accepted) {
        // Kept as soon as a file is chosen, even if the user then cancels at the question about
        // saving.
        m_openFilterIndex = chosen.filterIndex;
        // A file of neither part is refused before anything changes.
        const SheetPart part = FileNames::partOf(chosen.path);
        // Only the part about to be replaced is asked about: opening a publisher file leaves
        // unsaved program data alone and unmentioned.
        if (m_sheet->askToSave(part == SheetPart::Program, part == SheetPart::Publisher)) {
            m_sheet->setCaption(QFileInfo(chosen.path).fileName());
            m_sheet->OpenFile(chosen.path);
            // Reached only when OpenFile returns normally, so a file whose opening throws is not
            // remembered.
            rememberFile(chosen.path);
        }
    }
    Valide();
}

void TMainForm::Importer1Click()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Fichiers xml (*.xml)|*.xml");
    request.filterIndex = m_importFilterIndex;
    request.fileName = QStringLiteral("*.xml");
    const FileDialogResult chosen = m_platform.openFileDialog(this, request);
    if (chosen.accepted) {
        m_importFilterIndex = chosen.filterIndex;
        // The import replaces both parts; the caption names the file once it was read.
        if (m_sheet->askToSave(true, true)) {
            m_sheet->Importer(chosen.path);
            m_sheet->setCaption(QFileInfo(chosen.path).fileName());
        }
    }
    Valide();
}

void TMainForm::Ouvrirautomatiquement1Click()
{
    // The action toggles its own check mark when triggered.
    m_sheet->SetIni(action("Ouvrirautomatiquement1")->isChecked() ? 1 : 0);
}

void TMainForm::Clendrier1Click()
{
    TCalendrier window(m_platform, this);
    m_platform.runModal(window);
}

void TMainForm::Horloge1Click()
{
    THorloge window(m_platform, this);
    m_platform.runModal(window);
}

void TMainForm::Calculatrice1Click()
{
    // The engine is a member of this form, so it outlives each calculator window.
    TPocket window(m_platform, m_pocketEngine, this);
    m_platform.runModal(window);
}

void TMainForm::Blocnotes1Click()
{
    // The notepad saves its file itself as it closes, and stays open when it cannot.
    TBlocnotes window(m_platform, this);
    // The notepad's own save reports a folder that cannot be made.
    QDir().mkpath(m_platform.userFolder());
    window.Charge(QDir(m_platform.userFolder()).filePath(QStringLiteral("Kivro.nte")));
    m_platform.runModal(window);
}

void TMainForm::HContents() { m_platform.helpContents(this, helpFile()); }

void TMainForm::HSearch() { m_platform.helpSearch(this, helpFile(), QString()); }

void TMainForm::About1Click()
{
    TAboutBox about(this);
    m_platform.runModal(about);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    runGuarded(m_platform, this, [&] {
        // A failure while saving must not lose the work: stay open.
        canClose = false;
        // Starts as true, so the sheet has to clear it to refuse the closing.
        bool answer = true;
        m_sheet->FormCloseQuery(answer);
        canClose = answer;
    });
    if (!canClose) {
        event->ignore();
        return;
    }
    // Runs only after the sheet has agreed, so a cancelled close saves no settings here. It has
    // its own guard, and a failure in it is reported without keeping the window open.
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    // One message, with its reason, when the user's folder takes neither file.
    runGuarded(m_platform, this, [this] { m_sheet->saveSettingsAndLists(); });
}
