// kivro-pad set, sync and show on PAD XML files of every version, edited in
// place: what is not changed stays byte for byte.
#include "CorpusFiles.h"
#include "KivroPad.h"
#include "PadXmlChecks.h"
#include "TestDir.h"
#include "core/format/PadSchema.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

namespace {

const QString kLanguages = QStringLiteral("21-emphasize-pad310-en-de-fr-es.xml");
const QString kVersion3 = QStringLiteral("23-mp4tools-pad310-bom-de.xml");
const QString kVersion4 = QStringLiteral("31-smplayer-appvisor-pad40-41langs-fr.xml");
const QString kPressRelease = QStringLiteral("36-anystatus-appvisor-pad40.xml");
const QString kWithoutFileNames = QStringLiteral("19-mindforger-pad310.xml");

/// An extension block that holds one element twice.
const QByteArray kTwice = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<XML_DIZ_INFO>\n"
                          "  <MASTER_PAD_VERSION_INFO>\n"
                          "    <MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION>\n"
                          "  </MASTER_PAD_VERSION_INFO>\n"
                          "  <Program_Info>\n"
                          "    <Program_Name>Miroirs</Program_Name>\n"
                          "  </Program_Info>\n"
                          "  <Mirrors>\n"
                          "    <Mirror><Mirror_URL>https://a.example.com/</Mirror_URL></Mirror>\n"
                          "    <Mirror><Mirror_URL>https://b.example.com/</Mirror_URL></Mirror>\n"
                          "  </Mirrors>\n"
                          "</XML_DIZ_INFO>\n";

/// The bytes without the elements at `paths` (each whole, tags included):
/// what a change of those elements leaves as it was.
QByteArray outside(const QByteArray &bytes, const QStringList &paths)
{
    const PadXmlFile file = PadXmlFile::read(bytes);
    QByteArray rest;
    qsizetype from = 0;
    for (const PadXmlElement &element : file.elements()) {
        if (!paths.contains(element.path))
            continue;
        rest += bytes.sliced(from, element.start - from);
        from = element.end;
    }
    return rest + bytes.sliced(from);
}

/// A value from its one-line form: "\\n" a line break, "\\\\" a backslash.
QString fromOneLine(const QString &shown)
{
    QString value;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar next = i + 1 < shown.size() ? shown.at(i + 1) : QChar();
        if (shown.at(i) == u'\\' && (next == u'n' || next == u'\\')) {
            value += next == u'n' ? u'\n' : u'\\';
            ++i;
        } else {
            value += shown.at(i);
        }
    }
    return value;
}

/// The lines kivro-pad wrote on standard error that are not the rules' findings.
QStringList messages(const PadRun &run)
{
    static const QRegularExpression finding(QStringLiteral("^kivro-pad: [^:]+: (erreur|avertissement): "));
    QStringList lines;
    for (const QString &line : QString::fromUtf8(run.err).split(u'\n', Qt::SkipEmptyParts)) {
        if (!finding.match(line).hasMatch())
            lines.append(line);
    }
    return lines;
}

} // namespace

class XmlCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void setChangesOnlyThatElement_data();
    void setChangesOnlyThatElement();
    void namesAndValues_data();
    void namesAndValues();
    void elementTwiceIsShownButNotSet();
    void sync_data();
    void sync();
    void showListsEveryElement_data();
    void showListsEveryElement();
    void showJson();
    void notWellFormedIsRefused_data();
    void notWellFormedIsRefused();

private:
    std::unique_ptr<TestDir> m_dir;
    /// Copies a corpus file into the test's folder as pad.xml; its bytes.
    QByteArray useCorpusFile(const QString &name)
    {
        const QByteArray bytes = fileBytes(testData("corpus/" + name));
        putFile(m_dir->file("pad.xml"), bytes);
        return bytes;
    }
};

void XmlCommandsTest::init() { m_dir = std::make_unique<TestDir>(); }

void XmlCommandsTest::cleanup() { m_dir.reset(); }

