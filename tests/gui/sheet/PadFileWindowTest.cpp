#include "MainFormFixture.h"
#include "TestFiles.h"
#include "core/document/PadXmlFields.h"
#include "core/format/FieldPaths.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QTabWidget>
#include <QTest>

namespace {

QString reloadQuestion(const QString &file)
{
    return QStringLiteral("Le fichier %1 a été modifié par un autre programme.\nRelire le fichier et perdre les "
                          "modifications de la fiche ?")
        .arg(QDir::toNativeSeparators(file));
}

QString pathOf(const char *field) { return FieldPaths::pathOf(*FieldTable::find(field)); }

/// The file's bytes with one element's text set, as only that change may leave them.
QByteArray withValue(const QByteArray &bytes, const char *field, const QString &value)
{
    PadXmlFile file = PadXmlFile::read(bytes);
    file.setValue(pathOf(field), value);
    return file.bytes();
}

/// Replaces a file as atomic saves and version control do: a new file renamed over it.
void replaceFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.commit());
}

} // namespace

/// A PAD XML file as the window's document: opened with "Ouvrir...", shown,
/// saved in place with only the changed fields rewritten, watched for other
/// programs' changes.
class PadFileWindowTest : public QObject, private MainFormCommands {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void savesInPlace_data();
    void savesInPlace();
    void unchangedSaveKeepsBytes();
    void recentFileOpensAsDocument();
    void refusesWhatIsNotPad_data();
    void refusesWhatIsNotPad();
    void sourceShowsFileAsWritten();
    void sourceEditsKeptOrRefused_data();
    void sourceEditsKeptOrRefused();
    void lookingAtSourceChangesNothing();
    void extensionsPageIsTheFiles();
    void illFormedSourceDiscarded();
    void sourceEncodingChanged();
    void reloadsWhatOthersWrote_data();
    void reloadsWhatOthersWrote();
    void asksBeforeLosingEither_data();
    void asksBeforeLosingEither();

private:
    /// Copies a corpus file into the test's folder and opens it with "Ouvrir...".
    QString open(const QString &corpusFile);
    TZuzuva *sheet() { return form()->sheet(); }
    QString status() { return form()->statusPanel(0)->text(); }
    void showSource() { sheet()->pages()->setCurrentWidget(sheet()->page("TabSheet10")); }
    Memo *source() { return sheet()->memo("Memo10"); }
    void editSource(const QString &before, const QString &after)
    {
        showSource();
        QString text = source()->text();
        QVERIFY2(text.contains(before), qPrintable(before));
        source()->setText(text.replace(before, after));
    }
};

void PadFileWindowTest::init() { setUpForm(); }

void PadFileWindowTest::cleanup() { tearDownForm(); }

QString PadFileWindowTest::open(const QString &corpusFile)
{
    const QString file = path(QStringLiteral("pad.xml"));
    putFile(file, fileBytes(testData(QStringLiteral("corpus/") + corpusFile)));
    m_platform->answerOpenDialog(FileDialogResult{true, file, 4});
    trigger("OpenItem");
    return file;
}

void PadFileWindowTest::savesInPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("value");
    // clang-format off
    QTest::newRow("1.15, Windows-1252, CR LF") << "05-cmdlinehere-pad115-cp1252-simtel.xml" << QByteArray("Edit17") << "Cmd Ici é";
    QTest::newRow("2.02, UTF-8") << "14-metamorphose-pad202.xml" << QByteArray("Edit18") << "9.9.9";
    QTest::newRow("3.10, byte order mark") << "23-mp4tools-pad310-bom-de.xml" << QByteArray("Edit44") << "mp4, vidéo";
    QTest::newRow("4.0, 41 languages") << "31-smplayer-appvisor-pad40-41langs-fr.xml" << QByteArray("Memo6") << "Une ligne\nUne autre";
    QTest::newRow("4.0, list item") << "36-anystatus-appvisor-pad40.xml" << QByteArray("ComboBox2") << "MAJ majeure";
    QTest::newRow("publisher field") << "26-pwsafe-pad311.xml" << QByteArray("Edit10") << "auteur@example.org";
    // clang-format on
}

