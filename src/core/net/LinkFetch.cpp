// Loads the network module: Qt Network and its libraries reach the process only when a check starts.
#include "core/net/LinkFetch.h"

#include "core/text/KivroError.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

std::unique_ptr<LinkFetch> LinkFetch::create(Sink &sink)
{
    // Installed beside the program's libraries, else where the build made it.
    const QStringList places{
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KIVRO_NET_MODULE_INSTALLED)),
        QStringLiteral(KIVRO_NET_MODULE_BUILT)};
    QString why;
    for (const QString &place : places) {
        QLibrary module(place);
        if (!module.load()) {
            why = module.errorString();
            continue;
        }
        if (auto *factory = reinterpret_cast<LinkFetchFactory *>(module.resolve("kivroCreateLinkFetch")))
            return std::unique_ptr<LinkFetch>(factory(&sink));
        why = module.errorString();
    }
    throw KivroError(
        QStringLiteral("Impossible de charger le module réseau de la vérification des liens : %1").arg(why), why);
}
