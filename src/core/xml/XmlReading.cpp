#include "core/xml/XmlReading.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QStringDecoder>

#include "core/xml/ExpatParser.h"

#include <atomic>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// The bytes handed to expat at a time from a device.
constexpr qint64 kBlock = 1 << 16;

std::atomic<qint64> g_runs{0};

} // namespace

XmlReading::XmlReading(XmlSink &sink, Mode mode) : m_parser(std::make_unique<ExpatParser>(*this, sink, mode)) {}

XmlReading::~XmlReading() = default;

qint64 XmlReading::runs() { return g_runs.load(); }

bool XmlReading::read(QByteArrayView bytes) { return feed(bytes.data(), bytes.size(), true); }

bool XmlReading::read(QIODevice &device)
{
    QByteArray block(kBlock, Qt::Uninitialized);
    while (true) {
        const qint64 got = device.read(block.data(), kBlock);
        if (got < 0) {
            m_fault = XmlFault{QStringLiteral("impossible de lire le fichier"), QString(), 0, 0};
            return false;
        }
        const bool last = got == 0 || device.atEnd();
        if (!feed(block.constData(), got, last))
            return false;
        if (last)
            return true;
    }
}

bool XmlReading::readUtf8(QByteArrayView utf8, bool last)
{
    if (!m_started) {
        m_started = true;
        ++g_runs;
        XML_SetEncoding(m_parser->handle(), "UTF-8");
    }
    return feed(utf8.data(), utf8.size(), last);
}

bool XmlReading::feed(const char *data, qsizetype size, bool last)
{
    if (!m_started) {
        m_started = true;
        if (!m_probe)
            ++g_runs;
        const QByteArrayView head(data, size);
        if (head.startsWith(QByteArrayView("\xFF\xFE\0\0", 4)) || head.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))) {
            // Expat reads UTF-8 and UTF-16 among Unicode's encodings; no PAD file is written in another.
            m_fault = XmlFault{QStringLiteral("encodage (ligne 1, colonne 1) : UTF-32 n'est pas lu ; enregistrer le "
                                              "fichier en UTF-8"),
                               QString(), 1, 1};
            return false;
        }
        if (head.startsWith("\xEF\xBB\xBF")) {
            m_mark = 3;
        } else if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF")) {
            m_mark = 2;
            m_parser->setUnit(2, head.startsWith("\xFE\xFF"));
        } else if (head.size() >= 2 && (head[0] == '\0') != (head[1] == '\0')) {
            // UTF-16 without a mark: "<" and a zero byte.
            m_parser->setUnit(2, head[0] == '\0');
        }
    }
    XML_Parser parser = m_parser->handle();
    // Expat takes an int's worth at a time.
    while (size > 0 || last) {
        const int piece = int(std::min<qsizetype>(size, 1 << 30));
        const bool final = last && piece == size;
        if (XML_Parse(parser, data, piece, final) != XML_STATUS_OK) {
            m_parser->rethrowPending();
            if (!m_fault)
                describeError();
            return false;
        }
        m_parser->rethrowPending();
        data += piece;
        size -= piece;
        if (final)
            break;
    }
    return true;
}
