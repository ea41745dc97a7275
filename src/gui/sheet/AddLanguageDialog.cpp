#include "gui/sheet/AddLanguageDialog.h"

#include "gui/widgets/ChoiceDialogLayout.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

AddLanguageDialog::AddLanguageDialog(const QStringList &offered, const QStringList &existing, QWidget *parent)
    : QDialog(parent), m_languages(new QComboBox(this)), m_copies(new QComboBox(this))
{
    setObjectName(QStringLiteral("AddLanguageDialog"));
    setWindowTitle(tr("Ajouter une langue"));
    m_languages->setObjectName(QStringLiteral("ComboLanguage"));
    m_languages->addItems(offered);
    m_copies->setObjectName(QStringLiteral("ComboCopy"));
    m_copies->addItem(tr("Aucune (textes vides)"));
    m_copies->addItems(existing);

    auto *form = new QFormLayout;
    auto *languageLabel = new QLabel(tr("Langue"));
    languageLabel->setBuddy(m_languages);
    form->addRow(languageLabel, m_languages);
    auto *copyLabel = new QLabel(tr("Copier les textes de"));
    copyLabel->setBuddy(m_copies);
    form->addRow(copyLabel, m_copies);

    layOutChoiceDialog(this, form, !offered.isEmpty());
}

QString AddLanguageDialog::language() const { return m_languages->currentText(); }

QString AddLanguageDialog::copied() const { return m_copies->currentIndex() > 0 ? m_copies->currentText() : QString(); }
