// kivro-pad show, set, sync and export on temporary files.
#include "KivroPad.h"
#include "TestDir.h"

#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringEncoder>

#include <memory>

namespace {

const QString kCorpus = QStringLiteral("corpus/19-mindforger-pad310.xml");

/// The program file sync starts from: version 2 named in addresses and file names.
const QHash<QString, QString> kRelease{
    {"Program_Version", "2"},
    {"Program_Release_Day", "01"},
    {"Program_Release_Month", "01"},
    {"Program_Release_Year", "2020"},
    {"Filename_Versioned", "app-2.zip"},
    {"Filename_Previous", "app-1.zip"},
    {"Filename_Generic", "app.zip"},
    {"Filename_Long", "app-2-setup.exe"},
    {"File_Size_Bytes", "1"},
    {"File_Size_K", "1"},
    {"File_Size_MB", "0.01"},
    {"Primary_Download_URL", "https://example.com/2024/app-2.zip"},
    {"Secondary_Download_URL", "https://mirror.example.com/v2/app-2.zip"},
    {"Additional_Download_URL_1", "https://example.com/app-20.zip"},
};

} // namespace

class PadCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void show_data();
    void show();
    void showShowsTheFieldsOfTheFile_data();
    void showShowsTheFieldsOfTheFile();
    void showJson();
    void set_data();
    void set();
    void setChangesOnlyWhatItIsGiven();
    void setKeepsLanguagesTheListLacks();
    void setRefusesAValueTheFileWouldLose();
    void listFileWithoutListsIsReported();
    void sync_data();
    void sync();
    void syncWithoutDateTakesToday();
    void exportWritesWhatItIsAsked();

private:
    std::unique_ptr<TestDir> m_dir;
    /// Runs kivro-pad; the only messages allowed are the rules' findings on what set and sync change.
    PadRun run(const QStringList &arguments)
    {
        const PadRun result = runKivroPad(arguments);
        static const QRegularExpression finding(QStringLiteral("^kivro-pad: [^:]+: (erreur|avertissement): "));
        for (const QString &line : QString::fromUtf8(result.err).split(u'\n', Qt::SkipEmptyParts))
            [&] { QVERIFY2(finding.match(line).hasMatch(), qPrintable(line)); }();
        return result;
    }
};

void PadCommandsTest::init()
{
    m_dir = std::make_unique<TestDir>();
    putFile(m_dir->file("prog.pml"), fileBytes(testData("files/filled.pml")));
    putFile(m_dir->file("soc.cml"), fileBytes(testData("files/filled.cml")));
    putFile(m_dir->file("pad.xml"), fileBytes(testData(kCorpus)));
    // The same program file in UTF-16: its NUL bytes are text.
    const QString text = TextFile::decode(fileBytes(testData("files/filled.pml")));
    putFile(m_dir->file("utf16.pml"), QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(text));
    writeProgramFile(m_dir->file("release.pml"), kRelease);
    writeProgramFile(m_dir->file("odd.pml"),
                     {{"Program_Name", "Kivro\r\nPad"}, {"Filename_Long", "C:\\app\\setup.exe"}});
    putFile(m_dir->file("old.pml"), fileBytes(testData("files/filled.pml")).replace("Either/Or", "Other"));
    writeProgramFile(m_dir->file("french.pml"),
                     {{"Program_Release_Status", "MAJ majeure"}, {"Program_Install_Support", "Pas d'Install"}});
}

void PadCommandsTest::cleanup() { m_dir.reset(); }