void XmlCommandsTest::setChangesOnlyThatElement_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &file : corpusFiles(true))
        QTest::newRow(qPrintable(file)) << file;
}

// In every file, whatever its version, encoding and layout, the elements'
// text is all that changes; the same values again leave the file as it is.
void XmlCommandsTest::setChangesOnlyThatElement()
{
    QFETCH(QString, file);
    const QByteArray before = useCorpusFile(file);
    const PadXmlFile read = PadXmlFile::read(before);
    const QString value = QStringLiteral("Kivro & <fils> «é»");
    QStringList arguments{"set", "pad.xml"};
    QStringList paths;
    for (const QString name : {"Program_Name", "Char_Desc_45"}) {
        const qsizetype index = read.find(name);
        if (index < 0)
            continue;
        paths << read.elements().at(index).path;
        // A description is named with its language block.
        const QString named = name == u"Char_Desc_45" ? paths.last().section(u'/', -2) : name;
        arguments << named + u'=' + value;
    }
    QVERIFY(!paths.isEmpty());

    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, 0);
    QCOMPARE(messages(run), QStringList());
    const QByteArray after = fileBytes(m_dir->file("pad.xml"));
    QCOMPARE(outside(after, paths), outside(before, paths));
    for (const QString &path : std::as_const(paths))
        QCOMPARE(PadXmlFile::read(after).value(path), value);

    QCOMPARE(runKivroPad(arguments).status, 0);
    QCOMPARE(fileBytes(m_dir->file("pad.xml")), after);
}

void XmlCommandsTest::namesAndValues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("assignments");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("message");
    const auto row = [](const char *name, const QString &file, const QStringList &assignments, const char *path,
                        const QString &written, const QString &message = {}) {
        QTest::newRow(name) << file << assignments << (path ? "XML_DIZ_INFO/" + QLatin1StringView(path) : QString())
                            << written << message;
    };
    const QString german = "Program_Descriptions/German/";
    row("language named", kLanguages, {"German/Keywords=Zeit"}, "Program_Descriptions/German/Keywords", "Zeit");
    row("path from a block", kLanguages, {"Program_Descriptions/French/Char_Desc_45=temps"},
        "Program_Descriptions/French/Char_Desc_45", "temps");
    row("whole path", kLanguages, {"XML_DIZ_INFO/Program_Info/Program_Name=Emph"}, "Program_Info/Program_Name", "Emph");
    row("element the sheet does not hold", kLanguages, {"Program_Category_Class=Business::Finance"},
        "Program_Info/Program_Category_Class", "Business::Finance");
    row("memo lines of another language", kLanguages, {"German/Char_Desc_450=Zeile 1\\nZeile 2\\\\"},
        "Program_Descriptions/German/Char_Desc_450", "Zeile 1\nZeile 2\\");
    row("check box", kLanguages, {"Has_Expire_Info=y"}, "Program_Info/Expire_Info/Has_Expire_Info", "Y");
    row("item of the French list", kLanguages, {"Program_Install_Support=Pas d'Install"},
        "Program_Info/Program_Install_Support", "No Install Support");
    row("one name of a 4.0 block", kPressRelease, {"Press_Release/Keywords=Kivro"}, "Press_Release/Keywords", "Kivro");
    row("missing element added", kWithoutFileNames, {"Expire_Count=30"}, "Program_Info/Expire_Info/Expire_Count", "30");
    row("extension block added", kWithoutFileNames, {"Affiliates_ShareIt_Maximum_Commission_Rate=30"},
        "Affiliates/Affiliates_ShareIt_Maximum_Commission_Rate", "30");

    const QStringList languages{"English", "German", "French", "Spanish"};
    QStringList keywords;
    for (const QString &language : languages)
        keywords << "XML_DIZ_INFO/Program_Descriptions/" + language + "/Keywords";
    row("ambiguous name", kLanguages, {"Keywords=x"}, nullptr, {},
        "kivro-pad: élément ambigu : Keywords peut désigner " + keywords.join(", ") +
            " ; le nommer par son chemin (English/Keywords)");
    row("unknown name", kLanguages, {"Nom_Prog=x"}, nullptr, {}, "kivro-pad: élément inconnu : Nom_Prog");
    row("unknown path", kLanguages, {"XML_DIZ_INFO/Program_Info/Nom_Prog=x"}, nullptr, {},
        "kivro-pad: élément inconnu : XML_DIZ_INFO/Program_Info/Nom_Prog");
    row("unknown language block", kLanguages, {german + "Nom_Prog=x"}, nullptr, {},
        "kivro-pad: élément inconnu : " + german + "Nom_Prog");
    // Only what the file's version has is added: not what its older files carry, nor a later version's.
    row("what 3.x files carry", kWithoutFileNames, {"Filename_Long=mindforger-setup.exe"}, nullptr, {},
        "kivro-pad: Filename_Long n'a pas de place en PAD 3.x : l'élément n'est pas ajouté");
    row("a 4.0 element", kLanguages, {"Program_Name=x", "AppID=app-0123456789ab"}, nullptr, {},
        "kivro-pad: AppID n'a pas de place en PAD 3.x : l'élément n'est pas ajouté");
    row("block", kLanguages, {"Program_Info=x"}, nullptr, {},
        "kivro-pad: l'élément Program_Info regroupe d'autres éléments : il n'a pas de valeur à modifier");
    row("second name refused", kLanguages, {"Program_Name=x", "Nom_Prog=y"}, nullptr, {},
        "kivro-pad: élément inconnu : Nom_Prog");
    row("check box to a word", kLanguages, {"Has_Expire_Info=Oui"}, nullptr, {},
        "kivro-pad: valeur incorrecte pour Has_Expire_Info : « Oui » (Y ou N attendu)");
}

