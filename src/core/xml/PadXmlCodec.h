#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

/// The encoding of a PAD XML file seen from its bytes: where a character of
/// the decoded text stands in the bytes, which characters the encoding can
/// hold, and the bytes of new text.
class PadXmlCodec {
public:
    /// How the encoding lays characters out in bytes.
    enum class Width { Byte, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

    /// The codec of bytes the one reading read in the encoding `name`
    /// (XmlReading::encoding()), after a byte order mark of `mark` bytes.
    /// Throws KivroError for an encoding no converter knows.
    PadXmlCodec(QByteArray name, qsizetype mark);

    /// The encoding's name, as Qt knows it ("UTF-8", "windows-1252").
    const QByteArray &name() const { return m_name; }
    Width width() const { return m_width; }
    /// The bytes of the byte order mark before the text.
    qsizetype markSize() const { return m_mark; }

    /// The text of bytes in the encoding.
    QString decode(QByteArrayView bytes) const;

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
    // The characters a one-byte encoding holds, sorted.
    QList<char16_t> m_repertoire;
};
