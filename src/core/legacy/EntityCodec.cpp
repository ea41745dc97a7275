#include "core/legacy/EntityCodec.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <string>

namespace {

struct Entity {
    char16_t character;
    const char16_t *name;
};

// The characters the writer encodes, as a map from character to entity.
constexpr Entity kEncoded[] = {
    {u'"', u"&quot;"}, {u'&', u"&amp;"},  {u'\'', u"&#39;"}, {u'<', u"&lt;"},   {u'>', u"&gt;"},   {u'Â', u"&#194;"},
    {u'Ä', u"&#196;"}, {u'È', u"&#200;"}, {u'É', u"&#201;"}, {u'Ê', u"&#202;"}, {u'Î', u"&#206;"}, {u'Ô', u"&#212;"},
    {u'Ü', u"&#220;"}, {u'à', u"&#224;"}, {u'â', u"&#226;"}, {u'ä', u"&#228;"}, {u'ç', u"&#231;"}, {u'è', u"&#232;"},
    {u'é', u"&#233;"}, {u'ê', u"&#234;"}, {u'ë', u"&#235;"}, {u'î', u"&#238;"}, {u'ï', u"&#239;"}, {u'ô', u"&#244;"},
    {u'ö', u"&#246;"}, {u'ù', u"&#249;"}, {u'û', u"&#251;"},
};

struct NamedEntity {
    QStringView name; // without "&" and ";"
    QStringView replacement;
};

const NamedEntity kNamed[] = {
    {u"nbsp", u" "}, // a plain space, as PAD readers have always shown it
    {u"lt", u"<"},   {u"gt", u">"}, {u"copy", u"(c)"}, {u"amp", u"&"}, {u"apos", u"'"}, {u"quot", u"\""},
};

// Two decimal references that old PAD files carry with meanings of their own.
char32_t legacyDecimal(char32_t value)
{
    if (value == 184)
        return U'ç';
    if (value == 195)
        return U'Ä';
    return value;
}

bool isNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

int hexDigit(char16_t u)
{
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

/// A numeric reference at text[pos] ("&#..."): its end and character, or
/// false when it is none or names no character.
bool numericReference(QStringView text, qsizetype pos, qsizetype &end, char32_t &character)
{
    qsizetype i = pos + 2;
    const bool hex = i < text.size() && text[i] == u'x';
    if (hex)
        ++i;
    const int base = hex ? 16 : 10;
    const qsizetype digitsStart = i;
    char32_t value = 0;
    bool tooLarge = false;
    for (; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const int digit = hex ? hexDigit(u) : (u >= u'0' && u <= u'9' ? u - u'0' : -1);
        if (digit < 0)
            break;
        // Keep reading the whole number, but stop counting once out of range.
        if (!tooLarge) {
            value = value * base + char32_t(digit);
            tooLarge = value > 0x10FFFF;
        }
    }
    if (i == digitsStart || tooLarge || value == 0 || (value >= 0xD800 && value <= 0xDFFF))
        return false;
    end = i;
    character = hex ? value : legacyDecimal(value);
    return true;
}

/// A named entity at text[pos]: its end and replacement, or false.
bool namedEntity(QStringView text, qsizetype pos, qsizetype &end, QStringView &replacement)
{
    const QStringView rest = text.mid(pos + 1);
    for (const NamedEntity &entity : kNamed) {
        if (!rest.startsWith(entity.name))
            continue;
        const qsizetype after = pos + 1 + entity.name.size();
        if (after < text.size() && isNameChar(text[after]))
            continue;
        end = after;
        replacement = entity.replacement;
        return true;
    }
    return false;
}

/// Whether the unit at `i` may stand in an XML document.
bool isXmlUnit(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < 0x20)
        return u == u'\t' || u == u'\n' || u == u'\r';
    if (QChar::isHighSurrogate(u))
        return i + 1 < text.size() && text[i + 1].isLowSurrogate();
    if (QChar::isLowSurrogate(u))
        return i > 0 && text[i - 1].isHighSurrogate();
    return u != 0xFFFE && u != 0xFFFF;
}

} // namespace