// Names by path where the short one is ambiguous; values in the one-line
// form of a .pml's field. A name refused writes nothing and exits 2.
void XmlCommandsTest::namesAndValues()
{
    QFETCH(QString, file);
    QFETCH(QStringList, assignments);
    QFETCH(QString, path);
    QFETCH(QString, written);
    QFETCH(QString, message);
    const QByteArray before = useCorpusFile(file);
    const PadRun run = runKivroPad(QStringList{"set", "pad.xml"} + assignments);
    const QByteArray after = fileBytes(m_dir->file("pad.xml"));
    if (path.isEmpty()) {
        QCOMPARE(run.status, 2);
        QCOMPARE(messages(run), (QStringList{message, "Pour l'aide : kivro-pad --help"}));
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(run.status, 0);
    QCOMPARE(messages(run), QStringList());
    QCOMPARE(PadXmlFile::read(after).value(path), written);
    // Every other element keeps its text.
    QList<std::pair<QString, QString>> expected = leavesAsQtReads(before);
    QList<std::pair<QString, QString>> leaves = leavesAsQtReads(after);
    const auto isChanged = [&](const std::pair<QString, QString> &leaf) { return leaf.first == path; };
    expected.removeIf(isChanged);
    leaves.removeIf(isChanged);
    QCOMPARE(leaves, expected);
}

void XmlCommandsTest::elementTwiceIsShownButNotSet()
{
    putFile(m_dir->file("pad.xml"), kTwice);
    const PadRun shown = runKivroPad({"show", "pad.xml"});
    QCOMPARE(shown.status, 0);
    QCOMPARE(QString::fromUtf8(shown.out), "MASTER_PAD_VERSION\t3.11\n"
                                           "Program_Name\tMiroirs\n"
                                           "Mirror_URL\thttps://a.example.com/\n"
                                           "Mirror_URL\thttps://b.example.com/\n");
    const QJsonObject json = QJsonDocument::fromJson(runKivroPad({"show", "pad.xml", "--json"}).out).object();
    QCOMPARE(json.value("Mirror_URL").toArray(), (QJsonArray{"https://a.example.com/", "https://b.example.com/"}));
    const PadRun set = runKivroPad({"set", "pad.xml", "Mirror_URL=https://c.example.com/"});
    QCOMPARE(set.status, 1);
    QCOMPARE(messages(set), QStringList{"kivro-pad: pad.xml: L'élément XML_DIZ_INFO/Mirrors/Mirror/Mirror_URL figure "
                                        "plusieurs fois dans le fichier : impossible de savoir lequel modifier"});
    QCOMPARE(fileBytes(m_dir->file("pad.xml")), kTwice);
}

void XmlCommandsTest::sync_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("changes");
    QTest::newRow("3.10") << kVersion3 << "3.6"
                          << "Program_Version: 3.5 -> 3.6\n"
                             "Program_Release_Month: 05 -> 06\n"
                             "Program_Release_Day: 01 -> 09\n"
                             "Program_Release_Year: 2017 -> 2024\n"
                             "Filename_Versioned: MP4Tools-3.5 -> MP4Tools-3.6.zip\n"
                             "Filename_Previous:  -> MP4Tools-3.5\n"
                             "File_Size_Bytes: 11300959 -> 1536\n"
                             "File_Size_K: 11300 -> 2\n"
                             "File_Size_MB: 11 -> 0.00\n"
                             "Primary_Download_URL: http://www.mp4joiner.org/download/MP4Tools-3.5-win32-pb.exe -> "
                             "http://www.mp4joiner.org/download/MP4Tools-3.6-win32-pb.exe\n";
    QTest::newRow("4.0")
        << kVersion4 << "0.8.4"
        << "Program_Version: 0.8.3 -> 0.8.4\n"
           "Program_Release_Month: 12 -> 06\n"
           "Program_Release_Day: 21 -> 09\n"
           "Program_Release_Year: 2012 -> 2024\n"
           "Filename_Versioned:  -> MP4Tools-0.8.4.zip\n"
           "File_Size_Bytes: 16877568 -> 1536\n"
           "File_Size_K: 16482 -> 2\n"
           "File_Size_MB: 16.10 -> 0.00\n"
           "Primary_Download_URL: http://downloads.sourceforge.net/smplayer/smplayer-0.8.3-ps-win32.exe"
           " -> http://downloads.sourceforge.net/smplayer/smplayer-0.8.4-ps-win32.exe\n"
           "Secondary_Download_URL: http://prdownload.berlios.de/smplayer/smplayer-0.8.3-ps-win32.exe"
           " -> http://prdownload.berlios.de/smplayer/smplayer-0.8.4-ps-win32.exe\n";
}

