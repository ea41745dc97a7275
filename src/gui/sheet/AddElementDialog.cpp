#include "gui/sheet/AddElementDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

AddElementDialog::AddElementDialog(const QStringList &offered, QWidget *parent)
    : QDialog(parent), m_offered(offered), m_choices(new QComboBox(this))
{
    setObjectName(QStringLiteral("AddElementDialog"));
    setWindowTitle(tr("Ajouter un élément"));
    m_choices->setObjectName(QStringLiteral("ComboElement"));
    for (const QString &path : offered)
        m_choices->addItem(path.section(u'/', 1));
    auto *label = new QLabel(offered.isEmpty() ? tr("Le format ne connaît ici aucun élément que le fichier n'a pas.")
                                               : tr("Élément"));
    label->setBuddy(m_choices);
    auto *form = new QFormLayout;
    form->addRow(label, m_choices);
    m_choices->setVisible(!offered.isEmpty());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!offered.isEmpty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString AddElementDialog::chosen() const { return m_offered.value(m_choices->currentIndex()); }