void PadFileWindowTest::savesInPlace()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, field);
    QFETCH(QString, value);
    const QString padFile = open(file);
    const QByteArray before = fileBytes(padFile);
    QCOMPARE(sheet()->padFilePath(), padFile);
    QCOMPARE(sheet()->caption(), padFile);
    // The sheet shows the file's fields, as the import does.
    QCOMPARE(sheet()->edit("Edit17")->text(), trimText(PadXmlFile::read(before).value(pathOf("Edit17"))));
    const qsizetype unshown = PadXmlFields::unshownCount(PadXmlFile::read(before));
    QCOMPARE(status(), unshown <= 1
                           ? QStringLiteral("%1 autre élément du fichier (page Autres éléments)").arg(unshown)
                           : QStringLiteral("%1 autres éléments du fichier (page Autres éléments)").arg(unshown));

    PadDocument changed = sheet()->document();
    if (FieldTable::find(field)->kind == FieldKind::Memo)
        changed.setLines(field, value.split(u'\n'));
    else
        changed.setText(field, value);
    sheet()->show(changed);
    QVERIFY(sheet()->model().programChanged || sheet()->model().publisherChanged);
    trigger("SaveItem");
    // Only that element's text changed, to the value the writer writes (the format's for a list item).
    QCOMPARE(fileBytes(padFile), withValue(before, field, changed.plainValue(*FieldTable::find(field))));
    QVERIFY(!sheet()->model().programChanged && !sheet()->model().publisherChanged);
    QCOMPARE(sheet()->programFile(), QString());
}

void PadFileWindowTest::unchangedSaveKeepsBytes()
{
    const QString padFile = open(QStringLiteral("31-smplayer-appvisor-pad40-41langs-fr.xml"));
    const QByteArray before = fileBytes(padFile);
    trigger("SaveItem");
    QCOMPARE(fileBytes(padFile), before);
    // A field changed and changed back keeps the file's own spelling of it.
    const QString name = sheet()->edit("Edit17")->text();
    sheet()->edit("Edit17")->setText(QStringLiteral("Autre"));
    sheet()->edit("Edit17")->setText(name);
    sheet()->checkBox("CheckBox8")->toggle();
    sheet()->checkBox("CheckBox8")->toggle();
    QVERIFY(sheet()->model().programChanged);
    trigger("SaveItem");
    QCOMPARE(fileBytes(padFile), before);
}

// The command line and the recent files open a PAD file as "Ouvrir..." does.
void PadFileWindowTest::recentFileOpensAsDocument()
{
    const QString padFile = open(QStringLiteral("14-metamorphose-pad202.xml"));
    QCOMPARE(sheet()->recentFiles().value(0), padFile);
    sheet()->Nouveau();
    QCOMPARE(sheet()->padFilePath(), QString());
    QCOMPARE(status(), QString());
    form()->findChild<QAction *>(QStringLiteral("RecentFile1"))->trigger();
    QCOMPARE(sheet()->padFilePath(), padFile);
    QVERIFY(!sheet()->edit("Edit17")->text().isEmpty());
}

void PadFileWindowTest::refusesWhatIsNotPad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    QTest::newRow("bare &") << "34-finalcrypt-pad40-malformed-amp.xml"
                            << "ligne 76";
    QTest::newRow("HTML page") << "40-midori-html-viewsource-not-xml.xml"
                               << "ligne ";
}

// A file that is not a well-formed PAD file is refused before anything changes.
void PadFileWindowTest::refusesWhatIsNotPad()
{
    QFETCH(QString, file);
    QFETCH(QString, why);
    sheet()->edit("Edit17")->setText(QStringLiteral("Tapé"));
    const QString padFile = path(QStringLiteral("pad.xml"));
    putFile(padFile, fileBytes(testData(QStringLiteral("corpus/") + file)));
    m_platform->answerOpenDialog(FileDialogResult{true, padFile, 4});
    m_platform->expectError();
    trigger("OpenItem");
    const QString said = m_platform->callsOf(QStringLiteral("error")).at(0).text;
    QVERIFY2(
        said.startsWith(QStringLiteral("Le fichier %1 n'est pas ouvert : ").arg(QDir::toNativeSeparators(padFile))),
        qPrintable(said));
    QVERIFY2(said.contains(why), qPrintable(said));
    QCOMPARE(sheet()->caption(), QStringLiteral("Fiche logiciel"));
    QCOMPARE(sheet()->edit("Edit17")->text(), QStringLiteral("Tapé"));
    QCOMPARE(sheet()->padFilePath(), QString());
}

