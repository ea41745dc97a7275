#include "gui/widgets/FocusScrollArea.h"

#include <QApplication>

FocusScrollArea::FocusScrollArea(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setWidget(content);
    setWidgetResizable(true);
    // Its fields take the focus and bring themselves into view; the area
    // itself would be an invisible Tab stop before the first of them.
    setFocusPolicy(Qt::NoFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && widget()->isAncestorOf(now))
            ensureWidgetVisible(now);
    });
}
