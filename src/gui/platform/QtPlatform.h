#pragma once

#include "core/settings/UserFiles.h"
#include "gui/platform/Platform.h"

class QInputDialog;

/// The real platform: Qt's dialogs, the desktop's shell and Kivro's help window.
class QtPlatform : public Platform {
public:
    QMessageBox::StandardButton question(QWidget *parent, const QString &text, QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) override;
    void error(QWidget *parent, const QString &text) override;
    std::optional<QString> inputBox(QWidget *parent, const QString &caption, const QString &prompt,
                                    const QString &initial) override;
    FileDialogResult openFileDialog(QWidget *parent, const FileDialogRequest &request) override;
    FileDialogResult saveFileDialog(QWidget *parent, const FileDialogRequest &request) override;
    int runModal(QDialog &dialog) override;
    bool openUrl(const QString &url) override;
    bool startProgram(const QString &program, const QStringList &arguments, const QString &workingDirectory) override;
    bool openWithAssociatedProgram(const QString &path) override;
    void helpContents(QWidget *parent, const QString &helpFile) override;
    void helpSearch(QWidget *parent, const QString &helpFile, const QString &keyword) override;
    void helpContext(QWidget *parent, const QString &helpFile, int context) override;
    QDateTime now() override;
    bool setSystemTime(const QDateTime &utc) override;
    void printLines(const QStringList &lines, const QFont &font) override;
    QString userFolder() override { return m_userFolder; }

    // The boxes as question(), error() and inputBox() show them, filled but
    // not shown, so that their texts and buttons can be checked.
    static void prepareQuestion(QMessageBox &box, const QString &text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static void prepareError(QMessageBox &box, const QString &text);
    static void prepareInput(QInputDialog &dialog, const QString &caption, const QString &prompt,
                             const QString &initial);

private:
    // Decided once: a portable install stays one for the whole run.
    QString m_userFolder = UserFiles::folder();
};

/// Turns a classic filter ("Texte (*.txt)|*.txt|Tous (*.*)|*.*") into Qt's
/// list of name filters ("Texte (*.txt)", "Tous (*.*)").
QStringList qtNameFilters(const QString &classicFilter);
