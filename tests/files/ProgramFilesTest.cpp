/*
 * Runs the sheet's save, open and new commands, and the closing of the main form, against a fake
 * platform that gives prepared answers. The checks cover the files on disk, the remembered paths
 * FichierProg and FichierSoc, the caption and the change flags. Answers are queued before the
 * command that asks for them, in the order in which it asks. Most tests use the fixture's m_sheet;
 * closeQuestion builds a main form with a sheet of its own on the same fake.
 */
#include "FakePlatform.h"
#include "FilesTestSupport.h"
#include "TestDir.h"
#include "app/TMainForm.h"
#include "app/TZuzuva.h"
#include "platform/KivroError.h"

#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

// Needed for QTest::addColumn and QFETCH to carry a button as a test value.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {
// Texts the tests expect in the questions, handed to the fake along with each answer.
const QString kExists = QStringLiteral("Ce fichier existe déjà, le remplacer ?");
const QString kReadOnly = QStringLiteral("Fichier en lecture seule");
} // namespace

class ProgramFilesTest : public QObject, private SheetFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveTwiceOnFreshSheet();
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

void ProgramFilesTest::init()
{
    setUpSheet();
}

void ProgramFilesTest::cleanup()
{
    tearDownSheet();
}

// Afterwards both paths are known, so a later Enregistrer writes without a dialog. The publisher
// filter, 2, is then the last one used.
void ProgramFilesTest::saveBoth(const QString &prog, const QString &soc)
{
    m_fake->answerSaveDialog(chosen(m_dir->file(prog), 1));
    m_sheet->SaveAs();
    m_fake->answerSaveDialog(chosen(m_dir->file(soc), 2));
    m_sheet->SaveAs();
}

void ProgramFilesTest::saveTwiceOnFreshSheet()
{
    // These two edits together mark both parts as changed; failedSaveKeepsChangeFlag checks the
    // flags after the same pair.
    m_sheet->edit("Edit1")->setText("Société");
    m_sheet->edit("Edit17")->setText("Prog");
    m_fake->answerSaveDialog(chosen(m_dir->file("prog"), 1));
    m_fake->answerSaveDialog(chosen(m_dir->file("soc"), 2));
    // With no path known yet, this one call opens two dialogs, the program's first, and uses up
    // both answers.
    m_sheet->Enregistrer();

    QVERIFY(QFile::exists(m_dir->file("prog.pml")));
    QVERIFY(QFile::exists(m_dir->file("soc.cml")));
    QCOMPARE(m_sheet->FichierProg, m_dir->file("prog.pml"));
    QCOMPARE(m_sheet->FichierSoc, m_dir->file("soc.cml"));
    // Saving puts the bare file name in the caption, whereas openByExtension expects the full path
    // there after opening a program file.
    QCOMPARE(m_sheet->caption(), "prog.pml");
    QVERIFY(!m_sheet->ProgModifie);
    QVERIFY(!m_sheet->SocModifie);

    const auto saves = m_fake->callsOf("save");
    QCOMPARE(saves.size(), 2);
    for (const auto &save : saves) {
        QCOMPARE(save.request.filter, "Programme infos (*.pml)|*.pml|Editeur infos (*.cml)|*.cml");
        // The request carries no default suffix, which could fit only one of the two filters; .pml
        // or .cml follows the filter picked.
        QVERIFY(save.request.defaultSuffix.isEmpty());
        QCOMPARE(save.request.filterIndex, 1);
    }
    QCOMPARE(saves[0].request.fileName, "");
    // The second dialog proposes the name just saved for the program, not an empty one.
    QCOMPARE(saves[1].request.fileName, "prog.pml");

    // The dialog opens on the filter chosen at its previous use.
    m_fake->answerSaveDialog({});
    m_sheet->SaveAs();
    QCOMPARE(m_fake->callsOf("save").last().request.filterIndex, 2);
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
    // Gives the sheet a program path to fall back on when the overwrite is declined.
    saveBoth("first", "soc");
    putFile(m_dir->file("taken.pml"), "old\r\n");
    // The answer leaves out the suffix while the file on disk is taken.pml, so the question
    // appears only if the check for an existing file uses the completed name.
    m_fake->answerSaveDialog(chosen(m_dir->file("taken"), 1));
    m_fake->answerQuestion(answer, kExists);
    m_sheet->SaveAs();
    QCOMPARE(m_fake->callsOf("question").last().buttons, QMessageBox::Ok | QMessageBox::Cancel);

    if (answer == QMessageBox::Ok) {
        QCOMPARE(m_sheet->FichierProg, m_dir->file("taken.pml"));
        QCOMPARE(m_sheet->caption(), "taken.pml");
        // Nothing was edited between the two saves, so the replaced file must match the first one
        // byte for byte.
        QCOMPARE(fileBytes(m_dir->file("taken.pml")), fileBytes(m_dir->file("first.pml")));
        return;
    }
    QCOMPARE(m_sheet->FichierProg, m_dir->file("first.pml"));
    QCOMPARE(m_sheet->caption(), "first.pml");
    // A later save goes to the previous file, never into the declined one.
    QFile::remove(m_dir->file("first.pml"));
    // With first.pml removed beforehand, its return proves that this save wrote to the old path.
    m_sheet->Enregistrer();
    QVERIFY(QFile::exists(m_dir->file("first.pml")));
    QCOMPARE(fileBytes(m_dir->file("taken.pml")), "old\r\n");
}

