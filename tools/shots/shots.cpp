// Renders the main window on each page of the sheet, and the About box, to
// PNG files in the current directory. Run with QT_QPA_PLATFORM=offscreen.
#include "app/Startup.h"
#include "app/TAboutBox.h"
#include "app/TMainForm.h"
#include "app/TZuzuva.h"
#include "platform/QtPlatform.h"

#include <QApplication>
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
    QtPlatform platform;
    TMainForm form(platform);
    form.start();
    const QSize size = argc > 1 ? QSize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt())
                                : QSize(640, 500);
    form.resize(size);
    QTabWidget *pages = form.sheet()->PageControl1;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        save(&form, QStringLiteral("page%1-%2").arg(i + 1).arg(pages->widget(i)->objectName()));
        if (pages->widget(i)->objectName() == QLatin1String("TabSheet3")) {
            form.sheet()->PageControl2->setCurrentIndex(1);
            save(&form, QStringLiteral("page%1-TabSheet8").arg(i + 1));
            form.sheet()->PageControl2->setCurrentIndex(0);
        }
    }
    TAboutBox about(&form);
    about.show();
    save(&about, QStringLiteral("about"));
    return 0;
}
