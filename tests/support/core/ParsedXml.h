#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

/// The document's declared encoding and the text of one element, read by Qt's
/// own XML parser; both empty when the bytes are not well-formed.
struct ParsedXml {
    QString encoding;
    QString value;
};

inline ParsedXml parseXml(const QByteArray &bytes, QStringView element)
{
    ParsedXml parsed;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartDocument())
            parsed.encoding = xml.documentEncoding().toString();
        else if (xml.isStartElement() && xml.name() == element)
            parsed.value = xml.readElementText();
    }
    if (xml.hasError())
        qWarning() << "not well-formed:" << xml.errorString() << "at line" << xml.lineNumber();
    return xml.hasError() ? ParsedXml{} : parsed;
}
