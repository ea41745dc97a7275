// "Exporter vers un catalogue..." writes what `kivro-pad export` writes from
// the open document, asks for the installer only where the catalog holds its
// hash, and shows what the catalog could not hold in the panel.
#include "MainFormFixture.h"
#include "TestFiles.h"
#include "core/convert/AppStreamMetainfo.h"
#include "core/convert/InstallerHash.h"
#include "core/convert/ScoopManifest.h"
#include "core/convert/WingetManifests.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/CheckPanel.h"

#include <QTest>
#include <QTreeWidget>

class CatalogExportWindowTest : public QObject, private MainFormCommands {
    Q_OBJECT
private slots:
    void init() { setUpForm(); }
    void cleanup() { tearDownForm(); }

    void writesTheCatalog_data();
    void writesTheCatalog();
    void exporterOffersTheCatalogs();
    void cancelledInstallerWritesNothing();
    void nameThatIsNoIdentifier();
    void notesGoToThePanel();
    void sheetLackingWhatTheCatalogNeeds();

private:
    /// Opens a corpus file with "Ouvrir..." and returns its bytes.
    QByteArray open(const QString &file);
    QString installer();
};

QByteArray CatalogExportWindowTest::open(const QString &file)
{
    const QByteArray bytes = fileBytes(testData(QStringLiteral("corpus/") + file));
    const QString padFile = path(QStringLiteral("pad.xml"));
    putFile(padFile, bytes);
    m_platform->answerOpenDialog(FileDialogResult{true, padFile, 4});
    trigger("OpenItem");
    return bytes;
}

QString CatalogExportWindowTest::installer()
{
    const QString setup = path(QStringLiteral("setup.exe"));
    putFile(setup, "installer bytes");
    return setup;
}

void CatalogExportWindowTest::writesTheCatalog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("winget") << 1 << "MindForger.MindForger.yaml"
                            << QStringList{"MindForger.MindForger.installer.yaml",
                                           "MindForger.MindForger.locale.en-US.yaml", "MindForger.MindForger.yaml"};
    QTest::newRow("winget, identifier typed")
        << 1 << "Dvorka.MindForger"
        << QStringList{"Dvorka.MindForger.installer.yaml", "Dvorka.MindForger.locale.en-US.yaml",
                       "Dvorka.MindForger.yaml"};
    QTest::newRow("AppStream") << 2 << "mindforger" << QStringList{"mindforger.metainfo.xml"};
    QTest::newRow("Scoop") << 3 << "mindforger" << QStringList{"mindforger.json"};
}

void CatalogExportWindowTest::writesTheCatalog()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QStringList, written);
    const CatalogSource source = CatalogSource::read(open(QStringLiteral("19-mindforger-pad310.xml")));
    const QString out = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    m_platform->answerSaveDialog(FileDialogResult{true, QDir(out).filePath(typed), type});
    const QString setup = installer();
    if (type != 2)
        m_platform->answerOpenDialog(FileDialogResult{true, setup, 1});
    trigger("ExportCatalog");

    const FakePlatform::Call save = m_platform->callsOf(QStringLiteral("save")).constLast();
    QCOMPARE(save.request.caption, QStringLiteral("Exporter vers un catalogue"));
    QCOMPARE(save.request.filter, QStringLiteral("Manifestes winget (*.yaml)|*.yaml|Métadonnées AppStream "
                                                 "(*.metainfo.xml)|*.metainfo.xml|Manifeste Scoop (*.json)|*.json"));
    QCOMPARE(save.request.fileName, QStringLiteral("MindForger.MindForger.yaml"));
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name), written);

    // The same bytes as the command line's writers give.
    const QString sha = InstallerHash::sha256(setup);
    CatalogResult expected = type == 1
                                 ? WingetManifests::write(source, {QFileInfo(written.constLast()).completeBaseName(),
                                                                   sha, QStringLiteral("setup.exe")})
                             : type == 2 ? AppStreamMetainfo::write(source)
                                         : ScoopManifest::write(source, sha);
    for (const CatalogFile &file : std::as_const(expected.files)) {
        const QString name = type == 1 ? file.name : written.constFirst();
        QCOMPARE(fileBytes(QDir(out).filePath(name)), file.bytes);
    }
}

