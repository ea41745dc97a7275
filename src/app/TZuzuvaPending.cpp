// Sheet operations whose subsystems are not built yet. Each moves to its own
// folder when that subsystem lands; until then the commands do nothing.
#include "app/TZuzuva.h"

void TZuzuva::ChargeCombo() {}
void TZuzuva::SauveCombo() {}
void TZuzuva::Types() {}
void TZuzuva::Maj() {}
void TZuzuva::Devise() {}
void TZuzuva::Installation() {}
void TZuzuva::Categorie() {}
void TZuzuva::Langues() {}
void TZuzuva::SpeedButton3Click() {}

void TZuzuva::Apercu() {}
void TZuzuva::Navigateur() {}
void TZuzuva::Exec(const QString &) {}
