#include "core/net/ImageHeader.h"

namespace {

int bigEndian16(QByteArrayView bytes, qsizetype at) { return (uchar(bytes[at]) << 8) | uchar(bytes[at + 1]); }

qint64 bigEndian32(QByteArrayView bytes, qsizetype at)
{
    return (qint64(bigEndian16(bytes, at)) << 16) | bigEndian16(bytes, at + 2);
}

/// The size a JPEG's first frame header gives, walking its segments.
QSize jpegSize(QByteArrayView bytes)
{
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (uchar(bytes[at]) != 0xFF)
            return {};
        const uchar marker = uchar(bytes[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // Markers without a length: the start of a scan's restarts, TEM.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const int length = bigEndian16(bytes, at + 2);
        // Every start of frame but DHT (C4), JPG (C8) and DAC (CC).
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size())
                return {};
            return QSize(bigEndian16(bytes, at + 7), bigEndian16(bytes, at + 5));
        }
        if (length < 2)
            return {};
        at += 2 + length;
    }
    return {};
}

} // namespace

ImageHeader ImageHeader::read(QByteArrayView bytes)
{
    ImageHeader header;
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        header.kind = Kind::Png;
        if (bytes.size() >= 24 && bytes.sliced(12, 4) == QByteArrayView("IHDR"))
            header.size = QSize(int(bigEndian32(bytes, 16)), int(bigEndian32(bytes, 20)));
    } else if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        header.kind = Kind::Gif;
        if (bytes.size() >= 10)
            header.size = QSize(uchar(bytes[6]) | (uchar(bytes[7]) << 8), uchar(bytes[8]) | (uchar(bytes[9]) << 8));
    } else if (bytes.size() >= 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF) {
        header.kind = Kind::Jpeg;
        header.size = jpegSize(bytes);
    }
    return header;
}