void PadCommandsTest::show_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("value");
    QTest::newRow("edit") << "prog.pml"
                          << "Program_Version"
                          << "Edit18";
    QTest::newRow("combo") << "prog.pml"
                           << "Program_Type"
                           << "ComboBox1";
    QTest::newRow("entities decoded") << "prog.pml"
                                      << "English/Keywords"
                                      << "pad, xml > html";
    QTest::newRow("memo lines") << "prog.pml"
                                << "French/Char_Desc_250"
                                << "Première ligne \\n\\nTroisième ";
    QTest::newRow("check box ticked") << "prog.pml"
                                      << "Includes_VB_Runtime"
                                      << "Y";
    QTest::newRow("check box not ticked") << "prog.pml"
                                          << "Includes_DirectX"
                                          << "N";
    QTest::newRow("languages") << "prog.pml"
                               << "Program_Language"
                               << "French";
    QTest::newRow("criterion") << "prog.pml"
                               << "Expire_Based_On"
                               << "Either/Or";
    QTest::newRow("criterion as earlier versions wrote it") << "old.pml"
                                                            << "Expire_Based_On"
                                                            << "Either/Or";
    QTest::newRow("French item of a list") << "french.pml"
                                           << "Program_Release_Status"
                                           << "Major Update";
    QTest::newRow("author's last name, publisher file") << "soc.cml"
                                                        << "Author_Last_Name"
                                                        << "Edit8";
    QTest::newRow("line break in a one-line field") << "odd.pml"
                                                    << "Program_Name"
                                                    << "Kivro\\nPad";
    QTest::newRow("backslash in a one-line field") << "odd.pml"
                                                   << "Filename_Long"
                                                   << "C:\\\\app\\\\setup.exe";
    QTest::newRow("UTF-16 file") << "utf16.pml"
                                 << "French/Char_Desc_250"
                                 << "Première ligne \\n\\nTroisième ";
    QTest::newRow("publisher file") << "soc.cml"
                                    << "Company_Name"
                                    << "Société A & B";
    QTest::newRow("PAD document, publisher") << "pad.xml"
                                             << "Company_Name"
                                             << "MindForger";
    QTest::newRow("PAD document, program") << "pad.xml"
                                           << "Program_Name"
                                           << "MindForger";
    QTest::newRow("PAD document, languages") << "pad.xml"
                                             << "Program_Language"
                                             << "English";
}

void PadCommandsTest::show()
{
    QFETCH(QString, file);
    QFETCH(QString, element);
    QFETCH(QString, value);
    const PadRun result = run({"show", file});
    QCOMPARE(result.status, 0);
    QCOMPARE(shownValue(result.out, element), value);
}

void PadCommandsTest::showShowsTheFieldsOfTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("publisher");
    QTest::addColumn<bool>("program");
    QTest::newRow("program file") << "prog.pml" << false << true;
    QTest::newRow("publisher file") << "soc.cml" << true << false;
    QTest::newRow("PAD document") << "pad.xml" << true << true;
}

void PadCommandsTest::showShowsTheFieldsOfTheFile()
{
    QFETCH(QString, file);
    QFETCH(bool, publisher);
    QFETCH(bool, program);
    const PadRun result = run({"show", file});
    QCOMPARE(result.status, 0);
    QCOMPARE(shownValue(result.out, "Company_Name").has_value(), publisher);
    QCOMPARE(shownValue(result.out, "Fax_Phone").has_value(), publisher);
    QCOMPARE(shownValue(result.out, "Program_Name").has_value(), program);
    // A part lists every field of the sheet, given or not; a PAD document, the elements it holds.
    const bool document = file.endsWith(".xml");
    QCOMPARE(shownValue(result.out, "YASKIFO_DIRECT_PURCHASE_LINK").has_value(), program && !document);
    // The category class: a field of the sheet's program part, and an element of the document.
    QCOMPARE(shownValue(result.out, "Program_Category_Class").has_value(), program);
    // One line per field, named by its element; fields without one are left out.
    for (const QString &line : QString::fromUtf8(result.out).split(u'\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(u'\t', 0, 0);
        QVERIFY2(line.contains(u'\t') && !name.startsWith("Edit") && !name.startsWith("CheckBox") &&
                     !name.startsWith("Memo"),
                 qPrintable(line));
    }
}

void PadCommandsTest::showJson()
{
    const PadRun listing = run({"show", "prog.pml"});
    const PadRun json = run({"show", "prog.pml", "--json"});
    QCOMPARE(json.status, 0);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.keys(), shownNames(listing.out));
    QCOMPARE(object.value("Program_Version").toString(), "Edit18");
    QCOMPARE(object.value("French/Char_Desc_250").toString(), "Première ligne \n\nTroisième ");
}