void PadFileWindowTest::sourceShowsFileAsWritten()
{
    const QString padFile = open(QStringLiteral("05-cmdlinehere-pad115-cp1252-simtel.xml"));
    sheet()->edit("Edit17")->setText(QStringLiteral("Montré"));
    showSource();
    const QByteArray expected = withValue(fileBytes(padFile), "Edit17", QStringLiteral("Montré"));
    QCOMPARE(source()->text(), TextFile::lfBreaks(TextFile::decode(expected)));
    QCOMPARE(sheet()->padFileBytes(), expected);
}

void PadFileWindowTest::sourceEditsKeptOrRefused_data()
{
    QTest::addColumn<bool>("padFile");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("refusal"); // empty: kept
    QTest::addColumn<QString>("corpus");
    const QString note = QStringLiteral("<Program_Info>\n<Ma_Note>garde</Ma_Note>");
    QTest::newRow("new element, PAD file") << true << note << QString() << "14-metamorphose-pad202.xml";
    QTest::newRow("new element, byte order mark") << true << note << QString() << "23-mp4tools-pad310-bom-de.xml";
    QTest::newRow("new element, .pml") << false << note
                                       << "Page Source, ligne %1 : aucun champ de la fiche ne contient l'élément "
                                          "Program_Info/Ma_Note : il serait perdu dans les fichiers .pml et .cml. "
                                          "Pour le garder, ouvrez un fichier PAD (.xml) avec « Ouvrir... »."
                                       << QString();
    QTest::newRow("not well-formed, PAD file") << true << "<Program_Info>\n<Ma_Note>"
                                               << "Page Source : "
                                               << "14-metamorphose-pad202.xml";
    QTest::newRow("not well-formed, .pml") << false << "<Program_Info>\n<Ma_Note>"
                                           << "Page Source : " << QString();
}

void PadFileWindowTest::sourceEditsKeptOrRefused()
{
    QFETCH(bool, padFile);
    QFETCH(QString, after);
    QFETCH(QString, refusal);
    QFETCH(QString, corpus);
    const QString file = padFile ? open(corpus) : QString();
    const PadDocument before = sheet()->document();
    editSource(QStringLiteral("<Program_Info>"), after);
    QString edited = source()->text();
    if (!refusal.isEmpty())
        m_platform->expectError();
    sheet()->pages()->setCurrentIndex(1);
    if (!refusal.isEmpty()) {
        // Said, and kept on its page as typed; the fields stay as they were.
        const QList<FakePlatform::Call> errors = m_platform->callsOf(QStringLiteral("error"));
        QCOMPARE(errors.size(), 1);
        const QString said = errors.at(0).text;
        const int line = int(edited.left(edited.indexOf(QStringLiteral("<Ma_Note>"))).count(u'\n')) + 1;
        QVERIFY2(said.startsWith(refusal.contains(u'%') ? refusal.arg(line) : refusal), qPrintable(said));
        QCOMPARE(sheet()->pages()->currentWidget(), sheet()->page("TabSheet10"));
        QCOMPARE(source()->text(), edited);
        QVERIFY(sheet()->document() == before);
        // Mended, it goes through.
        source()->setText(edited.replace(after, QStringLiteral("<Program_Info>")));
        sheet()->pages()->setCurrentIndex(1);
        QCOMPARE(sheet()->pages()->currentIndex(), 1);
        return;
    }
    QVERIFY(sheet()->model().programChanged);
    trigger("SaveItem");
    // Only the edit differs: the byte order mark and the line ends stay.
    QByteArray expected = fileBytes(testData(QStringLiteral("corpus/") + corpus));
    const QByteArray lineEnd = expected.contains("\r\n") ? "\r\n" : "\n";
    expected.replace("<Program_Info>", "<Program_Info>" + lineEnd + "<Ma_Note>garde</Ma_Note>");
    QCOMPARE(fileBytes(file), expected);
}

