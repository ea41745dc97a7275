#pragma once

#include <QWidget>

#include <functional>

/// A page of the sheet whose content is made just before it is first shown:
/// a page the user does not open costs nothing at start.
class SheetPage : public QWidget {
    Q_OBJECT
public:
    explicit SheetPage(std::function<void()> build, QWidget *parent = nullptr);

    void setVisible(bool visible) override;

private:
    std::function<void()> m_build;
};
