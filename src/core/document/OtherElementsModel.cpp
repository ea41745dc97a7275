#include "core/document/OtherElementsModel.h"

#include "core/document/PadXmlFields.h"
#include "core/document/SheetModel.h"
#include "core/format/FieldPaths.h"
#include "core/format/PadFormat.h"
#include "core/format/PadSchema.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"

namespace {

const QLatin1StringView kRoot("XML_DIZ_INFO/");

QStringView underRoot(const QString &path)
{
    return QStringView(path).startsWith(kRoot) ? QStringView(path).sliced(kRoot.size()) : QStringView(path);
}

} // namespace

OtherElementsModel::OtherElementsModel(SheetModel &sheet, QObject *parent) : QAbstractItemModel(parent), m_sheet(sheet)
{
    connect(&sheet, &SheetModel::padFileChanged, this, [this] {
        beginResetModel();
        rebuild();
        endResetModel();
    });
    connect(&sheet, &SheetModel::elementValueChanged, this, [this](qsizetype element) {
        const QModelIndex row = indexOf(element);
        emit dataChanged(row, row.siblingAtColumn(Value));
    });
    rebuild();
}

void OtherElementsModel::rebuild()
{
    m_nodes.assign(1, Node{-1, -1, {}});
    m_nodeOf.clear();
    const PadXmlFile *file = m_sheet.padFile();
    if (!file || file->elements().isEmpty())
        return;
    const QList<PadXmlElement> &elements = file->elements();
    // Listed: what no page shows, and the blocks that hold it; the root stands for the tree itself.
    std::vector<bool> listed(size_t(elements.size()), false);
    for (qsizetype i = elements.size() - 1; i > 0; --i) {
        if (!listed[size_t(i)] && !PadXmlFields::isUnshown(*file, i))
            continue;
        listed[size_t(i)] = true;
        if (const qsizetype parent = elements[i].parent; parent > 0)
            listed[size_t(parent)] = true;
    }
    m_nodeOf.assign(size_t(elements.size()), -1);
    m_nodeOf[0] = 0;
    m_nodes[0].element = 0;
    for (qsizetype i = 1; i < elements.size(); ++i) {
        if (!listed[size_t(i)])
            continue;
        const int parent = m_nodeOf[size_t(elements[i].parent)];
        const int node = int(m_nodes.size());
        m_nodes.push_back(Node{i, parent, {}});
        m_nodes[size_t(parent)].children.push_back(node);
        m_nodeOf[size_t(i)] = node;
    }
}

QModelIndex OtherElementsModel::index(int row, int column, const QModelIndex &parent) const
{
    const int holder = parent.isValid() ? int(parent.internalId()) : 0;
    const std::vector<int> &children = m_nodes[size_t(holder)].children;
    if (row < 0 || size_t(row) >= children.size() || column < 0 || column > Value)
        return {};
    return createIndex(row, column, quintptr(children[size_t(row)]));
}

QModelIndex OtherElementsModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const int parent = m_nodes[size_t(child.internalId())].parent;
    if (parent <= 0)
        return {};
    const std::vector<int> &siblings = m_nodes[size_t(m_nodes[size_t(parent)].parent)].children;
    const int row = int(std::find(siblings.begin(), siblings.end(), parent) - siblings.begin());
    return createIndex(row, 0, quintptr(parent));
}

int OtherElementsModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return int(m_nodes[size_t(parent.isValid() ? int(parent.internalId()) : 0)].children.size());
}

int OtherElementsModel::columnCount(const QModelIndex &) const { return 2; }

qsizetype OtherElementsModel::elementAt(const QModelIndex &index) const
{
    return index.isValid() ? m_nodes[size_t(index.internalId())].element : -1;
}

QModelIndex OtherElementsModel::indexOf(qsizetype element) const
{
    if (element <= 0 || size_t(element) >= m_nodeOf.size() || m_nodeOf[size_t(element)] < 0)
        return {};
    const int node = m_nodeOf[size_t(element)];
    const std::vector<int> &siblings = m_nodes[size_t(m_nodes[size_t(node)].parent)].children;
    return createIndex(int(std::find(siblings.begin(), siblings.end(), node) - siblings.begin()), 0, quintptr(node));
}

qsizetype OtherElementsModel::blockAt(const QModelIndex &index) const
{
    const qsizetype element = elementAt(index);
    if (element < 0)
        return 0;
    const PadXmlElement &at = m_sheet.padFile()->elements().at(element);
    return at.hasChildren || PadSchema::isBlock(at.path) ? element : at.parent;
}

