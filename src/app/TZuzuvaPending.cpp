// Sheet operations whose subsystems are not built yet. Each moves to its own
// folder when that subsystem lands; until then the commands do nothing.
#include "app/TZuzuva.h"

void TZuzuva::Nouveau() {}
void TZuzuva::SaveAs() {}
void TZuzuva::SaveProg() {}
void TZuzuva::Savesoc() {}
void TZuzuva::Enregistrer() {}
void TZuzuva::OpenFile(const QString &) {}
void TZuzuva::OpenProg(const QString &) {}
void TZuzuva::OpenSoc(const QString &) {}
void TZuzuva::FormCloseQuery(bool &) {}
void TZuzuva::Exporter() {}
void TZuzuva::SpeedButton1Click() {}
void TZuzuva::SpeedButton2Click() {}

void TZuzuva::ChargeIni() {}
void TZuzuva::SauveIni() {}
void TZuzuva::GetIni(int &autoOuvre, QString &prog, QString &soc)
{
    autoOuvre = AutoOuvre;
    prog = FichierProg;
    soc = FichierSoc;
}
void TZuzuva::SetIni(int autoOuvre)
{
    AutoOuvre = autoOuvre;
}
void TZuzuva::Editeur() {}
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
