#include "gui/main/TMainForm.h"

#include "gui/sheet/FieldMarks.h"

#include "core/convert/PadConversion.h"
#include "core/document/SheetModel.h"
#include "core/files/FileNames.h"
#include "core/legacy/PadWriter.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "gui/dialogs/TBlocnotes.h"
#include "gui/dialogs/TCalendrier.h"
#include "gui/dialogs/THorloge.h"
#include "gui/dialogs/TPocket.h"
#include "gui/main/TAboutBox.h"
#include "gui/platform/CommandGuard.h"
#include "gui/sheet/CheckPanel.h"
#include "gui/sheet/ContextHelp.h"
#include "gui/sheet/LinkCheckRunner.h"
#include "gui/sheet/TZuzuva.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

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

    buildMenus();
    buildSpeedPanel(m_speedPanel);
    buildStatusBar();

    m_checkPanel = new CheckPanel(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_checkPanel);
    m_checkPanel->hide();
    connect(m_checkPanel, &CheckPanel::fieldRequested, this, [this](const QString &field) {
        m_mdiArea->setActiveSubWindow(m_sheetWindow);
        m_sheet->showField(field);
    });
    LinkCheckRunner *links = m_checkPanel->linkCheck();
    connect(links, &LinkCheckRunner::requested, action("Verifierliens1"), &QAction::trigger);
    connect(links, &LinkCheckRunner::finished, this, [this](const QList<Finding> &findings) {
        // The user may be typing in the sheet meanwhile: the focus stays there.
        QWidget *focused = QApplication::focusWidget();
        showFindings(findings);
        if (focused)
            focused->setFocus();
    });

    auto *contextHelp = new ContextHelp(this);
    connect(contextHelp, &ContextHelp::requested, this, [this](int context) {
        runGuarded(m_platform, this, [this, context] {
            if (context == 0)
                HContents();
            else
                m_platform.helpContext(this, helpFile(), context);
        });
    });
}

QList<Finding> TMainForm::checkSheet(std::optional<PadVersionTable::Target> target)
{
    // Text changed on the Source page counts.
    m_sheet->applySourceEdits();
    const QDate today = m_platform.now().date();
    if (m_sheet->model().padFile()) {
        // The file is its own document: the bytes saving or the export would write, as `kivro-pad check` reads them.
        QByteArray bytes;
        try {
            bytes = m_sheet->padFileBytes();
            if (target)
                bytes = PadConversion::convert(bytes, *target).bytes;
        } catch (const KivroError &error) {
            // A change the file cannot take: nothing would be written, and that is what the check finds.
            return {{Severity::Error, QString(), QString(), QString(), error.message(), QString(), 0}};
        }
        return PadRules::checkBytes(bytes, today);
    }
    if (target && *target != PadVersionTable::Target::V115) {
        // The document of that version, checked with its own rules.
        try {
            return PadRules::checkBytes(PadConversion::exportDocument(QString(), m_sheet->document(), *target).bytes,
                                        today);
        } catch (const KivroError &) {
            // Not well-formed (the user's extension lines): the sheet's own check says where.
        }
    }
    return PadRules::checkDocument(m_sheet->document(), today);
}

void TMainForm::Verifier1Click() { showFindings(checkSheet()); }

void TMainForm::VerifierLiens1Click()
{
    LinkCheckRunner *links = m_checkPanel->linkCheck();
    if (links->running())
        return;
    // The document "Vérifier" checks, Source page edits included.
    m_sheet->applySourceEdits();
    const QByteArray bytes = m_sheet->model().padFile()
                                 ? m_sheet->padFileBytes()
                                 : TextFile::encode(TextFile::joinLines(Pad::Result(m_sheet->document())));
    showCheckPanel();
    links->run(bytes);
}

