// The import never fails nor crashes on any bytes, and reading the bytes
// whole gives what reading their lines gives. Runs on the core alone: no
// window, no file.
#include "core/format/PadDocument.h"
#include "core/legacy/PadReader.h"
#include "core/text/TextFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    PadDocument document = PadDocument::initial();
    Pad::importBytes(document, bytes);

    PadDocument byLines = PadDocument::initial();
    QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
    byLines.codage = Pad::LitCodage(lines, byLines.codage);
    Pad::readAll(byLines, lines);
    if (byLines != document)
        std::abort();

    return 0;
}
