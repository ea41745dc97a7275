#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class DescriptionLabels;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TZuzuva;

/// The language pages of "Descriptions" (PageControl2): French and English,
/// the sheet's own pages, and one page a block of another language, in the
/// document's order; the counters of the language on show; adding a
/// language (empty or copied from another) and taking one away.
class LanguagePages : public QObject {
    Q_OBJECT
public:
    LanguagePages(TZuzuva &sheet, QTabWidget *tabs, DescriptionLabels *labels, QList<QLabel *> counters);

    /// The pages as the document has its languages: one a language, in its order.
    void sync();
    /// The language names of the pages, in their order ("French", "German").
    QStringList order() const;
    /// The language of the page on show.
    QString currentLanguage() const;
    /// Shows the lengths of the memos of the language on show.
    void updateCounters();
    /// A control of another language's page, by its name ("German/Keywords"); nullptr for none.
    QWidget *control(const QString &name) const;

    /// The buttons under the pages: "Ajouter une langue..." and "Retirer la langue".
    QWidget *buttons();

    /// Asks for a language and adds its block; nothing when the user cancels.
    void addLanguage();
    /// Takes the block of the language on show away, asked first; French and English stay.
    void removeLanguage();

private:
    QWidget *pageOf(const QString &language) const;
    QWidget *makePage(const QString &language);

    TZuzuva &m_sheet;
    QTabWidget *m_tabs;
    DescriptionLabels *m_labels;
    QList<QLabel *> m_counters;
    QHash<QString, QWidget *> m_pages; // the other languages'
    QPushButton *m_remove = nullptr;
};
