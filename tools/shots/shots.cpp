// Renders the main window on each page of the sheet (filled from the PAD file
// given as argument, if any), the About box and the help window to
// PNG files in the current directory, with the program's icon (kivro.png). Run with QT_QPA_PLATFORM=offscreen.
#include "gui/main/Startup.h"
#include "gui/main/TAboutBox.h"
#include "gui/main/TMainForm.h"
#include "gui/platform/HelpWindow.h"
#include "gui/platform/QtPlatform.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Pictures.h"

#include <QApplication>
#include <QFileDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace {

void save(QWidget *widget, const QString &name)
{
    QApplication::processEvents();
    widget->grab().save(name + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);
    setProgramIcon();
    QtPlatform platform;
    TMainForm form(platform);
    form.start();
    // An optional PAD file fills the sheet first.
    if (argc > 1)
        form.sheet()->Importer(QString::fromLocal8Bit(argv[1]));
    QTabWidget *pages = form.sheet()->pages();
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        save(&form, QStringLiteral("page%1-%2").arg(i + 1).arg(pages->widget(i)->objectName()));
        // A page taller than the window: its end too.
        if (auto *area = pages->widget(i)->findChild<QScrollArea *>();
            area && area->verticalScrollBar()->maximum() > 0) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            save(&form, QStringLiteral("page%1-%2-end").arg(i + 1).arg(pages->widget(i)->objectName()));
            area->verticalScrollBar()->setValue(0);
        }
        if (pages->widget(i)->objectName() == QLatin1String("TabSheet3")) {
            form.sheet()->tabs("PageControl2")->setCurrentIndex(1);
            save(&form, QStringLiteral("page%1-TabSheet8").arg(i + 1));
            form.sheet()->tabs("PageControl2")->setCurrentIndex(0);
        }
    }
    Pictures::programIcon(64).save(QStringLiteral("kivro.png"));
    TAboutBox about(&form);
    about.show();
    save(&about, QStringLiteral("about"));
    HelpWindow help(platform, QStringLiteral("Kivro.hlp"), &form);
    help.showSearch(QStringLiteral("E"));
    help.show();
    save(&help, QStringLiteral("help"));
    QFileDialog files(&form, QString(), QString(), QStringLiteral("Fichiers xml (*.xml)"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    save(&files, QStringLiteral("filedialog"));
    return 0;
}
