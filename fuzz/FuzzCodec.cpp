// Decoding never fails nor grows the text, and decoding what was encoded
// gives the text back, whatever the text, less the characters XML cannot hold.
#include "core/legacy/EntityCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses how the rest becomes text: bytes as UTF-8, or
    // raw UTF-16 units (lone surrogates included).
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const qsizetype restSize = qsizetype(size - 1);
    const QString text =
        data[0] & 1 ? QString::fromUtf8(rest, restSize) : QString(reinterpret_cast<const QChar *>(rest), restSize / 2);
    const QString decoded = DecodeEntites(text);
    if (decoded.size() > text.size())
        std::abort();
    if (DecodeEntites(EncodeEntites(text)) != xmlCharacters(text))
        std::abort();
    return 0;
}