// What sync changes in a .pml it changes in the file's own elements, and
// nothing else: the bytes around them stay.
void XmlCommandsTest::sync()
{
    QFETCH(QString, file);
    QFETCH(QString, version);
    QFETCH(QString, changes);
    const QByteArray before = useCorpusFile(file);
    const QString released = "MP4Tools-" + version + ".zip";
    putFile(m_dir->file(released), QByteArray(1536, 'z'));
    const PadRun run =
        runKivroPad({"sync", "pad.xml", "--version", version, "--date", "2024-06-09", "--file", released});
    QCOMPARE(run.status, 0);
    QCOMPARE(messages(run), QStringList());
    QCOMPARE(QString::fromUtf8(run.out), changes);

    const QByteArray after = fileBytes(m_dir->file("pad.xml"));
    const QByteArray shown = runKivroPad({"show", "pad.xml"}).out;
    QStringList paths;
    const PadXmlFile read = PadXmlFile::read(after);
    for (const QString &line : changes.split(u'\n', Qt::SkipEmptyParts)) {
        const QString name = line.section(": ", 0, 0);
        QCOMPARE(shownValue(shown, name), line.section(" -> ", 1));
        paths << read.elements().at(read.find(name)).path;
    }
    QCOMPARE(outside(after, paths), outside(before, paths));
    // The same again changes nothing and says nothing.
    const PadRun again =
        runKivroPad({"sync", "pad.xml", "--version", version, "--date", "2024-06-09", "--file", released});
    QCOMPARE(again.status, 0);
    QCOMPARE(again.out, QByteArray());
    QCOMPARE(fileBytes(m_dir->file("pad.xml")), after);
}

