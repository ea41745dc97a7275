#pragma once

#include "core/xml/XmlReading.h"

#include <QList>

#include <expat.h>

#include <exception>

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ExpatSupport {
/// Between a namespace, a name and a prefix in the names expat gives: "uri\1local\1prefix".
constexpr char kSeparator = '\x01';
/// Gives expat the characters of a one-byte encoding it does not know itself (Windows-1252...).
int unknownEncoding(void *, const XML_Char *name, XML_Encoding *info);
/// "what (ligne 3, colonne 9) : detail".
QString located(const QString &what, int line, int column, const QString &detail);
} // namespace ExpatSupport

/// Expat's parser under an XmlReading, and what the reading keeps while it runs.
class ExpatParser {
public:
    ExpatParser(XmlReading &reading, XmlSink &sink, XmlReading::Mode mode)
        : m_reading(reading), m_sink(sink), m_mode(mode)
    {
        m_parser = XML_ParserCreateNS(nullptr, ExpatSupport::kSeparator);
        XML_SetReturnNSTriplet(m_parser, 1);
        XML_SetUserData(m_parser, this);
        XML_SetUnknownEncodingHandler(m_parser, ExpatSupport::unknownEncoding, nullptr);
        XML_SetElementHandler(m_parser, &ExpatParser::onStart, &ExpatParser::onEnd);
        XML_SetCharacterDataHandler(m_parser, &ExpatParser::onText);
        XML_SetXmlDeclHandler(m_parser, &ExpatParser::onDeclaration);
        XML_SetStartDoctypeDeclHandler(m_parser, &ExpatParser::onDoctype);
        XML_SetEntityDeclHandler(m_parser, &ExpatParser::onEntity);
        XML_SetSkippedEntityHandler(m_parser, &ExpatParser::onSkipped);
        XML_SetProcessingInstructionHandler(m_parser, &ExpatParser::onInstruction);
    }
    ~ExpatParser() { XML_ParserFree(m_parser); }

    XML_Parser handle() const { return m_parser; }
    const QByteArray &declaredEncoding() const { return m_encoding; }
    QString open() const { return m_open.isEmpty() ? QString() : m_open.last().name; }
    int unit() const { return m_unit; }
    bool bigEndian() const { return m_bigEndian; }
    void setUnit(int unit, bool bigEndian)
    {
        m_unit = unit;
        m_bigEndian = bigEndian;
    }

    /// The bytes of the current event, or from the error's place.
    QByteArrayView here(qsizetype count, qsizetype back = 0) const
    {
        int offset = 0;
        int size = 0;
        const char *context = XML_GetInputContext(m_parser, &offset, &size);
        if (!context || offset > size)
            return {};
        back = std::min<qsizetype>(back, offset);
        return QByteArrayView(context + offset - back, std::min<qsizetype>(count + back, size - offset + back));
    }

    /// Rethrows what a sink threw during the last piece: an exception must not
    /// unwind through expat's own frames, which would leave its memory behind.
    void rethrowPending()
    {
        if (m_pending)
            std::rethrow_exception(std::exchange(m_pending, nullptr));
    }

    /// Stops the reading with a fault at the current event.
    void stop(const QString &what, const QString &detail)
    {
        const int line = int(XML_GetCurrentLineNumber(m_parser));
        const int column = int(XML_GetCurrentColumnNumber(m_parser)) + 1;
        m_reading.m_fault = XmlFault{ExpatSupport::located(what, line, column, detail), open(), line, column};
        XML_StopParser(m_parser, XML_FALSE);
    }

private:
    struct Open {
        QString name;
        bool selfClosing;
        qsizetype tagEnd;
    };

    static ExpatParser &of(void *data) { return *static_cast<ExpatParser *>(data); }

    /// Runs a sink's call; what it throws stops the parser and waits for rethrowPending().
    template <typename Call> void guarded(Call &&call)
    {
        if (m_pending)
            return;
        try {
            call();
        } catch (...) {
            m_pending = std::current_exception();
            XML_StopParser(m_parser, XML_FALSE);
        }
    }

    /// The name as written: "prefix:local" from expat's triplet.
    const QString &nameOf(const char *given)
    {
        auto found = m_names.find(std::string_view(given));
        if (found != m_names.end())
            return found->second;
        const char *local = std::strchr(given, ExpatSupport::kSeparator);
        QString name;
        if (!local) {
            name = QString::fromUtf8(given);
        } else {
            ++local;
            const char *prefix = std::strchr(local, ExpatSupport::kSeparator);
            name = prefix ? QString::fromUtf8(prefix + 1) + u':' + QString::fromUtf8(local, prefix - local)
                          : QString::fromUtf8(local);
        }
        return m_names.emplace(given, std::move(name)).first->second;
    }

