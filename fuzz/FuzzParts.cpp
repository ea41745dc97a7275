// The program and publisher files: any bytes read as either part, and the
// part written from what was read reads back to the same document.
#include "core/format/PadDocument.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

/// The document with every empty element of its extension lines in short
/// form: the writer shortens one a line per save.
PadDocument shortened(PadDocument document)
{
    QStringList lines = document.lines("Memo9");
    for (QString &line : lines) {
        for (QString shorter = emptyElementForm(line); shorter != line; shorter = emptyElementForm(line))
            line = shorter;
    }
    document.setLines("Memo9", lines);
    return document;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList lines = TextFile::splitLines(
        TextFile::decode(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size))));
    PadDocument program = PadDocument::initial();
    QStringList programLines = lines;
    Pad::readProgramPart(program, programLines);
    PadDocument publisher = PadDocument::initial();
    Pad::readPublisherPart(publisher, lines);

    // Through the file's bytes, as a save and an open do.
    for (int trip = 0; trip < 2; ++trip) {
        const QStringList written = Pad::programPart(program);
        QStringList reread = TextFile::splitLines(TextFile::decode(TextFile::encode(TextFile::joinLines(written))));
        PadDocument again = program;
        Pad::readProgramPart(again, reread);
        if (trip == 1 && shortened(again) != shortened(program))
            std::abort();
        program = again;
    }
    for (int trip = 0; trip < 2; ++trip) {
        const QStringList written = Pad::publisherPart(publisher);
        PadDocument again = publisher;
        Pad::readPublisherPart(again,
                               TextFile::splitLines(TextFile::decode(TextFile::encode(TextFile::joinLines(written)))));
        if (trip == 1 && again != publisher)
            std::abort();
        publisher = again;
    }
    return 0;
}
