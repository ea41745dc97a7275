#pragma once

#include <QByteArrayView>
#include <QSize>

/// What the first bytes of an image say: its kind and its pixel size, read
/// from the header alone (PNG's IHDR, GIF's screen, JPEG's frame).
struct ImageHeader {
    enum class Kind { None, Png, Gif, Jpeg };
    Kind kind = Kind::None;
    QSize size; ///< invalid when the bytes end before it

    /// Reads the header from the first bytes of a file.
    static ImageHeader read(QByteArrayView bytes);
};
