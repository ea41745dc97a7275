// kivro-pad export --winget, --appstream, --scoop on every well-formed real
// PAD file: what it writes validates against the catalogs' public schemas
// (winget's and Scoop's JSON schemas kept in tests/data/catalogs, read by
// Debian's python3-jsonschema; AppStream's own validator), and what it
// refuses it refuses whole, naming the PAD element.
#include "CorpusFiles.h"
#include "KivroPad.h"
#include "TestDir.h"

#include "core/format/FieldTable.h"
#include "core/format/PadDocument.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"

#include <QDirIterator>

namespace {

struct Refusal {
    const char *file;
    const char *catalog;
    const char *element; ///< named in the message
};

// What the real files lack that a catalog requires.
const Refusal kRefusals[] = {
    {"03-ups-debugger-pad115.xml", "winget", "Company_Info/Company_Name"},
    {"15-thought-vcards-pad301.xml", "winget", "Primary_Download_URL"},
    {"15-thought-vcards-pad301.xml", "scoop", "Primary_Download_URL"},
    {"28-getxbook-pad311-minimal.xml", "winget", "Program_Descriptions/English/Char_Desc_80"},
    {"28-getxbook-pad311-minimal.xml", "appstream", "Program_Descriptions/English/Char_Desc_80"},
    {"38-shapeshifter-appvisor-pad40-placeholders.xml", "scoop", "Program_Info/Program_Version"},
};

const char *refusalOf(const QString &file, const QString &catalog)
{
    for (const Refusal &refusal : kRefusals) {
        if (file == QLatin1StringView(refusal.file) && catalog == QLatin1StringView(refusal.catalog))
            return refusal.element;
    }
    return nullptr;
}

/// The files under a folder, recursively.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

/// Runs a validator; its output is the failure message.
void validate(const QString &program, const QStringList &arguments)
{
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + " is missing: run tools/packages.sh"));
    QProcess process;
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(120000));
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output.constData());
}

QString installer()
{
    const QString path = QDir::current().filePath(QStringLiteral("setup.exe"));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write("installer bytes");
    return path;
}

} // namespace

class CatalogExportTest : public QObject {
    Q_OBJECT
private slots:
    void everyCorpusFileValidates_data();
    void everyCorpusFileValidates();
    void missingInstallerNamesTheHash_data();
    void missingInstallerNamesTheHash();
    void identifier_data();
    void identifier();
    void programFile();
    void notesNameTheFile();
};

void CatalogExportTest::everyCorpusFileValidates_data()
{
    QTest::addColumn<QString>("catalog");
    QTest::newRow("winget") << "winget";
    QTest::newRow("AppStream") << "appstream";
    QTest::newRow("Scoop") << "scoop";
}

void CatalogExportTest::everyCorpusFileValidates()
{
    QFETCH(QString, catalog);
    TestDir dir;
    const QString setup = installer();
    const QString out = dir.file(QStringLiteral("out"));
    for (const QString &name : corpusFiles(true)) {
        const QString folder = QDir(out).filePath(QFileInfo(name).completeBaseName());
        QVERIFY(QDir().mkpath(folder));
        const QString target = catalog == u"winget"      ? folder
                               : catalog == u"appstream" ? folder + QStringLiteral("/app.metainfo.xml")
                                                         : folder + QStringLiteral("/app.json");
        const PadRun run = runKivroPad({QStringLiteral("export"), testData(QStringLiteral("corpus/") + name),
                                        QStringLiteral("--") + catalog, target, QStringLiteral("--file"), setup});
        const QByteArray context = (name + QStringLiteral(": ")).toUtf8() + run.err;
        if (const char *element = refusalOf(name, catalog)) {
            QVERIFY2(run.status == 1, context.constData());
            QVERIFY2(run.err.contains("rien n'est écrit") && run.err.contains(element), context.constData());
            QVERIFY2(filesUnder(folder).isEmpty(), context.constData());
            continue;
        }
        QVERIFY2(run.status == 0, context.constData());
        QVERIFY2(!filesUnder(folder).isEmpty(), context.constData());
    }
    const QStringList written = filesUnder(out);
    if (catalog == u"appstream")
        validate(QStringLiteral(KIVRO_APPSTREAMCLI),
                 QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")} + written);
    else
        validate(QStringLiteral(KIVRO_PYTHON3),
                 QStringList{QStringLiteral(KIVRO_CATALOG_VALIDATOR), testData(QStringLiteral("catalogs")), catalog} +
                     written);
}

void CatalogExportTest::missingInstallerNamesTheHash_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("hash");
    QTest::newRow("winget") << QStringList{"--winget", "w"} << "InstallerSha256 (winget)";
    QTest::newRow("Scoop") << QStringList{"--scoop", "s.json"} << "hash (Scoop)";
    QTest::newRow("with AppStream, which needs none")
        << QStringList{"--winget", "w", "--appstream", "a.metainfo.xml"} << "InstallerSha256 (winget)";
}

