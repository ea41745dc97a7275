#pragma once

#include "gui/platform/Platform.h"

#include <QDateTime>
#include <QDir>
#include <QList>

#include <functional>

/// A platform for tests: modal requests are answered from a script, in order,
/// and every call is recorded. A request the script did not expect is noted
/// as a problem (and answered with Cancel or nothing); so is a scripted
/// answer left unused. Tests check problems() in cleanup().
class FakePlatform : public Platform {
public:
    struct Call {
        Call(QString kind_, QString caption_ = {}, QString text_ = {}, QStringList args_ = {})
            : kind(std::move(kind_)), caption(std::move(caption_)), text(std::move(text_)), args(std::move(args_))
        {
        }
        QString kind; // "question", "error", "input", "open", "save", "modal", "url",
                      // "start", "associated", "help-contents", "help-search",
                      // "help-context", "set-time", "print"
        QString caption;
        QString text;
        QStringList args;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        FileDialogRequest request;
    };

    // Script. An empty expected text accepts any text.
    void answerQuestion(QMessageBox::StandardButton answer, const QString &expectedText = {});
    void expectError(const QString &expectedText = {});
    void answerInput(std::optional<QString> answer, const QString &expectedCaption = {});
    void answerOpenDialog(const FileDialogResult &answer);
    void answerSaveDialog(const FileDialogResult &answer);
    /// The callback gets the real dialog (built and filled, not shown) and returns its result.
    void answerModal(std::function<int(QDialog &)> callback);

    /// Calls that do not need a script answer with these.
    bool shellResult = true;
    bool setTimeResult = true;
    QDateTime fixedNow = QDateTime(QDate(1998, 10, 20), QTime(18, 23, 0));
    /// When set, printLines prints into this PDF file; otherwise it records only.
    QString printPdfPath;
    /// The user's folder: the current directory when the platform was made,
    /// the test's own temporary directory.
    QString userFolderPath = QDir::currentPath();

    QList<Call> calls;
    /// Recorded calls of one kind.
    QList<Call> callsOf(const QString &kind) const;
    /// Unexpected requests and unused answers; empty when the script matched.
    QStringList problems() const;
    /// Forgets the script, the calls and the problems.
    void reset();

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
    QString userFolder() override { return userFolderPath; }

private:
    struct Answer {
        Answer(QString kind_, QString expected_) : kind(std::move(kind_)), expected(std::move(expected_)) {}
        QString kind;
        QString expected;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        std::optional<QString> input;
        FileDialogResult file;
        std::function<int(QDialog &)> modal;
    };
    /// Takes the next scripted answer when it is of this kind, else notes a problem.
    std::optional<Answer> take(const QString &kind, const QString &text);

    QList<Answer> m_script;
    QStringList m_problems;
};
