// The catalogs' view of a PAD: licence kinds, language names as BCP-47 tags,
// the catalogs' limits (each value cut or left out named), and what they refuse.
#include "core/convert/AppStreamMetainfo.h"
#include "core/convert/LanguageTags.h"
#include "core/convert/LicenseKinds.h"
#include "core/convert/ScoopManifest.h"
#include "core/convert/WingetManifests.h"
#include "core/convert/YamlWriter.h"
#include "core/format/PadValueLists.h"
#include "core/text/KivroError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

using Fields = QList<std::pair<QString, QString>>;

const QString kSha = QString(64, u'a');

/// A small PAD document holding what every catalog needs.
Fields baseFields()
{
    return {
        {QStringLiteral("Company_Info/Company_Name"), QStringLiteral("Example Soft")},
        {QStringLiteral("Company_Info/Company_WebSite_URL"), QStringLiteral("https://www.example.org")},
        {QStringLiteral("Program_Info/Program_Name"), QStringLiteral("Example")},
        {QStringLiteral("Program_Info/Program_Version"), QStringLiteral("1.2")},
        {QStringLiteral("Program_Info/Program_Release_Month"), QStringLiteral("05")},
        {QStringLiteral("Program_Info/Program_Release_Day"), QStringLiteral("01")},
        {QStringLiteral("Program_Info/Program_Release_Year"), QStringLiteral("2024")},
        {QStringLiteral("Program_Info/Program_Type"), QStringLiteral("Freeware")},
        {QStringLiteral("Program_Descriptions/English/Keywords"), QStringLiteral("one, two")},
        {QStringLiteral("Program_Descriptions/English/Char_Desc_45"), QStringLiteral("An example")},
        {QStringLiteral("Program_Descriptions/English/Char_Desc_80"), QStringLiteral("An example program")},
        {QStringLiteral("Program_Descriptions/English/Char_Desc_2000"), QStringLiteral("A longer text.")},
        {QStringLiteral("Web_Info/Application_URLs/Application_Info_URL"), QStringLiteral("https://example.org/app")},
        {QStringLiteral("Web_Info/Download_URLs/Primary_Download_URL"),
         QStringLiteral("https://example.org/setup.msi")},
        {QStringLiteral("Permissions/EULA"), QString()},
    };
}

/// The base document with `changes` set.
CatalogSource source(const Fields &changes = {})
{
    Fields fields = baseFields();
    for (const auto &[path, value] : changes) {
        auto found = std::find_if(fields.begin(), fields.end(), [&](const auto &field) { return field.first == path; });
        if (found != fields.end()) {
            found->second = value;
            continue;
        }
        // A new element goes into its block, after the block's last one.
        const QString block = path.section(u'/', 0, 0);
        auto last = std::find_if(fields.rbegin(), fields.rend(),
                                 [&](const auto &field) { return field.first.section(u'/', 0, 0) == block; });
        fields.insert(last.base() - fields.begin(), {path, value});
    }
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n");
    QStringList open;
    for (const auto &[path, value] : std::as_const(fields)) {
        QStringList parts = path.split(u'/');
        const QString leaf = parts.takeLast();
        qsizetype common = 0;
        while (common < open.size() && common < parts.size() && open.at(common) == parts.at(common))
            ++common;
        while (open.size() > common)
            xml += QStringLiteral("</%1>\n").arg(open.takeLast());
        while (open.size() < parts.size()) {
            xml += QStringLiteral("<%1>\n").arg(parts.at(open.size()));
            open.append(parts.at(open.size()));
        }
        xml += QStringLiteral("<%1>%2</%1>\n").arg(leaf, value.toHtmlEscaped());
    }
    while (!open.isEmpty())
        xml += QStringLiteral("</%1>\n").arg(open.takeLast());
    return CatalogSource::read((xml + QStringLiteral("</XML_DIZ_INFO>\n")).toUtf8());
}

