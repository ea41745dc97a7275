#pragma once

#include <QDialog>
#include <QList>

class Platform;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

/// Kivro's help viewer: the help document beside its keyword index.
///
/// The document is the help file when it exists and reads as HTML, else the
/// French help that ships with the program. Help context n is the anchor
/// "contexte<n>"; every anchor with a title is a keyword of the index.
/// A link moves to its anchor in the document; only web addresses leave it,
/// through the platform.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(Platform &platform, const QString &helpFile, QWidget *parent = nullptr);

    void showContents();
    void showSearch(const QString &keyword);
    void showContext(int context);

    struct Keyword {
        QString title;
        QString anchor;
    };
    /// The keyword index of an HTML help document, sorted by title.
    static QList<Keyword> keywordIndex(const QString &html);
    /// The help file's text when it reads as HTML, else the built-in document.
    static QString loadDocument(const QString &helpFile);

private:
    void filterIndex(const QString &text);
    void openSelected();
    void followLink(const QUrl &url);

    Platform &m_platform;
    QTextBrowser *m_browser;
    QLineEdit *m_search;
    QListWidget *m_index;
    QList<Keyword> m_keywords;
};