// Errors are what a download site rejects: the user is told before exporting
// and, on Non, sees them. Warnings never hold an export back.
void TMainForm::Exporter1Click()
{
    // The check of the version the export dialog offers first, and of the
    // one chosen there when it is another.
    const auto mayExport = [this](PadVersionTable::Target target) {
        const QList<Finding> findings = checkSheet(target);
        if (const qsizetype errors = PadRules::errorCount(findings)) {
            const QString question = QStringLiteral("Le fichier PAD contient %1. Exporter quand même ?")
                                         .arg(CheckPanel::counted(errors, "erreur", "erreurs"));
            if (m_platform.question(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
                QMessageBox::Yes) {
                showFindings(findings);
                return false;
            }
        }
        return true;
    };
    if (!mayExport(m_sheet->exportTarget()))
        return;
    m_sheet->Exporter(mayExport);
    if (const auto &catalog = m_sheet->catalogChoice()) {
        exportCatalog(catalog->catalog, catalog->path);
        return;
    }
    // What the version could not hold as it was is said, as warnings of the panel.
    showExportNotes(m_sheet->exportNotes());
}

void TMainForm::showFindings(const QList<Finding> &findings)
{
    m_checkPanel->setFindings(findings);
    m_checkCount->setText(CheckPanel::summary(findings));
    m_checkPanel->setWindowTitle(QStringLiteral("Vérification : ") + CheckPanel::summary(findings));
    showCheckPanel();
    m_checkPanel->list()->setFocus();
}

void TMainForm::showCheckPanel()
{
    if (m_checkPanel->isHidden()) {
        m_checkPanel->show();
        // A third of the window, so that several findings show at once.
        resizeDocks({m_checkPanel}, {height() / 3}, Qt::Vertical);
    }
}

TMainForm::~TMainForm()
{
    // The sheet goes first: it deletes the preview file as it is destroyed.
    delete m_sheetWindow;
}

void TMainForm::start(const QStringList &files)
{
    m_sheet = new TZuzuva(m_platform);
    connect(m_sheet, &TZuzuva::saveStateChanged, this, &TMainForm::Valide);
    connect(&m_sheet->session(), &DocumentSession::statusChanged, this, &TMainForm::showDocumentStatus);
    showDocumentStatus(QString());
    // The panel, when open, follows the check while typing.
    connect(&m_sheet->marks(), &FieldMarks::findingsChanged, this,
            [this](const QStringList &fields, const QList<Finding> &findings) {
                if (m_checkPanel->isHidden())
                    return;
                m_checkPanel->updateFindings(fields, findings);
                m_checkCount->setText(CheckPanel::summary(m_checkPanel->findings()));
                m_checkPanel->setWindowTitle(QStringLiteral("Vérification : ") +
                                             CheckPanel::summary(m_checkPanel->findings()));
            });
    m_sheetWindow = m_mdiArea->addSubWindow(m_sheet, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_sheetWindow->setObjectName(QStringLiteral("SheetWindow"));
    m_sheetWindow->setSystemMenu(nullptr);
    m_sheetWindow->showMaximized();
    m_mdiArea->setActiveSubWindow(m_sheetWindow);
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
            const QString extension = FileNames::extension(path);
            const auto named = [&](const QString &file) { return FileNames::extension(file) == extension; };
            if (!path.isEmpty() && std::none_of(files.cbegin(), files.cend(), named))
                runGuarded(m_platform, this, [this, &path] { m_sheet->OpenFile(path); });
        }
    }
    for (const QString &file : files)
        runGuarded(m_platform, this, [this, &file] { openNamedFile(QFileInfo(file).absoluteFilePath()); });
}

QString TMainForm::helpFile() const { return QDir(m_platform.userFolder()).filePath(QStringLiteral("Kivro.hlp")); }

void TMainForm::showExportNotes(const QStringList &notes)
{
    if (notes.isEmpty())
        return;
    QList<Finding> findings;
    for (const QString &note : notes)
        findings.append({Severity::Warning, QString(), QString(), QString(), note, note.section(u' ', 0, 0), 0});
    showFindings(findings);
}

void TMainForm::Valide()
{
    for (const char *name : {"SaveBtn", "SpeedButton3", "SpeedButton2"})
        toolButton(name)->setEnabled(true);
    for (const char *name : {"SaveItem", "Enregistrersous1", "Exporter1", "ExportCatalog"})
        action(name)->setEnabled(true);
}

void TMainForm::ShowHint(const QString &hint) { m_panels[0]->setText(hint.isEmpty() ? m_documentStatus : hint); }

void TMainForm::showDocumentStatus(const QString &text)
{
    m_documentStatus = text;
    m_panels[0]->setText(text);
    // The second panel, which hints leave alone, names the document's PAD version: an
    // open PAD XML file's own, 1.15 for the sheet's own files, as they are written.
    const PadXmlFile *file = m_sheet->model().padFile();
    const QString version = file ? file->version() : QStringLiteral("1.15");
    m_panels[1]->setText(version.isEmpty() ? QStringLiteral("?") : version);
    m_panels[1]->setToolTip(version.isEmpty() ? tr("Version PAD du document : non indiquée")
                                              : tr("Version PAD du document : %1").arg(version));
    m_panels[1]->setAccessibleName(tr("Version PAD du document"));
    m_sheet->followVersion();
}

bool TMainForm::event(QEvent *event)
{
    // Hints go to the first panel; Qt's default would hide both panels.
    if (event->type() == QEvent::StatusTip) {
        ShowHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::Nouveau1Click()
{
    if (m_sheet->askToSave(true, false))
        m_sheet->Nouveau();
    Valide();
}

void TMainForm::OpenItemClick()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Tous les fichiers (*.pml;*.cml;*.xml)|*.pml;*.cml;*.xml|Programs infos "
                                    "(*.pml)|*.pml|Editeur infos (*.cml)|*.cml|Fichier PAD (*.xml)|*.xml");
    request.filterIndex = m_openFilterIndex;
    const FileDialogResult chosen = m_platform.openFileDialog(this, request);
    if (chosen.accepted) {
        m_openFilterIndex = chosen.filterIndex;
        if (m_sheet->openDocument(chosen.path))
            rememberFile(chosen.path);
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
        // The import replaces both parts.
        if (m_sheet->askToSave(true, true))
            m_sheet->Importer(chosen.path);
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
        bool answer = true;
        m_sheet->FormCloseQuery(answer);
        canClose = answer;
    });
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMainForm::FormClose()
{
    // One message, with its reason, when the user's folder takes neither file.
    runGuarded(m_platform, this, [this] { m_sheet->saveSettingsAndLists(); });
}