const CatalogFile *fileNamed(const CatalogResult &result, const QString &name)
{
    for (const CatalogFile &file : result.files) {
        if (file.name == name)
            return &file;
    }
    return nullptr;
}

/// The value of "key: ..." in a manifest, unquoted; a null string when the key is absent.
QString yamlValue(const QByteArray &bytes, const QString &key)
{
    for (const QString &line : QString::fromUtf8(bytes).split(u'\n')) {
        if (line.startsWith(key + QStringLiteral(": \"")))
            return line.mid(key.size() + 3).chopped(1).replace(QStringLiteral("\\\""), QStringLiteral("\""));
    }
    return {};
}

/// The items of a list "key:" in a manifest.
QStringList yamlList(const QByteArray &bytes, const QString &key)
{
    QStringList items;
    bool in = false;
    for (const QString &line : QString::fromUtf8(bytes).split(u'\n')) {
        if (in && line.startsWith(QStringLiteral("- \"")))
            items.append(line.mid(3).chopped(1));
        else
            in = line == key + u':';
    }
    return items;
}

bool notesName(const QStringList &notes, const QString &text)
{
    return std::any_of(notes.cbegin(), notes.cend(), [&](const QString &note) { return note.contains(text); });
}

} // namespace

class CatalogMappingTest : public QObject {
    Q_OBJECT
private slots:
    void licenceKinds_data();
    void licenceKinds();
    void languageTags_data();
    void languageTags();
    void everyLanguageNameHasATag();
    void wingetLimits_data();
    void wingetLimits();
    void descriptionLanguages();
    void refusals_data();
    void refusals();
    void yamlQuoting_data();
    void yamlQuoting();
};

void CatalogMappingTest::licenceKinds_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("eula");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spdx");
    QTest::newRow("freeware") << "Freeware"
                              << ""
                              << "Freeware"
                              << "";
    QTest::newRow("shareware") << "Shareware"
                               << ""
                               << "Shareware"
                               << "";
    QTest::newRow("commercial") << "Commercial"
                                << ""
                                << "Proprietary"
                                << "";
    QTest::newRow("demo") << "Demo"
                          << ""
                          << "Proprietary"
                          << "";
    QTest::newRow("adware") << "Adware"
                            << ""
                            << "Freeware"
                            << "";
    QTest::newRow("4.0 open source") << "OpenSource"
                                     << ""
                                     << "Open Source"
                                     << "";
    QTest::newRow("not in the list") << "Freemium"
                                     << ""
                                     << "Freemium"
                                     << "";
    QTest::newRow("GPL title") << "Freeware"
                               << "GNU GENERAL PUBLIC LICENSE\n\t\tVersion 2, June 1991\n"
                               << "GPL-2.0-only"
                               << "GPL-2.0-only";
    QTest::newRow("GPL or later") << "Freeware"
                                  << "MindForger is licensed under GNU GPL version 2 or any later version."
                                  << "GPL-2.0-or-later"
                                  << "GPL-2.0-or-later";
    QTest::newRow("later far after the title") << "Freeware"
                                               << "GNU GENERAL PUBLIC LICENSE Version 3, 29 June 2007\n" +
                                                      QString(300, u'x') + " or (at your option) any later version"
                                               << "GPL-3.0-only"
                                               << "GPL-3.0-only";
    QTest::newRow("LGPL 2.1") << "Freeware"
                              << "GNU LESSER GENERAL PUBLIC LICENSE Version 2.1, February 1999"
                              << "LGPL-2.1-only"
                              << "LGPL-2.1-only";
    QTest::newRow("library GPL is not the GPL") << "Freeware"
                                                << "GNU LIBRARY GENERAL PUBLIC LICENSE Version 2"
                                                << "Freeware"
                                                << "";
    QTest::newRow("Artistic") << "Freeware"
                              << "Password Safe is distributed under the Artistic License 2.0, as"
                              << "Artistic-2.0"
                              << "Artistic-2.0";
    QTest::newRow("Apache") << "Freeware"
                            << "Apache License, Version 2.0"
                            << "Apache-2.0"
                            << "Apache-2.0";
    QTest::newRow("MIT") << "Freeware"
                         << "The MIT License (MIT)"
                         << "MIT"
                         << "MIT";
    QTest::newRow("terms without a licence") << "Commercial"
                                             << "Read and accept the Terms and Conditions"
                                             << "Proprietary"
                                             << "";
}