void PadCommandsTest::set_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char *name, const char *file, const QStringList &assignments, const char *element,
                        const QString &shown) { QTest::newRow(name) << file << assignments << element << shown; };
    row("edit", "prog.pml", {"Program_Name=Kivro Pad"}, "Program_Name", "Kivro Pad");
    row("edit emptied", "prog.pml", {"Program_Name="}, "Program_Name", "");
    row("markup as text", "prog.pml", {"Program_Change_Info=<b> & co"}, "Program_Change_Info", "<b> & co");
    row("combo", "prog.pml", {"Program_Type=Freeware"}, "Program_Type", "Freeware");
    row("description by language", "prog.pml", {"French/Keywords=éditeur, pad"}, "French/Keywords", "éditeur, pad");
    row("other language untouched", "prog.pml", {"French/Keywords=x"}, "English/Keywords", "pad, xml > html");
    row("memo lines", "prog.pml", {"English/Char_Desc_250=Line one\\nLine two"}, "English/Char_Desc_250",
        "Line one \\nLine two ");
    row("memo backslash", "prog.pml", {"EULA=C:\\\\Programmes\\nLibre"}, "EULA", "C:\\\\Programmes \\nLibre ");
    row("check box", "prog.pml", {"Has_Expire_Info=N"}, "Has_Expire_Info", "N");
    row("check box in lower case", "prog.pml", {"Includes_DirectX=y"}, "Includes_DirectX", "Y");
    row("criterion", "prog.pml", {"Expire_Based_On=Days"}, "Expire_Based_On", "Days");
    row("either criterion", "release.pml", {"Expire_Based_On=Either/Or"}, "Expire_Based_On", "Either/Or");
    row("criterion as earlier versions wrote it", "release.pml", {"Expire_Based_On=Other"}, "Expire_Based_On",
        "Either/Or");
    row("item of the French list", "prog.pml", {"Program_Install_Support=Pas d'Install"}, "Program_Install_Support",
        "No Install Support");
    row("languages", "prog.pml", {"Program_Language=English, French"}, "Program_Language", "French,English");
    row("language in any case", "prog.pml", {"Program_Language=english"}, "Program_Language", "English");
    row("language not listed", "prog.pml", {"Program_Language=Klingon,English"}, "Program_Language", "English,Klingon");
    row("later assignment wins", "prog.pml", {"Program_Version=2", "Program_Version=3"}, "Program_Version", "3");
    row("distributor with account", "release.pml", {"YASKIFO_AUTHOR_ACCOUNT=A-1", "YASKIFO_PRODUCT_ID=77"},
        "YASKIFO_PRODUCT_ID", "77");
    row("publisher file", "soc.cml", {"Company_Name=Zuzuva & fils"}, "Company_Name", "Zuzuva & fils");
}

void PadCommandsTest::set()
{
    QFETCH(QString, file);
    QFETCH(QStringList, assignments);
    QFETCH(QString, element);
    QFETCH(QString, shown);
    const PadRun result = run(QStringList{"set", file} + assignments);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(shownValue(run({"show", file}).out, element), shown);
}

void PadCommandsTest::setChangesOnlyWhatItIsGiven()
{
    const QByteArray before = run({"show", "prog.pml"}).out;
    QCOMPARE(run({"set", "prog.pml", "Program_Version=9.1"}).status, 0);
    const QByteArray after = run({"show", "prog.pml"}).out;
    QCOMPARE(QString::fromUtf8(after),
             QString::fromUtf8(before).replace("Program_Version\tEdit18\n", "Program_Version\t9.1\n"));
    // The same value again: the file is not written.
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
    QFile file(m_dir->file("prog.pml"));
    QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(run({"set", "prog.pml", "Program_Version=9.1"}).status, 0);
    QCOMPARE(QFileInfo(m_dir->file("prog.pml")).lastModified(), old);
}