void ProgramFilesTest::readOnlyFileIsNeverWritten()
{
    const QString readOnly = m_dir->file("ro.pml");
    putFile(readOnly, "old\r\n");
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // Opening makes the read-only file the current program path, so SaveProg first aims at it.
    m_sheet->OpenFile(readOnly);
    m_sheet->edit("Edit17")->setText("x");

    // Warning, dialog; the same file again: overwrite question, warning and
    // dialog once more; then another file.
    m_fake->answerQuestion(QMessageBox::Ok, kReadOnly);
    m_fake->answerSaveDialog(chosen(readOnly, 1));
    m_fake->answerQuestion(QMessageBox::Ok, kExists);
    m_fake->answerQuestion(QMessageBox::Ok, kReadOnly);
    m_fake->answerSaveDialog(chosen(m_dir->file("other"), 1));
    // All five answers are used within this single call, which keeps asking until it gets a file
    // it can write.
    m_sheet->SaveProg();

    // The read-only warning offers OK alone, unlike the overwrite question, which can be
    // cancelled.
    QCOMPARE(m_fake->callsOf("question").first().buttons, QMessageBox::Ok);
    QCOMPARE(fileBytes(readOnly), "old\r\n");
    QVERIFY(QFile::exists(m_dir->file("other.pml")));
    QCOMPARE(m_sheet->FichierProg, m_dir->file("other.pml"));
    QVERIFY(!m_sheet->ProgModifie);
}

void ProgramFilesTest::openByExtension_data()
{
    QTest::addColumn<QString>("name");
    // Names the part whose path the open must set; empty means neither.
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
    // Only the last extension counts, so .pml in the middle of a name does not make it a program
    // file.
    QTest::newRow("extension not last") << "pad.pml.bak"
                                        << "";
}

void ProgramFilesTest::openByExtension()
{
    QFETCH(QString, name);
    QFETCH(QString, part);
    const QString path = m_dir->file(name);
    // Every row writes the same content, even under a .cml name, so the expected part can depend
    // on the extension alone.
    putFile(path, "  <Program_Info>\r\n");
    // Leaves the first page and marks changes, so that the return to page 0 and the cleared flags
    // below are visible effects. They are expected even for a file of another extension.
    m_sheet->PageControl1->setCurrentIndex(3);
    m_sheet->edit("Edit1")->setText("x");
    m_sheet->edit("Edit17")->setText("x");

    m_sheet->OpenFile(path);
    QCOMPARE(m_sheet->FichierProg, part == "prog" ? path : QString());
    QCOMPARE(m_sheet->FichierSoc, part == "soc" ? path : QString());
    // Opening a publisher file leaves the default caption; only a program file changes it.
    QCOMPARE(m_sheet->caption(), part == "prog" ? path : QStringLiteral("Fiche logiciel"));
    QCOMPARE(m_sheet->PageControl1->currentIndex(), 0);
    QVERIFY(!m_sheet->ProgModifie);
    QVERIFY(!m_sheet->SocModifie);
}

void ProgramFilesTest::openMissingFileClearsPath()
{
    saveBoth("prog", "soc");
    m_sheet->OpenFile(m_dir->file("gone.pml"));
    QCOMPARE(m_sheet->FichierProg, QString());
    QCOMPARE(m_sheet->FichierSoc, m_dir->file("soc.cml"));
    // Only the path is emptied: the caption keeps the old program name and the publisher's path is
    // untouched.
    QCOMPARE(m_sheet->caption(), "prog.pml");
    m_sheet->OpenFile(m_dir->file("gone.cml"));
    QCOMPARE(m_sheet->FichierSoc, QString());
}