QString xmlCharacters(const QString &text)
{
    const QStringView view(text);
    for (qsizetype i = 0; i < view.size(); ++i) {
        if (isXmlUnit(view, i))
            continue;
        QString kept = text.left(i);
        for (++i; i < view.size(); ++i) {
            if (isXmlUnit(view, i))
                kept += view[i];
        }
        return kept;
    }
    return text;
}

namespace {

/// Every encoded character is below U+0100: one slot each, with its length.
struct Slot {
    const char16_t *name;
    qsizetype size;
};
using Slots = std::array<Slot, 256>;

/// The entities of the characters below `below`.
Slots entitiesBelow(char16_t below)
{
    Slots table;
    table.fill({nullptr, 1});
    for (const Entity &entity : kEncoded) {
        if (entity.character < below)
            table[entity.character] = {entity.name, qsizetype(std::char_traits<char16_t>::length(entity.name))};
    }
    return table;
}

QString encoded(const QString &text, const Slots &entities)
{
    const QStringView view(text);
    const qsizetype n = view.size();
    const char16_t *in = view.utf16();
    // Written in place in one pass, grown when entities outgrow the room: a call a character costs
    // more than the whole writing.
    QString result;
    char16_t *out = nullptr;
    char16_t *room = nullptr;
    // Room for the rest written plain, and a quarter more for entities.
    const auto grow = [&](qsizetype at) {
        const qsizetype written = out ? out - reinterpret_cast<const char16_t *>(result.constData()) : at;
        const qsizetype rest = n - at;
        const qsizetype size = std::max(written + 6 + rest + rest / 4 + 16, result.size() + result.size() / 2);
        result.resize(size);
        char16_t *begin = reinterpret_cast<char16_t *>(result.data());
        if (!out)
            std::copy_n(in, at, begin);
        out = begin + written;
        room = begin + size;
    };
    // Characters that pass as they are take one comparison and a table look-up each.
    const auto passes = [&](char16_t c) {
        return c > 0xFF ? c < 0xD800 : !entities[c].name && (c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r');
    };
    for (qsizetype i = 0; i < n; ++i) {
        // A run of characters that pass, copied whole once something changed.
        const qsizetype from = i;
        while (i < n && passes(in[i]))
            ++i;
        if (out)
            out = std::copy(in + from, in + i, out);
        if (i == n)
            break;
        const char16_t c = in[i];
        const Slot slot = c < entities.size() ? entities[c] : Slot{nullptr, 1};
        if (!slot.name && isXmlUnit(view, i)) {
            if (out)
                *out++ = c;
            continue;
        }
        // Nothing written until the first change: a value with none is shared, not copied.
        if (!out || room - out < 6 + (n - i))
            grow(i);
        if (slot.name)
            out = std::copy_n(slot.name, slot.size, out);
    }
    if (!out)
        return text;
    result.truncate(out - reinterpret_cast<const char16_t *>(result.constData()));
    return result;
}

} // namespace

QString EncodeEntites(const QString &text)
{
    static const Slots entities = entitiesBelow(0x100);
    return encoded(text, entities);
}

QString encodeMarkup(const QString &text)
{
    static const Slots entities = entitiesBelow(0x80);
    return encoded(text, entities);
}

QString DecodeEntites(const QString &text)
{
    const QStringView view(text);
    const qsizetype n = view.size();
    const qsizetype first = view.indexOf(u'&');
    // Most values hold no entity: they are shared, not copied.
    if (first < 0)
        return text;
    QString result;
    result.reserve(n);
    qsizetype copied = 0;
    for (qsizetype pos = first; pos >= 0; pos = view.indexOf(u'&', pos + 1)) {
        qsizetype end = -1;
        char32_t character = 0;
        QStringView replacement;
        const bool numeric = pos + 1 < n && view[pos + 1] == u'#';
        if (numeric ? !numericReference(view, pos, end, character) : !namedEntity(view, pos, end, replacement))
            continue;
        result += view.mid(copied, pos - copied);
        if (numeric)
            result += QStringView(QChar::fromUcs4(character));
        else
            result += replacement;
        if (end < n && view[end] == u';')
            ++end;
        copied = end;
        // What was just produced is never decoded again.
        pos = end - 1;
    }
    result += view.mid(copied);
    return result;
}
