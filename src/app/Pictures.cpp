#include "app/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kBase = 64;

// Paints on a square of kBase units whatever the pixmap's size.
template <typename Paint>
QPixmap draw(int size, Paint paint)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(size / double(kBase), size / double(kBase));
    paint(painter);
    return pixmap;
}

void sheet(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    const qreal fold = r.width() * 0.3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 2.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                             QPointF(r.right(), r.top() + fold)}));
}

QFont boldFont(qreal pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(pixels));
    font.setBold(true);
    return font;
}

QIcon iconOf(QPixmap (*make)(int))
{
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(make(size));
    return icon;
}

QPixmap globePixmap(int size)
{
    return draw(size, [](QPainter &p) {
        const QRectF r(6, 6, 52, 52);
        QRadialGradient sea(QPointF(24, 22), 40);
        sea.setColorAt(0, QColor(120, 190, 255));
        sea.setColorAt(1, QColor(20, 90, 190));
        p.setPen(QPen(QColor(10, 60, 140), 3));
        p.setBrush(sea);
        p.drawEllipse(r);
        p.setPen(QPen(QColor(255, 255, 255, 200), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(20, 6, 24, 52));
        p.drawLine(QPointF(32, 6), QPointF(32, 58));
        p.drawLine(QPointF(7, 32), QPointF(57, 32));
        p.drawArc(QRectF(9, 8, 46, 20), 200 * 16, 140 * 16);
        p.drawArc(QRectF(9, 36, 46, 20), 20 * 16, 140 * 16);
    });
}

QPixmap xmlPixmap(int size)
{
    return draw(size, [](QPainter &p) {
        sheet(p, QRectF(10, 4, 44, 56));
        p.setPen(QColor(180, 30, 30));
        p.setFont(boldFont(17));
        p.drawText(QRectF(4, 26, 56, 24), Qt::AlignCenter, QStringLiteral("XML"));
    });
}

} // namespace

namespace Pictures {

QPixmap programIcon(int size)
{
    return draw(size, [](QPainter &p) {
        sheet(p, QRectF(8, 3, 48, 58));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 170));
        p.drawRect(QRectF(9.5, 18, 45, 18));
        p.setPen(Qt::white);
        p.setFont(boldFont(15));
        p.drawText(QRectF(8, 18, 48, 18), Qt::AlignCenter, QStringLiteral("PAD"));
        p.setPen(QPen(QColor(150, 150, 150), 2.5));
        for (qreal y : {43.0, 49.0, 55.0})
            p.drawLine(QPointF(15, y), QPointF(49, y));
    });
}

QIcon globe()
{
    return iconOf(&globePixmap);
}

QIcon xmlExport()
{
    return iconOf(&xmlPixmap);
}

QPixmap badge(const QString &initials, const QColor &colour, int size)
{
    return draw(size, [&](QPainter &p) {
        p.setBrush(colour);
        p.setPen(QPen(colour.darker(140), 3));
        p.drawEllipse(QRectF(3, 3, 58, 58));
        p.setFont(boldFont(initials.size() > 2 ? 16 : 24));
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, kBase, kBase), Qt::AlignCenter, initials);
    });
}

} // namespace Pictures
