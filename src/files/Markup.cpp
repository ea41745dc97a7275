#include "files/Markup.h"

#include "pad/EntityCodec.h"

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

QStringList htmlRendering(const QStringList &lines, const QString &title)
{
    QStringList page{QStringLiteral("<html>"), QStringLiteral("<head><title>") + title + QStringLiteral("</title>"),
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
