/*
 * Checks which file each of the sheet's two parts, program and publisher, is read from and written
 * to, and when a part stays marked as changed. Most tests edit a field, queue answers in the fake
 * platform, call the sheet directly and then compare paths, marks and bytes on disk. Answers must
 * be queued before the call that uses them, in the order the dialogs and questions appear. The
 * last test goes through a whole main form instead, to cover the question asked on closing.
 */
#include "FakePlatform.h"
#include "FilesTestSupport.h"
#include "TestDir.h"
#include "core/text/KivroError.h"
#include "gui/main/TMainForm.h"
#include "gui/sheet/TZuzuva.h"
#include "gui/widgets/Memo.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Lets a test table hold a button as a column, since addColumn and QFETCH pass values through Qt's
// meta-type system. It has to stand at global scope, before the first use of the type.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {
// Both texts are handed to the fake platform together with the answer, so they follow the wording
// of the program exactly.
const QString kExists = QStringLiteral("Ce fichier existe déjà, le remplacer ?");
const QString kReadOnly = QStringLiteral("Fichier en lecture seule");
} // namespace

// Qt Test runs the slots in the order declared here, with init and cleanup around each test or
// table row. A _data slot only supplies rows for its namesake.
class ProgramFilesTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveTwiceOnFreshSheet();
    void partFollowsFilter_data();
    void partFollowsFilter();
    void partsNeverShareAFile_data();
    void partsNeverShareAFile();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void readOnlyFileIsNeverWritten();
    void openByExtension_data();
    void openByExtension();
    void openMissingFileClearsPath();
    void nouveauForgetsProgramFile();
    void failedSaveKeepsChangeFlag();
    void closeQuestion_data();
    void closeQuestion();

private:
    /// Saves both parts under these names through the save dialog.
    void saveBoth(const QString &prog, const QString &soc);
};

// Also runs between the rows of one table, so paths and marks set by a row aren't carried into the
// next.
void ProgramFilesTest::init() { setUpSheet(); }

void ProgramFilesTest::cleanup() { tearDownSheet(); }

// Filter 1 saves the program and filter 2 the publisher, and the extension is added to the bare
// name: "prog" and "soc" give prog.pml and soc.cml. Afterwards both parts have a file and the
// caption is the program's.
void ProgramFilesTest::saveBoth(const QString &prog, const QString &soc)
{
    m_fake->answerSaveDialog(chosen(m_dir->file(prog), 1));
    m_sheet->SaveAs();
    m_fake->answerSaveDialog(chosen(m_dir->file(soc), 2));
    m_sheet->SaveAs();
}

void ProgramFilesTest::saveTwiceOnFreshSheet()
{
    m_sheet->edit("Edit1")->setText("Société");
    m_sheet->edit("Edit17")->setText("Prog");
    m_fake->answerSaveDialog(chosen(m_dir->file("prog"), 1));
    m_fake->answerSaveDialog(chosen(m_dir->file("soc"), 2));
    // Neither part has a file yet, so one call opens two dialogs, program first. The queued
    // answers are in that order.
    m_sheet->Enregistrer();

    QVERIFY(QFile::exists(m_dir->file("prog.pml")));
    QVERIFY(QFile::exists(m_dir->file("soc.cml")));
    QCOMPARE(m_sheet->programFile(), m_dir->file("prog.pml"));
    QCOMPARE(m_sheet->publisherFile(), m_dir->file("soc.cml"));
    // The publisher was saved last, but the caption follows the program file.
    QCOMPARE(m_sheet->caption(), "prog.pml");
    QVERIFY(!m_sheet->model().programChanged);
    QVERIFY(!m_sheet->model().publisherChanged);

    // Each dialog says which part it saves and opens on that part's filter and file.
    const auto saves = m_fake->callsOf("save");
    QCOMPARE(saves.size(), 2);
    for (const auto &save : saves) {
        QCOMPARE(save.request.filter, "Programme infos (*.pml)|*.pml|Editeur infos (*.cml)|*.cml");
        // The dialog gets no default suffix: "prog" became "prog.pml" through the sheet, which
        // goes by the filter.
        QVERIFY(save.request.defaultSuffix.isEmpty());
    }
    QCOMPARE(saves[0].request.caption, "Enregistrer les infos programme");
    QCOMPARE(saves[0].request.filterIndex, 1);
    QCOMPARE(saves[0].request.fileName, "");
    QCOMPARE(saves[1].request.caption, "Enregistrer les infos éditeur");
    QCOMPARE(saves[1].request.filterIndex, 2);
    QCOMPARE(saves[1].request.fileName, "");

    // "Enregistrer sous..." offers the part of the dialog's previous use, with its file.
    m_fake->answerSaveDialog({});
    // An empty result stands for a cancelled dialog. It is enough here, because only what the
    // dialog was asked to show matters.
    m_sheet->SaveAs();
    const auto again = m_fake->callsOf("save").last().request;
    QCOMPARE(again.filterIndex, 2);
    QCOMPARE(again.caption, "Enregistrer les infos éditeur");
    QCOMPARE(again.fileName, "soc.cml");
    // Choosing filter 1 changes which part is offered next. The cancelled dialog after it must
    // show the program caption and autre.pml, where the one before showed the publisher and
    // soc.cml.
    m_fake->answerSaveDialog(chosen(m_dir->file("autre"), 1));
    m_sheet->SaveAs();
    m_fake->answerSaveDialog({});
    m_sheet->SaveAs();
    QCOMPARE(m_fake->callsOf("save").last().request.caption, "Enregistrer les infos programme");
    QCOMPARE(m_fake->callsOf("save").last().request.fileName, "autre.pml");
}

