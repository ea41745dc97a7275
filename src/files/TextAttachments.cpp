// The "..." buttons of "Autorisations": fill the permission or licence text from a text file.
#include "app/Memo.h"
#include "app/TZuzuva.h"
#include "platform/KivroError.h"
#include "platform/TextFile.h"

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

void TZuzuva::SpeedButton1Click()
{
    attach(*this, m_platform, "Memo7");
}

void TZuzuva::SpeedButton2Click()
{
    attach(*this, m_platform, "Memo8");
}
