// kivro-pad check on temporary files: findings with their lines, exit statuses, JSON.
#include "FilledDocument.h"
#include "KivroPad.h"
#include "TestDir.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

class CheckCommandTest : public QObject {
    Q_OBJECT
private slots:
    void errorsNameTheirLine();
    void warningsAloneSucceed();
    void elementMissingFromTheFile();
    void illFormedFile();
    void json();
    void failures_data();
    void failures();
    void corpus();
};

namespace {

/// "LINE:COLUMN" (from 1) of the first `tag` in a file.
QString placeOf(const QString &path, const QString &tag)
{
    const QStringList lines = TextFile::readLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const qsizetype at = lines.at(i).indexOf(tag); at >= 0)
            return QStringLiteral("%1:%2").arg(i + 1).arg(at + 1);
    }
    return {};
}

/// A publisher file the format accepts, whose name holds a character sites reading Latin-1 lose.
void writePublisherFile(const QString &path)
{
    PadDocument document = filled();
    document.setText("Edit1", QStringLiteral("Zuzuva Œuvres"));
    TextFile::writeLines(path, Pad::publisherPart(document));
}

const QHash<QString, QString> kBadDate{{"Program_Release_Day", "31"},
                                       {"Program_Release_Month", "04"},
                                       {"Program_Release_Year", "2025"},
                                       {"Program_Install_Support", "Install and Uninstal"}};

} // namespace

// A program file is checked on its program fields; each finding names the element's line.
void CheckCommandTest::errorsNameTheirLine()
{
    TestDir dir;
    writeProgramFile(QStringLiteral("prog.pml"), kBadDate);
    const PadRun run = runKivroPad({QStringLiteral("check"), QStringLiteral("prog.pml")});
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.err), QString());
    const QString out = QString::fromUtf8(run.out);
    const QString day = placeOf(QStringLiteral("prog.pml"), QStringLiteral("<Program_Release_Day>"));
    QVERIFY(out.contains(QStringLiteral("prog.pml:%1: avertissement: Program_Release_Day: « 31 » n'existe pas en "
                                        "avril 2025 [pad.date]\n")
                             .arg(day)));
    const QString install = placeOf(QStringLiteral("prog.pml"), QStringLiteral("<Program_Install_Support>"));
    QVERIFY2(out.contains(QStringLiteral("prog.pml:%1: erreur: Program_Install_Support: « Install and Uninstal » n'est "
                                         "pas dans la liste ; la plus proche : « Install and Uninstall » (valeurs : ")
                              .arg(install)),
             qPrintable(out));
    QVERIFY(!out.contains(QStringLiteral("Company_Name")));
}

// Warnings are reported but do not fail the check; a publisher file is checked on its own fields.
void CheckCommandTest::warningsAloneSucceed()
{
    TestDir dir;
    writePublisherFile(QStringLiteral("soc.cml"));
    const PadRun run = runKivroPad({QStringLiteral("check"), QStringLiteral("soc.cml")});
    QCOMPARE(run.status, 0);
    const QString place = placeOf(QStringLiteral("soc.cml"), QStringLiteral("<Company_Name>"));
    QCOMPARE(QString::fromUtf8(run.out),
             QStringLiteral("soc.cml:%1: avertissement: Company_Name: « Œ » n'est pas un caractère Latin-1 ; les sites "
                            "qui lisent le PAD en Latin-1 (ISO-8859-1) le perdent [pad.latin1]\n")
                 .arg(place));
}

// An element the file lacks has no line to give: it comes after those the file shows; a description names its
// language.
void CheckCommandTest::elementMissingFromTheFile()
{
    TestDir dir;
    putFile(QStringLiteral("pad.xml"), "<?xml version=\"1.0\"?>\n<XML_DIZ_INFO>\n<Program_Info>\n"
                                       "  <Program_Name>Notes</Program_Name>\n</Program_Info>\n"
                                       "<Program_Descriptions><English>\n<Keywords>notes,</Keywords>\n"
                                       "</English></Program_Descriptions>\n</XML_DIZ_INFO>\n");
    const PadRun run = runKivroPad({QStringLiteral("check"), QStringLiteral("pad.xml")});
    QCOMPARE(run.status, 1);
    const QString out = QString::fromUtf8(run.out);
    QVERIFY(out.contains(
        QStringLiteral("\npad.xml: erreur: Program_Version: vide ; le numéro de version [pad.required]\n")));
    QVERIFY(out.startsWith(QStringLiteral("pad.xml:7:1: avertissement: English/Keywords: « notes, » se termine par")));
    QVERIFY(!out.contains(QStringLiteral("Program_Name")));
}

