#pragma once

class QDialog;
class QFormLayout;

/// Lays out a small choice dialog: its form above "OK" and "Annuler", OK
/// enabled only when there is something to choose.
void layOutChoiceDialog(QDialog *dialog, QFormLayout *form, bool canChoose);
