// kivro-pad's help, its usage errors and the inputs it refuses: each run
// gives its exit status and one French message, and writes nothing.
#include "KivroPad.h"
#include "KivroVersion.h"
#include "TestDir.h"

#include <QFile>
#include <QFileDevice>

#include <memory>

// Runs the command line with good and bad arguments and compares status, standard output and error
// output to the letter, or by their start for the help. Qt Test calls init before each row and
// cleanup after it, so a row works in a new folder holding prog.pml and soc.cml. The _data slots
// supply the rows, the slot of the same name runs one, and expectNothingWritten then compares the
// folder with m_start. Status 2 stands for a wrong command line and 1 for an input that cannot be
// used.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void help_data();
    void help();
    void usageErrors_data();
    void usageErrors();
    void badInput_data();
    void badInput();
    void unreadableFile();

private:
    /// The files every run starts with; a run that fails must leave them as they are.
    QHash<QString, QByteArray> m_start;
    // Empty between cleanup() and the next init(), and so also while a _data slot builds its rows:
    // those may use testData() but not this folder.
    std::unique_ptr<TestDir> m_dir;
    /// Fails unless the folder holds the start files as they were, and the `made` ones.
    void expectNothingWritten(const QStringList &made = {});
};

void CommandLineTest::init()
{
    m_dir = std::make_unique<TestDir>();
    // Kept in memory as the reference for expectNothingWritten(), and written to the folder from
    // the same bytes, so the two agree when the run starts.
    m_start = {{"prog.pml", fileBytes(testData("files/filled.pml"))},
               {"soc.cml", fileBytes(testData("files/filled.cml"))}};
    for (auto it = m_start.cbegin(); it != m_start.cend(); ++it)
        putFile(m_dir->file(it.key()), it.value());
}

// Dropping the folder here makes sure the old one is gone before init() builds the next; the
// assignment there would otherwise create the new folder first and destroy the old one after.
void CommandLineTest::cleanup() { m_dir.reset(); }

// A failed check in here returns from this helper only, not from the test that called it, so
// callers make it their last step.
void CommandLineTest::expectNothingWritten(const QStringList &made)
{
    // Folders are listed too, so that one made by mistake is noticed; "." and ".." are left out as
    // they would count as written.
    const QStringList names = QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        // Only the name is excused here; the caller compares the content itself, as badInput()
        // does.
        if (made.contains(name))
            continue;
        // Must come before the comparison: value() gives an empty array for an unknown name, and
        // an empty stray file would then pass as unchanged.
        QVERIFY2(m_start.contains(name), qPrintable("written: " + name));
        QCOMPARE(fileBytes(m_dir->file(name)), m_start.value(name));
    }
}

void CommandLineTest::help_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("start");
    QTest::newRow("--help") << QStringList{"--help"} << "Usage : kivro-pad COMMANDE";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage : kivro-pad COMMANDE";
    QTest::newRow("help after a command")
        << QStringList{"sync", "prog.pml", "--help"} << "Usage : kivro-pad sync FICHIER --version V";
    QTest::newRow("help on a command") << QStringList{"help", "check"} << "Usage : kivro-pad check FICHIER...";
    QTest::newRow("help after an unknown command") << QStringList{"nothing", "-h"} << "Usage : kivro-pad COMMANDE";
    QTest::newRow("--version") << QStringList{"--version"} << "kivro-pad " KIVRO_VERSION "\n";
}

void CommandLineTest::help()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, start);
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, 0);
    // Comparing the start leaves the rest of the help free to change; the --version row includes
    // its newline, so its first line is matched in full.
    QVERIFY2(QString::fromUtf8(run.out).startsWith(start), run.out.constData());
    QCOMPARE(run.err, QByteArray());
    expectNothingWritten();
}

void CommandLineTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const auto row = [](const char *name, const QStringList &arguments, const QString &message) {
        QTest::newRow(name) << arguments << message;
    };
    row("no command", {}, "commande manquante");
    row("unknown command", {"frobnicate"}, "commande inconnue : frobnicate");
    row("--version with more", {"--version", "2"}, "--version s'emploie seul");
    row("unknown option", {"show", "prog.pml", "--yaml"}, "option inconnue : --yaml");
    row("flag with a value", {"show", "prog.pml", "--json=yes"}, "l'option --json ne prend pas de valeur");
    row("option without value", {"export", "prog.pml", "-o"}, "l'option -o attend une valeur");
    row("option twice", {"export", "prog.pml", "-o", "a.xml", "-o", "b.xml"}, "option donnée deux fois : -o");
    row("export without file", {"export", "-o", "a.xml"}, "export attend un fichier .pml et au plus un fichier .cml");
    row("export of three files", {"export", "prog.pml", "soc.cml", "soc.cml"},
        "export attend un fichier .pml et au plus un fichier .cml");
    row("export publisher first", {"export", "soc.cml", "prog.pml"},
        "soc.cml: export lit d'abord un fichier d'infos programme (.pml)");
    row("export two programs", {"export", "prog.pml", "prog.pml"},
        "prog.pml: le second fichier doit être un fichier d'infos éditeur (.cml)");
    row("export over the publisher file", {"export", "prog.pml", "soc.cml", "-o", "soc.cml"},
        "soc.cml: le fichier de sortie est aussi un fichier lu");
    row("export page over the program file", {"export", "prog.pml", "--html", "./prog.pml"},
        "./prog.pml: le fichier de sortie est aussi un fichier lu");
    row("export twice into one file", {"export", "prog.pml", "-o", "out", "--txt", "out"},
        "out: le même fichier de sortie est donné deux fois");
    row("show two files", {"show", "prog.pml", "soc.cml"}, "show attend un seul fichier");
    row("set without assignment", {"set", "prog.pml"}, "set attend un fichier puis au moins un Element=valeur");
    row("set without equals sign", {"set", "prog.pml", "Program_Name"}, "« Program_Name » : Element=valeur attendu");
    row("set of an unknown element", {"set", "prog.pml", "Program_Name=x", "Nom_Prog=y"}, "élément inconnu : Nom_Prog");
    row("set of a description without language", {"set", "prog.pml", "Keywords=x"},
        "élément inconnu : Keywords (English/Keywords ou French/Keywords ?)");
    row("set of a field without element", {"set", "prog.pml", "CheckBox9=Y"}, "élément inconnu : CheckBox9");
    row("set of a publisher field in a program file", {"set", "prog.pml", "Company_Name=x"},
        "l'élément Company_Name appartient aux infos éditeur (.cml), pas à ce fichier");
    row("set of a program field in a publisher file", {"set", "soc.cml", "Program_Name=x"},
        "l'élément Program_Name appartient aux infos programme (.pml), pas à ce fichier");
    row("set of a check box to a word", {"set", "prog.pml", "Has_Expire_Info=Oui"},
        "valeur incorrecte pour Has_Expire_Info : « Oui » (Y ou N attendu)");
    row("set of an unknown criterion", {"set", "prog.pml", "Expire_Based_On=Weeks"},
        "valeur incorrecte pour Expire_Based_On : « Weeks » (Days, Uses, Either/Or ou vide attendu)");
    row("sync without --version", {"sync", "prog.pml", "--date", "2024-05-01"},
        "l'option --version est obligatoire (sauf avec --release)");
    row("sync of a publisher file", {"sync", "soc.cml", "--version", "2"},
        "soc.cml: sync ne met à jour qu'un fichier d'infos programme (.pml) ou un fichier PAD XML");
    row("sync of two files", {"sync", "prog.pml", "soc.cml", "--version", "2"},
        "sync attend un seul fichier .pml ou PAD XML");
    const QString badVersion = "version incorrecte : « %1 » (ni vide, ni espace, ni caractère de contrôle, ni « < »)";
    for (const QString &version : {QString(), QString("1 0"), QString("1\t0"), QString("1<2"), QString("1\x01")})
        row(qPrintable("version " + version.toUtf8().toPercentEncoding()), {"sync", "prog.pml", "--version=" + version},
            badVersion.arg(version));
    for (const char *date : {"2024-02-30", "2023-02-29", "2024-5-01", "01/05/2024", "2024-05-01x", "demain"})
        row(qPrintable(QStringLiteral("date %1").arg(date)), {"sync", "prog.pml", "--version", "2", "--date", date},
            QStringLiteral("date incorrecte : « %1 » (AAAA-MM-JJ attendu)").arg(date));
}

void CommandLineTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, 2);
    // The whole text is compared: the program name, one message, then the line that points to the
    // help.
    QCOMPARE(QString::fromUtf8(run.err), "kivro-pad: " + message + "\nPour l'aide : kivro-pad --help\n");
    QCOMPARE(run.out, QByteArray());
    // Files named for output, such as a.xml, must not appear either, even when the fault lies in
    // another argument.
    expectNothingWritten();
}

