#pragma once

#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QFont;
class QWidget;

/// What a standard open or save dialog is asked to show.
struct FileDialogRequest {
    /// Window caption; empty lets the platform choose ("Ouvrir", "Enregistrer sous").
    QString caption;
    /// Filters in the classic form "Description|*.a;*.b|Description 2|*.c".
    QString filter;
    /// 1-based index of the filter selected when the dialog opens.
    int filterIndex = 1;
    /// Preset file name, with or without folder.
    QString fileName;
    /// Folder the dialog opens in; empty lets the platform choose.
    QString directory;
    /// Extension appended to a typed name that has none; empty for none.
    QString defaultSuffix;
};

/// What the user chose in a standard open or save dialog.
struct FileDialogResult {
    bool accepted = false;
    /// Full path of the chosen file.
    QString path;
    /// 1-based index of the filter selected when the dialog closed.
    int filterIndex = 1;
};

/// The seam between Kivro and the operating system.
///
/// Every modal dialog, message box, shell request, help request, clock
/// change and print job goes through this interface, so that tests can
/// answer them from a script. `QtPlatform` is the real one; it is created
/// by main() and handed down, never reached as a global.
class Platform {
public:
    virtual ~Platform() = default;

    // The texts of the boxes below often hold field values and file names:
    // they are shown as plain text, never read as markup.

    /// Question or warning box of the warning kind, caption "Avertissement".
    /// `buttons` combines Ok, Cancel, Yes and No; returns the button pressed,
    /// or Cancel (or No when there is no Cancel) when the box is closed.
    virtual QMessageBox::StandardButton question(QWidget *parent, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) = 0;

    /// Warning box with the single button "OK".
    void warning(QWidget *parent, const QString &text) { question(parent, text, QMessageBox::Ok); }

    /// Error box showing a failed operation's French message.
    virtual void error(QWidget *parent, const QString &text) = 0;

    /// One-line input box; nullopt when the user cancels.
    virtual std::optional<QString> inputBox(QWidget *parent, const QString &caption, const QString &prompt,
                                            const QString &initial) = 0;

    /// Standard open dialog.
    virtual FileDialogResult openFileDialog(QWidget *parent, const FileDialogRequest &request) = 0;

    /// Standard save dialog; asks no overwrite question of its own.
    virtual FileDialogResult saveFileDialog(QWidget *parent, const FileDialogRequest &request) = 0;

    /// Shows one of Kivro's own dialogs modally and returns its result code.
    /// The fake runs the test's callback on the dialog instead.
    virtual int runModal(QDialog &dialog) = 0;

    /// Opens a web address with the desktop's default handler.
    virtual bool openUrl(const QString &url) = 0;

    /// Starts a program with the given arguments, without waiting for it.
    virtual bool startProgram(const QString &program, const QStringList &arguments,
                              const QString &workingDirectory) = 0;

    /// Opens a local file with the program the desktop associates with it.
    virtual bool openWithAssociatedProgram(const QString &path) = 0;

    /// Help contents of the help file (the classic help command 3).
    virtual void helpContents(QWidget *parent, const QString &helpFile) = 0;

    /// Keyword search of the help file (the classic help command 261).
    virtual void helpSearch(QWidget *parent, const QString &helpFile, const QString &keyword) = 0;

    /// The help topic of a help context number.
    virtual void helpContext(QWidget *parent, const QString &helpFile, int context) = 0;

    /// The current local date and time.
    virtual QDateTime now() = 0;

    /// Sets the system clock; false when the system refuses.
    virtual bool setSystemTime(const QDateTime &utc) = 0;

    /// The folder of the user's own files: settings, pick lists, notepad and
    /// help file. It may not exist yet; whoever writes there creates it.
    virtual QString userFolder() = 0;

    /// Prints the lines, one printed line each, in the given font, on the
    /// default printer without a print dialog. Throws KivroError on failure.
    virtual void printLines(const QStringList &lines, const QFont &font) = 0;
};
