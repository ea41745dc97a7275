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
QString DecodeEntites(const QString &text)
{
    return text;
}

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
