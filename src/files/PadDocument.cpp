#include "files/PadDocument.h"

#include "platform/TextFile.h"

void writePadDocument(const QString &path, const QStringList &lines)
{
    // The file module writes any text in the encoding its declaration names.
    TextFile::writeLines(path, lines);
}
