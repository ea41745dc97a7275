#include "core/xml/XmlFaults.h"

#include "core/text/TextFile.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

bool isXmlSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

bool isXmlCharacter(char16_t c) { return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r'; }

/// The encoding that decides how bytes are read, as a parser decides it.
struct Encoding {
    QByteArray name;
    bool declared = false; ///< by a byte order mark or the declaration
};

Encoding encodingOf(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {"UTF-8", true};
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return {"UTF-16", true};
    static const QRegularExpression declaration(
        QStringLiteral("^<\\?xml\\s[^>]*?encoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(1024)));
    if (match.hasMatch())
        return {match.captured(1).toLatin1(), true};
    return {"UTF-8", false};
}

/// The offset of the first byte that begins no UTF-8 character, -1 when they all do.
qsizetype invalidUtf8(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                           : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                          : 0;
        if (length == 0 || i + length > n)
            return i;
        // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
        const unsigned char second = data[i + 1];
        const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (second < low || second > high)
            return i;
        for (int k = 2; k < length; ++k) {
            if ((data[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return -1;
}

/// The offset of the first byte the named encoding has no character for, -1 when there is none.
qsizetype invalidByte(QByteArrayView bytes, const QByteArray &name)
{
    const auto is = [&](const char *other) { return name.compare(other, Qt::CaseInsensitive) == 0; };
    if (is("UTF-8") || is("UTF8"))
        return invalidUtf8(bytes);
    if (is("windows-1252") || is("cp1252")) {
        // The five bytes Windows-1252 leaves without a character.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D)
                return i;
        }
        return -1;
    }
    if (is("US-ASCII") || is("ASCII")) {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (static_cast<unsigned char>(bytes[i]) >= 0x80)
                return i;
        }
    }
    return -1;
}

/// Line and column, from 1, of a byte of a text whose line ends are ASCII.
std::pair<int, int> byteLineAndColumn(const QByteArray &bytes, qsizetype offset)
{
    const QString before = QString::fromLatin1(bytes.left(offset));
    const qsizetype lineStart = std::max(before.lastIndexOf(u'\n'), before.lastIndexOf(u'\r')) + 1;
    const auto [line, ignored] = XmlFaults::lineAndColumn(before, offset);
    Q_UNUSED(ignored)
    // The column counts characters: the line's bytes before it, read leniently.
    return {line, int(TextFile::decode(bytes.sliced(lineStart, offset - lineStart)).size()) + 1};
}

std::optional<PadXml::Problem> encodingProblem(const QByteArray &bytes, const Encoding &encoding)
{
    if (!QStringDecoder(encoding.name.constData()).isValid()) {
        return PadXml::Problem{QStringLiteral("encodage inconnu : « %1 » ; déclarer UTF-8 ou Windows-1252")
                                   .arg(QLatin1StringView(encoding.name)),
                               QString(), 1, 1};
    }
    const qsizetype at = invalidByte(bytes, encoding.name);
    if (at < 0)
        return std::nullopt;
    const auto [line, column] = byteLineAndColumn(bytes, at);
    const QString byte =
        QStringLiteral("0x") +
        QString::number(uint(static_cast<unsigned char>(bytes[at])), 16).toUpper().rightJustified(2, u'0');
    const QString said =
        encoding.declared
            ? QStringLiteral("%1, l'encodage que déclare le fichier").arg(QLatin1StringView(encoding.name))
            : QStringLiteral("UTF-8, l'encodage d'un fichier qui n'en déclare pas");
    return PadXml::Problem{QStringLiteral("encodage (ligne %1, colonne %2) : l'octet %3 n'est pas valide en %4 ; "
                                          "enregistrer le fichier dans cet encodage ou déclarer le sien")
                               .arg(line)
                               .arg(column)
                               .arg(byte, said),
                           QString(), line, column};
}

} // namespace

namespace XmlFaults {

/// Line and column, from 1, of a position of the text: CR LF, CR and LF each end a line.
std::pair<int, int> lineAndColumn(QStringView text, qsizetype position)
{
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < position && i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))) {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, int(position - lineStart) + 1};
}

/// The fault at a parser's stop, found in the text it read.
PadXml::Problem describe(const Stop &stop, QStringView text)
{
    const qsizetype end = std::min<qsizetype>(stop.offset, text.size());
    qsizetype at = std::max<qsizetype>(end - 1, 0);
    QString what;
    if (stop.rootEnd >= 0) {
        at = stop.rootEnd;
        while (at < text.size() && isXmlSpace(text[at]))
            ++at;
        what = QStringLiteral("du texte après la fin du document, « </XML_DIZ_INFO> »");
    } else if (stop.error == QXmlStreamReader::PrematureEndOfDocumentError) {
        // Where the last line ends: the fault is that nothing follows.
        at = text.size();
        while (at > 0 && isXmlSpace(text[at - 1]))
            --at;
        what = stop.open.isEmpty() ? QStringLiteral("le document est vide")
                                   : QStringLiteral("le fichier finit avant « </%1> »").arg(stop.open);
    } else {
        const qsizetype lineStart = std::max(text.lastIndexOf(u'\n', end - 1), text.lastIndexOf(u'\r', end - 1)) + 1;
        const qsizetype tag = text.lastIndexOf(u'<', end - 1);
        const qsizetype amp = text.lastIndexOf(u'&', end - 1);
        if (amp >= lineStart && amp > tag) {
            at = amp;
            const QStringView entity = text.sliced(amp, end - amp);
            what = entity.endsWith(u';') && entity.size() > 2
                       ? QStringLiteral("« %1 » n'est pas une entité XML ; écrire le caractère lui-même").arg(entity)
                       : QStringLiteral("« & » seul ; écrire « &amp; »");
        } else if (tag >= 0 && tag + 1 < text.size() && text[tag + 1] == u'/') {
            at = tag;
            const qsizetype close = text.indexOf(u'>', tag);
            const QStringView closing = text.sliced(tag, (close < 0 ? end : close + 1) - tag);
            what = QStringLiteral("« %1 » ne ferme pas « <%2> »").arg(closing, stop.open);
        } else if (end > 0 && !isXmlCharacter(text[end - 1].unicode())) {
            what = QStringLiteral("caractère interdit en XML (U+%1)")
                       .arg(QString::number(text[end - 1].unicode(), 16).toUpper().rightJustified(4, u'0'));
        } else {
            what = QStringLiteral("ce texte n'est pas du XML bien formé");
        }
    }
    const auto [line, column] = lineAndColumn(text, at);
    return {QStringLiteral("XML mal formé (ligne %1, colonne %2) : %3").arg(line).arg(column).arg(what), stop.open,
            line, column};
}

std::optional<PadXml::Problem> encoding(const QByteArray &bytes) { return encodingProblem(bytes, encodingOf(bytes)); }

bool readsInBlocks(QIODevice &device)
{
    const Encoding encoding = encodingOf(device.peek(1024));
    if (!QStringDecoder(encoding.name.constData()).isValid())
        return false;
    QByteArray block;
    while (!device.atEnd()) {
        const QByteArray read = device.read(qint64(1) << 20);
        if (read.isEmpty())
            return false;
        block += read;
        // A block ends after an ASCII byte: UTF-8 writes no character with one, the other encodings one a byte.
        qsizetype end = block.size();
        if (!device.atEnd()) {
            while (end > 0 && static_cast<unsigned char>(block[end - 1]) >= 0x80)
                --end;
        }
        if (invalidByte(QByteArrayView(block).first(end), encoding.name) >= 0)
            return false;
        block.remove(0, end);
    }
    return block.isEmpty();
}

} // namespace XmlFaults
