#include "gui/sheet/SheetPage.h"

#include <utility>

SheetPage::SheetPage(std::function<void()> build, QWidget *parent) : QWidget(parent), m_build(std::move(build)) {}

void SheetPage::setVisible(bool visible)
{
    // Before the page becomes visible: its content is shown with it, laid out
    // and with its values, in the same frame.
    if (visible && m_build)
        std::exchange(m_build, nullptr)();
    QWidget::setVisible(visible);
}
