#pragma once

#include "core/calc/PocketEngine.h"
#include "core/check/PadRules.h"
#include "core/convert/PadVersionTable.h"

#include <QMainWindow>

#include <optional>

class CheckPanel;
class Platform;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class TZuzuva;

/// The frame window: menu, toolbar, status bar and, inside, the one program
/// sheet for the whole run. Every command forwards to the sheet or opens a
/// modal window.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Platform &platform, QWidget *parent = nullptr);
    ~TMainForm() override;

    /// Creates and activates the sheet, then shows the window and runs
    /// FormShow, which opens the .pml and .cml files named here.
    void start(const QStringList &files = {});

    /// Enables, and never disables, the save and export commands.
    void Valide();
    /// Shows a menu item's or button's hint in the status bar; no hint shows
    /// the document's status again.
    void ShowHint(const QString &hint);
    /// What the status bar says of the document between hints.
    void showDocumentStatus(const QString &text);

    TZuzuva *sheet() const { return m_sheet; }
    /// A menu command by its given name ("SaveItem", "Exporter1", ...).
    QAction *action(const char *name) const;
    /// A toolbar button by its given name ("SaveBtn", "SpeedButton2", ...).
    QToolButton *toolButton(const char *name) const;
    QLabel *statusPanel(int index) const;

    /// The folder the program was started in (`RepDepart`).
    const QString &startFolder() const { return RepDepart; }

    // Command handlers, by the names the menus give them.
    void Nouveau1Click();
    void OpenItemClick();
    void Importer1Click();
    void Ouvrirautomatiquement1Click();
    void Clendrier1Click();
    void Horloge1Click();
    void Calculatrice1Click();
    void Blocnotes1Click();
    /// Opens a .pml, .cml or PAD XML file named outside the open dialog (on
    /// the command line, in the recent files) as "Ouvrir..." does, and remembers it.
    void openNamedFile(const QString &path);
    /// "Vérifier": checks the document (an open PAD XML file as saving
    /// writes it, else the sheet) and lists the findings in the panel.
    void Verifier1Click();
    /// "Vérifier les liens": asks every web address of the same document, in
    /// the background; the findings come into the panel when it ends.
    void VerifierLiens1Click();
    void Exporter1Click();
    /// "Exporter vers un catalogue...": winget manifests, AppStream metainfo
    /// or a Scoop manifest of the document, the installer file asked for
    /// where the catalog holds its hash; the values the catalog could not
    /// hold as they were are shown as warnings of the panel.
    void ExportCatalogClick();
    /// Writes the catalog chosen (1 winget, 2 AppStream, 3 Scoop) at the file named, asking for the installer
    /// where the catalog holds its hash.
    void exportCatalog(int catalog, const QString &chosenPath);
    QByteArray documentBytes() const;
    /// Shows the findings in the panel and their count in the status bar.
    void showFindings(const QList<Finding> &findings);
    CheckPanel *checkPanel() const { return m_checkPanel; }
    void HContents();
    void HSearch();
    void About1Click();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow(const QStringList &files);
    /// Puts the file first in the recent files of the "Fichier" menu.
    void rememberFile(const QString &path);
    /// The recent files' items in the "Fichier" menu, above "Quitter".
    void showRecentFiles();
    void FormClose();
    /// The findings of the rules on the document, Source page edits included:
    /// an open PAD XML file as saving writes it, in its own version or, for
    /// an export, converted to `target`; a sheet as the document of `target`
    /// (none: PAD 1.15).
    QList<Finding> checkSheet(std::optional<PadVersionTable::Target> target = std::nullopt);
    /// Shows the check panel, a third of the window high when it was hidden.
    void showCheckPanel();
    void buildMenus();
    void buildSpeedPanel(QWidget *panel);
    void buildStatusBar();
    QString helpFile() const;
    /// Shows what an export could not say as the document says it, as warnings of the panel.
    void showExportNotes(const QStringList &notes);

    QString RepDepart;
    QString DernierProg;
    QString DernierSoc;
    Platform &m_platform;
    // The calculator keeps its state from one opening to the next.
    PocketEngine m_pocketEngine;
    QMdiArea *m_mdiArea = nullptr;
    QMdiSubWindow *m_sheetWindow = nullptr;
    TZuzuva *m_sheet = nullptr;
    QWidget *m_speedPanel = nullptr;
    QLabel *m_panels[2] = {nullptr, nullptr};
    CheckPanel *m_checkPanel = nullptr;
    QLabel *m_checkCount = nullptr;
    QList<QAction *> m_recentActions;
    int m_openFilterIndex = 1;
    QString m_documentStatus;
    int m_importFilterIndex = 1;
    // The catalog export offers the last name, type and installer again.
    int m_catalogFilterIndex = 1;
    QString m_catalogFileName;
    QString m_installerFileName;
};
