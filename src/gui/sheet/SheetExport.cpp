// The export of the whole PAD document to XML, HTML or plain text, the text
// attachments of "Autorisations" and the description counters.
#include "core/convert/PadConversion.h"
#include "core/document/PadXmlFields.h"
#include "core/files/FileNames.h"
#include "core/files/Markup.h"
#include "core/legacy/PadWriter.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"
#include "gui/sheet/LanguagePages.h"
#include "gui/sheet/ReplaceQuestion.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QLabel>

#include <algorithm>
#include <iterator>

namespace {

using PadVersionTable::Target;

// The XML of PAD 1.15 keeps its place; the other versions follow the page and the text.
// The catalogs come last: their places are new, the others' are kept in Kivro.ini.
const QString kExportFilter = QStringLiteral("PAD 1.15 (*.xml)|*.xml|Fichier HTML (*.htm)|*.htm|Fichiers texte "
                                             "(*.txt)|*.txt|PAD 3.11 (*.xml)|*.xml|PAD 4.0 (*.xml)|*.xml|"
                                             "Manifestes winget (*.yaml)|*.yaml|Métadonnées AppStream "
                                             "(*.metainfo.xml)|*.metainfo.xml|Manifeste Scoop (*.json)|*.json");
/// The first catalog type of the dialog; the main window writes the catalogs.
constexpr int kFirstCatalog = 6;
constexpr int kCatalogs = 3;

/// The export dialog's types, in the order of its filter.
struct ExportType {
    const char *extension;
    std::optional<Target> target; ///< the PAD version of an XML type; none for the page and the text
};

const ExportType kExportTypes[] = {{".xml", Target::V115},
                                   {".htm", std::nullopt},
                                   {".txt", std::nullopt},
                                   {".xml", Target::V311},
                                   {".xml", Target::V40}};

/// The dialog's type (from 1) of a PAD version.
int filterOfTarget(Target target)
{
    const auto found = std::find_if(std::begin(kExportTypes), std::end(kExportTypes),
                                    [&](const ExportType &type) { return type.target == target; });
    return int(found - std::begin(kExportTypes)) + 1;
}

} // namespace

Target TZuzuva::exportTarget() const { return PadVersionTable::targetOf(exportVersion).value_or(Target::V115); }

void TZuzuva::Exporter(const std::function<bool(Target)> &mayExport)
{
    SaveDialog2.caption = QStringLiteral("Exporter...");
    SaveDialog2.filter = kExportFilter;
    SaveDialog2.defaultSuffix.clear();
    // The version last exported is offered first, also after a restart.
    if (SaveDialog2.filterIndex <= 1 && exportTarget() != Target::V115)
        SaveDialog2.filterIndex = filterOfTarget(exportTarget());
    const FileDialogResult chosen = m_platform.saveFileDialog(this, SaveDialog2);
    if (!chosen.accepted || chosen.path.isEmpty())
        return;
    // The next export offers this name and type again.
    SaveDialog2.fileName = chosen.path;
    SaveDialog2.filterIndex = chosen.filterIndex;

    const int kind = chosen.filterIndex;
    m_catalogChoice.reset();
    if (kind >= kFirstCatalog && kind < kFirstCatalog + kCatalogs) {
        m_exportNotes.clear();
        m_catalogChoice = CatalogChoice{kind - kFirstCatalog + 1, chosen.path};
        return;
    }
    if (kind < 1 || kind > int(std::size(kExportTypes)))
        return;
    const std::optional<Target> target = kExportTypes[kind - 1].target;
    if (target && mayExport && *target != exportTarget() && !mayExport(*target))
        return;
    if (target)
        exportVersion = *target == Target::V115 ? QString() : PadVersionTable::versionText(*target);
    const QString path = FileNames::withExportExtension(chosen.path, QLatin1String(kExportTypes[kind - 1].extension));
    if (!mayReplace(m_platform, this, path))
        return;
    applySourceEdits();
    m_exportNotes.clear();
    Lignes.clear();
    if (m_model.padFile()) {
        // An open PAD XML file is exported from itself as saving writes it,
        // each version as `kivro-pad convert` makes it: never from the sheet.
        const PadXmlFile written = m_model.writtenPadFile();
        if (target) {
            PadConversion::Result converted = PadConversion::convert(written.bytes(), *target);
            // Read once more, as saving does: Kivro writes no XML that is not well-formed.
            PadXmlFile::read(converted.bytes);
            TextFile::writeBytes(path, converted.bytes);
            m_exportNotes = std::move(converted.notes);
            return;
        }
        Lignes = PadXmlFields::renderedLines(written);
    } else {
        Result();
    }
    if (target == Target::V115) {
        writePadDocument(path, Lignes);
    } else if (target) {
        PadConversion::Result converted = PadConversion::exportDocument(path, document(), *target);
        TextFile::writeBytes(path, converted.bytes);
        m_exportNotes = std::move(converted.notes);
    } else if (kind == 2) {
        ExporteHtm(path);
    } else {
        ExporteTxt(path);
    }
}

void TZuzuva::ExporteHtm(const QString &fileName)
{
    // The page's title names the document's file.
    TextFile::writeBytes(fileName, htmlDocument(Lignes, m_model.padFile() ? m_model.padFilePath() : FichierProg));
}

void TZuzuva::ExporteTxt(const QString &fileName) { TextFile::writeLines(fileName, textRendering(Lignes)); }

// The "..." buttons of "Autorisations": fill the permission or licence text from a text file.

void TZuzuva::attachText(const char *memo)
{
    FileDialogRequest &dialog = OpenDialog1;
    dialog.filter = QStringLiteral("Fichiers Texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*");
    const FileDialogResult chosen = m_platform.openFileDialog(this, dialog);
    if (!chosen.accepted)
        return;
    // The shared dialog starts the next time from this file and filter.
    dialog.fileName = chosen.path;
    dialog.filterIndex = chosen.filterIndex;
    QStringList lines;
    try {
        lines = TextFile::readLines(chosen.path);
    } catch (const KivroError &) {
        // An attachment that cannot be read leaves the memo as it was, silently.
        return;
    }
    // Lines, not text: the line end after the last line opens no empty line.
    this->memo(memo)->setLines(lines);
}

void TZuzuva::SpeedButton1Click() { attachText("Memo7"); }

void TZuzuva::SpeedButton2Click() { attachText("Memo8"); }

// The description memos' own change handlers: each marks the program part
// changed, and the counters show the lengths of the language on show.

void TZuzuva::countInto()
{
    ProgModifie = true;
    // "Descriptions" shows them when built.
    if (m_languagePages)
        m_languagePages->updateCounters();
}

void TZuzuva::Memo1Change() { countInto(); }
void TZuzuva::Memo2Change() { countInto(); }
void TZuzuva::Memo3Change() { countInto(); }
void TZuzuva::Memo4Change() { countInto(); }
void TZuzuva::Memo5Change() { countInto(); }
void TZuzuva::Memo6Change() { countInto(); }
