// "Exporter vers un catalogue...": the document's winget manifests, AppStream
// metainfo file or Scoop manifest, as `kivro-pad export` writes them.
#include "core/convert/AppStreamMetainfo.h"
#include "core/convert/InstallerHash.h"
#include "core/convert/PadConversion.h"
#include "core/convert/ScoopManifest.h"
#include "core/convert/WingetManifests.h"
#include "core/document/SheetModel.h"
#include "core/files/FileNames.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"
#include "gui/main/TMainForm.h"
#include "gui/platform/Platform.h"
#include "gui/sheet/ReplaceQuestion.h"
#include "gui/sheet/TZuzuva.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>

namespace {

enum class Catalog { Winget = 1, AppStream, Scoop };

const QString kCatalogFilter = QStringLiteral("Manifestes winget (*.yaml)|*.yaml|Métadonnées AppStream "
                                              "(*.metainfo.xml)|*.metainfo.xml|Manifeste Scoop (*.json)|*.json");
const char *const kExtensions[] = {".yaml", ".metainfo.xml", ".json"};

} // namespace

/// The document as saving writes it: an open PAD XML file in its own version, else the sheet's document.
QByteArray TMainForm::documentBytes() const
{
    const SheetModel &model = m_sheet->model();
    return model.padFile()
               ? model.writtenPadFile().bytes()
               : PadConversion::exportDocument(QString(), m_sheet->document(), PadVersionTable::Target::V115).bytes;
}

void TMainForm::ExportCatalogClick()
{
    m_sheet->applySourceEdits();
    const CatalogSource source = CatalogSource::read(documentBytes());

    FileDialogRequest request;
    request.caption = QStringLiteral("Exporter vers un catalogue");
    request.filter = kCatalogFilter;
    request.filterIndex = m_catalogFilterIndex;
    request.fileName = m_catalogFileName;
    if (request.fileName.isEmpty()) {
        QStringList ignored;
        try {
            request.fileName = WingetManifests::identifierOf(source, ignored) + QStringLiteral(".yaml");
        } catch (const KivroError &) {
            // No name to offer: the user types one.
        }
    }
    const FileDialogResult chosen = m_platform.saveFileDialog(this, request);
    if (!chosen.accepted || chosen.path.isEmpty() || chosen.filterIndex < 1 ||
        chosen.filterIndex > int(std::size(kExtensions)))
        return;
    m_catalogFileName = chosen.path;
    m_catalogFilterIndex = chosen.filterIndex;
    exportCatalog(chosen.filterIndex, chosen.path);
}

void TMainForm::exportCatalog(int chosenCatalog, const QString &chosenPath)
{
    if (chosenCatalog < 1 || chosenCatalog > int(std::size(kExtensions)))
        return;
    m_sheet->applySourceEdits();
    const CatalogSource source = CatalogSource::read(documentBytes());
    const auto catalog = Catalog(chosenCatalog);
    const QString path = FileNames::withExportExtension(chosenPath, QLatin1String(kExtensions[chosenCatalog - 1]));

    // winget and Scoop hold the installer's hash: the file is asked for.
    QString installer;
    if (catalog != Catalog::AppStream) {
        FileDialogRequest open;
        open.caption = QStringLiteral("Fichier d'installation");
        open.filter = QStringLiteral("Tous les fichiers (*.*)|*.*");
        open.fileName = m_installerFileName;
        const FileDialogResult file = m_platform.openFileDialog(this, open);
        if (!file.accepted || file.path.isEmpty())
            return;
        installer = m_installerFileName = file.path;
    }
    const QString sha256 = installer.isEmpty() ? QString() : InstallerHash::sha256(installer);

    CatalogResult result;
    QString folder = QFileInfo(path).absolutePath();
    switch (catalog) {
    case Catalog::Winget: {
        // The version manifest is named after the package: its name is the identifier.
        const QString name = QFileInfo(path).fileName();
        const QString id = name.endsWith(QStringLiteral(".yaml"), Qt::CaseInsensitive) ? name.chopped(5) : name;
        if (!WingetManifests::isIdentifier(id))
            throw KivroError(QStringLiteral("« %1 » n'est pas un identifiant de paquet winget (Editeur.Programme) : "
                                            "le manifeste de version porte le nom du paquet")
                                 .arg(id));
        result = WingetManifests::write(source, {id, sha256, QFileInfo(installer).fileName()});
        break;
    }
    case Catalog::AppStream:
        result = AppStreamMetainfo::write(source);
        result.files.first().name = QFileInfo(path).fileName();
        break;
    case Catalog::Scoop:
        result = ScoopManifest::write(source, sha256);
        result.files.first().name = QFileInfo(path).fileName();
        break;
    }
    for (const CatalogFile &file : std::as_const(result.files)) {
        if (!mayReplace(m_platform, this, QDir(folder).filePath(file.name)))
            return;
    }
    for (const CatalogFile &file : std::as_const(result.files))
        TextFile::writeBytes(QDir(folder).filePath(file.name), file.bytes);
    showExportNotes(result.notes);
}
