#include "gui/widgets/Pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <numbers>

namespace {

constexpr int kBase = 64;

// Paints on a square of kBase units whatever the pixmap's size.
template <typename Paint> QPixmap draw(int size, Paint paint)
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

using Picture = void (*)(QPainter &);

// A picture drawn at the size it is shown, when it is first shown: nothing
// is drawn while the window is being made.
class DrawnIcon : public QIconEngine {
public:
    explicit DrawnIcon(Picture picture) : m_picture(picture) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        QPixmap &cached = m_drawn[qMakePair(side, int(mode))];
        if (cached.isNull() && side > 0) {
            cached = draw(side, m_picture);
            if (mode != QIcon::Normal) {
                QStyleOption option;
                option.palette = QApplication::palette();
                cached = QApplication::style()->generatedIconPixmap(mode, cached, &option);
            }
        }
        return cached;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    QIconEngine *clone() const override { return new DrawnIcon(*this); }
    QString key() const override { return QStringLiteral("KivroDrawnIcon"); }

private:
    Picture m_picture;
    QHash<QPair<int, int>, QPixmap> m_drawn;
};

QIcon drawnIcon(Picture picture) { return QIcon(new DrawnIcon(picture)); }

void globePicture(QPainter &p)
{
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
}

void xmlPicture(QPainter &p)
{
    sheet(p, QRectF(10, 4, 44, 56));
    p.setPen(QColor(180, 30, 30));
    p.setFont(boldFont(17));
    p.drawText(QRectF(4, 26, 56, 24), Qt::AlignCenter, QStringLiteral("XML"));
}

void newPicture(QPainter &p)
{
    sheet(p, QRectF(12, 4, 42, 56));
    // A spark at the corner: a sheet not written yet.
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const qreal radius = i % 2 ? 5 : 14;
        const qreal angle = i * std::numbers::pi / 4;
        const QPointF point(16 + radius * std::cos(angle), 16 + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(190, 130, 0), 2));
    p.setBrush(QColor(255, 205, 40));
    p.drawPath(star);
}

void openPicture(QPainter &p)
{
    p.setPen(QPen(QColor(150, 100, 10), 2.5));
    p.setBrush(QColor(225, 170, 50));
    p.drawPolygon(QPolygonF(
        {QPointF(4, 12), QPointF(22, 12), QPointF(27, 18), QPointF(54, 18), QPointF(54, 52), QPointF(4, 52)}));
    p.setBrush(QColor(250, 210, 90));
    p.drawPolygon(QPolygonF({QPointF(14, 28), QPointF(62, 28), QPointF(54, 52), QPointF(4, 52)}));
}

void savePicture(QPainter &p)
{
    p.setPen(QPen(QColor(20, 40, 90), 2.5));
    p.setBrush(QColor(50, 90, 170));
    p.drawPolygon(QPolygonF({QPointF(6, 6), QPointF(50, 6), QPointF(58, 14), QPointF(58, 58), QPointF(6, 58)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(17, 7.5, 28, 17));
    p.setBrush(QColor(50, 90, 170));
    p.drawRect(QRectF(35, 10, 6, 11));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(13, 34, 38, 22));
    p.setPen(QPen(QColor(150, 150, 150), 2));
    for (qreal y : {41.0, 48.0})
        p.drawLine(QPointF(18, y), QPointF(46, y));
}

void checkPicture(QPainter &p)
{
    p.setPen(QPen(QColor(30, 140, 40), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(10, 34), QPointF(25, 50), QPointF(54, 14)}));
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

QIcon globe() { return drawnIcon(&globePicture); }

QIcon xmlExport() { return drawnIcon(&xmlPicture); }

QIcon newFile() { return drawnIcon(&newPicture); }

QIcon openFile() { return drawnIcon(&openPicture); }

QIcon saveFile() { return drawnIcon(&savePicture); }

QIcon check() { return drawnIcon(&checkPicture); }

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
