#include "gui/sheet/AddLanguageDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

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

QString AddLanguageDialog::language() const { return m_languages->currentText(); }

QString AddLanguageDialog::copied() const { return m_copies->currentIndex() > 0 ? m_copies->currentText() : QString(); }
