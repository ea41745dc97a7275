#pragma once

#include <QMainWindow>

class Platform;

/// The frame window: menu, toolbar, status bar and the one program sheet.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(Platform &platform, QWidget *parent = nullptr);
    void start();

private:
    Platform &m_platform;
};