void ProgramFilesTest::partFollowsFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("existing"); // a file there before, or empty
    QTest::addColumn<QString>("written");
    // The typed prog.pml exists on disk, yet no overwrite question is scripted: the extension is
    // exchanged first, and prog.cml is free.
    QTest::newRow("publisher filter keeping the program's name") << "prog.pml" << 2 << ""
                                                                 << "prog.cml";
    // Here the exchanged name is taken, so the question concerns prog.cml and not the name typed.
    QTest::newRow("overwrite question about the publisher's name") << "prog.pml" << 2 << "prog.cml"
                                                                   << "prog.cml";
    QTest::newRow("program filter with a publisher's name") << "soc.cml" << 1 << "soc.pml"
                                                            << "soc.pml";
    // Only the extension of a part is exchanged. ".5" isn't one, so it stays and ".pml" is added
    // after it.
    QTest::newRow("name with a dot") << "MonLogiciel 1.5" << 1 << ""
                                     << "MonLogiciel 1.5.pml";
    QTest::newRow("name with a dot, publisher") << "MonLogiciel 1.5" << 2 << ""
                                                << "MonLogiciel 1.5.cml";
}

// The filter decides the part and the part its extension: one part never
// lands in the other's file, and every file written opens again.
void ProgramFilesTest::partFollowsFilter()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, existing);
    QFETCH(QString, written);
    m_sheet->edit("Edit1")->setText("Société");
    m_sheet->edit("Edit17")->setText("Prog");
    saveBoth("prog", "soc");
    // The bytes of both files before the save under test. The written file must equal one of them,
    // and both originals must stay as they are.
    const QByteArray program = fileBytes(m_dir->file("prog.pml"));
    const QByteArray publisher = fileBytes(m_dir->file("soc.cml"));
    m_fake->answerSaveDialog(chosen(m_dir->file(typed), filter));
    if (!existing.isEmpty()) {
        // Content that the sheet would not write itself, so the later comparison shows that the
        // file really was replaced.
        putFile(m_dir->file(existing), "old\r\n");
        m_fake->answerQuestion(QMessageBox::Ok, kExists);
    }
    m_sheet->SaveAs();

    // The chosen filter, not the typed extension, tells which part's path has moved.
    QCOMPARE(filter == 1 ? m_sheet->programFile() : m_sheet->publisherFile(), m_dir->file(written));
    QCOMPARE(fileBytes(m_dir->file(written)), filter == 1 ? program : publisher);
    QCOMPARE(fileBytes(m_dir->file("prog.pml")), program);
    QCOMPARE(fileBytes(m_dir->file("soc.cml")), publisher);
    QCOMPARE_NE(m_sheet->programFile(), m_sheet->publisherFile());

    // Every later save writes each part into its own file.
    m_sheet->edit("Edit17")->setText("Prog 2");
    m_sheet->Enregistrer();
    // The fields are emptied after the save, so the texts compared at the end can only come from
    // the two files.
    m_sheet->edit("Edit1")->clear();
    m_sheet->edit("Edit17")->clear();
    m_sheet->OpenFile(m_sheet->programFile());
    m_sheet->OpenFile(m_sheet->publisherFile());
    QCOMPARE(m_sheet->edit("Edit17")->text(), "Prog 2");
    QCOMPARE(m_sheet->edit("Edit1")->text(), "Société");
}

