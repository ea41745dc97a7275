#pragma once

#include <QByteArray>
#include <QStringList>

/// The page the browser shows for a preview: the PAD document's lines as
/// text in an HTML page, every character of the document escaped, so that
/// no element of it (an XHTML script or picture among the extension lines,
/// a style sheet instruction) is ever read as markup. The page loads and
/// runs nothing (its content security policy forbids it), and is UTF-8,
/// CR LF after every line.
QByteArray previewPage(const QStringList &lines);
