#pragma once

#include "core/convert/PadVersionTable.h"
#include "core/document/DocumentSession.h"
#include "core/document/SheetModel.h"
#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"
#include "core/settings/UserFiles.h"
#include "gui/platform/Platform.h"
#include "gui/sheet/SheetBinding.h"
#include "gui/sheet/SheetQuestions.h"

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <functional>

#include <memory>
#include <optional>

class FieldMarks;
class OtherElementsPage;
class LanguagePages;
class Memo;
class Platform;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTemporaryDir;
class QToolButton;
class RadioGroup;

/// The program sheet: every field of the PAD record on tabbed pages.
///
/// Its data is its model (model()): the pages are views of it. The PAD core
/// works on the PadDocument the model gives (document()) and shows one back
/// (show()). Controls are found by the names the document gives them
/// (`Edit17`, `Memo3`, ...). Operations keep their given names; each is a
/// thin step over the core.
///
/// A page is built when it is first shown or one of its controls is asked
/// for, and bound to the model then. The document's files and decisions are
/// its session's (session()): the file operations forward to it.
class TZuzuva : public QWidget {
    Q_OBJECT
    // First: the change flags and the encoding below are the model's; and
    // members go before the base class deletes the controls, so the binding
    // never hears a control that is being destroyed.
    SheetModel m_model;
    SheetBinding m_binding{m_model};
    SheetQuestions m_questions{*this};
    DocumentSession m_session{m_model, m_questions};

public:
    explicit TZuzuva(Platform &platform, QWidget *parent = nullptr);
    ~TZuzuva() override;

    // Controls, by the names the document gives them; asking builds their page.
    QLineEdit *edit(const char *name) const;
    QComboBox *combo(const char *name) const;
    Memo *memo(const char *name) const;
    QCheckBox *checkBox(const char *name) const;
    QToolButton *button(const char *name) const;
    QLabel *label(const char *name) const;
    QWidget *control(const char *name) const;
    /// The control if its page was built, nullptr otherwise; nothing is built.
    QWidget *builtControl(const char *name) const;
    /// The page "Autres éléments", built on first use.
    OtherElementsPage *otherElements() const;
    /// Makes the content of "Autres éléments".
    void buildOtherElements();
    /// The marks of the check while typing.
    FieldMarks &marks() const { return *m_marks; }
    QTabWidget *tabs(const char *name) const;
    QListWidget *checkList(const char *name) const;
    RadioGroup *radioGroup(const char *name) const;
    /// The main pages (`PageControl1`).
    QTabWidget *pages() const { return PageControl1; }
    /// A page of PageControl1 or PageControl2, built or not.
    QWidget *page(const char *name) const;

    /// Whether the page (of PageControl1, or a language page) was built.
    bool isPageBuilt(const char *page) const;
    /// Builds the page unless it was built: its controls are created with
    /// the values their fields hold, and nothing reports a change.
    void ensurePage(const char *page) const;

    /// The sheet's caption: "Fiche logiciel" until a file is opened, imported or saved.
    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    Platform &platform() const { return m_platform; }
    /// Every field's live value and each part's change flag.
    SheetModel &model() { return m_model; }
    const SheetModel &model() const { return m_model; }
    /// The document's files and the decisions of opening and saving them.
    DocumentSession &session() { return m_session; }

    /// The program part's file (`FichierProg`); its session changes it.
    const QString &programFile() const { return FichierProg; }
    /// The publisher part's file (`FichierSoc`).
    const QString &publisherFile() const { return FichierSoc; }
    /// The preview page's file (`FichierTmp`), in the sheet's private folder.
    const QString &previewFile() const { return FichierTmp; }
    void setPreviewFile(const QString &path) { FichierTmp = path; }
    /// The default publisher file (`CheminCml`), kept in the settings file.
    const QString &defaultPublisherFile() const { return CheminCml; }
    void setDefaultPublisherFile(const QString &path) { CheminCml = path; }
    /// The browser the preview starts (`CheminNav`), kept in the settings file.
    const QString &browser() const { return CheminNav; }
    void setBrowser(const QString &path) { CheminNav = path; }
    /// `AutoOuvre`: 1 opens both files at the start.
    int autoOpen() const { return AutoOuvre; }
    void setAutoOpen(int value) { AutoOuvre = value; }

    // Creation, activation, destruction and change tracking.
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void Edit1Change();
    void Edit17Change();

    /// Every field's value, as the model holds it.
    PadDocument document() const { return m_model.document(); }
    /// Sets every field from `document`; a field whose value stays the same reports no change.
    void show(const PadDocument &document);
    using QWidget::show;

    // PAD document: the core's writer on the sheet's document, into `Lignes`.
    void Result();
    void Importer(const QString &fileName);
    void TabSheet10Enter();
    void TabSheet10Exit();
    /// Reads the Source page's edits back into the fields when it is the
    /// current page; every command that reads, writes, replaces or closes
    /// the document calls it first.
    void applySourceEdits();
    /// Shows the page of a field (control name) and puts the focus in it.
    void showField(const QString &name);

