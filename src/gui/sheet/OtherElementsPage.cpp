#include "gui/sheet/OtherElementsPage.h"

#include "core/document/OtherElementsModel.h"
#include "gui/platform/CommandGuard.h"
#include "gui/sheet/AddElementDialog.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/PlainText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

/// The model's findings as the view shows them: a round error sign, and
/// tooltips that spell the file's text, never read as markup.
class Marked final : public QIdentityProxyModel {
public:
    Marked(const QIcon &error, QObject *parent) : QIdentityProxyModel(parent), m_error(error) {}

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DecorationRole)
            return index.data(OtherElementsModel::SeverityRole).toInt() > 0 ? QVariant(m_error) : QVariant();
        if (role == Qt::ToolTipRole) {
            const QString tip = QIdentityProxyModel::data(index, role).toString();
            return tip.isEmpty() ? QVariant() : QVariant(plainToolTip(tip));
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    QIcon m_error;
};

} // namespace

OtherElementsPage::OtherElementsPage(TZuzuva &sheet, QWidget *parent)
    : QWidget(parent), m_sheet(sheet), m_model(new OtherElementsModel(sheet.model(), this)), m_tree(new QTreeView),
      m_pointer(new QLabel), m_add(new QPushButton(tr("Ajouter..."))), m_remove(new QPushButton(tr("Retirer")))
{
    auto *marked = new Marked(style()->standardIcon(QStyle::SP_MessageBoxCritical), this);
    marked->setSourceModel(m_model);
    m_tree->setObjectName(QStringLiteral("TreeOtherElements"));
    m_tree->setAccessibleName(tr("Autres éléments du fichier"));
    m_tree->setModel(marked);
    m_tree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_tree->header()->setStretchLastSection(true);
    m_tree->setUniformRowHeights(true);

    m_pointer->setObjectName(QStringLiteral("LabelOtherElements"));
    m_pointer->setTextFormat(Qt::PlainText);
    m_pointer->setWordWrap(true);
    m_pointer->setText(tr("Un fichier programme garde ces éléments dans ses lignes d'extension : "
                          "modifiez-les sur la page Extensions."));
    m_add->setObjectName(QStringLiteral("ButtonAddElement"));
    m_remove->setObjectName(QStringLiteral("ButtonRemoveElement"));
    for (QPushButton *button : {m_add, m_remove})
        button->setAutoDefault(false);
    connect(m_add, &QPushButton::clicked, this,
            [this] { runGuarded(m_sheet.platform(), this, [this] { addElement(); }); });
    connect(m_remove, &QPushButton::clicked, this,
            [this] { runGuarded(m_sheet.platform(), this, [this] { removeElement(); }); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pointer);
    layout->addWidget(m_tree, 1);
    layout->addLayout(buttons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &OtherElementsPage::showDocument);
    showDocument();
}

void OtherElementsPage::showDocument()
{
    const bool padFile = m_sheet.model().padFile() != nullptr;
    m_pointer->setVisible(!padFile);
    m_tree->setEnabled(padFile);
    m_add->setEnabled(padFile);
    m_remove->setEnabled(padFile);
    m_tree->expandAll();
    m_tree->resizeColumnToContents(0);
}

void OtherElementsPage::addElement()
{
    const QModelIndex chosen = m_tree->currentIndex();
    const qsizetype block = m_model->blockAt(chosen);
    const QStringList offered = m_model->addable(block);
    AddElementDialog dialog(offered, this);
    if (m_sheet.platform().runModal(dialog) != QDialog::Accepted || dialog.chosen().isEmpty())
        return;
    const QModelIndex added = m_model->add(dialog.chosen());
    if (added.isValid()) {
        const QModelIndex shown = static_cast<QIdentityProxyModel *>(m_tree->model())->mapFromSource(added);
        m_tree->setCurrentIndex(shown.siblingAtColumn(OtherElementsModel::Value));
    }
}

void OtherElementsPage::removeElement()
{
    const QModelIndex shown = m_tree->currentIndex();
    const qsizetype element = m_model->elementAt(shown);
    if (element <= 0)
        return;
    const QString name = m_model->data(shown.siblingAtColumn(0), Qt::DisplayRole).toString();
    if (m_sheet.platform().question(this, tr("Retirer l'élément %1 du fichier ?").arg(name),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_model->remove(shown);
}
