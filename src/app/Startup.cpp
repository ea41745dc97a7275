#include "app/Startup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "KivroVersion.h"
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
    QApplication::setApplicationVersion(QStringLiteral(KIVRO_VERSION));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addPixmap(Pictures::programIcon(size));
    QApplication::setWindowIcon(icon);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));

    // Buttons, context menus and file dialogs in French.
    for (const char *catalogue : {"qtbase", "qt"}) {
        auto *translator = new QTranslator(&app);
        if (translator->load(QLocale(QLocale::French, QLocale::France), QString::fromLatin1(catalogue),
                             QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
        else
            delete translator;
    }
}
