#pragma once

#include "core/document/DocumentWatcher.h"
#include "core/document/Questions.h"
#include "core/document/SheetModel.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// The document the user works on, with its files: the program file (.pml)
/// and the publisher file (.cml), each with whether it was opened or saved in
/// this run, or one PAD XML file holding both parts. It makes the decisions
/// of opening, saving, starting anew and importing, reads the Source page's
/// edits back, and reloads the files other programs change. It asks through
/// Questions and holds its values in the SheetModel it is given.
class DocumentSession : public QObject {
    Q_OBJECT
public:
    DocumentSession(SheetModel &model, Questions &questions, QObject *parent = nullptr);

    SheetModel &model() const { return m_model; }
    DocumentWatcher &watcher() { return m_watcher; }

    /// A part's file: its path, and whether it was opened or saved in this
    /// run. A path only read from the settings is not in use: a save asks
    /// for a name instead of writing unloaded fields over that file.
    struct PartState {
        QString path;
        bool inUse = false;
    };
    PartState &part(SheetPart kind) { return kind == SheetPart::Program ? m_program : m_publisher; }
    const PartState &part(SheetPart kind) const { return kind == SheetPart::Program ? m_program : m_publisher; }
    /// The lines last read from or written to a part's file (`Lignes`).
    QStringList &lines() { return m_lines; }

    /// The PAD XML file that is the document; empty for a .pml/.cml document.
    QString padFilePath() const { return m_model.padFilePath(); }
    /// The bytes saving writes: the file's with the changed values set.
    QByteArray padFileBytes() const;

    // Opening and starting anew.
    /// Opens a file the user named ("Ouvrir...", the command line, the
    /// recent files): a PAD XML file as the document, a .pml or .cml file as
    /// its part. A file of neither part, or not the part's own file, is
    /// refused before anything is asked; false when the close question stopped it.
    bool open(const QString &path, const std::function<void()> &beforeChange = {});
    /// Opens a PAD XML file, after the close question when there are unsaved
    /// changes; false when that question stopped it. A file that cannot be
    /// read or is not well-formed changes nothing. `beforeChange` runs once
    /// the file was read and the question let it replace the document.
    bool openPadFile(const QString &path, const std::function<void()> &beforeChange = {});
    /// Reads a part's file (OpenProg, OpenSoc); a missing file opens nothing and is forgotten.
    void openPart(SheetPart kind, const QString &path);
    /// Opens a .pml or .cml file as the document's part (OpenFile); one of
    /// neither part, or not the part's file, is refused before `beforeChange`.
    void openFile(const QString &path, const std::function<void()> &beforeChange = {});
    /// A new program without a file (Nouveau); the publisher stays.
    void newProgram();
    /// Reads a PAD document's lines into both parts, which have no files then (Importer).
    void importLines(QStringList lines);
    /// Imports the file: read first, so one that cannot be read changes
    /// nothing; the caption names it.
    void importFile(const QString &path, const std::function<void()> &beforeChange = {});

    // Saving.
    /// "Enregistrer": the parts that changed, or the PAD XML file.
    void save();
    /// Writes one part into its file, or offers another name when it has
    /// none of this run or cannot be written there.
    void savePart(SheetPart kind);
    /// Writes the PAD XML file in place, or offers another name.
    void savePadFile();
    /// The decision after "Enregistrer sous" named `path` for a part.
    void saveAs(SheetPart kind, const QString &path);
    /// The same for a PAD XML document saved as a PAD XML file.
    void savePadFileAs(const QString &path);
    /// The close question for the parts a command is about to replace;
    /// false when the command must stop.
    bool askToSave(bool program, bool publisher);

    /// True, after a warning, when the file at `path` cannot be replaced
    /// there: it is read-only, or its folder takes no new file.
    bool isReadOnly(const QString &path);
    /// Before writing over `path`: true when it is as last read, or the user
    /// agrees to replace what another program wrote there.
    bool mayOverwrite(const QString &path);
    /// Before writing a file of another name: true when none is there or the user agrees.
    bool mayReplace(const QString &path);
    /// Refuses a file that holds the other part in this run.
    void refuseOtherPartsFile(SheetPart kind, const QString &path) const;

    // Files changed by other programs.
    /// Follows the document's files now.
    void watchFiles();
    /// A file of the document changed on disk: reloaded, or the user chooses.
    /// One question at a time: a change seen while one is open waits for it.
    void fileChangedOnDisk(const QString &path);

    // The Source page.
    /// Gives the session the Source page's text while that page is current
    /// (nothing otherwise): commands read its edits back first.
    void setSourcePage(std::function<std::optional<QString>()> pending) { m_sourcePending = std::move(pending); }
    /// The text the page shows on entry: the document as saving writes it.
    QString enterSource();
    /// The text as the page holds it once shown (its own line ends): what an edit is compared with.
    void sourceShownAs(const QString &text) { m_sourceShown = text; }
    /// Reads the page's text back when the user edited it; throws KivroError
    /// for text the document cannot take, which stays pending.
    void leaveSource(const QString &text);
    /// Reads the Source page's pending edits back (applySourceEdits).
    void applySourceEdits();
    /// Whether the Source page holds text it has not read back.
    bool sourceEdited() const;
    /// The text the page showed on entry or last read back.
    const QString &sourceShown() const { return m_sourceShown; }

    /// Runs a change of many values; the window repaints once, after it.
    void setValueChanges(std::function<void(const std::function<void()> &)> run) { m_changeValues = std::move(run); }

signals:
    void captionChanged(const QString &caption);
    /// What the status bar says of the document.
    void statusChanged(const QString &text);
    /// The document became a PAD XML file or stopped being one.
    void padFileChanged(bool open);
    /// The Source page shows this text now: its edits were dropped, or the file reloaded.
    void sourceReplaced(const QString &text);
    /// A file of the document changed on disk; the driver runs
    /// fileChangedOnDisk, inside its error guard.
    void fileChanged(const QString &path);

private:
    void changeValues(const std::function<void()> &change);
    Questions::Answer ask(const QString &text, Questions::Choice choice,
                          std::optional<Questions::Answer> preferred = std::nullopt);
    void takePadFile(const QString &path, PadXmlFile file);
    void reloadPadFile();
    void closePadFile();
    void writePadFile(const QString &path);
    void takeFile(SheetPart kind, const QString &path);
    void readPartText(SheetPart kind, const QString &path, const std::optional<QString> &text);
    void readPadSource(const QString &text);
    void readPartsSource(const QString &text);
    void refuseDroppedSource(const QString &text, const PadDocument &readBack) const;
    void reportDeferred();

    SheetModel &m_model;
    Questions &m_questions;
    DocumentWatcher m_watcher;
    PartState m_program;
    PartState m_publisher;
    QStringList m_lines;
    QString m_sourceShown;
    std::function<std::optional<QString>()> m_sourcePending;
    std::function<void(const std::function<void()> &)> m_changeValues;
    // Files changed while a question was open: one question at a time, and
    // none about a change the open one already asked of.
    int m_asking = 0;
    QSet<QString> m_deferred;
};