void CatalogMappingTest::licenceKinds()
{
    QFETCH(QString, type);
    QFETCH(QString, eula);
    const CatalogLicense license = LicenseKinds::of(type, eula);
    QTEST(license.name, "name");
    QTEST(license.spdx, "spdx");
    // AppStream takes only an SPDX id, and names the kind it leaves out.
    const CatalogResult metainfo = AppStreamMetainfo::write(
        source({{QStringLiteral("Program_Info/Program_Type"), type}, {QStringLiteral("Permissions/EULA"), eula}}));
    const QByteArray bytes = metainfo.files.constFirst().bytes;
    QCOMPARE(bytes.contains("<project_license>"), !license.spdx.isEmpty());
    QCOMPARE(notesName(metainfo.notes, QStringLiteral("n'est pas une licence SPDX")), license.spdx.isEmpty());
}

void CatalogMappingTest::languageTags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    QTest::newRow("English") << "English"
                             << "en";
    QTest::newRow("German") << "German"
                            << "de";
    QTest::newRow("case ignored") << "french"
                                  << "fr";
    QTest::newRow("simplified Chinese") << "ChineseSimplified"
                                        << "zh-Hans";
    QTest::newRow("traditional Chinese") << "ChineseTraditional"
                                         << "zh-Hant";
    QTest::newRow("old name of Dzongkha") << "Bhutani"
                                          << "dz";
    QTest::newRow("old name of Khmer") << "Cambodian"
                                       << "km";
    QTest::newRow("withdrawn Moldavian") << "Moldavian"
                                         << "ro-MD";
    QTest::newRow("both spellings of Telugu") << "Tegulu"
                                              << "te";
    QTest::newRow("Hebrew's current code") << "Hebrew"
                                           << "he";
    QTest::newRow("Other has none") << "Other"
                                    << "";
    QTest::newRow("not a language of the format") << "Klingon"
                                                  << "";
}

void CatalogMappingTest::languageTags()
{
    QFETCH(QString, name);
    QTEST(LanguageTags::tagOf(name).value_or(QString()), "tag");
}

void CatalogMappingTest::everyLanguageNameHasATag()
{
    // winget's PackageLocale pattern, which every tag must meet.
    const QRegularExpression locale(
        QStringLiteral("^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$"));
    QStringList names;
    for (const PadSchema::Family family : {PadSchema::Family::V1, PadSchema::Family::V2, PadSchema::Family::V4})
        names += PadValueLists::values(ValueList::Language, family);
    QVERIFY(names.size() > 100);
    for (const QString &name : std::as_const(names)) {
        const std::optional<QString> tag = LanguageTags::tagOf(name);
        if (name == u"Other") {
            QVERIFY(!tag);
            continue;
        }
        QVERIFY2(tag && locale.match(*tag).hasMatch(), qPrintable(name));
    }
}

