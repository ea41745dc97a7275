#include "core/text/TextFile.h"

#include "core/text/KivroError.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

// Where an XML declaration must have named its encoding.
constexpr qsizetype kDeclarationSpan = 1024;

struct ByteOrderMark {
    QStringConverter::Encoding encoding;
    qsizetype size;
};

std::optional<ByteOrderMark> byteOrderMark(QByteArrayView bytes)
{
    using Encoding = QStringConverter::Encoding;
    // UTF-32 LE before UTF-16 LE: its mark begins with the other's.
    static const struct {
        QByteArrayView mark;
        Encoding encoding;
    } marks[] = {
        {QByteArrayView("\xEF\xBB\xBF", 3), Encoding::Utf8},    {QByteArrayView("\xFF\xFE\0\0", 4), Encoding::Utf32LE},
        {QByteArrayView("\0\0\xFE\xFF", 4), Encoding::Utf32BE}, {QByteArrayView("\xFF\xFE", 2), Encoding::Utf16LE},
        {QByteArrayView("\xFE\xFF", 2), Encoding::Utf16BE},
    };
    for (const auto &mark : marks) {
        if (bytes.startsWith(mark.mark))
            return ByteOrderMark{mark.encoding, mark.mark.size()};
    }
    return std::nullopt;
}

/// The place of the encoding name in an XML declaration that opens the text.
struct DeclaredName {
    qsizetype start;
    qsizetype length;
};

bool isXmlSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Read by hand: a regular expression would refuse a text holding a lone surrogate.
std::optional<DeclaredName> declaredName(QStringView text)
{
    const QLatin1StringView open("<?xml");
    if (!text.startsWith(open) || text.size() <= open.size() || !isXmlSpace(text[open.size()]))
        return std::nullopt;
    qsizetype end = open.size();
    while (end < text.size() && end < kDeclarationSpan && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    const QStringView line = text.first(end);
    const QLatin1StringView key("encoding");
    for (qsizetype at = line.indexOf(key, open.size()); at >= 0; at = line.indexOf(key, at + 1)) {
        // A "?" before it ends the declaration.
        if (line.sliced(open.size(), at - open.size()).contains(u'?'))
            return std::nullopt;
        if (!isXmlSpace(line[at - 1]))
            continue;
        qsizetype i = at + key.size();
        while (i < line.size() && isXmlSpace(line[i]))
            ++i;
        if (i >= line.size() || line[i] != u'=')
            continue;
        ++i;
        while (i < line.size() && isXmlSpace(line[i]))
            ++i;
        if (i >= line.size() || (line[i] != u'"' && line[i] != u'\''))
            continue;
        const qsizetype close = line.indexOf(line[i], i + 1);
        if (close < 0)
            return std::nullopt;
        return DeclaredName{i + 1, close - i - 1};
    }
    return std::nullopt;
}

// XML's EncName: anything else makes the declaration ill-formed.
bool isEncodingName(QStringView name)
{
    const auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    if (name.isEmpty() || !letter(name.front()))
        return false;
    for (const QChar c : name) {
        if (!letter(c) && !(c >= u'0' && c <= u'9') && c != u'.' && c != u'_' && c != u'-')
            return false;
    }
    return true;
}

/// Windows-1252 exactly as Qt decodes it, one table lookup a byte: Qt goes
/// through ICU for it, several times slower on large documents.
class Windows1252 {
public:
    Windows1252()
    {
        for (int byte = 0; byte < 256; ++byte) {
            QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
            const QString text = decoder.decode(QByteArray(1, char(byte)));
            m_valid[byte] = !decoder.hasError() && text.size() == 1;
            m_chars[byte] = m_valid[byte] ? text.at(0) : QChar();
        }
    }

    /// The text of the bytes; nothing when a byte has no character, left to Qt's own error handling.
    std::optional<QString> decode(QByteArrayView bytes) const
    {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar *out = text.data();
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (!m_valid[byte])
                return std::nullopt;
            *out++ = m_chars[byte];
        }
        return text;
    }

private:
    QChar m_chars[256];
    bool m_valid[256];
};

std::optional<QString> fromWindows1252(QByteArrayView bytes)
{
    static const Windows1252 table;
    return table.decode(bytes);
}

