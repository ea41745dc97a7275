#pragma once

#include <QString>
#include <QStringView>

/// How the section readers take a value's text.
namespace PadText {

/// The text with every line end (CR LF, CR or LF) as CR LF, as in a text
/// joined from its lines: values read from a text of any line ends are the
/// values read from its lines.
QString withCrLf(QStringView text);
/// Formate(TextFile::splitLines(value)) as one memo text, each line followed
/// by "\n", in one pass and one string.
QString formatedText(QStringView value);

} // namespace PadText
