#pragma once

#include <QDialog>

class QComboBox;

/// "Ajouter une langue": the language of the new description block, from
/// the format's names the document lacks, and the block whose texts it
/// starts with, if any, to translate.
class AddLanguageDialog : public QDialog {
    Q_OBJECT
public:
    AddLanguageDialog(const QStringList &offered, const QStringList &existing, QWidget *parent = nullptr);

    QString language() const;
    /// The language whose texts the new block copies; empty for none.
    QString copied() const;

    QComboBox *languages() const { return m_languages; }
    QComboBox *copies() const { return m_copies; }

private:
    QComboBox *m_languages;
    QComboBox *m_copies;
};
