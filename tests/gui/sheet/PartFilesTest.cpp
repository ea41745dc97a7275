// Which files the window opens and writes, and that nothing is lost on the
// way: only the program and publisher files Kivro wrote are opened, only the
// parts that changed are written, an import leaves the files opened before
// alone, and every language a file names stays.
#include "MainFormFixture.h"
#include "TestFiles.h"
#include "core/text/TextFile.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// The question asked before an open drops unsaved edits. The fake platform is given this exact
// wording along with the answer.
const QString kCloseQuestion = QStringLiteral("Enregistrer les fichiers ?");

/// The languages a PAD text's Program_Language names, trimmed.
QStringList namedLanguages(const QString &text)
{
    // The capture runs to the next "<", and match() takes the first element found.
    // "<Program_Language>French, English</Program_Language>" gives "French" and " English",
    // trimmed below. Without a match the captured text is empty and so is the list.
    static const QRegularExpression element(QStringLiteral("<Program_Language>([^<]*)<"));
    QStringList names = element.match(text).captured(1).split(u',', Qt::SkipEmptyParts);
    for (QString &name : names)
        name = name.trimmed();
    return names;
}

/// The sheet's languages as "French+,English-", ticked (+) or not (-).
QString languageList(const QListWidget &list)
{
    // Items keep the order of the widget, so comparing the joined string checks order and ticks at
    // once.
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text() + (list.item(i)->checkState() == Qt::Checked ? u'+' : u'-');
    return items.join(u',');
}

} // namespace

// Qt Test runs the private slots as tests, except that init and cleanup surround each test and a
// _data slot fills the table for the test of the same name.
class PartFilesTest : public QObject, private MainFormCommands {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openRefusesFilesNotKivros_data();
    void openRefusesFilesNotKivros();
    void saveWritesOnlyChangedParts();
    void importForgetsOpenFiles();
    void everyLanguageOfAFileStays_data();
    void everyLanguageOfAFileStays();
    void thousandsOfLanguagesImportQuickly();

private:
    // Decodes through TextFile, so that comparisons look at the text and not at the encoding on
    // disk.
    QString fileText(const QString &name) const { return TextFile::decode(fileBytes(path(name))); }
    /// Opens a program and a publisher file, each as its part's file.
    void openBoth(const QString &program, const QString &publisher);
};

// Called again before each row of a table, not only once for each test function, so a row doesn't
// continue with the form of the row before.
void PartFilesTest::init() { setUpForm(); }

void PartFilesTest::cleanup() { tearDownForm(); }

// The program is opened first and the publisher last, so the caption ends as the publisher's file
// name. openRefusesFilesNotKivros relies on that order.
void PartFilesTest::openBoth(const QString &program, const QString &publisher)
{
    // The tests save over these files, so they work on copies of the test data.
    putFile(path(program), fileBytes(testData(QStringLiteral("files/filled.pml"))));
    putFile(path(publisher), fileBytes(testData(QStringLiteral("files/filled.cml"))));
    for (const QString &name : {program, publisher}) {
        // The answer has to be queued before the command, because the dialog opens and is answered
        // inside trigger().
        m_platform->answerOpenDialog(FileDialogResult{true, path(name), 1});
        trigger("OpenItem");
    }
    // A QCOMPARE that fails here returns from this helper only; the calling test is marked as
    // failed but runs on.
    QCOMPARE(form()->sheet()->programFile(), path(program));
    QCOMPARE(form()->sheet()->publisherFile(), path(publisher));
}

