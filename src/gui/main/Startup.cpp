#include "gui/main/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include "KivroVersion.h"
#include "gui/resources/Resources.h"
#include "gui/widgets/Pictures.h"
#include "gui/widgets/WheelGuard.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Qt's messages while the application opens the display: on failure they
// would only say in English what the one sentence below says.
QList<HeldMessage> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt gave up on every platform plugin and would abort next. Its own
        // account helps only one who named a platform.
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            for (const HeldMessage &message : std::as_const(heldMessages))
                std::fprintf(stderr, "%s\n", qUtf8Printable(message.text));
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        }
        std::fputs("Kivro ne peut pas démarrer : aucun affichage graphique n'est disponible "
                   "(vérifiez DISPLAY ou WAYLAND_DISPLAY).\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int &argc, char **argv)
{
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : std::exchange(heldMessages, {}))
        previous(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    return app;
}

void prepareApplication(QApplication &app)
{
    initKivroResources();
    QApplication::setApplicationName(QStringLiteral("Kivro"));
    QApplication::setApplicationVersion(QStringLiteral(KIVRO_VERSION));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // Buttons, context menus and file dialogs in French. All of them are in
    // "qtbase"; the "qt" catalogue would load it a second time.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;

    app.installEventFilter(new WheelGuard(&app));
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
