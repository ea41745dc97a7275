#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// One web address a document names, where it stands.
struct LinkTarget {
    enum class Kind { Page, Download, PadFile, Screenshot, Icon };
    Kind kind = Kind::Page;
    QString path;    ///< the element's, under the root: "Web_Info/Download_URLs/Primary_Download_URL"
    QString written; ///< the element's text, trimmed
    QString address; ///< what is asked: the text, or "http://" and a text that starts with a host name
    int line = 0;    ///< where its start tag stands, from 1
    int column = 0;  ///< of its "<" on that line, in characters from 1
};

/// What the online check reads of a PAD XML document: every web address
/// (the elements whose name says URL, and any element whose text is an
/// http, https or ftp address), and the facts the answers are held against.
struct LinkDocument {
    QList<LinkTarget> targets;
    QString programName;
    QString programVersion;
    QString sizeBytes; ///< File_Size_Bytes as written

    /// Reads a document's bytes; one the reading refuses has no addresses
    /// (the rules' check says why).
    static LinkDocument read(const QByteArray &bytes);
    /// What an address at this path is for.
    static LinkTarget::Kind kindOf(const QString &path);
};