void XmlCommandsTest::showListsEveryElement_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("other language") << kLanguages << "Spanish/Char_Desc_45"
                                    << "hojas de tiempo libre y en línea";
    QTest::newRow("category class") << kLanguages << "Program_Category_Class"
                                    << "Business::Project Management";
    QTest::newRow("4.0 field") << kVersion4 << "AppID"
                               << "app-d00059fe323e";
    QTest::newRow("extension block") << kVersion4 << "Site_Site_Title"
                                     << "SMPlayer";
    QTest::newRow("one of 41 languages") << kVersion4 << "Arabic/Char_Desc_45" << QString();
    QTest::newRow("empty element") << kVersion4 << "Filename_Versioned"
                                   << "";
    QTest::newRow("lines of a memo") << kVersion4 << "EULA" << QString();
}

// Every element that holds a value, the sheet's or not, one line each.
void XmlCommandsTest::showListsEveryElement()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, value);
    const QByteArray bytes = useCorpusFile(file);
    const PadRun run = runKivroPad({"show", "pad.xml"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    const PadXmlFile read = PadXmlFile::read(bytes);
    const QString expected = value.isNull() ? read.value(name) : value;
    const std::optional<QString> shown = shownValue(run.out, name);
    QVERIFY2(shown, qPrintable(name));
    QCOMPARE(shown->contains(u'\n'), false);
    QCOMPARE(fromOneLine(*shown), expected);
    // One line per element holding a value.
    qsizetype valued = 0;
    for (const PadXmlElement &element : read.elements())
        valued += element.hasChildren || PadSchema::isBlock(element.path) ? 0 : 1;
    QCOMPARE(run.out.count('\n'), valued);
}

void XmlCommandsTest::showJson()
{
    const QByteArray bytes = useCorpusFile(kVersion4);
    const PadRun listing = runKivroPad({"show", "pad.xml"});
    const PadRun json = runKivroPad({"show", "pad.xml", "--json"});
    QCOMPARE(json.status, 0);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.keys(), shownNames(listing.out));
    // Values as they are, line breaks included.
    const PadXmlFile read = PadXmlFile::read(bytes);
    QCOMPARE(object.value("EULA").toString(), read.value(u"EULA"));
    QVERIFY(object.value("EULA").toString().contains(u'\n'));
    QCOMPARE(object.value("French/Char_Desc_80").toString(), "");
}

void XmlCommandsTest::notWellFormedIsRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("where");
    const QString malformed = "34-finalcrypt-pad40-malformed-amp.xml";
    const QString html = "40-midori-html-viewsource-not-xml.xml";
    QTest::newRow("set") << malformed << QStringList{"set", "pad.xml", "Program_Name=x"} << "(ligne 76, colonne";
    QTest::newRow("sync") << malformed << QStringList{"sync", "pad.xml", "--version", "9"} << "(ligne 76, colonne";
    QTest::newRow("show") << malformed << QStringList{"show", "pad.xml"} << "(ligne 76, colonne";
    QTest::newRow("show --json") << malformed << QStringList{"show", "pad.xml", "--json"} << "(ligne 76, colonne";
    QTest::newRow("not XML") << html << QStringList{"set", "pad.xml", "Program_Name=x"} << "(ligne ";
}

void XmlCommandsTest::notWellFormedIsRefused()
{
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, where);
    const QByteArray before = useCorpusFile(file);
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("kivro-pad: pad.xml: ") && QString::fromUtf8(run.err).contains(where),
             run.err.constData());
    QCOMPARE(fileBytes(m_dir->file("pad.xml")), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"pad.xml"});
}

QTEST_GUILESS_MAIN(XmlCommandsTest)
#include "XmlCommandsTest.moc"
