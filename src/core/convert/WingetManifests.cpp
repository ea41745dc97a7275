#include "core/convert/WingetManifests.h"
#include "core/convert/YamlWriter.h"

#include "core/text/KivroError.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString kCatalog = QStringLiteral("winget");
constexpr qsizetype kSegment = 32;
constexpr qsizetype kMaxTags = 16;
constexpr qsizetype kTag = 40;

const QString kName = QStringLiteral("Program_Info/Program_Name");
const QString kCompany = QStringLiteral("Company_Info/Company_Name");
const QString kVersion = QStringLiteral("Program_Info/Program_Version");
const QString kDownload = QStringLiteral("Web_Info/Download_URLs/Primary_Download_URL");

QString schemaOf(const char *type)
{
    return QStringLiteral("https://aka.ms/winget-manifest.%1.%2.schema.json")
        .arg(QLatin1StringView(type), QLatin1StringView(WingetManifests::kManifestVersion));
}

/// A value winget requires, at least `min` characters.
QString required(const QString &field, const QString &value, qsizetype min, const char *key)
{
    if (value.size() < min)
        throw KivroError(QStringLiteral("%1 : %2 ; winget exige %3 d'au moins %4 caractères")
                             .arg(field, CatalogSource::quoted(value), QLatin1StringView(key))
                             .arg(min));
    return value;
}

/// The tags winget takes: at most kTag characters each, kMaxTags in all.
QStringList tagsOf(const CatalogText &text, QStringList &notes)
{
    const QString field = QStringLiteral("Program_Descriptions/%1/Keywords").arg(text.language);
    QStringList tags;
    for (const QString &keyword : text.keywords) {
        if (keyword.size() > kTag) {
            notes << QStringLiteral("%1 : « %2 » a plus de %3 caractères ; winget n'en fait pas un mot-clé")
                         .arg(field, keyword)
                         .arg(kTag);
        } else if (tags.size() == kMaxTags) {
            notes << QStringLiteral("%1 : « %2 » au-delà de %3 mots-clés ; winget ne le reçoit pas")
                         .arg(field, keyword)
                         .arg(kMaxTags);
        } else {
            tags.append(keyword);
        }
    }
    return tags;
}

/// The descriptions of one language, as both locale manifests hold them.
void writeTexts(YamlWriter &yaml, const CatalogText &text, bool isDefault, QStringList &notes)
{
    const QString summary = CatalogSource::limited(text.summaryField, text.summary, 256, kCatalog, notes);
    if (isDefault)
        yaml.value(
            QStringLiteral("ShortDescription"),
            required(QStringLiteral("Program_Descriptions/English/Char_Desc_80"), summary, 3, "ShortDescription"));
    else if (summary.size() >= 3)
        yaml.value(QStringLiteral("ShortDescription"), summary);
    const QString description = CatalogSource::limited(text.descriptionField, text.description, 10000, kCatalog, notes);
    if (description.size() >= 3)
        yaml.value(QStringLiteral("Description"), description);
    yaml.list(QStringLiteral("Tags"), tagsOf(text, notes));
}

void writeFooter(YamlWriter &yaml, const char *type)
{
    yaml.value(QStringLiteral("ManifestType"), QLatin1StringView(type));
    yaml.value(QStringLiteral("ManifestVersion"), QLatin1StringView(WingetManifests::kManifestVersion));
}

/// The installer type its file's extension says; empty when it says none.
QString installerTypeOf(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == u"msi" || suffix == u"exe" || suffix == u"zip")
        return suffix;
    if (suffix == u"msix" || suffix == u"msixbundle")
        return QStringLiteral("msix");
    if (suffix == u"appx" || suffix == u"appxbundle")
        return QStringLiteral("appx");
    return {};
}

/// A segment of a PackageIdentifier: no dots, spaces nor characters winget refuses.
QString segmentOf(const QString &value)
{
    static const QRegularExpression refused(QStringLiteral("[.\\s\\\\/:*?\"<>|\\x{0}-\\x{1f}]"));
    return QString(value).remove(refused).left(kSegment);
}

} // namespace

bool WingetManifests::isIdentifier(const QString &identifier)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[^.\\s\\\\/:*?\"<>|\\x{1}-\\x{1f}]{1,32}(\\.[^.\\s\\\\/:*?\"<>|\\x{1}-\\x{1f}]{1,32}){1,7}$"));
    return identifier.size() <= 128 && pattern.match(identifier).hasMatch();
}

QString WingetManifests::identifierOf(const CatalogSource &source, QStringList &notes)
{
    QStringList segments;
    for (const QString &field : {kCompany, kName}) {
        const QString value = source.value(field);
        const QString segment = segmentOf(value);
        if (segment.isEmpty())
            throw KivroError(QStringLiteral("%1 : %2 ; PackageIdentifier s'en compose, donner --id Editeur.Programme")
                                 .arg(field, CatalogSource::quoted(value)));
        if (segment != value)
            notes << QStringLiteral("%1 : « %2 » devient « %3 » dans PackageIdentifier").arg(field, value, segment);
        segments.append(segment);
    }
    return segments.join(u'.');
}

