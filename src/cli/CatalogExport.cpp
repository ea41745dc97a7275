// export --winget, --appstream, --scoop: the catalogs' manifests of one PAD
// document, whatever its version.
#include "cli/Arguments.h"
#include "cli/CommandError.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/PadFiles.h"
#include "core/convert/AppStreamMetainfo.h"
#include "core/convert/InstallerHash.h"
#include "core/convert/ScoopManifest.h"
#include "core/convert/WingetManifests.h"
#include "core/files/FileNames.h"
#include "core/text/KivroError.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kWinget = QStringLiteral("--winget");
const QString kAppStream = QStringLiteral("--appstream");
const QString kScoop = QStringLiteral("--scoop");
const QString kId = QStringLiteral("--id");
const QString kFile = QStringLiteral("--file");

std::optional<QString> named(const Arguments &arguments, const QString &option, const char *what)
{
    const std::optional<QString> value = arguments.value(option);
    if (value && value->isEmpty())
        throw CommandError::usage(QStringLiteral("l'option %1 attend %2").arg(option, QLatin1StringView(what)));
    return value;
}

} // namespace

bool asksForCatalogs(const Arguments &arguments)
{
    return arguments.value(kWinget) || arguments.value(kAppStream) || arguments.value(kScoop);
}

void checkCatalogOptions(const Arguments &arguments, const QStringList &inputs)
{
    const std::optional<QString> winget = named(arguments, kWinget, "un dossier");
    const std::optional<QString> scoop = named(arguments, kScoop, "un nom de fichier");
    const std::optional<QString> appStream = named(arguments, kAppStream, "un nom de fichier");
    const std::optional<QString> id = named(arguments, kId, "un identifiant Editeur.Programme");
    const std::optional<QString> file = named(arguments, kFile, "le fichier d'installation");
    if (!asksForCatalogs(arguments)) {
        if (id || file)
            throw CommandError::usage(QStringLiteral("--id et --file ne servent qu'avec --winget ou --scoop"));
        return;
    }
    if (id && !winget)
        throw CommandError::usage(QStringLiteral("--id ne sert qu'avec --winget"));
    if (id && !WingetManifests::isIdentifier(*id))
        throw CommandError::usage(QStringLiteral("--id « %1 » : winget attend Editeur.Programme (2 à 8 parties de 1 à "
                                                 "32 caractères, sans espace ni \\ / : * ? \" < > |)")
                                      .arg(*id));
    // The hash is the installer's: without the file, nothing is written.
    if (!file && (winget || scoop)) {
        const QString missing = winget && scoop ? QStringLiteral("InstallerSha256 (winget) et hash (Scoop)")
                                : winget        ? QStringLiteral("InstallerSha256 (winget)")
                                                : QStringLiteral("hash (Scoop)");
        throw CommandError::usage(
            QStringLiteral("%1 : le hachage SHA-256 du fichier d'installation manque ; donner --file INSTALLATEUR")
                .arg(missing));
    }
    QStringList outputs;
    for (const std::optional<QString> &output : {appStream, scoop})
        if (output)
            outputs.append(*output);
    for (const QString &output : std::as_const(outputs)) {
        for (const QString &input : inputs + (file ? QStringList{*file} : QStringList{})) {
            if (FileNames::sameFile(output, input))
                throw CommandError::usage(QStringLiteral("le fichier de sortie est aussi un fichier lu"), output);
        }
    }
    if (appStream && scoop && FileNames::sameFile(*appStream, *scoop))
        throw CommandError::usage(QStringLiteral("le même fichier de sortie est donné deux fois"), *scoop);
}

void exportCatalogs(const Arguments &arguments, const QString &input, const QByteArray &document)
{
    const std::optional<QString> winget = arguments.value(kWinget);
    const std::optional<QString> appStream = arguments.value(kAppStream);
    const std::optional<QString> scoop = arguments.value(kScoop);
    const std::optional<QString> file = arguments.value(kFile);

    const CatalogSource source = [&] {
        try {
            return CatalogSource::read(document);
        } catch (const KivroError &error) {
            throw CommandError::failure(input, error.message());
        }
    }();
    QString sha256;
    if (file) {
        try {
            sha256 = InstallerHash::sha256(*file);
        } catch (const KivroError &error) {
            throw CommandError::failure(*file, error.message());
        }
    }
    // Every catalog is made before any is written: a refusal writes nothing.
    struct Output {
        QString folder; ///< where the catalog's files go; empty for a named file
        QString path;   ///< the named file
        CatalogResult result;
    };
    QList<Output> outputs;
    try {
        if (winget)
            outputs.append({*winget, QString(),
                            WingetManifests::write(source, {arguments.value(kId).value_or(QString()), sha256,
                                                            file ? QFileInfo(*file).fileName() : QString()})});
        if (appStream)
            outputs.append({QString(), *appStream, AppStreamMetainfo::write(source)});
        if (scoop)
            outputs.append({QString(), *scoop, ScoopManifest::write(source, sha256)});
    } catch (const KivroError &error) {
        throw CommandError::failure(input, QStringLiteral("rien n'est écrit : ") + error.message());
    }
    for (const Output &output : std::as_const(outputs)) {
        for (const QString &note : output.result.notes)
            Console::message(input, note);
    }
    for (const Output &output : std::as_const(outputs)) {
        if (output.folder.isEmpty()) {
            PadFiles::write(output.path, output.result.files.constFirst().bytes);
            continue;
        }
        if (!QDir().mkpath(output.folder))
            throw CommandError::failure(output.folder, QStringLiteral("impossible de créer le dossier"));
        for (const CatalogFile &catalogFile : output.result.files)
            PadFiles::write(QDir(output.folder).filePath(catalogFile.name), catalogFile.bytes);
    }
}
