#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace TextFile {
struct DecodedText;
}

/// The encoding of a PAD XML file seen from its bytes: where a character of
/// the decoded text stands in the bytes, which characters the encoding can
/// hold, and the bytes of new text.
class PadXmlCodec {
public:
    /// How the encoding lays characters out in bytes.
    enum class Width { Byte, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

    /// The codec of bytes decoded as `decoded` says. Bytes without a
    /// declaration that are plain ASCII are UTF-8, as XML reads them. Throws
    /// KivroError when a byte had no character or the encoding's layout is
    /// not one this type can follow.
    PadXmlCodec(const TextFile::DecodedText &decoded, const QByteArray &bytes);

    /// The encoding's name, as Qt knows it ("UTF-8", "windows-1252").
    const QByteArray &name() const { return m_name; }
    Width width() const { return m_width; }
    /// The bytes of the byte order mark before the text.
    qsizetype markSize() const { return m_mark; }

    /// Maps offsets in the decoded text to offsets in the bytes, walking
    /// forwards only: each call takes an offset at or after the previous one.
    class Cursor {
    public:
        Cursor(const PadXmlCodec &codec, QStringView text);
        qsizetype byteOffset(qsizetype position);

    private:
        QStringView m_text;
        Width m_width;
        bool m_oneByteEach;
        qsizetype m_mark;
        qsizetype m_position = 0;
        qsizetype m_bytes = 0;
    };

    /// Whether the encoding can hold the character.
    bool canEncode(char32_t character) const;
    /// The bytes of a text every character of which the encoding can hold.
    QByteArray encode(QStringView text) const;
    /// The code unit at a byte offset (one byte, or two or four for UTF-16
    /// and UTF-32): enough to tell spaces, tabs and line ends.
    char32_t unitAt(const QByteArray &bytes, qsizetype offset) const;
    /// The bytes of one code unit.
    int unitSize() const;
    /// The spaces and tabs from the start of its line to a byte offset;
    /// nothing when other text stands before it on the line.
    std::optional<QString> lineIndent(const QByteArray &bytes, qsizetype offset) const;

private:
    QByteArray m_name;
    Width m_width = Width::Utf8;
    qsizetype m_mark = 0;
    bool m_oneByteEach = false;
    // The characters a one-byte encoding holds, sorted.
    QList<char16_t> m_repertoire;
};
