#pragma once

#include <QWidget>

class OtherElementsModel;
class QLabel;
class QPushButton;
class QTreeView;
class TZuzuva;

/// "Autres éléments": the open PAD XML file's elements no other page shows,
/// as a tree of their blocks, each value editable in place and marked when
/// the format rejects it; "Ajouter..." and "Retirer". A .pml/.cml document
/// keeps such text in its extension lines, on their own page.
class OtherElementsPage : public QWidget {
    Q_OBJECT
public:
    explicit OtherElementsPage(TZuzuva &sheet, QWidget *parent = nullptr);

    QTreeView *tree() const { return m_tree; }
    OtherElementsModel *model() const { return m_model; }

    /// Offers what the format knows under the chosen block, and adds the choice.
    void addElement();
    /// Takes the chosen element out, asked first.
    void removeElement();

private:
    void showDocument();

    TZuzuva &m_sheet;
    OtherElementsModel *m_model;
    QTreeView *m_tree;
    QLabel *m_pointer;
    QPushButton *m_add;
    QPushButton *m_remove;
};
