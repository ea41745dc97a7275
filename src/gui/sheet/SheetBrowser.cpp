// The sheet's preview, link checks and browser path.
#include "gui/sheet/TZuzuva.h"

#include "core/check/WebAddress.h"
#include "core/document/PadXmlFields.h"
#include "core/files/PreviewPage.h"
#include "core/text/TextFile.h"
#include "gui/dialogs/TFixerNav.h"
#include "gui/platform/Platform.h"

#include <QDir>
#include <QFileInfo>

void TZuzuva::Exec(const QString &text)
{
    // Only web addresses reach the desktop: a field imported from anywhere
    // must not make a link check start a local program.
    const std::optional<QString> address = WebAddress::forLinkCheck(text);
    if (!address) {
        platform().warning(this, trimText(text).isEmpty()
                                     ? QStringLiteral("Ce champ ne contient pas d'adresse web : aucun lien à ouvrir.")
                                     : QStringLiteral("« %1 » n'est pas une adresse web (http, https ou ftp) : "
                                                      "le lien n'est pas ouvert.")
                                           .arg(text));
        return;
    }
    platform().openUrl(*address);
}

void TZuzuva::Apercu()
{
    applySourceEdits();
    Lignes.clear();
    // An open PAD XML file shows as saving writes it; a sheet as its PAD 1.15 document.
    if (model().padFile())
        Lignes = PadXmlFields::renderedLines(model().writtenPadFile());
    else
        Result();
    // The browser gets the document as text: nothing a file brings runs.
    TextFile::writeBytes(FichierTmp, previewPage(Lignes));

    // The path goes as one argument: no command line is built as text.
    const QString folder = QDir::toNativeSeparators(QFileInfo(FichierTmp).absolutePath());
    if (!CheminNav.isEmpty()) {
        if (!platform().startProgram(CheminNav, {FichierTmp}, folder))
            platform().warning(this, QStringLiteral("Impossible de lancer le navigateur %1.").arg(CheminNav));
    } else if (!platform().openWithAssociatedProgram(FichierTmp)) {
        platform().warning(this, QStringLiteral("Aucun programme ne peut ouvrir l'aperçu %1. "
                                                "Fixez un navigateur dans le menu Options.")
                                     .arg(FichierTmp));
    }
}

void TZuzuva::Navigateur()
{
    TFixerNav dialog(platform(), this);
    dialog.Init(CheminNav);
    platform().runModal(dialog);
    dialog.Result(CheminNav);
}
