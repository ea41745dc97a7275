// The pick-list file kivro-pad reads: the program's, in the user's folder,
// or the one --lists names.
#include "KivroPad.h"
#include "TestDir.h"

#include <memory>

// Runs the set command with a list file [German, French] put in different places, and tells from
// the order of the languages written whether that list was used. Each row of listFile_data() gives
// a place and an argument pattern; listFile() writes the list there, completes the command and
// compares the messages, the status and the file. init() and cleanup() give each row its own
// TestDir.
class PickListFileTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Without this reset, the assignment in init() would build the next TestDir while the old one
    // still existed.
    void cleanup() { m_dir.reset(); }
    void listFile_data();
    void listFile();

private:
    std::unique_ptr<TestDir> m_dir;
};

void PickListFileTest::init()
{
    m_dir = std::make_unique<TestDir>();
    putFile(m_dir->file("prog.pml"), fileBytes(testData("files/filled.pml")));
}

void PickListFileTest::listFile_data()
{
    // The list decides the order in which the languages of a file are written.
    QTest::addColumn<QString>("where");         // the list file [German, French]: "home", "here" or "mine.cbx"
    QTest::addColumn<QStringList>("arguments"); // "{set}" stands for the command that sets the languages
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QString>("err");
    QTest::newRow("where the program keeps it") << "home" << QStringList{"{set}"} << 0 << "German,French"
                                                << "";
    // The command asks for French first, so French,German in the result means that no list
    // reordered it.
    QTest::newRow("the current directory's is not read") << "here" << QStringList{"{set}"} << 0 << "French,German"
                                                         << "";
    QTest::newRow("--lists before the command")
        << "mine.cbx" << QStringList{"--lists", "mine.cbx", "{set}"} << 0 << "German,French"
        << "";
    QTest::newRow("--lists= after the command")
        << "mine.cbx" << QStringList{"{set}", "--lists=mine.cbx"} << 0 << "German,French"
        << "";
    // A list is present in the program's place, yet the run fails: an absent --lists file does not
    // fall back to it.
    QTest::newRow("--lists over the program's") << "home" << QStringList{"--lists", "absent.cbx", "{set}"} << 1 << ""
                                                << "kivro-pad: absent.cbx: fichier introuvable\n";
    QTest::newRow("--lists twice") << "mine.cbx" << QStringList{"--lists", "mine.cbx", "{set}", "--lists=mine.cbx"} << 2
                                   << ""
                                   << "kivro-pad: option donnée deux fois : --lists\nPour l'aide : kivro-pad --help\n";
    QTest::newRow("--lists without its file") << "mine.cbx" << QStringList{"{set}", "--lists"} << 2 << ""
                                              << "kivro-pad: l'option --lists attend une valeur\nPour l'aide : "
                                                 "kivro-pad --help\n";
}

void PickListFileTest::listFile()
{
    QFETCH(QString, where);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, languages);
    QFETCH(QString, err);
    const QString list = where == u"home"   ? homeListFile(m_dir->path())
                         : where == u"here" ? m_dir->file(PickLists::fileName())
                                            : m_dir->file(where);
    writeLanguageList(list, {"German", "French"});
    // Each row must hold "{set}", as replace() needs a valid index. {"{set}", "--lists=mine.cbx"}
    // becomes set, prog.pml, "Program_Language=French, German", --lists=mine.cbx, so the option
    // keeps its side of the command.
    const qsizetype set = arguments.indexOf("{set}");
    arguments.replace(set, "set");
    arguments.insert(set + 1, "prog.pml");
    arguments.insert(set + 2, "Program_Language=French, German");
    const QByteArray before = fileBytes(m_dir->file("prog.pml"));
    const PadRun result = runKivroPad(arguments);
    QCOMPARE(QString::fromUtf8(result.err), err);
    QCOMPARE(result.status, status);
    if (status != 0) {
        // A refused command must leave the file byte for byte as it was; languages is empty in
        // these rows and is not looked at.
        QCOMPARE(fileBytes(m_dir->file("prog.pml")), before);
        return;
    }
    // The tags on both sides make the match cover the whole value: a third language or a space
    // after the comma would fail.
    QVERIFY2(fileBytes(m_dir->file("prog.pml")).contains("<Program_Language>" + languages.toUtf8() + "</"),
             fileBytes(m_dir->file("prog.pml")).constData());
}

QTEST_GUILESS_MAIN(PickListFileTest)
#include "PickListFileTest.moc"
