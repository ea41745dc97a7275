#include "KivroVersion.h"
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "platform/QtPlatform.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before any display is needed, as packaging tools and scripts ask it.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs("kivro " KIVRO_VERSION "\n", stdout);
        return 0;
    }
    if (!displayAvailable())
        return 1;
    QApplication app(argc, argv);
    prepareApplication(app);
    QtPlatform platform;
    TMainForm mainForm(platform);
    mainForm.start();
    return app.exec();
}
