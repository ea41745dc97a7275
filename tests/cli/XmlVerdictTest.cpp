// Legal and hostile XML, as a site's robot would feed it: each case has one
// verdict in every command (check, show, set, sync, convert, export), since
// all read a PAD XML file through the one XML reading.
#include "KivroPad.h"
#include "TestDir.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

class XmlVerdictTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneVerdictEverywhere_data();
    void oneVerdictEverywhere();

private:
    std::unique_ptr<TestDir> m_dir;
};

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const QByteArray kVersion =
    "<MASTER_PAD_VERSION_INFO><MASTER_PAD_VERSION>3.11</MASTER_PAD_VERSION></MASTER_PAD_VERSION_INFO>\n";

/// A PAD file: the root's start tag given, a version, and Program_Info holding `program`.
QByteArray padFile(const QByteArray &root, const QByteArray &program, const QByteArray &declaration = kDeclaration)
{
    return declaration + root + "\n" + kVersion + "<Program_Info>\n" + program +
           "\n<Program_Version>1.0</Program_Version>\n</Program_Info>\n</XML_DIZ_INFO>\n";
}

QByteArray nested(int depth) { return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth); }

const QByteArray kName = "<Program_Name>Kivro</Program_Name>";

} // namespace

void XmlVerdictTest::init() { m_dir = std::make_unique<TestDir>(); }

void XmlVerdictTest::cleanup() { m_dir.reset(); }