void ProgramFilesTest::partsNeverShareAFile_data()
{
    QTest::addColumn<bool>("inUse");
    // The two rows differ only in the inUse mark, which decides whether the publisher keeps the
    // path or gives it up.
    QTest::newRow("publisher file of this run: refused") << true;
    QTest::newRow("publisher path only from the settings: forgotten") << false;
}

// A publisher path named like a program file (a default typed in "Editeur",
// an old settings file) never becomes the program file too.
void ProgramFilesTest::partsNeverShareAFile()
{
    QFETCH(bool, inUse);
    const QString shared = m_dir->file("x.pml");
    // The path is set straight in the session and no file is created, so a file found at x.pml
    // later was written by SaveAs.
    m_sheet->session().part(SheetPart::Publisher).path = shared;
    m_sheet->session().part(SheetPart::Publisher).inUse = inUse;
    m_fake->answerSaveDialog(chosen(m_dir->file("x"), 1));
    if (inUse) {
        // The refusal comes before anything is written: no file appears, the program still has no
        // path and the publisher keeps its own.
        QVERIFY_THROWS_EXCEPTION(KivroError, m_sheet->SaveAs());
        QVERIFY(!QFile::exists(shared));
        QCOMPARE(m_sheet->programFile(), QString());
        QCOMPARE(m_sheet->publisherFile(), shared);
        return;
    }
    // A path that isn't in use gives way: the program takes x.pml and the publisher is left
    // without a file, so the two never point at the same one.
    m_sheet->SaveAs();
    QCOMPARE(m_sheet->programFile(), shared);
    QCOMPARE(m_sheet->publisherFile(), QString());
    QVERIFY(fileBytes(shared).contains("<Program_Info>"));
}

void ProgramFilesTest::overwriteQuestion_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("OK replaces") << QMessageBox::Ok;
    QTest::newRow("Cancel keeps everything") << QMessageBox::Cancel;
}

void ProgramFilesTest::overwriteQuestion()
{
    QFETCH(QMessageBox::StandardButton, answer);
    saveBoth("first", "soc");
    // The answer below types "taken", so the name must be completed to taken.pml before the sheet
    // can see that the file exists.
    putFile(m_dir->file("taken.pml"), "old\r\n");
    m_fake->answerSaveDialog(chosen(m_dir->file("taken"), 1));
    m_fake->answerQuestion(answer, kExists);
    m_sheet->SaveAs();
    QCOMPARE(m_fake->callsOf("question").last().buttons, QMessageBox::Ok | QMessageBox::Cancel);

    if (answer == QMessageBox::Ok) {
        QCOMPARE(m_sheet->programFile(), m_dir->file("taken.pml"));
        QCOMPARE(m_sheet->caption(), "taken.pml");
        // No field was edited between the two saves, so the replaced file equals first.pml byte
        // for byte.
        QCOMPARE(fileBytes(m_dir->file("taken.pml")), fileBytes(m_dir->file("first.pml")));
        return;
    }
    QCOMPARE(m_sheet->programFile(), m_dir->file("first.pml"));
    QCOMPARE(m_sheet->caption(), "first.pml");
    // A later save goes to the previous file, never into the declined one.
    QFile::remove(m_dir->file("first.pml"));
    // first.pml has just been deleted, so finding it again after the save shows where the save
    // went. The edit marks the program as changed, which gives the save something to write.
    m_sheet->edit("Edit17")->setText("changed");
    m_sheet->Enregistrer();
    QVERIFY(QFile::exists(m_dir->file("first.pml")));
    QCOMPARE(fileBytes(m_dir->file("taken.pml")), "old\r\n");
}