void PartFilesTest::openRefusesFilesNotKivros_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // empty: the file opens
    // The array holds zero bytes, so its length must be passed explicitly: a QByteArray built from
    // the pointer alone would stop at the first zero. The "- 1" in the row below leaves out the
    // terminator the compiler adds.
    static const char png[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10";
    const QByteArray program = fileBytes(testData(QStringLiteral("files/filled.pml")));
    const QByteArray publisher = fileBytes(testData(QStringLiteral("files/filled.cml")));
    const QByteArray document = fileBytes(testData(QStringLiteral("pad/full-document.xml")));
    QTest::newRow("binary") << "image.pml" << QByteArray(png, sizeof png - 1)
                            << "fichier binaire : ce n'est pas un fichier texte";
    QTest::newRow("empty") << "vide.cml" << QByteArray("") << "fichier vide";
    QTest::newRow("note") << "notes.pml" << QByteArray("Acheter du pain\r\n")
                          << "ce n'est pas un fichier d'infos programme : aucun élément <Program_Info>";
    // The element's name does occur here, but after other text. The row shows that finding the
    // name somewhere isn't enough, and that the reason given differs from the one for a missing
    // element.
    QTest::newRow("note naming the element")
        << "notes.pml" << QByteArray("Copier <Program_Info> ici\r\n")
        << "ce n'est pas un fichier d'infos programme : il ne commence pas par l'élément <Program_Info>";
    // The same document is tried under both extensions: it is refused each time, and the extension
    // decides which kind of file the reason mentions.
    QTest::newRow("PAD document named .pml")
        << "pad.pml" << document
        << "c'est un document PAD complet (élément <XML_DIZ_INFO>), pas un fichier d'infos programme";
    QTest::newRow("PAD document named .cml")
        << "pad.cml" << document
        << "c'est un document PAD complet (élément <XML_DIZ_INFO>), pas un fichier d'infos éditeur";
    QTest::newRow("publisher file named .pml")
        << "autre.pml" << publisher << "ce n'est pas un fichier d'infos programme : aucun élément <Program_Info>";
    QTest::newRow("program file named .cml")
        << "autre.cml" << program << "ce n'est pas un fichier d'infos éditeur : aucun élément <Company_Info>";
    // FF FE marks little-endian UTF-16. utf16() gives code units in the byte order of the host, so
    // the bytes agree with the mark on a little-endian machine. The length is doubled because
    // size() counts 16-bit units.
    QTest::newRow("program file in UTF-16")
        << "large.pml"
        << QByteArray("\xFF\xFE")
               .append(QByteArray(reinterpret_cast<const char *>(TextFile::decode(program).utf16()),
                                  TextFile::decode(program).size() * 2))
        << "";
    // The three bytes are the UTF-8 byte order mark. The element is then no longer at the first
    // byte, yet the file must open.
    QTest::newRow("publisher file after a byte order mark") << "bom.cml"
                                                            << "\xEF\xBB\xBF" + publisher << "";
}

// A .pml or .cml that Kivro did not write is refused before the close
// question, and nothing of the sheet changes: no later save writes over it.
void PartFilesTest::openRefusesFilesNotKivros()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    openBoth(QStringLiteral("prog.pml"), QStringLiteral("soc.cml"));
    TZuzuva *sheet = form()->sheet();
    // The extension tells which part the file would replace. Edit17 is saved as Program_Name and
    // Edit1 as Company_Name.
    const char *field = name.endsWith(QLatin1String(".pml")) ? "Edit17" : "Edit1";
    // Read before the edits. The rows that open carry the same content as the files from openBoth,
    // so a successful open must bring this very text back in place of the edit.
    const QString opened = sheet->edit(field)->text();
    // Both parts are edited, so an open that goes ahead has something to ask about, and a refused
    // one that touched either part would show.
    sheet->edit("Edit17")->setText(QStringLiteral("Nouveau"));
    sheet->edit("Edit1")->setText(QStringLiteral("Nouvelle"));
    putFile(path(name), content);
    m_platform->answerOpenDialog(FileDialogResult{true, path(name), 1});
    // One operand is a QLatin1String, so this compares the characters and not two pointers.
    const bool program = field == QLatin1String("Edit17");
    if (reason.isEmpty()) {
        m_platform->answerQuestion(QMessageBox::No, kCloseQuestion);
    } else {
        // The two-argument arg() fills both places in one pass, so a "%2" inside the path would
        // not be replaced by the reason.
        m_platform->expectError(
            QStringLiteral("Le fichier %1 n'est pas ouvert : %2.").arg(QDir::toNativeSeparators(path(name)), reason));
    }
    trigger("OpenItem");

    if (reason.isEmpty()) {
        QCOMPARE(program ? sheet->programFile() : sheet->publisherFile(), path(name));
        QCOMPARE(sheet->edit(field)->text(), opened);
        return;
    }
    // Still the name left by openBoth, whose last file was the publisher's.
    QCOMPARE(sheet->caption(), QStringLiteral("soc.cml"));
    QCOMPARE(sheet->programFile(), path("prog.pml"));
    QCOMPARE(sheet->publisherFile(), path("soc.cml"));
    QCOMPARE(sheet->edit("Edit17")->text(), QStringLiteral("Nouveau"));
    QCOMPARE(sheet->edit("Edit1")->text(), QStringLiteral("Nouvelle"));
    // Both marks must survive the refusal, or the save below would skip the edits.
    QVERIFY(sheet->model().programChanged && sheet->model().publisherChanged);
    trigger("SaveItem");
    // The save went to prog.pml, and the refused file still has its own bytes.
    QCOMPARE(fileBytes(path(name)), content);
    QVERIFY(fileText("prog.pml").contains(QStringLiteral("<Program_Name>Nouveau</Program_Name>")));
}

