#pragma once

#include "core/xml/PadXmlCodec.h"
#include "core/xml/PadXmlStyle.h"
#include "core/xml/XmlReading.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

/// One element of a PAD XML file and where it stands in the file's bytes.
struct PadXmlElement {
    QString path; ///< from the root: "XML_DIZ_INFO/Program_Descriptions/German/Keywords"
    /// Its text as XML reads it: references resolved, a CDATA section's
    /// content, line ends as LF. Empty for an element that holds others.
    QString value;
    qsizetype parent = -1;      ///< the index of its parent in PadXmlFile::elements(); -1 for the root
    qsizetype start = 0;        ///< byte offset of its start tag's "<"
    qsizetype contentBegin = 0; ///< the bytes of its content: after its start tag...
    qsizetype contentEnd = 0;   ///< ...up to its end tag ("<X/>": both at its end)
    qsizetype end = 0;          ///< byte offset after its end tag
    bool selfClosing = false;   ///< written "<X/>"
    bool hasChildren = false;   ///< holds other elements
    bool mixed = false;         ///< holds text besides other elements

    QStringView name() const { return QStringView(path).sliced(path.lastIndexOf(u'/') + 1); }
    friend bool operator==(const PadXmlElement &, const PadXmlElement &) = default;
};

/// A PAD XML file as it is on disk: its bytes, and every element in document
/// order with the span of its text. Changing a field rewrites that element's
/// text and nothing else: the declaration, a byte order mark, comments, blank
/// lines, line ends, indentation, attributes, other languages and elements
/// Kivro does not know stay byte for byte.
class PadXmlFile {
public:
    /// Reads a file's bytes in one pass of the one reading (XmlReading), in
    /// the encoding XML reads them in. Throws KivroError, with the line and
    /// column, at what the reading refuses or a root other than XML_DIZ_INFO.
    static PadXmlFile read(QByteArray bytes, XmlReading::Mode mode = XmlReading::Mode::File);

    const QByteArray &bytes() const { return m_bytes; }
    const QList<PadXmlElement> &elements() const { return m_elements; }
    /// MASTER_PAD_VERSION, trimmed ("3.11"); empty when the file has none.
    QString version() const;
    /// The encoding the bytes are read and written in ("UTF-8", "windows-1252").
    QByteArray encodingName() const { return m_codec.name(); }
    /// The file's text in that encoding, without its byte order mark.
    QString text() const;
    /// Whether a byte order mark stands before the text.
    bool hasByteOrderMark() const { return m_codec.markSize() > 0; }
    const PadXmlCodec &codec() const { return m_codec; }

    /// The first element, in document order, that `path` names: a whole path
    /// or the end of one ("German/Keywords", "Keywords"); -1 for none.
    qsizetype find(QStringView path) const;
    /// The value of that element, empty for an empty one or a block; a null
    /// string when there is none.
    QString value(QStringView path) const;

    /// Gives the element `path` names the value, as value() will then read
    /// it (readBack()). Only its content changes, written in the file's
    /// encoding and style (PadXmlStyle); "<X/>" becomes "<X>value</X>". A
    /// missing element is added where the file's version puts it
    /// (PadSchema), with the blocks it needs, indented and ended like
    /// the file. A value that reads as the one there changes nothing.
    /// Throws KivroError and changes nothing for an element that holds others
    /// or that the format knows as a block, one whose path stands twice in
    /// the file, a name the format does not know, a new element the file's
    /// version may not be given (PadSchema::canAdd), a new element in one
    /// that holds text.
    void setValue(QStringView path, const QString &value);

    /// Adds the element at `path` (a whole path from the root) with the value,
    /// even an empty one, as setValue() adds a missing element. Throws
    /// KivroError as setValue() does, and for an element the file has.
    void add(QStringView path, const QString &value);

    /// Takes the elements at these indexes of elements() out of the file, each
    /// with what it holds; an element alone on its line takes the line with
    /// it. The file is read again: indexes change.
    void remove(QList<qsizetype> indexes);

private:
    explicit PadXmlFile(PadXmlCodec codec) : m_codec(std::move(codec)) {}

    qsizetype findExact(QStringView path) const;
    std::optional<QString> lineIndent(qsizetype offset) const { return m_codec.lineIndent(m_bytes, offset); }
    /// The bytes of a start tag written "<X/>", without its "/>".
    QByteArray openingOf(const PadXmlElement &element) const;
    QByteArray encodedContent(const QString &value) const;

    void insert(const QString &path, const QString &value, const QString &wanted);
    /// Replaces the bytes [at, oldEnd) and moves every element after them;
    /// the element at `rewritten` is left for the caller to set.
    void splice(qsizetype at, qsizetype oldEnd, const QByteArray &bytes, qsizetype rewritten = -1);

    QByteArray m_bytes;
    QList<PadXmlElement> m_elements;
    PadXmlCodec m_codec;
    PadXmlStyle m_style;
};
