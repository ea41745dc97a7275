#pragma once

#include "core/xml/PadXml.h"

#include <QIODevice>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

/// What stops an XML parser, said in French with where it stands.
namespace XmlFaults {

/// Where a parser stopped, as it said it.
struct Stop {
    QXmlStreamReader::Error error = QXmlStreamReader::NoError;
    qint64 offset = 0;   ///< characters read
    QString open;        ///< the innermost element open
    qint64 rootEnd = -1; ///< where the root closed, -1 while open
};

/// The fault at a parser's stop, found in the text it read.
PadXml::Problem describe(const Stop &stop, QStringView text);

/// Bytes the document's encoding has no character for, or an encoding no
/// converter knows: a byte order mark, else the declaration, else UTF-8
/// decides it. Nothing when the bytes read.
std::optional<PadXml::Problem> encoding(const QByteArray &bytes);
/// Whether the bytes from the device's place to its end read in the
/// document's encoding, as encoding() finds them, read a block at a time:
/// false when they do not, or when the device fails.
bool readsInBlocks(QIODevice &device);

/// Line and column, from 1, of a position of the text: CR LF, CR and LF each end a line.
std::pair<int, int> lineAndColumn(QStringView text, qsizetype position);

} // namespace XmlFaults