void PadCommandsTest::setKeepsLanguagesTheListLacks()
{
    QCOMPARE(run({"set", "prog.pml", "Program_Language=English, Klingon"}).status, 0);
    // A list file without either language: writing the file back keeps both.
    writeLanguageList(homeListFile(m_dir->path()), {"Deutsch"});
    QCOMPARE(run({"set", "prog.pml", "Program_Name=x"}).status, 0);
    QCOMPARE(shownValue(run({"show", "prog.pml"}).out, "Program_Language"), "English,Klingon");
    QVERIFY(fileBytes(m_dir->file("prog.pml")).contains("<Program_Language>English,Klingon</Program_Language>"));
}

void PadCommandsTest::setRefusesAValueTheFileWouldLose()
{
    // The distributor's rows are written only with an account.
    const QByteArray before = fileBytes(m_dir->file("prog.pml"));
    const PadRun result = runKivroPad({"set", "prog.pml", "YASKIFO_AUTHOR_ACCOUNT=", "YASKIFO_PRODUCT_ID=77"});
    QCOMPARE(result.status, 1);
    QCOMPARE(QString::fromUtf8(result.err),
             "kivro-pad: prog.pml: YASKIFO_PRODUCT_ID n'est enregistré qu'avec une valeur de YASKIFO_AUTHOR_ACCOUNT\n");
    QCOMPARE(fileBytes(m_dir->file("prog.pml")), before);
}

void PadCommandsTest::listFileWithoutListsIsReported()
{
    const QString lists = homeListFile(m_dir->path());
    writeLanguageList(lists, {});
    putFile(lists, "pas de listes ici\r\n");
    const PadRun result = runKivroPad({"show", "prog.pml"});
    QCOMPARE(result.status, 0);
    QCOMPARE(QString::fromUtf8(result.err), "kivro-pad: " + QDir::toNativeSeparators(lists) +
                                                ": aucune liste reconnue : les listes par défaut sont utilisées\n");
    QCOMPARE(shownValue(result.out, "Program_Language"), "French");
    QCOMPARE(fileBytes(lists), "pas de listes ici\r\n");
}

void PadCommandsTest::sync_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<qint64>("released");
    QTest::addColumn<QString>("changes");
    QTest::newRow("version and date") << QStringList{"--version", "3", "--date", "2024-05-09"} << qint64(-1)
                                      << "Program_Version: 2 -> 3\n"
                                         "Program_Release_Month: 01 -> 05\n"
                                         "Program_Release_Day: 01 -> 09\n"
                                         "Program_Release_Year: 2020 -> 2024\n"
                                         "Filename_Versioned: app-2.zip -> app-3.zip\n"
                                         "Filename_Previous: app-1.zip -> app-2.zip\n"
                                         "Filename_Long: app-2-setup.exe -> app-3-setup.exe\n"
                                         "Primary_Download_URL: https://example.com/2024/app-2.zip -> "
                                         "https://example.com/2024/app-3.zip\n"
                                         "Secondary_Download_URL: https://mirror.example.com/v2/app-2.zip -> "
                                         "https://mirror.example.com/v3/app-3.zip\n";
    QTest::newRow("released file") << QStringList{"--version=2.1", "--date=2020-01-01", "--file", "dist/App_21.zip"}
                                   << qint64(3000000)
                                   << "Program_Version: 2 -> 2.1\n"
                                      "Filename_Versioned: app-2.zip -> App_21.zip\n"
                                      "Filename_Previous: app-1.zip -> app-2.zip\n"
                                      "Filename_Long: app-2-setup.exe -> app-2.1-setup.exe\n"
                                      "File_Size_Bytes: 1 -> 3000000\n"
                                      "File_Size_K: 1 -> 2930\n"
                                      "File_Size_MB: 0.01 -> 2.86\n"
                                      "Primary_Download_URL: https://example.com/2024/app-2.zip -> "
                                      "https://example.com/2024/app-2.1.zip\n"
                                      "Secondary_Download_URL: https://mirror.example.com/v2/app-2.zip -> "
                                      "https://mirror.example.com/v2.1/app-2.1.zip\n";
    QTest::newRow("half a kilobyte rounds up")
        << QStringList{"--version", "2", "--date", "2020-01-01", "--file", "dist/app-2.zip"} << qint64(1536)
        << "File_Size_Bytes: 1 -> 1536\n"
           "File_Size_K: 1 -> 2\n"
           "File_Size_MB: 0.01 -> 0.00\n";
    QTest::newRow("nothing changes") << QStringList{"--version", "2", "--date", "2020-01-01"} << qint64(-1) << "";
}