void ProgramFilesTest::readOnlyFileIsNeverWritten()
{
    const QString readOnly = m_dir->file("ro.pml");
    const QByteArray old = "  <Program_Info>\r\n";
    // An opening element alone is enough for the sheet to accept this as a program file.
    putFile(readOnly, old);
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    m_sheet->OpenFile(readOnly);
    m_sheet->edit("Edit17")->setText("x");

    // Warning, dialog; the same file again: overwrite question, warning and
    // dialog once more; then another file.
    m_fake->answerQuestion(QMessageBox::Ok, kReadOnly);
    // A full path with its extension comes back from the dialog. The file exists, so the overwrite
    // question comes before the read-only warning is repeated.
    m_fake->answerSaveDialog(chosen(readOnly, 1));
    m_fake->answerQuestion(QMessageBox::Ok, kExists);
    m_fake->answerQuestion(QMessageBox::Ok, kReadOnly);
    m_fake->answerSaveDialog(chosen(m_dir->file("other"), 1));
    // One call goes through the whole sequence: SaveProg returns to the dialog after each
    // read-only warning and ends once other.pml is written.
    m_sheet->SaveProg();

    // The warning has an OK button only, so it offers no way to write the file anyway.
    QCOMPARE(m_fake->callsOf("question").first().buttons, QMessageBox::Ok);
    QCOMPARE(fileBytes(readOnly), old);
    QVERIFY(QFile::exists(m_dir->file("other.pml")));
    QCOMPARE(m_sheet->programFile(), m_dir->file("other.pml"));
    QVERIFY(!m_sheet->model().programChanged);
}

void ProgramFilesTest::openByExtension_data()
{
    // An empty part means that the name is refused. Letter case doesn't matter, and only the last
    // extension counts: "pad.pml.bak" is neither part, and "MonLogiciel 1.5" has the extension
    // "5".
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("part");
    QTest::newRow("program") << "pad.pml"
                             << "prog";
    QTest::newRow("program in capitals") << "PAD.PML"
                                         << "prog";
    QTest::newRow("publisher") << "soc.cml"
                               << "soc";
    QTest::newRow("publisher mixed case") << "Soc.Cml"
                                          << "soc";
    QTest::newRow("other extension") << "pad.xml"
                                     << "";
    QTest::newRow("extension not last") << "pad.pml.bak"
                                        << "";
    QTest::newRow("name with a dot") << "MonLogiciel 1.5"
                                     << "";
}

void ProgramFilesTest::openByExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, part);
    // The same base name serves both parts, since they become prev.pml and prev.cml.
    saveBoth("prev", "prev");
    const QString path = m_dir->file(name);
    // Refused names get the program element as content, so the refusal can only be due to the
    // name.
    putFile(path, part == u"soc" ? "  <Company_Info>\r\n" : "  <Program_Info>\r\n");
    // Any page but the first will do: a successful open returns to page 0, while a refused one
    // leaves the page alone.
    m_sheet->pages()->setCurrentIndex(3);
    m_sheet->edit("Edit1")->setText("x");
    m_sheet->edit("Edit17")->setText("x");

    if (part.isEmpty()) {
        // Neither part: an error, and nothing changes.
        try {
            // The error is caught by hand because its message is compared as well. Without an
            // error, QFAIL ends the test.
            m_sheet->OpenFile(path);
            QFAIL("no error");
        } catch (const KivroError &e) {
            QCOMPARE(e.message(), QStringLiteral("Le fichier %1 n'est ni un fichier programme (.pml) ni un fichier "
                                                 "éditeur (.cml) : il n'est pas ouvert.")
                                      .arg(path));
        }
        QCOMPARE(m_sheet->programFile(), m_dir->file("prev.pml"));
        QCOMPARE(m_sheet->publisherFile(), m_dir->file("prev.cml"));
        QCOMPARE(m_sheet->caption(), "prev.pml");
        QCOMPARE(m_sheet->pages()->currentIndex(), 3);
        QCOMPARE(m_sheet->edit("Edit1")->text(), "x");
        QCOMPARE(m_sheet->edit("Edit17")->text(), "x");
        QVERIFY(m_sheet->model().programChanged);
        QVERIFY(m_sheet->model().publisherChanged);
        return;
    }
    m_sheet->OpenFile(path);
    const bool program = part == "prog";
    QCOMPARE(m_sheet->programFile(), program ? path : m_dir->file("prev.pml"));
    QCOMPARE(m_sheet->publisherFile(), program ? m_dir->file("prev.cml") : path);
    // Opening a program puts its full path into the caption, unlike a save, which shows the bare
    // name. Opening a publisher file leaves the caption unchanged.
    QCOMPARE(m_sheet->caption(), program ? path : QStringLiteral("prev.pml"));
    QCOMPARE(m_sheet->pages()->currentIndex(), 0);
    // The part opened is replaced; the other keeps its unsaved text, still marked.
    QCOMPARE(m_sheet->edit("Edit17")->text(), program ? QString() : QStringLiteral("x"));
    // The opened file has no name element, so loading it empties the field. An "x" still there
    // means that the part wasn't touched.
    QCOMPARE(m_sheet->edit("Edit1")->text(), program ? QStringLiteral("x") : QString());
    QCOMPARE(m_sheet->model().programChanged, !program);
    QCOMPARE(m_sheet->model().publisherChanged, program);
}

