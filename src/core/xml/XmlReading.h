#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

class ExpatParser;
class QIODevice;

/// What stops the reading of a PAD XML file: said in French with where it
/// stands. Line and column count from 1.
struct XmlFault {
    QString message; ///< "XML mal formé (ligne 3, colonne 9) : ..."
    QString element; ///< the innermost element open there, empty at the top
    int line = 0;
    int column = 0;
    friend bool operator==(const XmlFault &, const XmlFault &) = default;
};

/// A start tag as the reading meets it.
struct XmlTag {
    QString name;             ///< as written, prefix included ("p:Program_Name"); shared, not copied
    qsizetype start = 0;      ///< byte offset of its "<"
    qsizetype tagEnd = 0;     ///< byte offset after its ">"
    int line = 0;             ///< of its "<", from 1
    int column = 0;           ///< of its "<", in characters from 1
    bool selfClosing = false; ///< written "<X/>"
};

/// Told each event of a reading, in document order.
class XmlSink {
public:
    virtual ~XmlSink() = default;
    virtual void startElement(const XmlTag &tag) = 0;
    /// Text as XML reads it (references resolved, CDATA's content, line ends
    /// as LF, no comment), in UTF-8, in pieces.
    virtual void characters(QByteArrayView utf8) = 0;
    /// `contentEnd` is the "<" of its end tag (its end for "<X/>"), `end` after its ">".
    virtual void endElement(qsizetype contentEnd, qsizetype end) = 0;
};

/// The one XML reading of a PAD XML file: one pass of libexpat over its
/// bytes, in pieces or whole. Expat reads the encoding as XML does: a UTF-16
/// byte order mark, else the declaration (which wins over a UTF-8 byte order
/// mark, as sites decode it), else UTF-8; version 1.1 reads as 1.0. Refused,
/// with line and column: what is not well-formed, a DOCTYPE that declares
/// entities (none is ever expanded, nor fetched), a reference to an entity
/// the file does not declare, an undeclared namespace prefix, more than
/// kMaxDepth nested elements. A written document (Strict) also refuses any
/// DOCTYPE and processing instruction: Kivro's writer writes none.
class XmlReading {
public:
    enum class Mode { File, Strict };
    static constexpr int kMaxDepth = 256;

    XmlReading(XmlSink &sink, Mode mode = Mode::File);
    ~XmlReading();
    XmlReading(const XmlReading &) = delete;
    XmlReading &operator=(const XmlReading &) = delete;

    /// Reads bytes whole; false at the first fault.
    bool read(QByteArrayView bytes);
    /// Reads the device from its place to its end a block at a time; false at
    /// the first fault or when the device fails.
    bool read(QIODevice &device);
    /// Reads UTF-8 text in pieces, the last one with `last`, whatever its
    /// declaration names: text made here, not a file's bytes.
    bool readUtf8(QByteArrayView utf8, bool last);

    const std::optional<XmlFault> &fault() const { return m_fault; }
    /// Whether the root's end tag was read.
    bool rootClosed() const { return m_rootClosed; }
    /// The encoding the bytes read in, as Qt names it ("UTF-8", "windows-1252", "UTF-16LE").
    QByteArray encoding() const;
    /// The bytes of a byte order mark before the text.
    qsizetype markSize() const { return m_mark; }
    /// A byte order mark or the declaration named the encoding.
    bool declared() const;
    /// The innermost element open, as written; empty at the top.
    QString openElement() const;

    /// How many times a reading ran since the program started: each command
    /// reads a file a known number of times.
    static qint64 runs();

    /// The root's name as written, read from the first bytes only; empty when
    /// they hold no start tag.
    static QString rootName(QByteArrayView bytes);

    /// The first fault of bytes written as a document, Strict; nothing when they are one.
    static std::optional<XmlFault> strictFault(QByteArrayView bytes);

private:
    friend class ExpatParser;
    bool feed(const char *data, qsizetype size, bool last);
    /// The fault at expat's error, in French.
    void describeError();

    std::unique_ptr<ExpatParser> m_parser;
    std::optional<XmlFault> m_fault;
    qsizetype m_mark = 0;
    bool m_rootClosed = false;
    bool m_started = false;
    bool m_probe = false; // reads the first bytes only, not counted among runs
};
