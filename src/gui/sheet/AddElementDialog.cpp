#include "gui/sheet/AddElementDialog.h"

#include "gui/widgets/ChoiceDialogLayout.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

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

    layOutChoiceDialog(this, form, !offered.isEmpty());
}

QString AddElementDialog::chosen() const { return m_offered.value(m_choices->currentIndex()); }
