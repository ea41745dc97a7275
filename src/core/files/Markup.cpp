#include "core/files/Markup.h"

#include "core/legacy/EntityCodec.h"
#include "core/text/TextFile.h"

#include <QFileInfo>

void VireBalises(QString &line, bool &outside)
{
    QString kept;
    kept.reserve(line.size());
    for (const QChar c : std::as_const(line)) {
        if (c == u'<')
            outside = false;
        if (outside)
            kept += c;
        if (c == u'>')
            outside = true;
    }
    line = kept;
}

QStringList htmlRendering(const QStringList &lines, const QString &programFile, QLatin1StringView charset)
{
    // The name alone: a published page must not show the author's folders.
    const QString title = QFileInfo(programFile).fileName();
    // The charset comes first: browsers look for it in the page's first 1024 bytes.
    QStringList page{QStringLiteral("<html>"),
                     QStringLiteral("<head><meta charset=\"%1\"><title>").arg(charset) + title.toHtmlEscaped() +
                         QStringLiteral("</title>"),
                     QStringLiteral("</head>"), QStringLiteral("<body>")};
    bool outside = true;
    for (QString line : lines) {
        VireBalises(line, outside);
        if (!line.isEmpty())
            page.append(line + QStringLiteral("<br>"));
    }
    page << QStringLiteral("</body>") << QStringLiteral("</html>");
    return page;
}

QByteArray htmlDocument(const QStringList &lines, const QString &programFile)
{
    const QString page = TextFile::joinLines(htmlRendering(lines, programFile, QLatin1StringView("windows-1252")));
    if (std::optional<QByteArray> bytes = TextFile::encodeExactly(page, "windows-1252"))
        return *std::move(bytes);
    return TextFile::joinLines(htmlRendering(lines, programFile, QLatin1StringView("utf-8"))).toUtf8();
}

QStringList textRendering(const QStringList &lines)
{
    QStringList text;
    bool outside = true;
    for (QString line : lines) {
        VireBalises(line, outside);
        line = DecodeEntites(line);
        if (!line.isEmpty())
            text.append(line);
    }
    return text;
}
