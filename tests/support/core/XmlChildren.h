#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

/// How many times each element stands directly inside the root of an XML
/// document; nothing when the bytes are not well-formed.
inline std::optional<QHash<QString, int>> rootChildren(const QByteArray &bytes)
{
    QHash<QString, int> counts;
    QXmlStreamReader xml(bytes);
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && ++depth == 2)
            ++counts[xml.name().toString()];
        else if (xml.isEndElement())
            --depth;
    }
    if (xml.hasError())
        return std::nullopt;
    return counts;
}

/// The sections the PAD writer puts directly inside the root, each once.
inline const char *const kWrittenSections[] = {"MASTER_PAD_VERSION_INFO",
                                               "Company_Info",
                                               "Program_Info",
                                               "Program_Descriptions",
                                               "Web_Info",
                                               "Permissions",
                                               "ASP",
                                               "AFAS",
                                               "RUSH",
                                               "ES"};
