#include "app/DescriptionLabels.h"

#include <QEvent>
#include <QLabel>

DescriptionLabels::DescriptionLabels(QWidget *parent) : QWidget(parent) {}

void DescriptionLabels::addRow(const QString &caption, QWidget *box, QLabel *counter)
{
    auto *label = new QLabel(caption, this);
    label->setBuddy(box);
    if (counter)
        counter->setParent(this);
    box->installEventFilter(this);
    m_rows.append({label, box, counter});
    updateGeometry();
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
        // Geometry of a hidden language page is still laid out, so the French
        // boxes give the heights for both pages.
        QPoint origin = row.box->pos();
        for (QWidget *w = row.box->parentWidget(); w && w != parentWidget(); w = w->parentWidget())
            origin += w->pos();
        const int top = origin.y() - pos().y();
        const int labelHeight = row.label->sizeHint().height();
        const bool oneLine = row.box->height() < 2 * labelHeight;
        const int y = oneLine ? top + (row.box->height() - labelHeight) / 2 : top + 2;
        row.label->setGeometry(0, y, width(), labelHeight);
        if (row.counter)
            row.counter->setGeometry(0, y + labelHeight + 2, row.counter->width(), row.counter->sizeHint().height());
    }
}