void ProgramFilesTest::openMissingFileClearsPath()
{
    saveBoth("prog", "soc");
    // A missing file raises no error here. The part named by its extension loses its path, while
    // the other part's path and the caption stay.
    m_sheet->OpenFile(m_dir->file("gone.pml"));
    QCOMPARE(m_sheet->programFile(), QString());
    QCOMPARE(m_sheet->publisherFile(), m_dir->file("soc.cml"));
    QCOMPARE(m_sheet->caption(), "prog.pml");
    m_sheet->OpenFile(m_dir->file("gone.cml"));
    QCOMPARE(m_sheet->publisherFile(), QString());
}

void ProgramFilesTest::nouveauForgetsProgramFile()
{
    saveBoth("prog", "soc");
    m_sheet->OpenFile(m_dir->file("prog.pml"));
    m_sheet->edit("Edit17")->setText("x");
    // Drops the edit in Edit17 together with the program's path and mark. The publisher part keeps
    // its file.
    m_sheet->Nouveau();
    QCOMPARE(m_sheet->programFile(), QString());
    QCOMPARE(m_sheet->caption(), "Fiche logiciel");
    QCOMPARE(m_sheet->publisherFile(), m_dir->file("soc.cml"));
    QVERIFY(!m_sheet->model().programChanged);

    // The next save asks for the program's name and writes the changed
    // publisher part into its own file.
    const QByteArray previousProgram = fileBytes(m_dir->file("prog.pml"));
    // Deleted so that its return shows that the publisher was written.
    QFile::remove(m_dir->file("soc.cml"));
    m_sheet->edit("Edit1")->setText("changed");
    // The program's dialog is cancelled, and the publisher must still be saved: giving up on one
    // part doesn't hold back the other.
    m_fake->answerSaveDialog({});
    m_sheet->Enregistrer();
    QVERIFY(QFile::exists(m_dir->file("soc.cml")));
    QCOMPARE(fileBytes(m_dir->file("prog.pml")), previousProgram);
}

void ProgramFilesTest::failedSaveKeepsChangeFlag()
{
    QVERIFY(QDir(m_dir->path()).mkdir("sub"));
    saveBoth("sub/prog", "sub/soc");
    // The sheet still holds both paths, but their folder is gone, so creating a file there fails.
    QVERIFY(QDir(m_dir->file("sub")).removeRecursively());
    m_sheet->edit("Edit1")->setText("x");
    m_sheet->edit("Edit17")->setText("x");
    try {
        // The error names prog.pml, because the program is written first. The publisher isn't
        // written either, so both marks must remain.
        m_sheet->Enregistrer();
        QFAIL("no error");
    } catch (const KivroError &e) {
        QCOMPARE(e.message(),
                 "Impossible de créer le fichier " + m_dir->file("sub/prog.pml") + " : dossier introuvable");
    }
    QVERIFY(m_sheet->model().programChanged);
    QVERIFY(m_sheet->model().publisherChanged);
}

void ProgramFilesTest::closeQuestion_data()
{
    // NoButton means that no question is expected. The save column tells how the save after Yes
    // ends: "written", "cancelled" or "fails"; it is empty when nothing is saved.
    QTest::addColumn<QString>("change"); // the control the user changed, "source" for a pending Source edit
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("save");
    QTest::addColumn<bool>("closes");
    QTest::newRow("unchanged: no question") << "" << QMessageBox::NoButton << "" << true;
    QTest::newRow("no") << "Edit17" << QMessageBox::No << "" << true;
    QTest::newRow("cancel") << "Edit17" << QMessageBox::Cancel << "" << false;
    QTest::newRow("yes, written") << "Edit17" << QMessageBox::Yes << "written" << true;
    QTest::newRow("yes, dialog cancelled") << "Edit17" << QMessageBox::Yes << "cancelled" << false;
    QTest::newRow("yes, write fails") << "Edit17" << QMessageBox::Yes << "fails" << false;
    QTest::newRow("membership number") << "Edit59" << QMessageBox::Yes << "written" << true;
    QTest::newRow("distributor box") << "CheckBox9" << QMessageBox::Yes << "written" << true;
    QTest::newRow("language ticked") << "CheckListBox1" << QMessageBox::Yes << "written" << true;
    // The edited text is still only in the memo when the form closes, so closing has to take it
    // into account both for the question and for the file.
    QTest::newRow("Source page edit not read back") << "source" << QMessageBox::Yes << "written" << true;
    QTest::newRow("Source page edit, cancel") << "source" << QMessageBox::Cancel << "" << false;
}