void ProgramFilesTest::nouveauForgetsProgramFile()
{
    saveBoth("prog", "soc");
    m_sheet->OpenFile(m_dir->file("prog.pml"));
    m_sheet->edit("Edit17")->setText("x");
    m_sheet->Nouveau();
    QCOMPARE(m_sheet->FichierProg, QString());
    QCOMPARE(m_sheet->caption(), "Fiche logiciel");
    // A new sheet resets the program part only, and the publisher file stays current.
    QCOMPARE(m_sheet->FichierSoc, m_dir->file("soc.cml"));
    QVERIFY(!m_sheet->ProgModifie);

    // The next save asks for the program's name and writes the publisher file in place.
    const QByteArray previousProgram = fileBytes(m_dir->file("prog.pml"));
    QFile::remove(m_dir->file("soc.cml"));
    // Cancels the dialog for the program's name. The publisher file must be written all the same,
    // and the old prog.pml must stay as it was.
    m_fake->answerSaveDialog({});
    m_sheet->Enregistrer();
    QVERIFY(QFile::exists(m_dir->file("soc.cml")));
    QCOMPARE(fileBytes(m_dir->file("prog.pml")), previousProgram);
}

void ProgramFilesTest::failedSaveKeepsChangeFlag()
{
    QVERIFY(QDir(m_dir->path()).mkdir("sub"));
    saveBoth("sub/prog", "sub/soc");
    // Removing the folder makes both remembered paths impossible to create.
    QVERIFY(QDir(m_dir->file("sub")).removeRecursively());
    m_sheet->edit("Edit1")->setText("x");
    m_sheet->edit("Edit17")->setText("x");
    try {
        m_sheet->Enregistrer();
        QFAIL("no error");
    } catch (const KivroError &e) {
        // The message names the program file, which shows that it is tried before the publisher
        // file.
        QCOMPARE(e.message(), "Impossible de créer le fichier " + m_dir->file("sub/prog.pml"));
    }
    // The error stops the save before either part is written, so both flags must stay set.
    QVERIFY(m_sheet->ProgModifie);
    QVERIFY(m_sheet->SocModifie);
}

void ProgramFilesTest::closeQuestion_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // "written", "cancelled" or "fails" tells how the save after a Yes ends; empty means that no
    // save is expected.
    QTest::addColumn<QString>("save");
    QTest::addColumn<bool>("closes");
    // NoButton means that no answer is queued, since an unchanged sheet must close without asking.
    QTest::newRow("unchanged: no question") << false << QMessageBox::NoButton << "" << true;
    QTest::newRow("no") << true << QMessageBox::No << "" << true;
    QTest::newRow("cancel") << true << QMessageBox::Cancel << "" << false;
    QTest::newRow("yes, written") << true << QMessageBox::Yes << "written" << true;
    QTest::newRow("yes, dialog cancelled") << true << QMessageBox::Yes << "cancelled" << false;
    QTest::newRow("yes, write fails") << true << QMessageBox::Yes << "fails" << false;
}

void ProgramFilesTest::closeQuestion()
{
    QFETCH(bool, changed);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, save);
    QFETCH(bool, closes);
    TMainForm form(*m_fake);
    form.start();
    TZuzuva &sheet = *form.sheet();
    const QString prog = m_dir->file("sub/prog.pml");
    // The "written" and "fails" rows need both paths known before closing, so that the save goes
    // straight to disk without a dialog.
    if (save != "cancelled" && answer == QMessageBox::Yes) {
        QVERIFY(QDir(m_dir->path()).mkdir("sub"));
        m_fake->answerSaveDialog(chosen(m_dir->file("sub/prog"), 1));
        sheet.SaveAs();
        m_fake->answerSaveDialog(chosen(m_dir->file("sub/soc"), 2));
        sheet.SaveAs();
        // The first save already created the file; removing it lets the existence check at the end
        // tell whether closing wrote it again.
        QFile::remove(prog);
        if (save == "fails")
            QVERIFY(QDir(m_dir->file("sub")).removeRecursively());
    }
    if (changed)
        sheet.edit("Edit17")->setText("x");

    if (answer != QMessageBox::NoButton)
        m_fake->answerQuestion(answer, "Enregistrer les fichiers ?");
    if (save == "cancelled") {
        // Neither part has a path in this row, so a Yes opens one dialog for the program and one
        // for the publisher, and both are cancelled.
        m_fake->answerSaveDialog({});
        m_fake->answerSaveDialog({});
    }
    // While closing, a failed write is expected as an error shown through the platform, whereas a
    // direct call to Enregistrer throws KivroError.
    if (save == "fails")
        m_fake->expectError("Impossible de créer le fichier " + prog);

    // QWidget::close returns false when the window refuses to close, as it must after Cancel or a
    // save that was not completed.
    QCOMPARE(form.close(), closes);
    if (answer == QMessageBox::Yes)
        QCOMPARE(m_fake->callsOf("question").first().buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(QFile::exists(prog), save == "written");
    // Work not written stays marked for the next try.
    QCOMPARE(sheet.ProgModifie, changed && save != "written");
}

QTEST_MAIN(ProgramFilesTest)
#include "ProgramFilesTest.moc"
