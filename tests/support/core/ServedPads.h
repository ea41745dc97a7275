#pragma once

// Documents and images the online check's tests serve and check.
#include <QByteArray>
#include <QHash>
#include <QString>

/// The first bytes of a PNG of that size.
inline QByteArray png(int width, int height)
{
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const int side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((side >> shift) & 0xFF);
    }
    return bytes + QByteArray("\x08\x06\0\0\0", 5) + QByteArray(200, '\0');
}

inline QByteArray gif(int width, int height)
{
    const char size[] = {char(width & 0xFF), char(width >> 8), char(height & 0xFF), char(height >> 8)};
    return "GIF89a" + QByteArray(size, 4) + QByteArray(20, '\0');
}

/// A JPEG whose frame header follows an APP0 segment.
inline QByteArray jpeg(int width, int height)
{
    QByteArray bytes("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    bytes += QByteArray("\xFF\xC0\x00\x11\x08", 5);
    const char size[] = {char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF)};
    bytes += QByteArray(size, 4);
    return bytes + QByteArray(40, '\0');
}

/// A PAD XML document with these elements of the format set to addresses.
inline QByteArray servedPad(const QHash<QString, QString> &addresses, const QByteArray &version = "2.0")
{
    const auto at = [&](const char *name) { return addresses.value(QLatin1StringView(name)).toUtf8(); };
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n"
           "<MASTER_PAD_VERSION_INFO><MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION></MASTER_PAD_VERSION_INFO>\n"
           "<Company_Info><Company_WebSite_URL>" +
           at("Company_WebSite_URL") +
           "</Company_WebSite_URL></Company_Info>\n"
           "<Program_Info><Program_Name>Hello</Program_Name><Program_Version>" +
           version +
           "</Program_Version>\n"
           "<File_Info><File_Size_Bytes>2048</File_Size_Bytes></File_Info></Program_Info>\n"
           "<Web_Info><Application_URLs>\n<Application_Info_URL>" +
           at("Application_Info_URL") + "</Application_Info_URL>\n<Application_Screenshot_URL>" +
           at("Application_Screenshot_URL") + "</Application_Screenshot_URL>\n<Application_Icon_URL>" +
           at("Application_Icon_URL") + "</Application_Icon_URL>\n<Application_XML_File_URL>" +
           at("Application_XML_File_URL") + "</Application_XML_File_URL>\n</Application_URLs>\n<Download_URLs>\n" +
           "<Primary_Download_URL>" + at("Primary_Download_URL") + "</Primary_Download_URL>\n" +
           "<Secondary_Download_URL>" + at("Secondary_Download_URL") +
           "</Secondary_Download_URL>\n</Download_URLs></Web_Info>\n</XML_DIZ_INFO>\n";
}
