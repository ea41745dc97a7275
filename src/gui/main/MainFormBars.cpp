// The main window's menus, toolbar and status bar: every command, its hint
// and the operation it runs, as one table.
#include "gui/main/TMainForm.h"
#include "gui/platform/CommandGuard.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Pictures.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include <functional>

void TMainForm::buildMenus()
{
    struct Item {
        const char *name;
        const char *caption;
        const char *hint;
        std::function<void(TMainForm &)> handler;
        bool enabled = true;
    };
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
        {"ExportCatalog", "Exporter vers un &catalogue...", "Exporter pour winget, AppStream ou Scoop",
         &TMainForm::ExportCatalogClick, false},
        {"Verifier1", "&Vérifier", "Vérifier le fichier PAD", &TMainForm::Verifier1Click},
        {"Verifierliens1", "Vérifier les &liens", "Vérifier les adresses web du fichier PAD en ligne",
         &TMainForm::VerifierLiens1Click},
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
            if (std::string_view(item.caption) == "-") {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(QString::fromUtf8(item.caption));
                action->setStatusTip(item.hint ? QString::fromUtf8(item.hint) : QString());
                action->setEnabled(item.enabled);
                connectCommand(action, &QAction::triggered, m_platform, this,
                               [this, handler = item.handler] { handler(*this); });
            }
            action->setObjectName(QString::fromLatin1(item.name));
        }
    }
    action("ExitItem")->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
    action("Nouveau1")->setShortcut(QKeySequence::New);
    action("OpenItem")->setShortcut(QKeySequence::Open);
    action("SaveItem")->setShortcut(QKeySequence::Save);
    action("Index1")->setShortcut(QKeySequence::HelpContents);
    action("Verifier1")->setShortcut(QKeySequence(Qt::Key_F7));
    action("Ouvrirautomatiquement1")->setCheckable(true);
}

void TMainForm::buildSpeedPanel(QWidget *panel)
{
    struct Button {
        const char *name;
        const char *hint;
        QIcon picture;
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
        button->setGeometry(x, 4, 25, 25);
        button->setIcon(b.picture);
        button->setIconSize(QSize(18, 18));
        button->setToolTip(QString::fromUtf8(b.hint));
        button->setStatusTip(QString::fromUtf8(b.hint));
        button->setAccessibleName(QString::fromUtf8(b.hint));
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
        m_panels[i]->setFixedWidth(50);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        m_panels[i]->setTextFormat(Qt::PlainText);
        bar->addWidget(m_panels[i]);
    }
    m_checkCount = new QLabel;
    m_checkCount->setObjectName(QStringLiteral("CheckCount"));
    m_checkCount->setTextFormat(Qt::PlainText);
    // The count takes the room the panels leave and never widens the window;
    // the check panel's title says it too.
    m_checkCount->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addPermanentWidget(m_checkCount);
    setStatusBar(bar);
}

QAction *TMainForm::action(const char *name) const
{
    return menuBar()->findChild<QAction *>(QString::fromLatin1(name));
}

QToolButton *TMainForm::toolButton(const char *name) const
{
    return m_speedPanel->findChild<QToolButton *>(QString::fromLatin1(name));
}

QLabel *TMainForm::statusPanel(int index) const { return m_panels[index]; }
