#pragma once

#include <QString>

/// A text from a file or a field as a tooltip must show it: its characters,
/// never markup. Qt shows a tooltip that looks like HTML as rich text (a
/// heading, a local picture loaded); this one is HTML that spells the text,
/// escaped, its line breaks kept.
QString plainToolTip(const QString &text);
