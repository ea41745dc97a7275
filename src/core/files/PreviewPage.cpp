#include "core/files/PreviewPage.h"

#include "core/text/TextFile.h"

QByteArray previewPage(const QStringList &lines)
{
    QStringList page{
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"fr\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                       "style-src 'unsafe-inline'\">"),
        QStringLiteral("<title>Aperçu du fichier PAD</title>"),
        QStringLiteral("<style>pre { white-space: pre-wrap; }</style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
    };
    // The document starts on the line of <pre>: a line break right after it would be dropped.
    QString text = QStringLiteral("<pre>");
    for (const QString &line : lines)
        text += line.toHtmlEscaped() + QStringLiteral("\r\n");
    page << text + QStringLiteral("</pre>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    return TextFile::joinLines(page).toUtf8();
}
