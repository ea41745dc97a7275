#include "gui/main/CommandLine.h"
#include "gui/main/Startup.h"
#include "gui/main/TMainForm.h"
#include "gui/platform/QtPlatform.h"
#include "gui/platform/QuitSignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QuitSignals::catchSignals();
    // --help and --version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<int> status = CommandLine::answer(arguments))
        return *status;

    const std::unique_ptr<QApplication> app = openDisplay(argc, argv);
    const std::optional<QStringList> files = CommandLine::files(QApplication::arguments());
    if (!files)
        return 2;
    prepareApplication(*app);
    QtPlatform platform;
    TMainForm mainForm(platform);
    // The session ending closes the window as its close box does: nothing
    // unsaved is lost unasked. While a dialog waits for the user (the close
    // question among them), the user answers it first.
    QuitSignals::onSignal(&mainForm, [&mainForm] {
        if (!QApplication::activeModalWidget())
            mainForm.close();
    });
    mainForm.start(*files);
    // Drawn after the window appears: the window manager takes it then.
    afterFirstFrame(mainForm, setProgramIcon);
    return app->exec();
}