void CommandLineTest::badInput_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // A null content makes no file; "dir" makes a folder; "huge" a file over the size limit.
    const QByteArray none;
    // A valid program file, used below under a .cml name.
    const QByteArray pad = fileBytes(testData("files/filled.pml"));
    // The bytes contain zeros, so building the array from the pointer alone would stop at the
    // first. sizeof counts 21, the closing zero of the literal included, hence 20 bytes are
    // passed.
    static const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    const QByteArray binary(png, sizeof png - 1);
    const QString missing = "fichier introuvable";
    QTest::newRow("show of a missing file") << "absent.pml" << none << QStringList{"show", "absent.pml"} << missing;
    QTest::newRow("set of a missing file")
        << "absent.cml" << none << QStringList{"set", "absent.cml", "Country=FR"} << missing;
    QTest::newRow("sync of a missing file")
        << "absent.pml" << none << QStringList{"sync", "absent.pml", "--version", "2"} << missing;
    // The program file exists, so the message must name the second file, the one at fault; pad.xml
    // must not be created.
    QTest::newRow("export of a missing publisher file")
        << "absent.cml" << none << QStringList{"export", "prog.pml", "absent.cml", "-o", "pad.xml"} << missing;
    QTest::newRow("sync of a missing released file")
        << "app-2.zip" << none << QStringList{"sync", "prog.pml", "--version", "2", "--file", "app-2.zip"} << missing;
    QTest::newRow("folder") << "dossier.pml" << QByteArray("dir") << QStringList{"show", "dossier.pml"}
                            << "c'est un dossier, pas un fichier";
    // The same kind of obstacle as in the row above but another message: here the folder is given
    // as the released file, not as a document to read.
    QTest::newRow("released file is a folder")
        << "dist" << QByteArray("dir") << QStringList{"sync", "prog.pml", "--version", "2", "--file", "dist"}
        << "ce n'est pas un fichier";
    // QByteArray("") is empty but not null, unlike `none`, so badInput() does create this file,
    // with size 0.
    QTest::newRow("empty file") << "vide.pml" << QByteArray("") << QStringList{"set", "vide.pml", "Program_Name=x"}
                                << "fichier vide";
    QTest::newRow("binary file") << "image.pml" << binary << QStringList{"sync", "image.pml", "--version", "2"}
                                 << "fichier binaire : ce n'est pas un fichier texte";
    QTest::newRow("binary PAD document") << "image.xml" << binary << QStringList{"show", "image.xml"}
                                         << "fichier binaire : ce n'est pas un fichier texte";
    QTest::newRow("huge file") << "gros.xml" << QByteArray("huge") << QStringList{"show", "gros.xml"}
                               << "fichier trop volumineux (plus de 256 Mo)";
    QTest::newRow("HTML page named .xml")
        << "page.xml" << fileBytes(testData("corpus/40-midori-html-viewsource-not-xml.xml"))
        << QStringList{"show", "page.xml"}
        << "Ce n'est pas un fichier PAD (ligne 3, colonne 1) : l'élément racine est « html » et non « XML_DIZ_INFO »";
    QTest::newRow("notes named .pml") << "notes.pml" << QByteArray("Bonjour\r\n")
                                      << QStringList{"set", "notes.pml", "Program_Name=x"}
                                      << "ce n'est pas un fichier d'infos programme : aucun élément <Program_Info>";
    // The extension decides what the file is expected to hold, and a complete document is refused
    // under .pml even though it is valid PAD content.
    QTest::newRow("PAD document named .pml")
        << "pad.pml" << fileBytes(testData("pad/full-document.xml")) << QStringList{"show", "pad.pml"}
        << "c'est un document PAD complet (élément <XML_DIZ_INFO>), pas un fichier d'infos programme";
    QTest::newRow("program part named .cml")
        << "autre.cml" << pad << QStringList{"set", "autre.cml", "Country=FR"}
        << "ce n'est pas un fichier d'infos éditeur : aucun élément <Company_Info>";
}

void CommandLineTest::badInput()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // "dir" and "huge" are markers, so a row cannot use these words as the real content of a file.
    if (content == "dir") {
        QVERIFY(QDir(m_dir->path()).mkdir(file));
    } else if (content == "huge") {
        // Closed at the end of this branch, before the command runs. Its 257 MB are just over the
        // limit of 256.
        QFile huge(m_dir->file(file));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Sparse: the size is what the check reads, nothing is stored.
        QVERIFY(huge.resize(qint64(257) * 1024 * 1024));
    } else if (!content.isNull()) {
        putFile(m_dir->file(file), content);
    }
    const QFileInfo made(m_dir->file(file));
    // Read before the run, as the reference for afterwards; it is 0 for a file that does not
    // exist.
    const qint64 size = made.size();
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, 1);
    // Unlike a usage error, this message names the file and is not followed by the pointer to the
    // help.
    QCOMPARE(QString::fromUtf8(run.err), "kivro-pad: " + file + ": " + message + "\n");
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QFileInfo::exists(m_dir->file(file)), made.exists());
    // A new QFileInfo is built because `made` may answer from values it cached before the run.
    QCOMPARE(QFileInfo(m_dir->file(file)).size(), size);
    // Rows without a file, and the folder, have no bytes to compare; the huge file is judged by
    // its size alone rather than read back.
    if (!content.isNull() && content != "huge" && content != "dir")
        QCOMPARE(fileBytes(m_dir->file(file)), content);
    expectNothingWritten({file});
}

void CommandLineTest::unreadableFile()
{
    const QString path = m_dir->file("prog.pml");
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Tries what the command will try. An administrator such as root can read the file whatever
    // its mode, and the case cannot be produced then.
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions");
    const PadRun run = runKivroPad({"set", "prog.pml", "Program_Name=x"});
    // Done before the comparisons: expectNothingWritten() has to read the file again, and a failed
    // QCOMPARE would leave the test before this line.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.err), "kivro-pad: prog.pml: impossible d'ouvrir le fichier en lecture\n");
    expectNothingWritten();
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
