#include "gui/platform/PrintText.h"

#include "core/text/KivroError.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

void printLinesOn(QPrinter &printer, const QStringList &lines, const QFont &font)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw KivroError(QStringLiteral("Erreur E/S %1").arg(103));
    painter.setFont(QFont(font, painter.device()));
    const QFontMetrics metrics = painter.fontMetrics();
    const int pageHeight = painter.viewport().height();
    int y = metrics.ascent();
    for (const QString &line : lines) {
        if (y + metrics.descent() > pageHeight) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += metrics.lineSpacing();
    }
    painter.end();
}