    // Program and publisher files, export, counters and attachments.
    void Nouveau();
    /// Asks for a name with the part of the dialog's previous use preselected.
    void SaveAs();
    /// Asks for a name with this part preselected; the filter the user
    /// chooses decides which part is saved.
    void SaveAs(SheetPart preset);
    void SaveProg();
    void Savesoc();
    void Enregistrer();
    void OpenFile(const QString &path);
    void OpenProg(const QString &path);
    void OpenSoc(const QString &path);
    /// Opens a .pml, .cml or PAD XML file as the document, after the close
    /// question for the parts it replaces; false when that question stopped
    /// it. A file that cannot be read changes nothing.
    bool openDocument(const QString &path);
    // A PAD XML file as the document, kept byte for byte.
    /// The PAD XML file that is the document; empty for a .pml/.cml document.
    QString padFilePath() const;
    /// The bytes saving writes: the file's with the sheet's changed values set.
    QByteArray padFileBytes() const;
    /// Writes the sheet's values into the PAD XML file in place.
    void savePadFile();
    /// The close question; sets `canClose` to false to refuse.
    void FormCloseQuery(bool &canClose);
    /// The close question for the parts a command is about to replace:
    /// asked when one of them has unsaved changes; false when the command
    /// must stop (Cancel, or a save that did not happen).
    bool askToSave(bool program, bool publisher);
    /// Asks for a file and a type, then writes the PAD XML in the version
    /// chosen ("PAD 1.15", "PAD 3.11", "PAD 4.0"), the HTML page or the text.
    /// `mayExport`, when given, is asked again before writing an XML of
    /// another version than exportTarget() was (the check of that version).
    /// A catalog type (winget, AppStream, Scoop) is only noted: catalogChoice().
    void Exporter(const std::function<bool(PadVersionTable::Target)> &mayExport = {});
    /// The catalog the last Exporter() chose (1 winget, 2 AppStream, 3 Scoop) and the file named; none for a PAD type.
    struct CatalogChoice {
        int catalog;
        QString path;
    };
    const std::optional<CatalogChoice> &catalogChoice() const { return m_catalogChoice; }
    /// The PAD version the export dialog offers first: the last one chosen, kept in Kivro.ini.
    PadVersionTable::Target exportTarget() const;
    /// What the last export could not write as it was (PadConversion notes); empty for PAD 1.15.
    const QStringList &exportNotes() const { return m_exportNotes; }
    void ExporteHtm(const QString &fileName);
    void ExporteTxt(const QString &fileName);
    void Memo1Change();
    void Memo2Change();
    void Memo3Change();
    void Memo4Change();
    void Memo5Change();
    void Memo6Change();
    void SpeedButton1Click();
    void SpeedButton2Click();

    // Settings and pick lists, in the user's folder (Platform::userFolder).
    void ChargeIni();
    void SauveIni();
    /// SauveIni and SauveCombo at once: when either file cannot be written,
    /// one KivroError says which and why.
    void saveSettingsAndLists();
    /// The recently opened files, the last first; kept in the settings file.
    const QStringList &recentFiles() const { return m_recentFiles; }
    void setRecentFiles(QStringList files) { m_recentFiles = std::move(files); }
    void GetIni(int &autoOuvre, QString &prog, QString &soc);
    void SetIni(int autoOuvre);
    void Editeur();
    void ChargeCombo();
    void SauveCombo();
    void Types();
    void Maj();
    void Devise();
    void Installation();
    void Categorie();
    void Langues();
    void SpeedButton3Click();

    // Browser.
    void Apercu();
    void Navigateur();
    /// The link check of one field's text.
    void Exec(const QString &text);

    /// The sheet's font.
    static QFont sheetFont();

signals:
    /// A change the save and export commands wait for (the main window's `Valide`).
    void saveStateChanged();

private:
    friend class SheetBuilder;
    friend class LanguagePages;
    LanguagePages *m_languagePages = nullptr; // once "Descriptions" is built
    FieldMarks *m_marks = nullptr;
    OtherElementsPage *m_otherElements = nullptr;
    QTabWidget *PageControl1 = nullptr;
    // State shared by the sheet's operations.
    QStringList &Lignes = m_session.lines();
    bool &ProgModifie = m_model.programChanged;
    bool &SocModifie = m_model.publisherChanged;
    QString &FichierProg = m_session.part(SheetPart::Program).path;
    QString &FichierSoc = m_session.part(SheetPart::Publisher).path;
    QStringList m_exportNotes;
    std::optional<CatalogChoice> m_catalogChoice;
    /// The attachments' open dialog, kept from one use to the next.
    FileDialogRequest OpenDialog1;
    // The sheet's dialogs live as long as it: each use starts from the previous one.
    FileDialogRequest SaveDialog1;
    FileDialogRequest SaveDialog2;
    /// The PAD version of the last XML export ("3.11", "4.0"), empty for 1.15; kept in the settings file.
    QString exportVersion;
    QString &Codage = m_model.codage;
    QString FichierTmp;
    QString CheminCml;
    QString CheminNav;
    int AutoOuvre = 0;
    QStringList m_recentFiles;
    void buildPage(const char *page);
    void connectButtons(const char *page);
    void connectSourcePage();
    /// Runs the change handler of a field whose change marked its part.
    void reportChange(const FieldDef &field);
    /// The settings file's name and bytes as SauveIni writes them.
    UserFiles::File settingsFile() const;
    /// The pick-list file's, or nothing when that file must stay as it is.
    std::optional<UserFiles::File> pickListFile() const;
    /// A description memo changed: the counters of the language on show follow.
    void countInto();
    /// PageControl1 and PageControl2 on their first pages.
    void showFirstPages();
    void connectSession();
    /// Fills a memo of "Autorisations" from a text file the user picks.
    void attachText(const char *memo);
    /// The Extensions page of a PAD XML document is the file's: it changes on the Source page.
    void showExtensionsPage();
    /// Runs a change of many values with the built memos repainted once, after it.
    void changeValues(const std::function<void()> &change);

    Platform &m_platform;
    QHash<QString, QWidget *> m_controls;
    QList<bool> m_pageBuilt; // by page of PageControl1
    bool m_activated = false;
    bool m_backToSource = false; // returning to the Source page after a refused edit
    // "Kivro.cbx" held no list: it is never written over.
    bool m_pickListFileUnknown = false;
    // The preview file's private folder, removed with the sheet.
    std::unique_ptr<QTemporaryDir> m_previewFolder;
};
