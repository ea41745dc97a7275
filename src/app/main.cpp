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
    // Drawn after the window appears: the window manager takes it then.
    afterFirstFrame(mainForm, setProgramIcon);
    return app.exec();
}
