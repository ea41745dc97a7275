#include "core/xml/PadXmlCodec.h"

#include "core/text/KivroError.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

using Width = PadXmlCodec::Width;

std::optional<Width> unicodeWidth(QStringConverter::Encoding encoding)
{
    using Encoding = QStringConverter::Encoding;
    switch (encoding) {
    case Encoding::Utf8:
        return Width::Utf8;
    case Encoding::Utf16LE:
        return Width::Utf16LE;
    case Encoding::Utf16BE:
        return Width::Utf16BE;
    case Encoding::Utf32LE:
        return Width::Utf32LE;
    case Encoding::Utf32BE:
        return Width::Utf32BE;
    case Encoding::Latin1:
        return Width::Byte;
    default:
        return std::nullopt;
    }
}

/// The characters the bytes 0 to 255 stand for, each alone: a one-byte
/// encoding's whole repertoire. A lead byte of a longer sequence gives none.
QList<char16_t> singleByteRepertoire(const QByteArray &name)
{
    QList<char16_t> characters;
    for (int byte = 0; byte < 256; ++byte) {
        QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(QByteArray(1, char(byte)));
        if (!decoder.hasError() && text.size() == 1)
            characters.append(text.at(0).unicode());
    }
    std::sort(characters.begin(), characters.end());
    return characters;
}

} // namespace

PadXmlCodec::PadXmlCodec(QByteArray name, qsizetype mark) : m_name(std::move(name)), m_mark(mark)
{
    if (!QStringDecoder(m_name.constData()).isValid())
        throw KivroError(QStringLiteral("Encodage %1 non pris en charge").arg(QString::fromLatin1(m_name)));
    const std::optional<QStringConverter::Encoding> known = QStringConverter::encodingForName(m_name.constData());
    const std::optional<Width> width = known ? unicodeWidth(*known) : std::nullopt;
    // The reading takes any other encoding a byte for a character.
    m_width = width.value_or(Width::Byte);
    if (m_width == Width::Byte) {
        // Made once per encoding: a file is read again after each removal, and a check of many files meets few.
        static QMutex mutex;
        static QHash<QByteArray, QList<char16_t>> repertoires;
        const QMutexLocker locker(&mutex);
        auto found = repertoires.constFind(m_name);
        if (found == repertoires.cend())
            found = repertoires.insert(m_name, singleByteRepertoire(m_name));
        m_repertoire = *found;
    }
}

QString PadXmlCodec::decode(QByteArrayView bytes) const
{
    if (m_width == Width::Utf8)
        return QString::fromUtf8(bytes);
    QStringDecoder decoder(m_name.constData(), QStringDecoder::Flag::Stateless);
    return decoder.decode(bytes);
}

bool PadXmlCodec::canEncode(char32_t character) const
{
    if (m_width != Width::Byte)
        return true;
    return character <= 0xFFFF && std::binary_search(m_repertoire.begin(), m_repertoire.end(), char16_t(character));
}

QByteArray PadXmlCodec::encode(QStringView text) const
{
    if (m_width == Width::Utf8)
        return text.toUtf8();
    using Encoding = QStringConverter::Encoding;
    static const Encoding kEncodings[] = {Encoding::Utf16LE, Encoding::Utf16BE, Encoding::Utf32LE, Encoding::Utf32BE};
    QStringEncoder encoder = m_width == Width::Byte ? QStringEncoder(m_name.constData())
                                                    : QStringEncoder(kEncodings[int(m_width) - int(Width::Utf16LE)]);
    return encoder.encode(text);
}

char32_t PadXmlCodec::unitAt(const QByteArray &bytes, qsizetype offset) const
{
    const auto byte = [&](qsizetype i) { return char32_t(static_cast<unsigned char>(bytes.at(offset + i))); };
    switch (m_width) {
    case Width::Byte:
    case Width::Utf8:
        return byte(0);
    case Width::Utf16LE:
        return byte(0) | byte(1) << 8;
    case Width::Utf16BE:
        return byte(0) << 8 | byte(1);
    case Width::Utf32LE:
        return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    case Width::Utf32BE:
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    }
    return byte(0);
}

int PadXmlCodec::unitSize() const
{
    switch (m_width) {
    case Width::Byte:
    case Width::Utf8:
        return 1;
    case Width::Utf16LE:
    case Width::Utf16BE:
        return 2;
    case Width::Utf32LE:
    case Width::Utf32BE:
        break;
    }
    return 4;
}

std::optional<QString> PadXmlCodec::lineIndent(const QByteArray &bytes, qsizetype offset) const
{
    const int unit = unitSize();
    QString indent;
    for (qsizetype at = offset - unit; at >= m_mark; at -= unit) {
        const char32_t c = unitAt(bytes, at);
        if (c == u'\n' || c == u'\r')
            return indent;
        if (c != u' ' && c != u'\t')
            return std::nullopt;
        indent.prepend(QChar(c));
    }
    return indent;
}
