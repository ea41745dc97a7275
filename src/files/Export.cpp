// The export of the whole PAD document to XML, HTML or plain text.
#include "app/TZuzuva.h"
#include "files/FileNames.h"
#include "files/Markup.h"
#include "files/PadDocument.h"
#include "platform/TextFile.h"

namespace {

const QString kExportFilter =
    QStringLiteral("Fichier XML (*.xml)|*.xml|Fichier HTML (*.htm)|*.htm|Fichiers texte (*.txt)|*.txt");

} // namespace

void TZuzuva::Exporter()
{
    SaveDialog2.caption = QStringLiteral("Exporter...");
    SaveDialog2.filter = kExportFilter;
    SaveDialog2.defaultSuffix.clear();
    const FileDialogResult chosen = m_platform.saveFileDialog(this, SaveDialog2);
    if (!chosen.accepted || chosen.path.isEmpty())
        return;
    // The next export offers this name and type again.
    SaveDialog2.fileName = chosen.path;
    SaveDialog2.filterIndex = chosen.filterIndex;

    static const char *const extensions[] = {".xml", ".htm", ".txt"};
    const int kind = chosen.filterIndex;
    if (kind < 1 || kind > 3)
        return;
    const QString path = FileNames::withExportExtension(chosen.path, QLatin1String(extensions[kind - 1]));
    if (!FileNames::mayReplace(m_platform, this, path))
        return;
    applySourceEdits();
    Lignes.clear();
    Result();
    if (kind == 1)
        writePadDocument(path, Lignes);
    else if (kind == 2)
        ExporteHtm(path);
    else
        ExporteTxt(path);
}

void TZuzuva::ExporteHtm(const QString &fileName) { TextFile::writeBytes(fileName, htmlDocument(Lignes, FichierProg)); }

void TZuzuva::ExporteTxt(const QString &fileName) { TextFile::writeLines(fileName, textRendering(Lignes)); }
