#pragma once

#include "core/xml/XmlReading.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>

class PadDocument;
class PadXmlFile;
class QIODevice;

/// A PAD XML document as the format's validators read it, a view over the
/// one reading (XmlReading): a field is the first element of its name at
/// each step of its path from the root, its value that element's own text
/// (character data and CDATA, without its child elements' text nor
/// comments), trimmed. Only the format's fields, the sheet's and the
/// description fields of every language are kept.
class PadXml {
public:
    /// An element read at its path, or one found where no validator reads it.
    struct Element {
        QString path;   ///< under the root, "Company_Info/Contact_Email"
        QString text;   ///< its own text, trimmed
        int line = 0;   ///< where its start tag ends, from 1
        int column = 0; ///< of its "<" on the line of its start, in characters from 1
        friend bool operator==(const Element &, const Element &) = default;
    };

    /// An element the reading saw where the format may have none, for the
    /// check to judge against the document's version.
    struct Seen {
        QString path;      ///< under the root
        int line = 0;      ///< where its start tag ends, from 1
        int firstLine = 0; ///< for an element given again at one place: where the one validators read stands
        int column = 0;    ///< of its "<", in characters from 1
        friend bool operator==(const Seen &, const Seen &) = default;
    };
    /// Elements standing in a field of the format, where a value is expected.
    struct Nested {
        QString path;                                ///< the field's, under the root
        int line = 0;                                ///< the field's
        QList<std::pair<QString, QString>> children; ///< each child's name and own text, trimmed
        friend bool operator==(const Nested &, const Nested &) = default;
    };

    /// What stops the reading: bytes that are not in their encoding, or
    /// text that is not well-formed, with the innermost element open there.
    using Problem = XmlFault;

    /// The bytes of a file, in one pass of the one reading (XmlReading),
    /// keeping only what validators read.
    static PadXml fromBytes(QByteArrayView bytes, XmlReading::Mode mode = XmlReading::Mode::File);
    /// The bytes from the device's place to its end, read as they come: a
    /// large file is not held whole.
    static PadXml fromDevice(QIODevice &device);
    /// A document decoded, in the encoding its declaration names.
    static PadXml fromText(const QString &text);
    /// The lines of a document as written, read Strict as their bytes
    /// (TextFile::encode of the lines joined) would read, in the same one
    /// reading: handed over as UTF-8 a block at a time where that reads the
    /// same characters, without the whole text nor its bytes made. Nothing
    /// for a declaration of another encoding or at a fault: the bytes tell.
    static std::optional<PadXml> fromLines(const QStringList &lines);
    /// A file already read, without reading its bytes again.
    static PadXml of(const PadXmlFile &file);

    /// The element at `path` under the root, or nullptr when a validator finds none there.
    const Element *element(QStringView path) const;
    /// The first element named as `path` ends (in the same language block for
    /// a description field) that stands where no validator reads it, or nullptr.
    const Element *elsewhere(QStringView path) const;
    /// The root's name as written; empty when the reading met none.
    const QString &root() const { return m_root; }
    /// The language blocks of the descriptions other than English, each once, in order.
    const QStringList &otherLanguages() const { return m_languages; }

    /// Each path that some version of the format does not know, once, at its
    /// first element, in document order; its children's paths with it.
    const QList<Seen> &unlisted() const { return m_unlisted; }
    /// Each element of a known path given again under the element a
    /// validator reads, which ignores it, in document order.
    const QList<Seen> &repeated() const { return m_repeated; }
    /// The fields a validator reads that hold elements, in document order.
    const QList<Nested> &nested() const { return m_nested; }

    /// The first fault; a document holding one is read up to it.
    const std::optional<Problem> &problem() const { return m_problem; }
    /// Whether the reading reached the end of the root: an element it did
    /// not reach is not known to be absent.
    bool complete() const { return m_complete; }

    /// Whether both read the same: the same elements, wherever each keeps them.
    friend bool operator==(const PadXml &a, const PadXml &b)
    {
        return a.m_elements == b.m_elements && a.m_elsewhere == b.m_elsewhere && a.m_languages == b.m_languages &&
               a.m_unlisted == b.m_unlisted && a.m_repeated == b.m_repeated && a.m_nested == b.m_nested &&
               a.m_problem == b.m_problem && a.m_complete == b.m_complete;
    }

private:
    class Reading;
    friend class Reading;

    QHash<QString, Element> m_elements;  // by path
    QHash<QString, Element> m_elsewhere; // by name, "English/Keywords" for a description field
    QStringList m_languages;
    QList<Seen> m_unlisted;
    QList<Seen> m_repeated;
    QList<Nested> m_nested;
    QString m_root;
    std::optional<Problem> m_problem;
    bool m_complete = false;
};
