#include "app/Startup.h"
#include "app/TMainForm.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    prepareApplication(*app);
    QtPlatform platform;
    TMainForm mainForm(platform);
    mainForm.start();
    // Drawn after the window appears: the window manager takes it then.
    afterFirstFrame(mainForm, setProgramIcon);
    return app->exec();
}
