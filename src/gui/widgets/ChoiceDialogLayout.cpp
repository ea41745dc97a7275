#include "gui/widgets/ChoiceDialogLayout.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

void layOutChoiceDialog(QDialog *dialog, QFormLayout *form, bool canChoose)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("ChoiceDialog", "OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("ChoiceDialog", "Annuler"));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(canChoose);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
}