// Entering and leaving the Source page of a fresh sheet runs no read-back:
// "Critère" keeps no selection, and nothing is marked changed.
void PadFileWindowTest::lookingAtSourceChangesNothing()
{
    const PadDocument before = sheet()->document();
    showSource();
    sheet()->pages()->setCurrentIndex(1);
    QCOMPARE(sheet()->radioGroup("RadioGroup1")->itemIndex(), before.criterion);
    QVERIFY(sheet()->document() == before);
    QVERIFY(!sheet()->model().programChanged);
    QVERIFY(!sheet()->model().publisherChanged);
}

// The extension lines are the file's own text: the Extensions page shows
// them read-only, says where to change them, and blocks no other change.
void PadFileWindowTest::extensionsPageIsTheFiles()
{
    const QString padFile = open(QStringLiteral("14-metamorphose-pad202.xml"));
    sheet()->pages()->setCurrentWidget(sheet()->page("TabSheet9"));
    Memo *extensions = sheet()->memo("Memo9");
    const QString shown = extensions->text();
    QVERIFY(extensions->isReadOnly());
    const QLabel *pointer = sheet()->label("LabelExtensions");
    QVERIFY(pointer->isVisibleTo(sheet()->page("TabSheet9")));
    QVERIFY(pointer->text().contains(QStringLiteral("modifiez-les sur la page Source")));
    QTest::keyClicks(extensions, QStringLiteral("<Ma_Ligne>x</Ma_Ligne>"));
    QCOMPARE(extensions->text(), shown);
    QVERIFY(!sheet()->model().programChanged);

    sheet()->edit("Edit17")->setText(QStringLiteral("Autre nom"));
    trigger("SaveItem");
    QCOMPARE(PadXmlFile::read(fileBytes(padFile)).value(pathOf("Edit17")), QStringLiteral("Autre nom"));
    QVERIFY(!sheet()->model().programChanged);

    // A .pml/.cml document keeps its extension lines on this page.
    trigger("Nouveau1");
    QVERIFY(!extensions->isReadOnly());
    QVERIFY(!pointer->isVisibleTo(sheet()->page("TabSheet9")));
}

// Text on the Source page that cannot be read back still lets the user
// leave: the close question comes, and "Non" drops the text.
void PadFileWindowTest::illFormedSourceDiscarded()
{
    const QString padFile = open(QStringLiteral("14-metamorphose-pad202.xml"));
    const QByteArray before = fileBytes(padFile);
    editSource(QStringLiteral("</Program_Name>"), QStringLiteral("</Program_Nom>"));
    m_platform->answerQuestion(QMessageBox::No);
    bool canClose = false;
    sheet()->FormCloseQuery(canClose);
    QVERIFY(canClose);
    const auto questions = m_platform->callsOf(QStringLiteral("question"));
    QCOMPARE(questions.size(), 1);
    QVERIFY(questions.first().text.startsWith(QStringLiteral("Page Source : ")));
    QVERIFY(questions.first().text.endsWith(QStringLiteral("Enregistrer les fichiers ?")));
    QVERIFY(!source()->text().contains(QStringLiteral("</Program_Nom>")));
    trigger("Nouveau1");
    QCOMPARE(sheet()->pages()->currentIndex(), 0);
    QCOMPARE(fileBytes(padFile), before);
}

// The declaration changed on the Source page: the page and the file show
// the same text, written in the encoding it now names.
void PadFileWindowTest::sourceEncodingChanged()
{
    const QString padFile = open(QStringLiteral("14-metamorphose-pad202.xml"));
    editSource(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"windows-1252\""));
    trigger("SaveItem");
    const QByteArray written = fileBytes(padFile);
    QVERIFY(written.contains("<Company_Name>Ianar\xE9 S\xE9vi</Company_Name>"));
    QCOMPARE(PadXmlFile::read(written).value(u"Company_Name"), QStringLiteral("Ianaré Sévi"));
    sheet()->pages()->setCurrentIndex(0);
    showSource();
    QVERIFY(source()->text().contains(QStringLiteral("<Company_Name>Ianaré Sévi</Company_Name>")));
    QCOMPARE(sheet()->edit("Edit1")->text(), QStringLiteral("Ianaré Sévi"));
}

void PadFileWindowTest::reloadsWhatOthersWrote_data()
{
    QTest::addColumn<bool>("padFile");
    QTest::newRow("PAD file") << true;
    QTest::newRow("program file") << false;
}

