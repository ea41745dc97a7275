#include "app/TMainForm.h"

TMainForm::TMainForm(Platform &platform, QWidget *parent) : QMainWindow(parent), m_platform(platform)
{
    setWindowTitle(QStringLiteral("Kivro"));
}

void TMainForm::start()
{
    show();
}
