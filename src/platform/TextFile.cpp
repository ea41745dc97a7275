/*
 * Reads and writes whole text files, converting between bytes, text and lines. Reading goes
 * through decode(), which guesses the encoding, then splitLines(); writing goes through
 * joinLines(), encode() and writeBytes(), which replaces the target only once all bytes are
 * written. Failures to open or write are thrown as KivroError.
 */
#include "platform/TextFile.h"

#include "platform/KivroError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

bool hasMultiByteSequence(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

qint64 s_failWritesAfter = -1;

bool isValidUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes count as an error. The conversion
    // happens when the result becomes a QString, so the unused variable is needed before
    // hasError() is asked.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

namespace TextFile {

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    // The bytes C3 A9 are valid UTF-8 and give "é"; a lone E9 is not, and gives "é" through
    // Windows-1252. Plain ASCII reads the same either way.
    if (hasMultiByteSequence(bytes) && isValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

bool fitsWindows1252(const QString &text)
{
    QStringEncoder encoder("windows-1252");
    [[maybe_unused]] const QByteArray bytes = encoder.encode(text);
    return !encoder.hasError();
}

QByteArray encode(const QString &text, FileEncoding encoding)
{
    if (encoding == FileEncoding::Windows1252OrUtf8) {
        QStringEncoder encoder("windows-1252");
        QByteArray bytes = encoder.encode(text);
        // A single character without a Windows-1252 byte sends the whole text to UTF-8; the two
        // are not mixed.
        if (!encoder.hasError())
            return bytes;
    }
    return text.toUtf8();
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
            // CR LF counts as one line end: "a\r\nb" gives two lines, while "a\n\nb" gives three,
            // the middle one empty.
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString joinLines(const QStringList &lines)
{
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw KivroError::cannotOpen(path);
    return decode(file.readAll());
}

QStringList readLines(const QString &path) { return splitLines(readText(path)); }

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw KivroError::cannotCreate(path);
    // With a limit of 10, 25 bytes are cut to 10 and the write fails; 10 bytes or fewer pass.
    const bool cut = s_failWritesAfter >= 0 && s_failWritesAfter < bytes.size();
    const QByteArray written = cut ? bytes.left(s_failWritesAfter) : bytes;
    if (file.write(written) != written.size() || cut) {
        // Drops the temporary file, leaving the existing target untouched.
        file.cancelWriting();
        throw KivroError::cannotCreate(path);
    }
    if (!file.commit())
        throw KivroError::cannotCreate(path);
}

void failWritesAfter(qint64 bytes) { s_failWritesAfter = bytes; }

void writeLines(const QString &path, const QStringList &lines, FileEncoding encoding)
{
    writeBytes(path, encode(joinLines(lines), encoding));
}

} // namespace TextFile

// A text of blanks only gives an empty string, as `begin` meets `end`.
QString trimText(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}