void ProgramFilesTest::closeQuestion()
{
    QFETCH(QString, change);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, save);
    QFETCH(bool, closes);
    // A separate form on the same fake platform, so its questions and dialogs use the answers
    // queued here. It is started before its sheet is used.
    TMainForm form(*m_fake);
    form.start();
    TZuzuva &sheet = *form.sheet();
    const QString prog = m_dir->file("sub/prog.pml");
    // Both parts get a file first, so that the save on closing needs no dialog. The program file
    // is then deleted, which means that finding it at the end proves the closing save wrote it.
    if (save != "cancelled" && answer == QMessageBox::Yes) {
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        m_fake->answerSaveDialog(chosen(m_dir->file("sub/prog"), 1));
        sheet.SaveAs();
        m_fake->answerSaveDialog(chosen(m_dir->file("sub/soc"), 2));
        sheet.SaveAs();
        QFile::remove(prog);
        if (save == "fails")
            QVERIFY(QDir(m_dir->file("sub")).removeRecursively());
    }
    // What the change puts into the program file.
    QByteArray inFile;
    if (change == "Edit17" || change == "Edit59") {
        sheet.edit(qPrintable(change))->setText("x");
        inFile = change == "Edit17" ? "<Program_Name>x</Program_Name>" : "<AFAS_Member_Number>x</AFAS_Member_Number>";
    } else if (change == "CheckBox9") {
        // click() acts like the user and sends clicked, which setChecked() would not.
        sheet.checkBox("CheckBox9")->click();
        inFile = "<YASKIFO>";
    } else if (change == "CheckListBox1") {
        // Item 1 is English. The expected element holds English alone, so no other language is
        // ticked on a new sheet.
        sheet.checkList("CheckListBox1")->item(1)->setCheckState(Qt::Checked);
        inFile = "<Program_Language>English</Program_Language>";
    } else if (change == "source") {
        // The form is closed with this page still in front, so no change of page has read the edit
        // back.
        sheet.pages()->setCurrentWidget(sheet.page("TabSheet10"));
        Memo *source = sheet.memo("Memo10");
        QString text = source->text();
        // Without this element the replacement below would do nothing, and the row would test a
        // sheet that hadn't changed.
        QVERIFY(text.contains("<Program_Name />"));
        source->setText(text.replace("<Program_Name />", "<Program_Name>Source</Program_Name>"));
        inFile = "<Program_Name>Source</Program_Name>";
    }

    if (answer != QMessageBox::NoButton)
        m_fake->answerQuestion(answer, "Enregistrer les fichiers ?");
    if (save == "cancelled") {
        // One cancelled dialog for each part, since neither has a file in this row.
        m_fake->answerSaveDialog({});
        m_fake->answerSaveDialog({});
    }
    // Through the form, a failed save appears as an error message and not as an exception, and the
    // window stays open.
    if (save == "fails")
        m_fake->expectError("Impossible de créer le fichier " + prog + " : dossier introuvable");

    QCOMPARE(form.close(), closes);
    if (answer == QMessageBox::Yes)
        QCOMPARE(m_fake->callsOf("question").first().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The file exists only after a successful save. After No the form closes, yet the program part
    // is still marked as changed, as the last check expects.
    QCOMPARE(QFile::exists(prog), save == "written");
    if (save == "written")
        QVERIFY2(fileBytes(prog).contains(inFile), fileBytes(prog).constData());
    // Work not written stays marked for the next try.
    QCOMPARE(sheet.model().programChanged, !change.isEmpty() && save != "written");
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc output follows
// because the class is declared in this source file.
QTEST_MAIN(ProgramFilesTest)
#include "ProgramFilesTest.moc"
