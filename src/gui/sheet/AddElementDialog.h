#pragma once

#include <QDialog>

class QComboBox;

/// "Ajouter un élément": one of the elements and blocks the format knows
/// under the chosen block and the file lacks.
class AddElementDialog : public QDialog {
    Q_OBJECT
public:
    /// `offered`: whole paths from the root; the list shows them under it.
    explicit AddElementDialog(const QStringList &offered, QWidget *parent = nullptr);

    /// The path chosen, from the root; empty for none.
    QString chosen() const;
    QComboBox *choices() const { return m_choices; }

private:
    QStringList m_offered;
    QComboBox *m_choices;
};
