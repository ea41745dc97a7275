#pragma once

#include <QString>

/// Replaces the XML-special characters and a fixed set of accented letters
/// of one field value by character entities, in one pass, and drops the
/// characters XML has no place for (see xmlCharacters). Every other
/// character passes unchanged; an "&" is always encoded.
QString EncodeEntites(const QString &text);
/// EncodeEntites with the accented letters left as they are: the same
/// text once read as XML, for a reading of what the writer writes.
QString encodeMarkup(const QString &text);

/// The text without the characters XML 1.0 cannot hold, not even as a
/// character reference: C0 controls but tab, LF and CR, U+FFFE, U+FFFF and
/// lone surrogates.
QString xmlCharacters(const QString &text);

/// Replaces the character entities of a text by the characters they stand
/// for, in one pass: each entity is decoded once, and what it produced is
/// never looked at again ("&amp;lt;" gives "&lt;"). Known names are
/// "&nbsp", "&copy", "&amp", "&apos", "&lt", "&gt" and "&quot"; every decimal
/// ("&#233") and hexadecimal ("&#xE9") character reference is decoded, "&#184"
/// and "&#195" keeping their old meanings ç and Ä. A name matches only whole
/// (not followed by a letter or digit); the ";" after it is optional and is
/// the only character removed with it. Anything else stays as it is.
QString DecodeEntites(const QString &text);
