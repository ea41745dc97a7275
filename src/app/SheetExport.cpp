// The export of the whole PAD document to XML, HTML or plain text, the text
// attachments of "Autorisations" and the description counters.
#include "app/ReplaceQuestion.h"
#include "app/TZuzuva.h"
#include "files/FileNames.h"
#include "files/Markup.h"
#include "pad/PadWriter.h"
#include "platform/KivroError.h"
#include "platform/TextFile.h"
#include "widgets/Memo.h"

#include <QLabel>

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
    if (!mayReplace(m_platform, this, path))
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

// The "..." buttons of "Autorisations": fill the permission or licence text from a text file.

namespace {

void attach(TZuzuva &sheet, Platform &platform, const char *memo)
{
    FileDialogRequest &dialog = sheet.OpenDialog1;
    dialog.filter = QStringLiteral("Fichiers Texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*");
    const FileDialogResult chosen = platform.openFileDialog(&sheet, dialog);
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
    sheet.memo(memo)->setLines(lines);
}

} // namespace

void TZuzuva::SpeedButton1Click() { attach(*this, m_platform, "Memo7"); }

void TZuzuva::SpeedButton2Click() { attach(*this, m_platform, "Memo8"); }

// The description memos' own change handlers: each marks the program part
// changed and shows its memo's length in the counter it shares with its twin.

void TZuzuva::countInto(const char *memo, const char *counter)
{
    ProgModifie = true;
    // "Descriptions" shows it when built.
    if (!isPageBuilt("TabSheet3")) {
        m_unbuilt.setCounted(counter, memo);
        return;
    }
    label(counter)->setText(QString::number(this->memo(memo)->countedLength()));
}

void TZuzuva::Memo1Change() { countInto("Memo1", "Label84"); }
void TZuzuva::Memo2Change() { countInto("Memo2", "Label85"); }
void TZuzuva::Memo3Change() { countInto("Memo3", "Label86"); }
void TZuzuva::Memo4Change() { countInto("Memo4", "Label84"); }
void TZuzuva::Memo5Change() { countInto("Memo5", "Label85"); }
void TZuzuva::Memo6Change() { countInto("Memo6", "Label86"); }
