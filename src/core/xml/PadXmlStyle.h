#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <functional>

/// How a PAD XML file writes its text, learnt from the file so that new text
/// looks like the old: line ends, indentation, and which characters it
/// writes as references.
struct PadXmlStyle {
    QString lineEnd;                           ///< the file's first line end; empty for a file on one line
    QString indentUnit = QStringLiteral("  "); ///< one level of indentation
    bool quotes = false;                       ///< '"' written "&quot;"
    QLatin1StringView apostrophe;              ///< "&apos;" or "&#39;" for '\'', empty when written as is
    bool greaterThan = true;                   ///< '>' written "&gt;" (always after "]]")
    bool references = false;                   ///< every character beyond ASCII written as a reference
    bool hexadecimal = false;                  ///< references in hexadecimal ("&#xE9;")

    /// Learns the references from the content of text elements as the file
    /// spells it, references unresolved: the spelling seen more often wins;
    /// with neither seen, '>' is escaped and the rest written as is.
    class Sampler {
    public:
        void observe(QStringView content);
        void applyTo(PadXmlStyle &style) const;

    private:
        qsizetype m_quoteReferences = 0, m_quotes = 0;
        qsizetype m_aposNamed = 0, m_aposNumbered = 0, m_apostrophes = 0;
        qsizetype m_gtReferences = 0, m_gts = 0;
        qsizetype m_decimal = 0, m_hexadecimal = 0, m_nonAscii = 0;
    };

    /// The content of an element that reads back as `value` in this style:
    /// what XML needs escaped, the file's own references, line breaks as the
    /// file's line end, characters `encodable` refuses as references, and
    /// characters XML cannot hold left out.
    QString escaped(QStringView value, const std::function<bool(char32_t)> &encodable) const;
};

/// What a value reads as once written: line breaks (CR LF, CR, LF) as LF,
/// characters XML cannot hold left out.
QString readBack(QStringView value);
