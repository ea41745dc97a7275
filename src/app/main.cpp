#include "app/Startup.h"
#include "app/TMainForm.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!displayAvailable())
        return 1;
    QApplication app(argc, argv);
    prepareApplication(app);
    QtPlatform platform;
    TMainForm mainForm(platform);
    mainForm.start();
    return app.exec();
}