void CatalogExportTest::missingInstallerNamesTheHash()
{
    QFETCH(QStringList, options);
    QFETCH(QString, hash);
    TestDir dir;
    const PadRun run = runKivroPad(
        QStringList{QStringLiteral("export"), testData(QStringLiteral("corpus/19-mindforger-pad310.xml"))} + options);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(hash.toUtf8() + " : le hachage SHA-256 du fichier d'installation manque"), run.err);
    QVERIFY2(run.err.contains("--file"), run.err);
    QCOMPARE(filesUnder(dir.path()), QStringList());
}

void CatalogExportTest::identifier_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("first");
    QTest::newRow("made of the names") << QStringList{} << 0 << "MindForger.MindForger.installer.yaml";
    QTest::newRow("given") << QStringList{"--id", "Dvorka.MindForger"} << 0 << "Dvorka.MindForger.installer.yaml";
    QTest::newRow("one part") << QStringList{"--id", "MindForger"} << 2 << "";
    QTest::newRow("a space") << QStringList{"--id", "Dvorka.Mind Forger"} << 2 << "";
    QTest::newRow("without winget") << QStringList{"--id", "A.B", "--appstream", "a.xml"} << 2 << "";
}

void CatalogExportTest::identifier()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    TestDir dir;
    if (!options.contains(QStringLiteral("--appstream")))
        options << QStringLiteral("--winget") << QStringLiteral("w");
    const PadRun run =
        runKivroPad(QStringList{QStringLiteral("export"), testData(QStringLiteral("corpus/19-mindforger-pad310.xml")),
                                QStringLiteral("--file"), installer()} +
                    options);
    QCOMPARE(run.status, status);
    QStringList names;
    for (const QString &path : filesUnder(dir.file(QStringLiteral("w"))))
        names.append(QFileInfo(path).fileName());
    QFETCH(QString, first);
    QCOMPARE(names.value(0), first);
    if (status == 2)
        QVERIFY2(run.err.contains("--id"), run.err);
}

void CatalogExportTest::programFile()
{
    // A program file is exported as its document: the catalogs read what the writer writes.
    TestDir dir;
    PadDocument document = PadDocument::initial();
    struct Field {
        const char *element;
        const char *scope;
        const char *value;
    };
    const Field fields[] = {{"Program_Name", "", "Exemple"},
                            {"Program_Version", "", "2.1"},
                            {"Program_Release_Year", "", "2026"},
                            {"Program_Release_Month", "", "03"},
                            {"Program_Release_Day", "", "14"},
                            {"Application_Info_URL", "", "https://exemple.fr/logiciel"},
                            {"Char_Desc_80", "English", "Un programme d'exemple"}};
    for (const Field &field : fields) {
        const FieldDef *def =
            FieldTable::findElement(QString::fromLatin1(field.element), QString::fromLatin1(field.scope));
        QVERIFY(def);
        document.setText(def->name, QString::fromUtf8(field.value));
    }
    TextFile::writeLines(dir.file(QStringLiteral("prog.pml")), Pad::programPart(document));
    const PadRun run = runKivroPad({QStringLiteral("export"), QStringLiteral("prog.pml"), QStringLiteral("--appstream"),
                                    QStringLiteral("exemple.metainfo.xml")});
    QVERIFY2(run.status == 0, run.err.constData());
    QVERIFY(run.out.isEmpty());
    const QByteArray metainfo = fileBytes(dir.file(QStringLiteral("exemple.metainfo.xml")));
    QVERIFY2(metainfo.contains("<id>fr.exemple.exemple</id>"), metainfo.constData());
    QVERIFY(metainfo.contains("<release version=\"2.1\" date=\"2026-03-14\"/>"));
}

void CatalogExportTest::notesNameTheFile()
{
    // As convert does: one line per value the catalog could not hold, after the file's name.
    TestDir dir;
    const QString input = testData(QStringLiteral("corpus/21-emphasize-pad310-en-de-fr-es.xml"));
    const PadRun run = runKivroPad({QStringLiteral("export"), input, QStringLiteral("--winget"), QStringLiteral("w"),
                                    QStringLiteral("--file"), installer()});
    QVERIFY2(run.status == 0, run.err.constData());
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.contains(QStringLiteral("kivro-pad: %1: Program_Descriptions/French/Keywords : « l'emploi » au-delà "
                                         "de 16 mots-clés ; winget ne le reçoit pas\n")
                              .arg(input)),
             run.err.constData());
    QVERIFY2(err.contains(QStringLiteral("kivro-pad: %1: Company_Info/Company_Name : « emphasize.de » devient "
                                         "« emphasizede » dans PackageIdentifier\n")
                              .arg(input)),
             run.err.constData());
    QVERIFY(QFileInfo::exists(dir.file(QStringLiteral("w/emphasizede.Emphasize.locale.fr.yaml"))));
}

QTEST_GUILESS_MAIN(CatalogExportTest)
#include "CatalogExportTest.moc"