void XmlVerdictTest::oneVerdictEverywhere_data()
{
    QTest::addColumn<QByteArray>("bytes");  // a PAD XML file; empty: the row is the extension lines'
    QTest::addColumn<QString>("extension"); // extension lines of a sheet exported; empty: none
    QTest::addColumn<QString>("refusal");   // what every command says, with line and column; empty: read
    QTest::addColumn<QString>("name");      // Program_Name as XML reads it, when read
    const QString absent = QStringLiteral("(absent)");
    const QString depth = QStringLiteral("XML mal formé \\(ligne %1, colonne \\d+\\) : plus de 256 éléments imbriqués");
    const QString laughs = "<!DOCTYPE XML_DIZ_INFO [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                           "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n";
    // clang-format off
    QTest::newRow("100,000 nested elements") << padFile("<XML_DIZ_INFO>", kName + "\n" + nested(100000)) << QString() << depth.arg(6) << QString();
    QTest::newRow("300 nested extension elements") << QByteArray() << QString::fromLatin1(nested(300)) << QStringLiteral("le document XML serait mal formé \\(ligne \\d+, colonne \\d+\\) : plus de 256") << QString();
    QTest::newRow("root tag with a space") << padFile("<XML_DIZ_INFO >", kName) << QString() << QString() << "Kivro";
    QTest::newRow("root tag over two lines") << padFile("<XML_DIZ_INFO\n>", kName) << QString() << QString() << "Kivro";
    QTest::newRow("root tag with an attribute") << padFile("<XML_DIZ_INFO version=\"1\">", kName) << QString() << QString() << "Kivro";
    QTest::newRow("root tag with xmlns") << padFile("<XML_DIZ_INFO xmlns=\"urn:pad\">", kName) << QString() << QString() << "Kivro";
    QTest::newRow("prefixed name is another element") << padFile("<XML_DIZ_INFO>", "<p:Program_Name xmlns:p=\"urn:x\">Autre</p:Program_Name>") << QString() << QString() << absent;
    QTest::newRow("undeclared prefix") << padFile("<XML_DIZ_INFO>", "<p:Program_Name>Autre</p:Program_Name>") << QString() << "XML mal formé \\(ligne 5, colonne 1\\) : le préfixe de « p:Program_Name » n'est déclaré par aucun xmlns" << QString();
    QTest::newRow("XML 1.1") << padFile("<XML_DIZ_INFO>", kName, "<?xml version=\"1.1\" encoding=\"UTF-8\"?>\n") << QString() << QString() << "Kivro";
    // The declaration wins over a UTF-8 byte order mark, as expat and sites read it.
    QTest::newRow("UTF-8 mark, Windows-1252 declared") << padFile("<XML_DIZ_INFO>", "<Program_Name>Caf\xC3\xA9</Program_Name>", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n") << QString() << QString() << QString::fromUtf8("CafÃ©");
    QTest::newRow("DOCTYPE declaring an entity") << padFile("<!DOCTYPE XML_DIZ_INFO [<!ENTITY n \"Kivro\">]>\n<XML_DIZ_INFO>", "<Program_Name>&n;</Program_Name>") << QString() << "DOCTYPE refusé \\(ligne 2, colonne \\d+\\) : Kivro ne lit pas les entités qu'un DOCTYPE déclare" << QString();
    QTest::newRow("billion laughs") << padFile(laughs.toLatin1() + "<XML_DIZ_INFO>", "<Program_Name>&c;</Program_Name>") << QString() << "DOCTYPE refusé \\(ligne 2, colonne \\d+\\) : Kivro ne lit pas les entités" << QString();
    QTest::newRow("invalid UTF-8 in a value") << padFile("<XML_DIZ_INFO>", "<Program_Name>Caf\xE9</Program_Name>") << QString() << "encodage \\(ligne 5, colonne 18\\) : l'octet 0xE9 n'est pas valide en UTF-8" << QString();
    QTest::newRow("DOCTYPE in a file, without entities") << padFile("<!DOCTYPE XML_DIZ_INFO>\n<XML_DIZ_INFO>", kName) << QString() << QString() << "Kivro";
    QTest::newRow("DOCTYPE in the extension lines") << QByteArray() << "<!DOCTYPE x>" << "le document XML serait mal formé \\(ligne \\d+, colonne \\d+\\) : ce texte n'est pas du XML bien formé" << QString();
    QTest::newRow("processing instruction in the extension lines") << QByteArray() << "<?php echo 1; ?>" << "le document XML serait mal formé \\(ligne \\d+, colonne \\d+\\) : instruction de traitement « <\\?php » refusée" << QString();
    // clang-format on
}

void XmlVerdictTest::oneVerdictEverywhere()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, extension);
    QFETCH(QString, refusal);
    QFETCH(QString, name);
    const QRegularExpression said(refusal);
    const auto refused = [&](const PadRun &run, const char *command) {
        QVERIFY2(run.status == 1, qPrintable(QStringLiteral("%1: status %2").arg(command).arg(run.status)));
        const QString told = QString::fromUtf8(run.out + run.err);
        QVERIFY2(said.match(told).hasMatch(), qPrintable(QStringLiteral("%1: %2").arg(command, told)));
    };

    if (!bytes.isEmpty()) {
        const QString file = m_dir->file("pad.xml");
        putFile(file, bytes);
        const PadRun check = runKivroPad({"check", file});
        const PadRun show = runKivroPad({"show", file});
        const PadRun convert = runKivroPad({"convert", file, "--pad-version", "4.0", "-o", m_dir->file("out.xml")});
        if (!refusal.isEmpty()) {
            refused(check, "check");
            refused(show, "show");
            refused(convert, "convert");
            for (const QStringList &change : {QStringList{"set", file, "Program_Version=9"},
                                              QStringList{"sync", file, "--version", "9", "--date", "2024-05-09"}}) {
                refused(runKivroPad(change), qPrintable(change.first()));
                QCOMPARE(fileBytes(file), bytes);
            }
            QVERIFY(!QFileInfo::exists(m_dir->file("out.xml")));
        } else {
            // Read: check finds what it finds in the fields, never a fault of the reading.
            QVERIFY2(check.status != 2, check.err.constData());
            QVERIFY2(!check.out.contains("mal formé") && !check.out.contains("DOCTYPE") &&
                         !check.out.contains("encodage ("),
                     check.out.constData());
            QCOMPARE(check.out.contains("erreur: Program_Name:"), name == u"(absent)");
            QCOMPARE(show.status, 0);
            QCOMPARE(shownValue(show.out, "Program_Name").value_or(QStringLiteral("(absent)")), name);
            QCOMPARE(convert.status, 0);
            QCOMPARE(shownValue(runKivroPad({"show", m_dir->file("out.xml")}).out, "Program_Name")
                         .value_or(QStringLiteral("(absent)")),
                     name);
            const PadRun set = runKivroPad({"set", file, "Program_Version=9"});
            QVERIFY2(set.status == 0, set.err.constData());
            const PadRun sync = runKivroPad({"sync", file, "--version", "10", "--date", "2024-05-09"});
            QVERIFY2(sync.status == 0, sync.err.constData());
            const QByteArray after = runKivroPad({"show", file}).out;
            QCOMPARE(shownValue(after, "Program_Version"), QStringLiteral("10"));
            QCOMPARE(shownValue(after, "Program_Name").value_or(QStringLiteral("(absent)")), name);
        }
    }

    if (!extension.isEmpty()) {
        PadDocument document = PadDocument::initial();
        document.setLines("Memo9", {extension});
        TextFile::writeLines(m_dir->file("sheet.pml"), Pad::programPart(document));
        for (const char *version : {"1.15", "3.11", "4.0"}) {
            const QString out = m_dir->file(QStringLiteral("export-%1.xml").arg(QLatin1StringView(version)));
            refused(runKivroPad({"export", m_dir->file("sheet.pml"), "--pad-version", version, "-o", out}), "export");
            QVERIFY(!QFileInfo::exists(out));
        }
        // The check of the sheet reads the document the export would write.
        const PadRun check = runKivroPad({"check", m_dir->file("sheet.pml")});
        QCOMPARE(check.status, 1);
        const QString fault = refusal.section(QStringLiteral(" : "), 1);
        QVERIFY2(QRegularExpression(fault).match(QString::fromUtf8(check.out)).hasMatch(), check.out.constData());
    }
}

QTEST_GUILESS_MAIN(XmlVerdictTest)
#include "XmlVerdictTest.moc"