// "Enregistrer" leaves the file of an unchanged part as it is on disk.
void PartFilesTest::saveWritesOnlyChangedParts()
{
    openBoth(QStringLiteral("prog.pml"), QStringLiteral("soc.cml"));
    // Bytes the writer would not write again: each file must stay as it is.
    putFile(path("prog.pml"), fileBytes(path("prog.pml")) + "<!-- à la main -->\r\n");
    // The added line is what makes a needless write visible: without it, a file written again with
    // the same content would compare equal.
    putFile(path("soc.cml"), fileBytes(path("soc.cml")) + "<!-- à la main -->\r\n");
    // Read again: a save asks before replacing a file changed since it was read.
    form()->openNamedFile(path("prog.pml"));
    form()->openNamedFile(path("soc.cml"));
    const QByteArray program = fileBytes(path("prog.pml"));
    const QByteArray publisher = fileBytes(path("soc.cml"));
    TZuzuva *sheet = form()->sheet();

    // Only the publisher part changes here, so prog.pml must keep its extra line.
    sheet->edit("Edit1")->setText(QStringLiteral("Editeur"));
    trigger("SaveItem");
    QCOMPARE(fileBytes(path("prog.pml")), program);
    QVERIFY(fileText("soc.cml").contains(QStringLiteral("<Company_Name>Editeur</Company_Name>")));
    QVERIFY(!sheet->model().publisherChanged);

    // The save above rewrote soc.cml without the extra line. It is put back and read again so that
    // the second half starts from a known file with no change pending.
    putFile(path("soc.cml"), publisher);
    form()->openNamedFile(path("soc.cml"));
    sheet->edit("Edit17")->setText(QStringLiteral("Prog"));
    trigger("SaveItem");
    QCOMPARE(fileBytes(path("soc.cml")), publisher);
    QVERIFY(fileBytes(path("prog.pml")).contains("<Program_Name>Prog</Program_Name>"));
    QVERIFY(!sheet->model().programChanged);

    // Nothing changed: nothing written, nothing asked.
    putFile(path("prog.pml"), program);
    // prog.pml was put back without being read again, so the disk no longer matches what the sheet
    // last saved. The save leaves it alone all the same, since neither part is marked as changed.
    trigger("SaveItem");
    QCOMPARE(fileBytes(path("prog.pml")), program);
    QCOMPARE(fileBytes(path("soc.cml")), publisher);
}

// After an import the sheet has no files of its own: the next save asks for
// both names and leaves the files opened before as they were.
void PartFilesTest::importForgetsOpenFiles()
{
    openBoth(QStringLiteral("prog.pml"), QStringLiteral("soc.cml"));
    const QByteArray program = fileBytes(path("prog.pml"));
    const QByteArray publisher = fileBytes(path("soc.cml"));
    // One element from each part, so that each value can be followed into its own file after the
    // save.
    putFile(path("other.xml"), "<Company_Name>Importe</Company_Name><Program_Name>Importe</Program_Name>");
    m_platform->answerOpenDialog(FileDialogResult{true, path("other.xml"), 1});
    trigger("Importer1");
    TZuzuva *sheet = form()->sheet();
    QCOMPARE(sheet->caption(), QStringLiteral("other.xml"));
    QCOMPARE(sheet->programFile(), QString());
    QCOMPARE(sheet->publisherFile(), QString());

    // The program is asked for first, then the publisher. Both answers give the bare name
    // "importe", and the filter index makes them importe.pml and importe.cml.
    m_platform->answerSaveDialog(FileDialogResult{true, path("importe"), 1});
    m_platform->answerSaveDialog(FileDialogResult{true, path("importe"), 2});
    trigger("SaveItem");
    QCOMPARE(m_platform->callsOf(QStringLiteral("save")).size(), 2);
    QCOMPARE(fileBytes(path("prog.pml")), program);
    QCOMPARE(fileBytes(path("soc.cml")), publisher);
    QVERIFY(fileText("importe.pml").contains(QStringLiteral("<Program_Name>Importe</Program_Name>")));
    QVERIFY(fileText("importe.cml").contains(QStringLiteral("<Company_Name>Importe</Company_Name>")));
}