QVariant OtherElementsModel::data(const QModelIndex &index, int role) const
{
    const qsizetype element = elementAt(index);
    if (element < 0)
        return {};
    const PadXmlFile &file = *m_sheet.padFile();
    const PadXmlElement &at = file.elements().at(element);
    const bool holdsValue = !at.hasChildren && !PadSchema::isBlock(at.path);
    const FormatField *format =
        holdsValue ? PadFormat::find(PadFormat::englishPath(underRoot(at.path)), PadFormat::versionOf(file.version()))
                   : nullptr;
    const QString value = trimText(at.value);
    const bool rejected = format && !PadFormat::accepts(*format, value);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (index.column() == Name)
            return at.name().toString();
        return holdsValue ? QVariant(value) : QVariant();
    case Qt::ToolTipRole:
        if (rejected)
            return tr("erreur : %1").arg(QString::fromUtf8(format->expected));
        return index.column() == Name ? QVariant(underRoot(at.path).toString()) : QVariant();
    case SeverityRole:
        return rejected && index.column() == Value ? 1 : 0;
    case Qt::AccessibleDescriptionRole:
        return rejected ? tr("erreur : %1").arg(QString::fromUtf8(format->expected)) : QString();
    default:
        return {};
    }
}

bool OtherElementsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const qsizetype element = elementAt(index);
    if (role != Qt::EditRole || index.column() != Value || element < 0)
        return false;
    try {
        m_sheet.setElementValue(element, value.toString());
    } catch (const KivroError &) {
        // A path the file holds twice cannot be told apart: the value stays, as the Source page shows it.
        return false;
    }
    return true;
}

Qt::ItemFlags OtherElementsModel::flags(const QModelIndex &index) const
{
    const qsizetype element = elementAt(index);
    if (element < 0)
        return Qt::NoItemFlags;
    const PadXmlElement &at = m_sheet.padFile()->elements().at(element);
    const bool editable = index.column() == Value && !at.hasChildren && !PadSchema::isBlock(at.path);
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

QVariant OtherElementsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == Name ? tr("Élément") : tr("Valeur");
}

namespace {

/// The names of a block's elements in the family's order: known from one
/// the file has there, else from the format's rows under it.
QStringList childrenOf(const PadXmlFile &file, qsizetype block, const QString &path, PadSchema::Family family)
{
    const QList<PadXmlElement> &elements = file.elements();
    for (qsizetype i = block + 1; block >= 0 && i < elements.size() && elements[i].start < elements[block].end; ++i) {
        if (elements[i].parent == block) {
            if (QStringList names = PadSchema::siblings(elements[i].path, family); !names.isEmpty())
                return names;
        }
    }
    QStringList names;
    const QString prefix = underRoot(path).toString() + u'/';
    for (const FormatField &field : PadFormat::fields()) {
        const QLatin1StringView row(field.path);
        if (row.startsWith(prefix)) {
            const QString name = QString(row.sliced(prefix.size())).section(u'/', 0, 0);
            if (!names.contains(name))
                names << name;
        }
    }
    return names;
}

/// Whether a field of the sheet stands in the block: its page adds it.
bool holdsFields(const QString &path)
{
    const QString prefix = underRoot(path).toString() + u'/';
    for (const FieldDef &field : FieldTable::fields()) {
        if (FieldPaths::pathOf(field).startsWith(prefix))
            return true;
    }
    return false;
}

} // namespace

QStringList OtherElementsModel::addable(qsizetype block) const
{
    const PadXmlFile *file = m_sheet.padFile();
    if (!file)
        return {};
    const PadSchema::Family family = PadSchema::family(file->version());
    const QString holder = file->elements().at(block).path;
    QStringList offered;
    for (const QString &name : childrenOf(*file, block, holder, family)) {
        const QString path = holder + u'/' + name;
        // Known to the format, absent from the file, and no field's: a field's page adds its own.
        if (file->find(path) >= 0 || !PadSchema::canAdd(path, family) || FieldPaths::fieldAt(underRoot(path)))
            continue;
        if (PadSchema::isBlock(path) && (holdsFields(path) || childrenOf(*file, -1, path, family).isEmpty()))
            continue;
        offered << path;
    }
    return offered;
}

QModelIndex OtherElementsModel::add(const QString &path)
{
    const PadXmlFile &file = *m_sheet.padFile();
    const PadSchema::Family family = PadSchema::family(file.version());
    if (!PadSchema::isBlock(path)) {
        m_sheet.addElement(path);
    } else {
        // A block comes with the elements of it the format has, empty, each where it goes.
        for (const QString &name : childrenOf(file, -1, path, family)) {
            const QString child = path + u'/' + name;
            if (!PadSchema::isBlock(child) && PadSchema::canAdd(child, family))
                m_sheet.addElement(child);
        }
    }
    return indexOf(m_sheet.padFile()->find(path));
}

void OtherElementsModel::remove(const QModelIndex &index)
{
    if (const qsizetype element = elementAt(index); element > 0)
        m_sheet.removeElement(element);
}