void PadCommandsTest::sync()
{
    QFETCH(QStringList, options);
    QFETCH(qint64, released);
    QFETCH(QString, changes);
    if (released >= 0) {
        QVERIFY(QDir(m_dir->path()).mkdir("dist"));
        QFile file(m_dir->file(options.last()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(released));
    }
    const QByteArray before = fileBytes(m_dir->file("release.pml"));
    const PadRun result = run(QStringList{"sync", "release.pml"} + options);
    QCOMPARE(result.status, 0);
    QCOMPARE(QString::fromUtf8(result.out), changes);
    if (changes.isEmpty()) {
        QCOMPARE(fileBytes(m_dir->file("release.pml")), before);
        return;
    }
    // What it says is what the file now holds.
    const QByteArray shown = run({"show", "release.pml"}).out;
    for (const QString &line : changes.split(u'\n', Qt::SkipEmptyParts))
        QCOMPARE(shownValue(shown, line.section(": ", 0, 0)), line.section(" -> ", 1));
    // The previous file moves only when the released file's name changes.
    if (!changes.contains("Filename_Previous"))
        QCOMPARE(shownValue(shown, "Filename_Previous"), "app-1.zip");
    QCOMPARE(shownValue(shown, "Additional_Download_URL_1"), "https://example.com/app-20.zip");
}

void PadCommandsTest::syncWithoutDateTakesToday()
{
    const QDate before = QDate::currentDate();
    const PadRun result = run({"sync", "release.pml", "--version", "3"});
    const QDate after = QDate::currentDate();
    QCOMPARE(result.status, 0);
    const QByteArray shown = run({"show", "release.pml"}).out;
    const QDate written(shownValue(shown, "Program_Release_Year")->toInt(),
                        shownValue(shown, "Program_Release_Month")->toInt(),
                        shownValue(shown, "Program_Release_Day")->toInt());
    QVERIFY2(written == before || written == after, qPrintable(written.toString(Qt::ISODate)));
    QCOMPARE(shownValue(shown, "Program_Release_Month")->size(), 2);
    QCOMPARE(shownValue(shown, "Program_Release_Day")->size(), 2);
}

void PadCommandsTest::exportWritesWhatItIsAsked()
{
    const PadRun toOutput = run({"export", "prog.pml", "soc.cml"});
    QCOMPARE(toOutput.status, 0);
    QVERIFY(toOutput.out.startsWith("<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\r\n<XML_DIZ_INFO>"));
    QVERIFY(toOutput.out.contains("<Company_Name>Soci&#233;t&#233; A &amp; B</Company_Name>"));
    QCOMPARE(run({"export", "prog.pml", "soc.cml", "-o", "out.xml", "--html", "out.htm"}).status, 0);
    QCOMPARE(fileBytes(m_dir->file("out.xml")), toOutput.out);
    // The format's values, whatever item the lists hold; the names where their labels say.
    const QByteArray french = run({"export", "french.pml"}).out;
    QVERIFY(french.contains("<Program_Release_Status>Major Update</"));
    QVERIFY(french.contains("<Program_Install_Support>No Install Support</"));
    QVERIFY(fileBytes(m_dir->file("french.pml")).contains("<Program_Install_Support>Pas d&#39;Install</"));
    QVERIFY(toOutput.out.contains("<Author_Last_Name>Edit8</Author_Last_Name>"));
    // The page is titled with the program file's name, never the folders it lies in.
    QVERIFY(fileBytes(m_dir->file("out.htm")).contains("<title>prog.pml</title>"));
    // Only the files named are written, under the names given.
    QStringList files = QDir(m_dir->path()).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, (QStringList{"french.pml", "odd.pml", "old.pml", "out.htm", "out.xml", "pad.xml", "prog.pml",
                                 "release.pml", "soc.cml", "utf16.pml"}));
}

QTEST_GUILESS_MAIN(PadCommandsTest)
#include "PadCommandsTest.moc"
