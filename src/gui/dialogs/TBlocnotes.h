#pragma once

#include <QDialog>

class Platform;
class QPlainTextEdit;

/// The notepad: one text kept in a file between uses, printable. The text is
/// saved when the window closes; when that fails the window stays open once,
/// so that nothing typed is lost unseen.
class TBlocnotes : public QDialog {
    Q_OBJECT
public:
    explicit TBlocnotes(Platform &platform, QWidget *parent = nullptr);

    /// Loads the file into the memo when it exists; the window saves back to
    /// it when closed. Throws KivroError when the file cannot be read.
    void Charge(const QString &path);
    /// Writes the memo to the file when its text changed since loading or
    /// the last save. Throws KivroError ("Impossible de créer le fichier %s").
    void Sauve(const QString &path);
    /// Prints the memo's lines as shown, wrapped lines included, in its font.
    void Imprimer();

    /// The memo's text with plain line feeds between its lines.
    QString text() const;

public slots:
    void done(int result) override;

private:
    /// The lines as the memo shows them on screen.
    QStringList shownLines() const;

    Platform &m_platform;
    QPlainTextEdit *m_memo;
    QString m_path;
    QString m_savedText;
    bool m_saveFailed = false;
};