CatalogResult WingetManifests::write(const CatalogSource &source, const WingetOptions &options)
{
    CatalogResult result;
    QStringList &notes = result.notes;
    const QString id = options.identifier.isEmpty() ? identifierOf(source, notes) : options.identifier;
    if (!isIdentifier(id))
        throw KivroError(QStringLiteral("PackageIdentifier « %1 » : winget attend Editeur.Programme, sans espace ni "
                                        "\\ / : * ? \" < > |")
                             .arg(id));
    static const QRegularExpression versionPattern(QStringLiteral("^[^\\\\/:*?\"<>|\\x{1}-\\x{1f}]{1,128}$"));
    const QString version = source.value(kVersion);
    if (!versionPattern.match(version).hasMatch())
        throw KivroError(QStringLiteral("%1 : %2 ; winget exige une version sans \\ / : * ? \" < > |")
                             .arg(kVersion, CatalogSource::quoted(version)));
    static const QRegularExpression sha256(QStringLiteral("^[A-Fa-f0-9]{64}$"));
    if (!sha256.match(options.installerSha256).hasMatch())
        throw KivroError(QStringLiteral("InstallerSha256 : le manifeste d'installation exige le hachage SHA-256 du "
                                        "fichier d'installation"));
    const QString download = source.webAddress(kDownload, kCatalog, notes);
    if (download.isEmpty())
        throw KivroError(QStringLiteral("%1 : %2 ; winget exige InstallerUrl, une adresse http ou https")
                             .arg(kDownload, CatalogSource::quoted(source.value(kDownload))));
    const QList<CatalogText> texts = source.texts(notes);
    const CatalogText &english = texts.constFirst();
    const CatalogLicense license = source.license();

    YamlWriter versionFile(schemaOf("version"));
    versionFile.value(QStringLiteral("PackageIdentifier"), id);
    versionFile.value(QStringLiteral("PackageVersion"), version);
    versionFile.value(QStringLiteral("DefaultLocale"), QLatin1StringView(kDefaultLocale));
    writeFooter(versionFile, "version");

    YamlWriter locale(schemaOf("defaultLocale"));
    locale.value(QStringLiteral("PackageIdentifier"), id);
    locale.value(QStringLiteral("PackageVersion"), version);
    locale.value(QStringLiteral("PackageLocale"), QLatin1StringView(kDefaultLocale));
    locale.value(QStringLiteral("Publisher"),
                 required(kCompany, CatalogSource::limited(kCompany, source.value(kCompany), 256, kCatalog, notes), 2,
                          "Publisher"));
    locale.value(QStringLiteral("PublisherUrl"),
                 source.webAddress(u"Company_Info/Company_WebSite_URL", kCatalog, notes).left(2048));
    locale.value(
        QStringLiteral("PackageName"),
        required(kName, CatalogSource::limited(kName, source.value(kName), 256, kCatalog, notes), 2, "PackageName"));
    locale.value(QStringLiteral("PackageUrl"),
                 source.webAddress(u"Web_Info/Application_URLs/Application_Info_URL", kCatalog, notes).left(2048));
    locale.value(QStringLiteral("License"), required(QStringLiteral("Program_Info/Program_Type"),
                                                     CatalogSource::limited(QStringLiteral("Permissions/EULA"),
                                                                            license.name, 512, kCatalog, notes),
                                                     3, "License"));
    writeTexts(locale, english, true, notes);
    const QString changes = source.value(u"Program_Info/Program_Change_Info");
    locale.value(
        QStringLiteral("ReleaseNotes"),
        CatalogSource::limited(QStringLiteral("Program_Info/Program_Change_Info"), changes, 10000, kCatalog, notes));
    writeFooter(locale, "defaultLocale");

    YamlWriter installer(schemaOf("installer"));
    installer.value(QStringLiteral("PackageIdentifier"), id);
    installer.value(QStringLiteral("PackageVersion"), version);
    if (const std::optional<QDate> date = source.releaseDate(notes))
        installer.value(QStringLiteral("ReleaseDate"), date->toString(Qt::ISODate));
    installer.line(QStringLiteral("Installers:"));
    // The PAD does not say the architecture: the installer is listed for all.
    installer.value(QStringLiteral("Architecture"), QStringLiteral("neutral"), QStringLiteral("- "));
    const QString typeFrom = options.installerName.isEmpty() ? QUrl(download).path() : options.installerName;
    const QString type = installerTypeOf(typeFrom);
    if (type.isEmpty())
        notes << QStringLiteral("InstallerType : « %1 » ne dit pas le type de l'installateur ; à ajouter au manifeste")
                     .arg(QFileInfo(typeFrom).fileName());
    installer.value(QStringLiteral("InstallerType"), type, QStringLiteral("  "));
    installer.value(QStringLiteral("InstallerUrl"), download.left(2048), QStringLiteral("  "));
    installer.value(QStringLiteral("InstallerSha256"), options.installerSha256.toUpper(), QStringLiteral("  "));
    writeFooter(installer, "installer");

    result.files.append({id + QStringLiteral(".yaml"), versionFile.bytes()});
    result.files.append({id + QStringLiteral(".installer.yaml"), installer.bytes()});
    result.files.append(
        {id + QStringLiteral(".locale.%1.yaml").arg(QLatin1StringView(kDefaultLocale)), locale.bytes()});
    for (qsizetype i = 1; i < texts.size(); ++i) {
        const CatalogText &text = texts.at(i);
        YamlWriter other(schemaOf("locale"));
        other.value(QStringLiteral("PackageIdentifier"), id);
        other.value(QStringLiteral("PackageVersion"), version);
        other.value(QStringLiteral("PackageLocale"), text.tag);
        writeTexts(other, text, false, notes);
        writeFooter(other, "locale");
        result.files.append({id + QStringLiteral(".locale.%1.yaml").arg(text.tag), other.bytes()});
    }
    return result;
}