void PadFileWindowTest::reloadsWhatOthersWrote()
{
    QFETCH(bool, padFile);
    QString file = path(QStringLiteral("prog.pml"));
    QByteArray changed;
    if (padFile) {
        file = open(QStringLiteral("26-pwsafe-pad311.xml"));
        changed = withValue(fileBytes(file), "Edit18", QStringLiteral("9.0"));
    } else {
        putFile(file, "<Program_Info>\r\n<Program_Version>1.0</Program_Version>\r\n</Program_Info>\r\n");
        m_platform->answerOpenDialog(FileDialogResult{true, file, 1});
        trigger("OpenItem");
        changed = "<Program_Info>\r\n<Program_Version>9.0</Program_Version>\r\n</Program_Info>\r\n";
    }
    replaceFile(file, changed);
    QTRY_COMPARE(sheet()->edit("Edit18")->text(), QStringLiteral("9.0"));
    QCOMPARE(status(), QFileInfo(file).fileName() + QStringLiteral(" relu : un autre programme l'a modifié."));
    QVERIFY(!sheet()->model().programChanged);
    // Watched still after the rename: a second change comes in too.
    replaceFile(file, QByteArray(changed).replace("9.0", "9.1"));
    QTRY_COMPARE(sheet()->edit("Edit18")->text(), QStringLiteral("9.1"));
    // Its own save is not taken for another program's.
    sheet()->edit("Edit18")->setText(QStringLiteral("9.2"));
    if (padFile)
        trigger("SaveItem");
    else
        sheet()->SaveProg();
    QTest::qWait(400);
    QCOMPARE(sheet()->edit("Edit18")->text(), QStringLiteral("9.2"));
    QVERIFY(fileBytes(file).contains("9.2"));
}

void PadFileWindowTest::asksBeforeLosingEither_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("reload");
    QTest::addColumn<QMessageBox::StandardButton>("overwrite");
    QTest::newRow("reload") << QMessageBox::Yes << QMessageBox::NoButton;
    QTest::newRow("keep, then refuse to overwrite") << QMessageBox::No << QMessageBox::Cancel;
    QTest::newRow("keep, then overwrite") << QMessageBox::No << QMessageBox::Ok;
}

void PadFileWindowTest::asksBeforeLosingEither()
{
    QFETCH(QMessageBox::StandardButton, reload);
    QFETCH(QMessageBox::StandardButton, overwrite);
    const QString file = open(QStringLiteral("26-pwsafe-pad311.xml"));
    sheet()->edit("Edit17")->setText(QStringLiteral("Tapé"));
    const QByteArray theirs = withValue(fileBytes(file), "Edit18", QStringLiteral("9.0"));
    m_platform->answerQuestion(reload, reloadQuestion(file));
    replaceFile(file, theirs);
    QTRY_COMPARE(m_platform->callsOf(QStringLiteral("question")).size(), 1);
    if (reload == QMessageBox::Yes) {
        QCOMPARE(sheet()->edit("Edit18")->text(), QStringLiteral("9.0"));
        QVERIFY(sheet()->edit("Edit17")->text() != QStringLiteral("Tapé"));
        QVERIFY(!sheet()->model().programChanged);
        return;
    }
    QCOMPARE(sheet()->edit("Edit17")->text(), QStringLiteral("Tapé"));
    QVERIFY(sheet()->model().programChanged);
    QCOMPARE(status(), QStringLiteral("pad.xml modifié par un autre programme : la fiche garde ses modifications."));
    // The same content is not asked about again.
    replaceFile(file, theirs);
    QTest::qWait(400);
    // Saving never silently replaces the newer file.
    m_platform->answerQuestion(overwrite, QStringLiteral("Le fichier %1 a été modifié par un autre programme "
                                                         "depuis que Kivro l'a lu. Le remplacer par la fiche ?")
                                              .arg(QDir::toNativeSeparators(file)));
    trigger("SaveItem");
    const PadXmlFile onDisk = PadXmlFile::read(fileBytes(file));
    QCOMPARE(onDisk.value(pathOf("Edit17")) == QStringLiteral("Tapé"), overwrite == QMessageBox::Ok);
    QCOMPARE(sheet()->model().programChanged, overwrite != QMessageBox::Ok);
}

QTEST_MAIN(PadFileWindowTest)
#include "PadFileWindowTest.moc"
