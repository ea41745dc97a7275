#include "files/PadDocument.h"

#include "platform/TextFile.h"

#include <QRegularExpression>

namespace {

// The encoding name of an XML declaration line, in its quotes.
const QRegularExpression &encodingPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^<\?xml\b.*\bencoding\s*=\s*(["'])([^"']*)\1)"));
    return pattern;
}

} // namespace

void writePadDocument(const QString &path, const QStringList &lines)
{
    const QRegularExpressionMatch declaration =
        lines.isEmpty() ? QRegularExpressionMatch() : encodingPattern().match(lines.constFirst());
    if (declaration.hasMatch()) {
        if (declaration.captured(2).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0) {
            TextFile::writeLines(path, lines, FileEncoding::Utf8);
            return;
        }
        if (!TextFile::fitsWindows1252(TextFile::joinLines(lines))) {
            QStringList utf8 = lines;
            utf8.first().replace(declaration.capturedStart(2), declaration.capturedLength(2), QStringLiteral("UTF-8"));
            TextFile::writeLines(path, utf8, FileEncoding::Utf8);
            return;
        }
    }
    TextFile::writeLines(path, lines);
}
