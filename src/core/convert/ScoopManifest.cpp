#include "core/convert/ScoopManifest.h"

#include "core/text/KivroError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

const QString kCatalog = QStringLiteral("Scoop");
const QString kVersion = QStringLiteral("Program_Info/Program_Version");
const QString kDownload = QStringLiteral("Web_Info/Download_URLs/Primary_Download_URL");

QString required(const QString &field, const QString &value, const char *key)
{
    if (value.isEmpty())
        throw KivroError(QStringLiteral("%1 : vide ; Scoop exige « %2 »").arg(field, QLatin1StringView(key)));
    return value;
}

} // namespace

CatalogResult ScoopManifest::write(const CatalogSource &source, const QString &sha256)
{
    CatalogResult result;
    QStringList &notes = result.notes;
    static const QRegularExpression versionPattern(QStringLiteral("^[\\w.\\-+]+$"),
                                                   QRegularExpression::UseUnicodePropertiesOption);
    const QString version = source.value(kVersion);
    if (!versionPattern.match(version).hasMatch())
        throw KivroError(QStringLiteral("%1 : %2 ; Scoop exige une version de lettres, chiffres, « . », « - », "
                                        "« + » et « _ »")
                             .arg(kVersion, CatalogSource::quoted(version)));
    static const QRegularExpression hash(QStringLiteral("^[a-fA-F0-9]{64}$"));
    if (!hash.match(sha256).hasMatch())
        throw KivroError(
            QStringLiteral("hash : le manifeste Scoop exige le hachage SHA-256 du fichier d'installation"));
    QString homepage = source.webAddress(u"Web_Info/Application_URLs/Application_Info_URL", kCatalog, notes);
    if (homepage.isEmpty())
        homepage = source.webAddress(u"Company_Info/Company_WebSite_URL", kCatalog, notes);
    const QString url = source.webAddress(kDownload, kCatalog, notes);
    // Scoop reads "$" in an address as one of its variables.
    if (url.contains(u'$'))
        throw KivroError(
            QStringLiteral("%1 : %2 ; Scoop refuse « $ » dans une adresse").arg(kDownload, CatalogSource::quoted(url)));

    QJsonObject manifest;
    manifest.insert(QStringLiteral("version"), version);
    const QList<CatalogText> texts = source.texts(notes);
    if (!texts.constFirst().summary.isEmpty())
        manifest.insert(QStringLiteral("description"), texts.constFirst().summary);
    manifest.insert(QStringLiteral("homepage"),
                    required(QStringLiteral("Web_Info/Application_URLs/Application_Info_URL"), homepage, "homepage"));
    manifest.insert(QStringLiteral("license"),
                    required(QStringLiteral("Program_Info/Program_Type"), source.license().name, "license"));
    manifest.insert(QStringLiteral("url"), required(kDownload, url, "url"));
    manifest.insert(QStringLiteral("hash"), sha256.toLower());

    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._+-]+"));
    QString name = source.value(u"Program_Info/Program_Name").toLower().replace(unsafe, QStringLiteral("-"));
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    while (name.endsWith(u'-'))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("app");
    result.files.append({name + QStringLiteral(".json"), QJsonDocument(manifest).toJson(QJsonDocument::Indented)});
    return result;
}
