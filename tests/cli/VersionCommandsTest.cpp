// kivro-pad in the three PAD versions: export --pad-version and convert.
#include "FilledDocument.h"
#include "FormatFields.h"
#include "KivroPad.h"
#include "PadTree.h"
#include "TestDir.h"
#include "core/xml/PadXmlFile.h"

class VersionCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void exportInEachVersion_data();
    void exportInEachVersion();
    void convertKeepsWhatTheTargetHolds();
    void refused_data();
    void refused();
};

namespace {

const QString kVersion4 = QStringLiteral("31-smplayer-appvisor-pad40-41langs-fr.xml");

/// The elements whose expression, in the format's description `description`, rejects the document's value.
QStringList rejected(const QByteArray &bytes, const QString &description)
{
    const auto tree = PadTree::parse(bytes);
    return tree ? formatRejected(*tree, description) : QStringList{QStringLiteral("(not well-formed)")};
}

} // namespace

void VersionCommandsTest::exportInEachVersion_data()
{
    QTest::addColumn<QStringList>("version"); // the --pad-version words, none for the default
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("declared");
    QTest::addColumn<QStringList>("rejected");
    // 1.x has no category class, which the 3.02 expression asks for all the same.
    QTest::newRow("default") << QStringList{} << "3.02"
                             << "1.15" << QStringList{"Program_Category_Class"};
    QTest::newRow("1.15") << QStringList{"--pad-version", "1.15"} << "3.02"
                          << "1.15" << QStringList{"Program_Category_Class"};
    QTest::newRow("3.11") << QStringList{"--pad-version", "3.11"} << "3.02"
                          << "3.11" << QStringList{};
    QTest::newRow("4.0") << QStringList{"--pad-version=4.0"} << "4.0"
                         << "4.0" << QStringList{};
}

void VersionCommandsTest::exportInEachVersion()
{
    QFETCH(QStringList, version);
    QFETCH(QString, description);
    QFETCH(QString, declared);
    QFETCH(QStringList, rejected);
    TestDir dir;
    PadDocument document = filled();
    document.setText("ComboBox6", QStringLiteral("Business::Calculators & Converters"));
    document.setText("Edit69", QStringLiteral("pid-0123456789ab"));
    document.setText("Edit70", QStringLiteral("app-0123456789ab"));
    TextFile::writeLines(QStringLiteral("prog.pml"), Pad::programPart(document));
    TextFile::writeLines(QStringLiteral("soc.cml"), Pad::publisherPart(document));

    const PadRun toFile = runKivroPad(QStringList{"export", "prog.pml", "soc.cml", "-o", "pad.xml"} + version);
    QCOMPARE(toFile.status, 0);
    const QByteArray written = fileBytes(QStringLiteral("pad.xml"));
    QCOMPARE(PadXmlFile::read(written).version(), declared);
    QCOMPARE(::rejected(written, description), rejected);
    // Standard output gets the same bytes; the systems of 4.0 are named where they changed.
    const PadRun toOutput = runKivroPad(QStringList{"export", "prog.pml", "soc.cml"} + version);
    QCOMPARE(toOutput.status, 0);
    QCOMPARE(toOutput.out, written);
    QCOMPARE(toOutput.err.contains("« Windows Vista Business » n'existe pas en PAD 4.0 ; écrit « WinVista »"),
             declared == u"4.0");
}

void VersionCommandsTest::convertKeepsWhatTheTargetHolds()
{
    TestDir dir;
    const QString source = testData(QStringLiteral("corpus/") + kVersion4);
    const PadRun run = runKivroPad({"convert", source, "--pad-version", "3.11", "-o", "out.xml"});
    QCOMPARE(run.status, 0);
    const PadXmlFile before = PadXmlFile::read(fileBytes(source));
    const PadXmlFile after = PadXmlFile::read(fileBytes(QStringLiteral("out.xml")));
    QCOMPARE(after.version(), QStringLiteral("3.11"));
    // The other languages' descriptions stay, 4.0's own elements go and are named.
    QCOMPARE(after.value(u"French/Char_Desc_80"), before.value(u"French/Char_Desc_80"));
    QVERIFY(!after.value(u"Spanish/Keywords").isEmpty());
    QCOMPARE(after.value(u"Spanish/Keywords"), before.value(u"Spanish/Keywords"));
    QCOMPARE(after.find(u"AppID"), -1);
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.contains(QStringLiteral("Program_Info/AppID : « app-d00059fe323e » n'a pas de place en PAD 3.11 ; "
                                         "retiré")),
             qPrintable(err));
    // Back to 4.0, standard output, nothing asked twice.
    const PadRun back = runKivroPad({"convert", "out.xml", "--pad-version", "4.0"});
    QCOMPARE(back.status, 0);
    QCOMPARE(PadXmlFile::read(back.out).value(u"Program_Name"), before.value(u"Program_Name"));
}

void VersionCommandsTest::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    const QString broken = testData(QStringLiteral("corpus/34-finalcrypt-pad40-malformed-amp.xml"));
    QTest::newRow("unknown version") << QStringList{"convert", "in.xml", "--pad-version", "5"} << 2
                                     << "kivro-pad: --pad-version attend 1.15, 3.11 ou 4.0, pas « 5 »\n";
    QTest::newRow("no version") << QStringList{"convert", "in.xml"} << 2
                                << "kivro-pad: convert attend --pad-version 1.15, 3.11 ou 4.0\n";
    QTest::newRow("output is the input") << QStringList{"convert", "in.xml", "--pad-version", "4.0", "-o", "in.xml"}
                                         << 2 << "kivro-pad: in.xml: le fichier de sortie est aussi un fichier lu\n";
    QTest::newRow("not well-formed") << QStringList{"convert", broken, "--pad-version", "3.11"} << 1
                                     << "kivro-pad: " + broken +
                                            ": XML mal formé (ligne 76, colonne 34) : « & » seul ; écrire « &amp; »\n";
    QTest::newRow("export's unknown version") << QStringList{"export", "prog.pml", "--pad-version", "3.1"} << 2
                                              << "kivro-pad: --pad-version attend 1.15, 3.11 ou 4.0, pas « 3.1 »\n";
}

void VersionCommandsTest::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    TestDir dir;
    const QByteArray input = fileBytes(testData(QStringLiteral("corpus/") + kVersion4));
    TextFile::writeBytes(QStringLiteral("in.xml"), input);
    writeProgramFile(QStringLiteral("prog.pml"), {});
    const PadRun run = runKivroPad(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(QString::fromUtf8(run.err).section(u'\n', 0, 0) + u'\n', err);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(fileBytes(QStringLiteral("in.xml")), input);
}

QTEST_GUILESS_MAIN(VersionCommandsTest)
#include "VersionCommandsTest.moc"
