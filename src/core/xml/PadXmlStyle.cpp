/*
 * Learns from sampled text which characters a file writes as references, then spells new values
 * the same way. The counters add up over the calls to observe, so applyTo belongs after the last
 * of them; it turns the counts into style fields, and escaped reads those fields. escaped and
 * readBack share one character filter and one treatment of line breaks, so both drop the same
 * characters and count the same breaks.
 */
#include "core/xml/PadXmlStyle.h"

#include <algorithm>

namespace {

bool isXmlCharacter(char32_t character)
{
    if (character < 0x20)
        return character == u'\t' || character == u'\n' || character == u'\r';
    // Pairs arrive here already joined into one code point, so a value in the surrogate range is a
    // lone half and is refused.
    return character != 0xFFFE && character != 0xFFFF && (character < 0xD800 || character > 0xDFFF);
}

/// The character at `i`, a surrogate pair read whole (then `i` moves onto its
/// second half); a lone surrogate is returned as it is.
char32_t characterAt(QStringView text, qsizetype &i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[++i]);
    return c.unicode();
}

/// The value of a numeric reference at the start of `text` ("&#233;",
/// "&#xE9;"), or -1; `hexadecimal` says which it was.
qint64 referenceValue(QStringView text, bool &hexadecimal)
{
    hexadecimal = text.startsWith(QLatin1StringView("&#x"));
    const qsizetype digits = hexadecimal ? 3 : 2;
    // A reference is short: no need to look further for its end.
    const qsizetype end = text.first(std::min<qsizetype>(text.size(), digits + 9)).indexOf(u';');
    // Covers both a missing ';' and a reference without digits: in "&#;" the ';' is at 2, where
    // the digits would start.
    if (end <= digits)
        return -1;
    bool ok = false;
    // For "&#xE9;" the digits start at 3 and the ';' is at 5, so "E9" is read as 233. The caller
    // passes other entities too: "&amp;" leaves "mp", which fails to parse and gives -1.
    const qint64 value = text.sliced(digits, end - digits).toLongLong(&ok, hexadecimal ? 16 : 10);
    return ok ? value : -1;
}

} // namespace

void PadXmlStyle::Sampler::observe(QStringView content)
{
    for (qsizetype i = 0; i < content.size(); ++i) {
        const char16_t c = content[i].unicode();
        if (c >= 0x80) {
            // Only the first half of a surrogate pair counts, so one character weighs as much as
            // the one reference that could replace it.
            m_nonAscii += QChar::isLowSurrogate(c) ? 0 : 1;
            continue;
        }
        switch (c) {
        case u'"':
            ++m_quotes;
            break;
        case u'\'':
            ++m_apostrophes;
            break;
        case u'>':
            ++m_gts;
            break;
        case u'&': {
            const QStringView rest = content.sliced(i);
            bool hexadecimal = false;
            if (rest.startsWith(QLatin1StringView("&quot;")))
                ++m_quoteReferences;
            else if (rest.startsWith(QLatin1StringView("&apos;")))
                ++m_aposNamed;
            else if (rest.startsWith(QLatin1StringView("&gt;")))
                ++m_gtReferences;
            else if (const qint64 value = referenceValue(rest, hexadecimal); value == u'\'')
                ++m_aposNumbered;
            else if (value >= 0x80)
                ++(hexadecimal ? m_hexadecimal : m_decimal);
            break;
        }
        default:
            break;
        }
    }
}

void PadXmlStyle::Sampler::applyTo(PadXmlStyle &style) const
{
    style.quotes = m_quoteReferences > m_quotes;
    // Both spellings count together against the bare apostrophe: 3 named and 2 numbered beat 4
    // bare ones, and the named form is then chosen.
    if (m_aposNamed + m_aposNumbered > m_apostrophes)
        style.apostrophe = m_aposNamed >= m_aposNumbered ? QLatin1StringView("&apos;") : QLatin1StringView("&#39;");
    else
        style.apostrophe = {};
    style.greaterThan = m_gtReferences >= m_gts;
    style.references = m_decimal + m_hexadecimal > m_nonAscii;
    // Set even when references is false, since escaped still needs a base for characters the
    // encoding refuses.
    style.hexadecimal = m_hexadecimal > m_decimal;
}

QString PadXmlStyle::escaped(QStringView value, const std::function<bool(char32_t)> &encodable) const
{
    const QStringView lineBreak = lineEnd.isEmpty() ? QStringView(u"\n") : QStringView(lineEnd);
    QString out;
    out.reserve(value.size() + value.size() / 8);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char32_t c = characterAt(value, i);
        switch (c) {
        case u'\r':
            // Skips the LF of a CR LF, which would otherwise add a second line break.
            if (i + 1 < value.size() && value[i + 1] == u'\n')
                ++i;
            out += lineBreak;
            continue;
        case u'\n':
            out += lineBreak;
            continue;
        case u'&':
            out += QLatin1StringView("&amp;");
            continue;
        case u'<':
            out += QLatin1StringView("&lt;");
            continue;
        // The test looks at the output, not the value: in "]]", U+0001, '>' the control character
        // is dropped, and the '>' must still be escaped.
        case u'>':
            // "]]>" may not stand in text.
            out += greaterThan || out.endsWith(QLatin1StringView("]]")) ? QStringView(u"&gt;") : QStringView(u">");
            continue;
        case u'"':
            out += quotes ? QStringView(u"&quot;") : QStringView(u"\"");
            continue;
        case u'\'':
            out += apostrophe.isEmpty() ? QString(u'\'') : QString(apostrophe);
            continue;
        default:
            break;
        }
        if (!isXmlCharacter(c))
            continue;
        // encodable is asked only about characters beyond ASCII, and only when the style doesn't
        // already make them references.
        if (c >= 0x80 && (references || !encodable(c)))
            out += (hexadecimal ? QLatin1StringView("&#x") + QString::number(uint(c), 16).toUpper()
                                : QLatin1StringView("&#") + QString::number(uint(c))) +
                   u';';
        else
            out += QStringView(QChar::fromUcs4(c));
    }
    return out;
}

QString readBack(QStringView value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // characterAt may move i onto the second half of a pair; the start is kept so that both
        // halves are copied.
        const qsizetype first = i;
        const char32_t c = characterAt(value, i);
        if (c == u'\r') {
            if (i + 1 < value.size() && value[i + 1] == u'\n')
                ++i;
            out += u'\n';
        } else if (isXmlCharacter(c)) {
            out += value.sliced(first, i - first + 1);
        }
    }
    return out;
}