// "Exporter..." offers the three catalogs after the PAD types, and writes
// what the catalog command writes; the PAD versions keep their places. The
// format's sample file has no error: the export asks nothing first.
void CatalogExportWindowTest::exporterOffersTheCatalogs()
{
    const CatalogSource source = CatalogSource::read(open(QStringLiteral("12-pad-article-sample-pad202.xml")));
    const QString target = path(QStringLiteral("mindforger"));
    m_platform->answerSaveDialog(FileDialogResult{true, target, 8});
    const QString setup = installer();
    m_platform->answerOpenDialog(FileDialogResult{true, setup, 1});
    trigger("Exporter1");

    const FakePlatform::Call save = m_platform->callsOf(QStringLiteral("save")).constLast();
    QVERIFY2(save.request.filter.startsWith(QStringLiteral("PAD 1.15 (*.xml)|*.xml|Fichier HTML (*.htm)|*.htm|")),
             qPrintable(save.request.filter));
    QVERIFY2(save.request.filter.endsWith(QStringLiteral("|Manifestes winget (*.yaml)|*.yaml|Métadonnées AppStream "
                                                         "(*.metainfo.xml)|*.metainfo.xml|Manifeste Scoop "
                                                         "(*.json)|*.json")),
             qPrintable(save.request.filter));
    QCOMPARE(m_platform->callsOf(QStringLiteral("open")).constLast().request.caption,
             QStringLiteral("Fichier d'installation"));
    QCOMPARE(fileBytes(target + QStringLiteral(".json")),
             ScoopManifest::write(source, InstallerHash::sha256(setup)).files.constFirst().bytes);
}

void CatalogExportWindowTest::cancelledInstallerWritesNothing()
{
    open(QStringLiteral("19-mindforger-pad310.xml"));
    m_platform->answerSaveDialog(FileDialogResult{true, path(QStringLiteral("app.json")), 3});
    m_platform->answerOpenDialog(FileDialogResult{});
    trigger("ExportCatalog");
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("app.json"))));
}

void CatalogExportWindowTest::nameThatIsNoIdentifier()
{
    open(QStringLiteral("19-mindforger-pad310.xml"));
    m_platform->answerSaveDialog(FileDialogResult{true, path(QStringLiteral("MindForger.yaml")), 1});
    m_platform->answerOpenDialog(FileDialogResult{true, installer(), 1});
    m_platform->expectError(QStringLiteral("« MindForger » n'est pas un identifiant de paquet winget "
                                           "(Editeur.Programme) : le manifeste de version porte le nom du paquet"));
    trigger("ExportCatalog");
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("MindForger.installer.yaml"))));
}

void CatalogExportWindowTest::notesGoToThePanel()
{
    open(QStringLiteral("12-pad-article-sample-pad202.xml"));
    m_platform->answerSaveDialog(FileDialogResult{true, path(QStringLiteral("sample")), 2});
    trigger("ExportCatalog");
    QVERIFY(QFileInfo::exists(path(QStringLiteral("sample.metainfo.xml"))));
    const QTreeWidget *list = form()->checkPanel()->list();
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(2),
             QStringLiteral("Program_Info/Program_Type : « Shareware » n'est pas une "
                            "licence SPDX ; AppStream ne reçoit pas de project_license"));
}

void CatalogExportWindowTest::sheetLackingWhatTheCatalogNeeds()
{
    // A new sheet is exported as its document: it has no address to name the component by.
    form()->Valide();
    m_platform->answerSaveDialog(FileDialogResult{true, path(QStringLiteral("new.metainfo.xml")), 2});
    m_platform->expectError(QStringLiteral("Company_Info/Company_WebSite_URL : vide ; l'identifiant du composant "
                                           "AppStream se tire du nom d'hôte de cette adresse ou de "
                                           "Web_Info/Application_URLs/Application_Info_URL"));
    trigger("ExportCatalog");
    QCOMPARE(m_platform->callsOf(QStringLiteral("save")).constLast().request.fileName, QString());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("new.metainfo.xml"))));
}

QTEST_MAIN(CatalogExportWindowTest)
#include "CatalogExportWindowTest.moc"
