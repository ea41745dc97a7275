// Sheet operations whose subsystems are not built yet. Each moves to its own
// folder when that subsystem lands; until then the commands do nothing.
#include "app/TZuzuva.h"

void TZuzuva::Onglet1(QStringList &) {}
void TZuzuva::Onglet2(QStringList &) {}
void TZuzuva::Onglet3(QStringList &) {}
void TZuzuva::Onglet4(QStringList &) {}
void TZuzuva::Onglet5(QStringList &) {}
void TZuzuva::Onglet6(QStringList &) {}
void TZuzuva::Onglet7(QStringList &) {}
void TZuzuva::BalisesVides(QStringList &) {}
void TZuzuva::Result() {}
void TZuzuva::LitCodage() {}
void TZuzuva::LitOnglet1() {}
void TZuzuva::LitOnglet2() {}
void TZuzuva::LitOnglet3() {}
void TZuzuva::LitOnglet4() {}
void TZuzuva::LitOnglet5() {}
void TZuzuva::LitOnglet6() {}
void TZuzuva::LitOnglet7() {}
void TZuzuva::Importer(const QString &) {}
void TZuzuva::TabSheet10Enter() {}
void TZuzuva::TabSheet10Exit() {}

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