    static void onStart(void *data, const XML_Char *name, const XML_Char **)
    {
        ExpatParser &self = of(data);
        if (self.m_open.size() >= XmlReading::kMaxDepth) {
            self.stop(QStringLiteral("XML mal formé"),
                      QStringLiteral("plus de %1 éléments imbriqués, Kivro n'en lit pas davantage")
                          .arg(XmlReading::kMaxDepth));
            return;
        }
        const qsizetype start = XML_GetCurrentByteIndex(self.m_parser);
        const qsizetype count = XML_GetCurrentByteCount(self.m_parser);
        // "/>" ends an empty element's tag: its "/" stands two characters before the end.
        const QByteArrayView tag = self.here(count);
        const qsizetype slash = tag.size() - 2 * self.m_unit + (self.m_bigEndian ? self.m_unit - 1 : 0);
        const bool selfClosing = slash >= 0 && tag[slash] == '/';
        const QString &qualified = self.nameOf(name);
        self.m_open.append({qualified, selfClosing, start + count});
        const int line = int(XML_GetCurrentLineNumber(self.m_parser));
        // Expat counts a byte order mark as a character of the first line; an editor does not.
        const int mark = line == 1 && self.m_reading.m_mark > 0 ? 1 : 0;
        const int column = int(XML_GetCurrentColumnNumber(self.m_parser)) + 1 - mark;
        self.guarded([&] { self.m_sink.startElement({qualified, start, start + count, line, column, selfClosing}); });
    }

    static void onEnd(void *data, const XML_Char *)
    {
        ExpatParser &self = of(data);
        const Open top = self.m_open.takeLast();
        if (top.selfClosing) {
            self.guarded([&] { self.m_sink.endElement(top.tagEnd, top.tagEnd); });
        } else {
            const qsizetype start = XML_GetCurrentByteIndex(self.m_parser);
            const qsizetype end = start + XML_GetCurrentByteCount(self.m_parser);
            self.guarded([&] { self.m_sink.endElement(start, end); });
        }
        if (self.m_open.isEmpty())
            self.m_reading.m_rootClosed = true;
    }

    static void onText(void *data, const XML_Char *text, int size)
    {
        ExpatParser &self = of(data);
        self.guarded([&] { self.m_sink.characters({text, size}); });
    }

    static void onDeclaration(void *data, const XML_Char *, const XML_Char *encoding, int)
    {
        if (encoding)
            of(data).m_encoding = encoding;
    }

    static void onDoctype(void *data, const XML_Char *, const XML_Char *, const XML_Char *, int)
    {
        ExpatParser &self = of(data);
        if (self.m_mode == XmlReading::Mode::Strict)
            self.stop(QStringLiteral("DOCTYPE refusé"), QStringLiteral("un document PAD n'a pas de DOCTYPE"));
    }

    static void onEntity(void *data, const XML_Char *, int, const XML_Char *, int, const XML_Char *, const XML_Char *,
                         const XML_Char *, const XML_Char *)
    {
        // Entities could fetch files or grow without end: the file is refused, never expanded.
        ExpatParser &self = of(data);
        self.m_doctypeFault = true;
        self.stop(QStringLiteral("DOCTYPE refusé"),
                  QStringLiteral("Kivro ne lit pas les entités qu'un DOCTYPE déclare"));
    }

    static void onSkipped(void *data, const XML_Char *name, int)
    {
        // Declared outside the file: its text is unknown.
        of(data).stop(QStringLiteral("Entité inconnue"),
                      QStringLiteral("« &%1; » ; écrire le caractère lui-même").arg(QString::fromUtf8(name)));
    }

    static void onInstruction(void *data, const XML_Char *target, const XML_Char *)
    {
        ExpatParser &self = of(data);
        if (self.m_mode == XmlReading::Mode::Strict)
            self.stop(QStringLiteral("XML mal formé"),
                      QStringLiteral("instruction de traitement « <?%1 » refusée").arg(QString::fromUtf8(target)));
    }

public:
    bool m_doctypeFault = false;

private:
    XmlReading &m_reading;
    XmlSink &m_sink;
    XmlReading::Mode m_mode;
    XML_Parser m_parser;
    std::exception_ptr m_pending;
    QList<Open> m_open;
    /// Found by the name's text without making a string of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, QString, NameHash, std::equal_to<>> m_names;
    QByteArray m_encoding;
    int m_unit = 1;
    bool m_bigEndian = false;
};
