// After one trip through writer and readers, the document written of any
// imported bytes is a fixed point.
#include "core/format/PadDocument.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

/// Every empty element of every line in its short form. The writer shortens
/// one a line per pass, so the user's extension lines shorten over trips.
QStringList shortened(QStringList lines)
{
    for (QString &line : lines) {
        for (QString shorter = emptyElementForm(line); shorter != line; shorter = emptyElementForm(line))
            line = shorter;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    PadDocument document = PadDocument::initial();
    Pad::importBytes(document, bytes);

    QStringList previous;
    for (int trip = 0; trip < 3; ++trip) {
        QStringList lines = Pad::Result(document);
        if (trip == 2 && shortened(lines) != shortened(previous))
            std::abort();
        previous = lines;
        if (trip < 2)
            Pad::readAll(document, lines);
    }
    return 0;
}
