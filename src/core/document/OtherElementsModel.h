#pragma once

#include <QAbstractItemModel>
#include <QStringList>

#include <vector>

class SheetModel;

/// The elements of an open PAD XML file that no page of the sheet shows
/// (the 4.0 fields, Press_Release, the extension blocks, unknown elements),
/// as a tree of their blocks: the name, then the value, editable in place.
/// A value the format's expression for it rejects is told by SeverityRole
/// and its tooltip. Changes go into the sheet's model, which keeps the file.
class OtherElementsModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { Name, Value };
    /// 1 when the format rejects the value, 0 for none.
    static constexpr int SeverityRole = Qt::UserRole + 1;

    explicit OtherElementsModel(SheetModel &sheet, QObject *parent = nullptr);

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// The index in the file's elements that a row stands for, -1 for none.
    qsizetype elementAt(const QModelIndex &index) const;
    /// The row of an element of the file, invalid when it is not listed.
    QModelIndex indexOf(qsizetype element) const;
    /// The element of the file a row's block is: the row's own when it is a
    /// block, else its parent's; the root for none.
    qsizetype blockAt(const QModelIndex &index) const;

    /// What "Ajouter" offers under the block at `element` of the file (0,
    /// the root, for the blocks): the names the format knows there that the
    /// file lacks and no page shows, each a whole path from the root.
    QStringList addable(qsizetype block) const;
    /// Adds the element, or the block with its elements, as the format places
    /// them; gives the row of the first one added. Throws KivroError.
    QModelIndex add(const QString &path);
    /// Takes the row's element out of the file, with what it holds.
    void remove(const QModelIndex &index);

private:
    void rebuild();

    struct Node {
        qsizetype element; // in the file's elements; -1 for the invisible root
        int parent;
        std::vector<int> children;
    };
    SheetModel &m_sheet;
    std::vector<Node> m_nodes; // m_nodes[0] is the root
    std::vector<int> m_nodeOf; // by element of the file, -1 when not listed
};
