#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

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
    };

    /// What stops an XML parser: bytes that are not in the declared encoding,
    /// or text that is not well-formed. Line and column count from 1.
    struct Problem {
        QString message; ///< French, with the line and column
        QString element; ///< the innermost element open there, empty at the top
        int line = 0;
        int column = 0;
    };

    /// The bytes of a file. A byte order mark, else the declaration, else
    /// UTF-8 decides the encoding; bytes it cannot read are the problem and
    /// the text is then read as the program imports it.
    static PadXml fromBytes(const QByteArray &bytes);
    /// A document already decoded, such as the writer's.
    static PadXml fromText(const QString &text);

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

private:
    class Reading;
    friend class Reading;

    QHash<QString, Element> m_elements;  // by path
    QHash<QString, Element> m_elsewhere; // by name, "English/Keywords" for a description field
    QStringList m_languages;
    std::optional<Problem> m_problem;
    bool m_complete = false;
};
