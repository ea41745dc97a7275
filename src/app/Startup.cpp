#include "app/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include "app/Pictures.h"
#include "resources/Resources.h"

#include <cstdio>

bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Without this check Qt aborts with a plugin backtrace that tells a user nothing.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("Kivro ne peut pas démarrer : aucun affichage graphique n'est disponible "
                   "(ni DISPLAY ni WAYLAND_DISPLAY n'est défini).\n",
                   stderr);
        return false;
    }
#endif
    return true;
}

void prepareApplication(QApplication &app)
{
    initKivroResources();
    QApplication::setApplicationName(QStringLiteral("Kivro"));
    QApplication::setApplicationVersion(QStringLiteral("1.08"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // Buttons, context menus and file dialogs in French. All of them are in
    // "qtbase"; the "qt" catalogue would load it a second time.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

void setProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(Pictures::programIcon(size));
    QApplication::setWindowIcon(icon);
}

namespace {

// Waits for the first exposure of a window, which paints its first frame.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWindow *window, std::function<void()> step) : QObject(window), m_step(std::move(step))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            // Queued: the window paints the frame as it handles this event.
            QTimer::singleShot(0, parent(), std::move(m_step));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_step;
};

} // namespace

void afterFirstFrame(QWidget &window, std::function<void()> step)
{
    window.winId();
    new FirstFrameWatch(window.windowHandle(), std::move(step));
}
