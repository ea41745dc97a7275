#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class PadDocument;
class QIODevice;

/// A PAD XML document as the format's validators read it, through one XML
/// parser (QXmlStreamReader): a field is the first element of its name at
/// each step of its path from the root, its value that element's own text
/// (character data and CDATA, without its child elements' text nor
/// comments), trimmed. Only the format's fields, the sheet's and the
/// description fields of every language are kept.
class PadXml {
public:
    /// An element read at its path, or one found where no validator reads it.
    struct Element {
        QString path; ///< under the root, "Company_Info/Contact_Email"
        QString text; ///< its own text, trimmed
        int line = 0; ///< where its start tag ends, from 1
        friend bool operator==(const Element &, const Element &) = default;
    };

    /// What stops an XML parser: bytes that are not in the declared encoding,
    /// or text that is not well-formed. Line and column count from 1.
    struct Problem {
        QString message; ///< French, with the line and column
        QString element; ///< the innermost element open there, empty at the top
        int line = 0;
        int column = 0;
        friend bool operator==(const Problem &, const Problem &) = default;
    };

    /// The bytes of a file. A byte order mark, else the declaration, else
    /// UTF-8 decides the encoding; bytes it cannot read are the problem and
    /// the text is then read as the program imports it.
    static PadXml fromBytes(const QByteArray &bytes);
    /// The bytes from the device's place to its end, as fromBytes reads
    /// them, parsed as they come: a large file is not held whole.
    static PadXml fromDevice(QIODevice &device);
    /// A document already decoded.
    static PadXml fromText(const QString &text);
    /// The document the writer makes of a sheet, read as fromText reads the
    /// writer's text, without writing the sheet's values out: only the
    /// declaration, the header and the user's extension lines are parsed.
    static PadXml fromDocument(const PadDocument &document);

    /// The element at `path` under the root, or nullptr when a validator finds none there.
    const Element *element(QStringView path) const;
    /// The first element named as `path` ends (in the same language block for
    /// a description field) that stands where no validator reads it, or nullptr.
    const Element *elsewhere(QStringView path) const;
    /// The language blocks of the descriptions other than English, each once, in order.
    const QStringList &otherLanguages() const { return m_languages; }

    /// The first fault; a document holding one is read as far as a parser
    /// can, a bare "&" taken for "&amp;".
    const std::optional<Problem> &problem() const { return m_problem; }
    /// Whether the reading reached the end of the root: an element it did
    /// not reach is not known to be absent.
    bool complete() const { return m_complete; }

    /// Whether both read the same: the same elements, wherever each keeps them.
    friend bool operator==(const PadXml &a, const PadXml &b)
    {
        return a.elements() == b.elements() && a.m_elsewhere == b.m_elsewhere && a.m_languages == b.m_languages &&
               a.m_problem == b.m_problem && a.m_complete == b.m_complete;
    }

private:
    class Reading;
    friend class Reading;

    /// Every element read at its path.
    QHash<QString, Element> elements() const;

    QHash<QString, Element> m_elements;  // by path
    QHash<QString, Element> m_extension; // by path: those of a sheet's extension lines, read apart
    QHash<QString, Element> m_elsewhere; // by name, "English/Keywords" for a description field
    QStringList m_languages;
    std::optional<Problem> m_problem;
    bool m_complete = false;
};
