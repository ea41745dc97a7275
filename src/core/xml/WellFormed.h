#pragma once

#include "core/xml/PadXmlFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Why the bytes are not one well-formed PAD XML document as the one reading
/// reads a written one (XmlReading::Mode::Strict: no DOCTYPE, no processing
/// instruction), in French with the line and column where it stops: "le
/// document XML serait mal formé (ligne 3, colonne 9) : ...". Empty when
/// they are one.
QString xmlFault(const QByteArray &bytes);

/// The bytes of a whole PAD document's lines as they are written (CR LF after
/// each line, in the encoding its declaration names), parsed once more before
/// anything is written: throws KivroError::cannotCreate(path, fault) when
/// they are not well-formed XML.
QByteArray wellFormedDocument(const QString &path, const QStringList &lines);

/// The same lines read as a PadXmlFile in the same pass.
PadXmlFile wellFormedFile(const QString &path, const QStringList &lines);