// A file no XML parser reads fails with the place of its fault; what can be read is still checked.
void CheckCommandTest::illFormedFile()
{
    TestDir dir;
    putFile(QStringLiteral("pad.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<XML_DIZ_INFO>\n<Program_Info>\n"
            "  <Program_Name>Notes & Co</Program_Name>\n"
            "  <Program_Version>2.1 beta</Program_Version>\n</Program_Info>\n</XML_DIZ_INFO>\n");
    const PadRun run = runKivroPad({QStringLiteral("check"), QStringLiteral("pad.xml")});
    QCOMPARE(run.status, 1);
    const QStringList out = QString::fromUtf8(run.out).split(u'\n');
    QCOMPARE(out.first(),
             QStringLiteral("pad.xml:4:23: erreur: Program_Name: XML mal formé (ligne 4, colonne 23) : « & » seul ; "
                            "écrire « &amp; » [xml.malformed]"));
    QVERIFY(out.contains(QStringLiteral("pad.xml:5:3: erreur: Program_Version: « 2.1 beta » ; jusqu'à 15 lettres, "
                                        "chiffres, points, tirets ou _, sans espace [pad.pattern]")));
}

void CheckCommandTest::json()
{
    TestDir dir;
    writeProgramFile(QStringLiteral("prog.pml"), kBadDate);
    const PadRun run = runKivroPad({QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("prog.pml")});
    QCOMPARE(run.status, 1);
    QJsonParseError error;
    const QJsonArray findings = QJsonDocument::fromJson(run.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(!findings.isEmpty());
    const auto found = std::find_if(findings.begin(), findings.end(), [](const QJsonValue &value) {
        return value[QStringLiteral("element")] == QStringLiteral("Program_Release_Day");
    });
    QVERIFY(found != findings.end());
    const QStringList place = placeOf(QStringLiteral("prog.pml"), QStringLiteral("<Program_Release_Day>")).split(u':');
    const QJsonObject expected{
        {"file", "prog.pml"},
        {"line", place.at(0).toInt()},
        {"column", place.at(1).toInt()},
        {"severity", "avertissement"},
        {"rule", "pad.date"},
        {"element", "Program_Release_Day"},
        {"page", "Infos Logiciel"},
        {"label", "Date version, jour"},
        {"message", "« 31 » n'existe pas en avril 2025"},
    };
    QCOMPARE(found->toObject(), expected);
}

void CheckCommandTest::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no file") << QStringList{"check"} << "kivro-pad: check attend au moins un fichier\n";
    QTest::newRow("unknown option") << QStringList{"check", "--html", "prog.pml"}
                                    << "kivro-pad: option inconnue : --html\n";
    QTest::newRow("unknown format") << QStringList{"check", "--format", "xml", "prog.pml"}
                                    << "kivro-pad: --format attend text, json, github ou sarif, pas « xml »\n";
    QTest::newRow("both format options")
        << QStringList{"check", "--json", "--format=sarif", "prog.pml"}
        << "kivro-pad: --json est la forme courte de --format json : donner l'une ou l'autre\n";
    QTest::newRow("standard input twice")
        << QStringList{"check", "-", "-"} << "kivro-pad: l'entrée standard « - » ne se lit qu'une fois\n";
    QTest::newRow("missing list file") << QStringList{"check", "--lists", "none.cbx", "prog.pml"}
                                       << "kivro-pad: none.cbx: fichier introuvable\n";
}

// A wrong command line stops with status 2 and prints no finding.
void CheckCommandTest::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    TestDir dir;
    writeProgramFile(QStringLiteral("prog.pml"), kBadDate);
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, arguments.contains(u"--lists") ? 1 : 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QString::fromUtf8(run.err).startsWith(message), run.err.constData());
}

// The real files, all in one run: none stops the command, every line names its file; the
// sample file that passes the format's expressions passes alone.
void CheckCommandTest::corpus()
{
    const QDir dir(testData(QStringLiteral("corpus")));
    QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    files.removeIf([](const QString &file) { return file.contains(QStringLiteral("not-xml")); });
    QStringList arguments{QStringLiteral("check")};
    for (const QString &file : files)
        arguments << dir.filePath(file);
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QByteArray());
    for (const QString &line : QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith(dir.path()), qPrintable(line));

    const PadRun sample =
        runKivroPad({QStringLiteral("check"), dir.filePath(QStringLiteral("12-pad-article-sample-pad202.xml"))});
    QCOMPARE(sample.status, 0);
    QCOMPARE(sample.out, QByteArray());
}

QTEST_GUILESS_MAIN(CheckCommandTest)
#include "CheckCommandTest.moc"