void CatalogMappingTest::wingetLimits_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("note");
    const QString desc = QStringLiteral("Program_Descriptions/English/");
    QTest::newRow("short description cut at 256") << desc + "Char_Desc_80" << QString(300, u'a') << "ShortDescription"
                                                  << 256 << desc + "Char_Desc_80 : 300 caractères, coupé à 256";
    QTest::newRow("description cut at 10000") << desc + "Char_Desc_2000" << QString(10001, u'b') << "Description"
                                              << 10000 << desc + "Char_Desc_2000 : 10001 caractères, coupé à 10000";
    QTest::newRow("short description on one line") << desc + "Char_Desc_80"
                                                   << "Two\n  lines"
                                                   << "ShortDescription" << 9 << "";
    QTest::newRow("short 45 when 80 is empty") << desc + "Char_Desc_80"
                                               << ""
                                               << "ShortDescription" << 10 << "";
    QTest::newRow("tag over 40") << desc + "Keywords"
                                 << "ok, " + QString(41, u'k') << "Tags" << 1
                                 << desc + "Keywords : « " + QString(41, u'k') + " » a plus de 40 caractères";
    QString many;
    for (int i = 1; i <= 17; ++i)
        many += QStringLiteral("tag%1,").arg(i);
    QTest::newRow("sixteen tags") << desc + "Keywords" << many << "Tags" << 16
                                  << desc + "Keywords : « tag17 » au-delà de 16 mots-clés";
    QTest::newRow("tags split at spaces without commas") << desc + "Keywords"
                                                         << "alpha beta  gamma"
                                                         << "Tags" << 3 << "";
    QTest::newRow("publisher cut at 256") << "Company_Info/Company_Name" << QString(257, u'c') << "Publisher" << 256
                                          << "Company_Info/Company_Name : 257 caractères, coupé à 256";
}

void CatalogMappingTest::wingetLimits()
{
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(QString, key);
    QFETCH(int, kept);
    QFETCH(QString, note);
    const CatalogResult result =
        WingetManifests::write(source({{path, value}}), {QStringLiteral("Example.Example"), kSha, QString()});
    const CatalogFile *locale = fileNamed(result, QStringLiteral("Example.Example.locale.en-US.yaml"));
    QVERIFY(locale);
    if (key == u"Tags")
        QCOMPARE(yamlList(locale->bytes, key).size(), kept);
    else
        QCOMPARE(yamlValue(locale->bytes, key).size(), kept);
    if (!note.isEmpty())
        QVERIFY2(notesName(result.notes, note), qPrintable(result.notes.join(u'\n')));
    else
        QVERIFY2(result.notes.isEmpty(), qPrintable(result.notes.join(u'\n')));
}

void CatalogMappingTest::descriptionLanguages()
{
    const CatalogSource pad = source({
        {QStringLiteral("Program_Descriptions/German/Char_Desc_80"), QStringLiteral("Ein Beispielprogramm")},
        {QStringLiteral("Program_Descriptions/Other/Char_Desc_80"), QStringLiteral("Something else")},
        {QStringLiteral("Program_Descriptions/Tegulu/Char_Desc_80"), QStringLiteral("One")},
        {QStringLiteral("Program_Descriptions/Telugu/Char_Desc_80"), QStringLiteral("Two")},
        {QStringLiteral("Program_Descriptions/French/Char_Desc_80"), QString()},
    });
    const CatalogResult winget = WingetManifests::write(pad, {QStringLiteral("Example.Example"), kSha, QString()});
    QStringList names;
    for (const CatalogFile &file : winget.files)
        names.append(file.name);
    QCOMPARE(names,
             QStringList({"Example.Example.yaml", "Example.Example.installer.yaml", "Example.Example.locale.en-US.yaml",
                          "Example.Example.locale.de.yaml", "Example.Example.locale.te.yaml"}));
    QCOMPARE(yamlValue(fileNamed(winget, QStringLiteral("Example.Example.locale.de.yaml"))->bytes,
                       QStringLiteral("ShortDescription")),
             QStringLiteral("Ein Beispielprogramm"));
    QVERIFY(notesName(winget.notes, QStringLiteral("Program_Descriptions/Other : la langue « Other » n'a pas "
                                                   "d'étiquette BCP-47")));
    QVERIFY(notesName(winget.notes, QStringLiteral("Program_Descriptions/Telugu : la langue « Telugu » a l'étiquette "
                                                   "« te »")));
    const QByteArray metainfo = AppStreamMetainfo::write(pad).files.constFirst().bytes;
    QVERIFY(metainfo.contains("<summary xml:lang=\"de\">Ein Beispielprogramm</summary>"));
    QVERIFY(metainfo.contains("<summary>An example program</summary>"));
    QVERIFY(!metainfo.contains("xml:lang=\"fr\""));
}