void PartFilesTest::everyLanguageOfAFileStays_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("pageBuilt");
    // Three sources, each with the language page built beforehand or not, make six rows. The list
    // has to come out the same either way.
    for (const bool built : {false, true}) {
        const char *page = built ? ", page built" : ", page not built";
        QTest::addRow("36 languages%s", page) << "corpus/31-smplayer-appvisor-pad40-41langs-fr.xml"
                                              << "Importer1" << built;
        QTest::addRow("13 languages%s", page) << "corpus/26-pwsafe-pad311.xml"
                                              << "Importer1" << built;
        QTest::addRow("program file%s", page) << "langues.pml"
                                              << "OpenItem" << built;
    }
}

// A language the pick list lacks joins the sheet's list, ticked, and is
// saved again: no language of a file is lost, none is ticked for another.
void PartFilesTest::everyLanguageOfAFileStays()
{
    QFETCH(QString, file);
    QFETCH(QString, command);
    QFETCH(bool, pageBuilt);
    QString source = testData(file);
    if (command == QLatin1String("OpenItem")) {
        source = path(file);
        // Mixes a space after a comma, a lower-case name and a name that is no real language, so
        // trimming, letter case and unknown names are covered in one file.
        putFile(source, "  <Program_Info>\r\n    <Program_Language>ChineseSimplified, malayalam,French,"
                        "Klingon</Program_Language>\r\n  </Program_Info>\r\n");
    }
    TZuzuva *sheet = form()->sheet();
    if (pageBuilt)
        sheet->ensurePage("TabSheet2");
    m_platform->answerOpenDialog(FileDialogResult{true, source, 1});
    trigger(qPrintable(command));
    // The command itself must not change whether the page exists; otherwise the "not built" rows
    // would test the same path as the others.
    QCOMPARE(sheet->isPageBuilt("TabSheet2"), pageBuilt);
    const QStringList named = namedLanguages(TextFile::decode(fileBytes(source)));
    // Guards against a source that yields no names, which would leave the comparisons below with
    // little to check.
    QVERIFY(named.size() > 2);

    // French and English come first, then the file's other names in file order. For langues.pml
    // this gives "French+,English-,ChineseSimplified+,malayalam+,Klingon+": English is listed but
    // not ticked, because the file doesn't name it.
    QStringList expected{QStringLiteral("French"), QStringLiteral("English")};
    for (const QString &name : named) {
        if (!expected.contains(name, Qt::CaseInsensitive))
            expected << name;
    }
    for (QString &item : expected)
        item += named.contains(item, Qt::CaseInsensitive) ? u'+' : u'-';
    QCOMPARE(languageList(*sheet->checkList("CheckListBox1")), expected.join(u','));

    m_platform->answerSaveDialog(FileDialogResult{true, path("sauve"), 1});
    trigger("Enregistrersous1");
    QStringList saved = namedLanguages(fileText("sauve.pml"));
    QStringList wanted = named;
    // Sorting and lower-casing leave order and letter case out of the comparison; a lost, added or
    // doubled name still fails it.
    saved.sort(Qt::CaseInsensitive);
    wanted.sort(Qt::CaseInsensitive);
    QCOMPARE(saved.join(u',').toLower(), wanted.join(u',').toLower());
}

// 8,000 languages: matched by name, not each against each, they import in
// far less than the seconds a search through the list took.
void PartFilesTest::thousandsOfLanguagesImportQuickly()
{
    QStringList names;
    for (int i = 0; i < 8000; ++i)
        names << QStringLiteral("Langue%1").arg(i);
    putFile(path("langues.xml"), "<Program_Language>" + names.join(u',').toLatin1() + "</Program_Language>");
    TZuzuva *sheet = form()->sheet();
    // Building the page first means the time measured includes filling the visible list.
    sheet->ensurePage("TabSheet2");
    m_platform->answerOpenDialog(FileDialogResult{true, path("langues.xml"), 1});
    QElapsedTimer timer;
    timer.start();
    trigger("Importer1");
    const qint64 elapsed = timer.elapsed();
    // 8,000 imported names plus French and English make 8,002 items. The last one, at index 8001,
    // is Langue7999.
    QCOMPARE(sheet->checkList("CheckListBox1")->count(), 8002);
    QCOMPARE(sheet->checkList("CheckListBox1")->item(8001)->checkState(), Qt::Checked);
    QVERIFY2(elapsed < 5000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(PartFilesTest)
#include "PartFilesTest.moc"
