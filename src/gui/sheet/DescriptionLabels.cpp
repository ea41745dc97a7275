#include "gui/sheet/DescriptionLabels.h"

#include <QEvent>
#include <QLabel>

DescriptionLabels::DescriptionLabels(QWidget *parent) : QWidget(parent) {}

void DescriptionLabels::addRow(const QString &caption, const QList<QWidget *> &boxes, QLabel *counter)
{
    auto *label = new QLabel(caption, this);
    label->setBuddy(boxes.constFirst());
    if (counter)
        counter->setParent(this);
    for (QWidget *box : boxes)
        box->installEventFilter(this);
    m_rows.append({label, {boxes.begin(), boxes.end()}, counter});
    updateGeometry();
}

void DescriptionLabels::addBoxes(const QList<QWidget *> &boxes)
{
    for (qsizetype i = 0; i < boxes.size() && i < m_rows.size(); ++i) {
        boxes[i]->installEventFilter(this);
        m_rows[i].boxes.append(boxes[i]);
    }
}

QSize DescriptionLabels::sizeHint() const
{
    int width = 0;
    for (const Row &row : m_rows) {
        width = qMax(width, row.label->sizeHint().width());
        if (row.counter)
            width = qMax(width, row.counter->width());
    }
    return {width, 0};
}

bool DescriptionLabels::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show)
        place();
    return QWidget::eventFilter(watched, event);
}

void DescriptionLabels::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    place();
}

void DescriptionLabels::place()
{
    for (const Row &row : m_rows) {
        // A hidden language page keeps the layout of the size it last had:
        // only the boxes on show give the heights.
        QWidget *box = row.boxes.constFirst();
        for (QWidget *other : row.boxes) {
            if (other && other->isVisible())
                box = other;
        }
        const int top = box->mapTo(window(), QPoint(0, 0)).y() - mapTo(window(), QPoint(0, 0)).y();
        const int labelHeight = row.label->sizeHint().height();
        const bool oneLine = box->height() < 2 * labelHeight;
        const int y = oneLine ? top + (box->height() - labelHeight) / 2 : top + 2;
        row.label->setGeometry(0, y, width(), labelHeight);
        if (row.counter)
            row.counter->setGeometry(0, y + labelHeight + 2, row.counter->width(), row.counter->sizeHint().height());
    }
}