void CatalogMappingTest::refusals_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::addColumn<Fields>("changes");
    QTest::addColumn<QString>("sha");
    QTest::addColumn<QString>("message");
    const QString name = QStringLiteral("Program_Info/Program_Name");
    const QString version = QStringLiteral("Program_Info/Program_Version");
    const QString download = QStringLiteral("Web_Info/Download_URLs/Primary_Download_URL");
    const QString site = QStringLiteral("Company_Info/Company_WebSite_URL");
    const QString info = QStringLiteral("Web_Info/Application_URLs/Application_Info_URL");
    QTest::newRow("winget without hash") << "winget" << Fields{} << ""
                                         << "InstallerSha256";
    QTest::newRow("winget without publisher")
        << "winget" << Fields{{"Company_Info/Company_Name", ""}} << kSha << "Company_Info/Company_Name";
    QTest::newRow("winget version with a slash") << "winget" << Fields{{version, "1/2"}} << kSha << version;
    QTest::newRow("winget ftp download") << "winget" << Fields{{download, "ftp://example.org/a.exe"}} << kSha
                                         << download;
    QTest::newRow("winget without short description")
        << "winget"
        << Fields{{"Program_Descriptions/English/Char_Desc_80", ""}, {"Program_Descriptions/English/Char_Desc_45", ""}}
        << kSha << "ShortDescription";
    QTest::newRow("AppStream without an address for its id")
        << "appstream" << Fields{{site, ""}, {info, ""}} << kSha << site;
    QTest::newRow("AppStream without a name") << "appstream" << Fields{{name, ""}} << kSha << name;
    QTest::newRow("Scoop without hash") << "scoop" << Fields{} << ""
                                        << "hash";
    QTest::newRow("Scoop placeholder version") << "scoop" << Fields{{version, "{{VERSION}}"}} << kSha << version;
    QTest::newRow("Scoop without a home page") << "scoop" << Fields{{site, ""}, {info, ""}} << kSha << info;
    QTest::newRow("Scoop without download") << "scoop" << Fields{{download, ""}} << kSha << download;
}

void CatalogMappingTest::refusals()
{
    QFETCH(QString, catalog);
    QFETCH(Fields, changes);
    QFETCH(QString, sha);
    QFETCH(QString, message);
    const CatalogSource pad = source(changes);
    const auto write = [&] {
        if (catalog == u"winget")
            return WingetManifests::write(pad, {QString(), sha, QString()});
        if (catalog == u"scoop")
            return ScoopManifest::write(pad, sha);
        return AppStreamMetainfo::write(pad);
    };
    try {
        write();
        QFAIL("written");
    } catch (const KivroError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

void CatalogMappingTest::yamlQuoting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "1.10"
                           << "\"1.10\"";
    QTest::newRow("quote and backslash") << "a\"b\\c"
                                         << "\"a\\\"b\\\\c\"";
    QTest::newRow("line end and tab") << "a\nb\tc"
                                      << "\"a\\nb\\tc\"";
    QTest::newRow("control character") << QString(QChar(0x07)) << "\"\\u0007\"";
    QTest::newRow("line separator") << QString(QChar(0x2028)) << "\"\\u2028\"";
    QTest::newRow("accents stay") << "Métamorphose"
                                  << "\"Métamorphose\"";
}

void CatalogMappingTest::yamlQuoting()
{
    QFETCH(QString, text);
    QTEST(YamlWriter::quoted(text), "quoted");
}

QTEST_GUILESS_MAIN(CatalogMappingTest)
#include "CatalogMappingTest.moc"