bool isWindows1252(QByteArrayView name)
{
    return name.compare("windows-1252", Qt::CaseInsensitive) == 0 || name.compare("cp1252", Qt::CaseInsensitive) == 0;
}

/// The bytes decoded as their XML declaration says, when it names an
/// encoding Qt knows that spells the declaration itself and holds the bytes.
std::optional<TextFile::DecodedText> declaredText(const QByteArray &bytes)
{
    const QString head = QString::fromLatin1(bytes.left(kDeclarationSpan));
    const std::optional<DeclaredName> declared = declaredName(head);
    if (!declared)
        return std::nullopt;
    const QString name = head.mid(declared->start, declared->length);
    if (!isEncodingName(name))
        return std::nullopt;
    const QByteArray encoding = name.toLatin1();
    // The format's own encoding spells its declaration in ASCII: no converter to open.
    if (isWindows1252(encoding)) {
        if (std::optional<QString> text = fromWindows1252(bytes))
            return TextFile::DecodedText{*std::move(text), encoding, 0, true, true};
    }
    // Stateless: a sequence cut short at the end is an error, not held back.
    QStringDecoder decoder(encoding.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return std::nullopt;
    // Bytes that spell "<?xml" in ASCII are no UTF-16 or UTF-32, whatever they declare.
    const qsizetype spelled = declared->start + declared->length;
    const QString spelling = QStringDecoder(encoding.constData()).decode(bytes.left(spelled));
    if (spelling != QStringView(head).left(spelled))
        return std::nullopt;
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return TextFile::DecodedText{std::move(text), encoding, 0, true, true};
}

bool hasMultiByteSequence(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

/// Bytes that say nothing of their encoding.
TextFile::DecodedText guessed(const QByteArray &bytes)
{
    if (hasMultiByteSequence(bytes) && isValidUtf8(bytes))
        return {QString::fromUtf8(bytes), "UTF-8"};
    if (std::optional<QString> text = fromWindows1252(bytes))
        return {*std::move(text), "windows-1252"};
    QStringDecoder decoder("windows-1252");
    QString text = decoder.decode(bytes);
    return {std::move(text), "windows-1252", 0, false, !decoder.hasError()};
}

bool wantsByteOrderMark(std::optional<QStringConverter::Encoding> encoding)
{
    using Encoding = QStringConverter::Encoding;
    switch (encoding.value_or(Encoding::System)) {
    case Encoding::Utf16:
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
    case Encoding::Utf32:
    case Encoding::Utf32LE:
    case Encoding::Utf32BE:
        return true;
    default:
        return false;
    }
}

/// A document in the encoding its declaration names; else UTF-8 under a
/// declaration that says so.
QByteArray declaredBytes(const QString &text, DeclaredName declared)
{
    const QString name = text.mid(declared.start, declared.length);
    if (isEncodingName(name)) {
        std::optional<QByteArray> bytes = TextFile::encodeExactly(text, name.toLatin1());
        if (bytes && TextFile::decode(*bytes) == text)
            return *std::move(bytes);
    }
    QString utf8 = text;
    utf8.replace(declared.start, declared.length, QLatin1StringView("UTF-8"));
    return utf8.toUtf8();
}

} // namespace

namespace TextFile {

QString decode(const QByteArray &bytes) { return decodeDetailed(bytes).text; }

DecodedText decodeDetailed(const QByteArray &bytes)
{
    if (const std::optional<ByteOrderMark> mark = byteOrderMark(bytes)) {
        // Only the mark goes: a second U+FEFF is text.
        QStringDecoder decoder(mark->encoding,
                               QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(QByteArrayView(bytes).sliced(mark->size));
        return {std::move(text), QStringConverter::nameForEncoding(mark->encoding), mark->size, true,
                !decoder.hasError()};
    }
    if (std::optional<DecodedText> declared = declaredText(bytes))
        return *std::move(declared);
    return guessed(bytes);
}

bool holdsAscii(const QByteArray &bytes, QLatin1StringView ascii)
{
    // What the guess reads, UTF-8 or Windows-1252, and the encodings of the same kind a file may declare.
    static const QRegularExpression asciiBytes(QStringLiteral("^(utf-?8|(us-)?ascii|iso-?8859-\\d+|latin-?\\d|"
                                                              "(windows|cp)-?125\\d)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const std::optional<ByteOrderMark> mark = byteOrderMark(bytes);
    const QString head = QString::fromLatin1(bytes.left(kDeclarationSpan));
    const std::optional<DeclaredName> declared = mark ? std::nullopt : declaredName(head);
    const bool searchBytes =
        mark ? mark->encoding == QStringConverter::Utf8
             : !declared || asciiBytes.match(head.mid(declared->start, declared->length)).hasMatch();
    return searchBytes ? QByteArrayView(bytes).contains(QByteArrayView(ascii.data(), ascii.size()))
                       : decode(bytes).contains(ascii);
}

std::optional<QByteArray> encodeExactly(const QString &text, QByteArrayView encoding)
{
    const QByteArray name = encoding.toByteArray();
    // Readers tell UTF-16 and UTF-32 by their mark, which XML requires.
    const bool mark = wantsByteOrderMark(QStringConverter::encodingForName(name.constData()));
    QStringEncoder encoder(name.constData(), mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    // Some converters drop a character (U+FEFF) without a word.
    QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
    if (QString(decoder.decode(bytes)) != text)
        return std::nullopt;
    return bytes;
}

QByteArray encode(const QString &text)
{
    if (const std::optional<DeclaredName> declared = declaredName(text))
        return declaredBytes(text, *declared);
    // Windows-1252 bytes that would read as UTF-8 ("PIÑ™") go as UTF-8.
    std::optional<QByteArray> bytes = encodeExactly(text, "windows-1252");
    if (bytes && decode(*bytes) == text)
        return *std::move(bytes);
    return text.toUtf8();
}

std::optional<QString> declaredEncoding(QStringView text)
{
    const std::optional<DeclaredName> declared = declaredName(text);
    if (!declared)
        return std::nullopt;
    return text.sliced(declared->start, declared->length).toString();
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString joinLines(const QStringList &lines, QStringView lineEnd)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + lineEnd.size();
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

QString lfBreaks(const QString &text)
{
    if (!text.contains(u'\r'))
        return text;
    QString normal = text;
    normal.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    normal.replace(u'\r', u'\n');
    return normal;
}

QString normalizeLines(const QString &text)
{
    const QStringView view(text);
    const qsizetype n = view.size();
    // Line ends are found with Qt's vectorised search: a character at a time
    // costs as much as the whole reading of a small document.
    qsizetype carriageReturns = 0, lineFeeds = 0;
    bool normal = n == 0 || view.endsWith(QLatin1StringView("\r\n"));
    for (qsizetype at = view.indexOf(u'\n'); at >= 0; at = view.indexOf(u'\n', at + 1)) {
        ++lineFeeds;
        normal = normal && at > 0 && view[at - 1] == u'\r';
    }
    carriageReturns = view.count(u'\r');
    // Every LF after a CR and as many CRs as LFs: every line ends in CR LF.
    if (normal && carriageReturns == lineFeeds)
        return text;
    if (carriageReturns == 0) {
        // LF alone, the other common form: copy the lines between the ends in bulk.
        const bool open = !view.endsWith(u'\n');
        QString lines(n + lineFeeds + (open ? 2 : 0), Qt::Uninitialized);
        QChar *out = lines.data();
        qsizetype start = 0;
        for (qsizetype at = view.indexOf(u'\n'); at >= 0; at = view.indexOf(u'\n', start)) {
            out = std::copy(view.begin() + start, view.begin() + at, out);
            *out++ = u'\r';
            *out++ = u'\n';
            start = at + 1;
        }
        if (open) {
            out = std::copy(view.begin() + start, view.end(), out);
            *out++ = u'\r';
            *out++ = u'\n';
        }
        return lines;
    }
    return joinLines(splitLines(text));
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KivroError::cannotOpen(path);
    return decode(file.readAll());
}

QStringList readLines(const QString &path) { return splitLines(readText(path)); }

} // namespace TextFile

QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.sliced(begin, end - begin);
}

QString trimText(const QString &text)
{
    const QStringView kept = trimmedView(text);
    // The whole text stays shared.
    return kept.size() == text.size() ? text : kept.toString();
}
