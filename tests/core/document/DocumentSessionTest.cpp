#include "core/document/DocumentSession.h"
#include "FakeQuestions.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/text/KivroError.h"
#include "core/text/TextFile.h"
#include "core/xml/PadXmlFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

namespace {

/// A small PAD XML file: a value a field shows and one no field shows.
QByteArray padFile(const QByteArray &encoding, const QString &company = QStringLiteral("Société"))
{
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n"
                                        "<XML_DIZ_INFO>\n"
                                        "  <Company_Info>\n"
                                        "    <Company_Name>%2</Company_Name>\n"
                                        "  </Company_Info>\n"
                                        "  <Program_Info>\n"
                                        "    <Program_Name>Outil</Program_Name>\n"
                                        "  </Program_Info>\n"
                                        "  <Notes_Internes>%2</Notes_Internes>\n"
                                        "</XML_DIZ_INFO>\n")
                             .arg(QString::fromLatin1(encoding), company);
    return *TextFile::encodeExactly(text, encoding);
}

const FieldDef &field(const char *name) { return *FieldTable::find(name); }

} // namespace

/// The document session on its own: the files it writes, what it refuses
/// and the questions it asks, answered by a fake.
class DocumentSessionTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sourceWrittenInItsDeclaredEncoding_data();
    void sourceWrittenInItsDeclaredEncoding();
    void sourceCharacterTheEncodingLacks();
    void sourceShowsWhatTheFieldsRead();
    void illFormedSourceStillAsksToClose_data();
    void illFormedSourceStillAsksToClose();
    void unwritableFileOffersAnotherName_data();
    void unwritableFileOffersAnotherName();
    void oneQuestionPerOutsideChange_data();
    void oneQuestionPerOutsideChange();
    void sameBytesAreNotWritten();
    void partSavedAsItsOwnFile();
    void openAsksOnlyForWhatItReplaces_data();
    void outsideChangeReloadsOrAsks_data();
    void outsideChangeReloadsOrAsks();
    void saveWritesOnlyChangedParts();
    void openAsksOnlyForWhatItReplaces();

private:
    /// Writes the file into the test's folder and opens it.
    QString open(const QByteArray &bytes);
    /// The Source page shows the document and the user's text replaces it.
    void editSource(const QString &before, const QString &after);

    std::unique_ptr<TestDir> m_dir;
    std::unique_ptr<SheetModel> m_model;
    std::unique_ptr<FakeQuestions> m_questions;
    std::unique_ptr<DocumentSession> m_session;
    // The Source page as the window holds it: its text while it is the current page.
    std::optional<QString> m_source;
};

void DocumentSessionTest::init()
{
    m_dir = std::make_unique<TestDir>();
    m_model = std::make_unique<SheetModel>();
    m_questions = std::make_unique<FakeQuestions>();
    m_session = std::make_unique<DocumentSession>(*m_model, *m_questions);
    m_source.reset();
    m_session->setSourcePage([this] { return m_source; });
    connect(m_session.get(), &DocumentSession::sourceReplaced, this, [this](const QString &text) { m_source = text; });
}

void DocumentSessionTest::cleanup()
{
    const QStringList problems = m_questions->problems();
    m_session.reset();
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QString DocumentSessionTest::open(const QByteArray &bytes)
{
    const QString path = m_dir->file(QStringLiteral("pad.xml"));
    putFile(path, bytes);
    if (!m_session->openPadFile(path))
        QTest::qFail("not opened", __FILE__, __LINE__);
    return path;
}

void DocumentSessionTest::editSource(const QString &before, const QString &after)
{
    m_source = m_session->enterSource();
    QVERIFY(m_source->contains(before));
    m_source->replace(before, after);
}

void DocumentSessionTest::sourceWrittenInItsDeclaredEncoding_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("UTF-8 to windows-1252") << QByteArray("UTF-8") << QByteArray("windows-1252");
    QTest::newRow("windows-1252 to UTF-8") << QByteArray("windows-1252") << QByteArray("UTF-8");
}

// The edited text is written in the encoding it now declares, the blocks no field shows too.
void DocumentSessionTest::sourceWrittenInItsDeclaredEncoding()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    const QString path = open(padFile(from));
    editSource(QStringLiteral("encoding=\"%1\"").arg(QString::fromLatin1(from)),
               QStringLiteral("encoding=\"%1\"").arg(QString::fromLatin1(to)));
    m_session->leaveSource(*m_source);
    m_source.reset();
    m_session->save();
    const QByteArray written = fileBytes(path);
    QCOMPARE(written, padFile(to));
    const PadXmlFile read = PadXmlFile::read(written);
    QCOMPARE(read.value(u"Notes_Internes"), QStringLiteral("Société"));
    QCOMPARE(m_model->text(field("Edit1")), QStringLiteral("Société"));
}

// The Source page decodes the file as the fields read it: a UTF-8 byte order
// mark before a windows-1252 declaration reads by the declaration.
void DocumentSessionTest::sourceShowsWhatTheFieldsRead()
{
    open(QByteArray("\xEF\xBB\xBF") + padFile("windows-1252"));
    const QString shown = m_session->enterSource();
    QVERIFY(shown.startsWith(u"<?xml"));
    QVERIFY(shown.contains(QStringLiteral("<Company_Name>%1</Company_Name>").arg(m_model->text(field("Edit1")))));
}

// A character the encoding lacks goes as a character reference, as a field writes it.
void DocumentSessionTest::sourceCharacterTheEncodingLacks()
{
    const QString path = open(padFile("windows-1252"));
    editSource(QStringLiteral("<Program_Name>Outil"), QStringLiteral("<Program_Name>Outil Ω"));
    m_session->leaveSource(*m_source);
    m_source.reset();
    QCOMPARE(m_model->text(field("Edit17")), QStringLiteral("Outil Ω"));
    m_session->save();
    const QByteArray written = fileBytes(path);
    QVERIFY(written.contains("<Program_Name>Outil &#x3A9;</Program_Name>"));
    QCOMPARE(PadXmlFile::read(written).value(u"Program_Name"), QStringLiteral("Outil Ω"));
}

void DocumentSessionTest::illFormedSourceStillAsksToClose_data()
{
    QTest::addColumn<Questions::Answer>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("Non drops the text") << Questions::Answer::No << true;
    QTest::newRow("Annuler stays") << Questions::Answer::Cancel << false;
}

// Closing, Nouveau and the like ask even when the Source page's text cannot be read back.
void DocumentSessionTest::illFormedSourceStillAsksToClose()
{
    QFETCH(Questions::Answer, answer);
    QFETCH(bool, goesOn);
    const QString path = open(padFile("UTF-8"));
    const QByteArray before = fileBytes(path);
    editSource(QStringLiteral("</Program_Name>"), QStringLiteral("</Program_Nom>"));
    const QString typed = *m_source;
    m_questions->answer(answer, QStringLiteral("Enregistrer les fichiers ?"));
    QCOMPARE(m_session->askToSave(true, true), goesOn);
    QVERIFY2(m_questions->asked.value(0).startsWith(QStringLiteral("Page Source : ")),
             qPrintable(m_questions->asked.value(0)));
    QCOMPARE(*m_source, goesOn ? m_session->sourceShown() : typed);
    QCOMPARE(m_session->sourceEdited(), !goesOn);
    if (goesOn)
        m_session->newProgram();
    QCOMPARE(fileBytes(path), before);
}

void DocumentSessionTest::unwritableFileOffersAnotherName_data()
{
    QTest::addColumn<bool>("folderReadOnly");
    QTest::addColumn<QString>("warning");
    QTest::newRow("read-only file") << false << QStringLiteral("Fichier en lecture seule");
    QTest::newRow("read-only folder") << true
                                      << QStringLiteral("est en lecture seule : enregistrez le fichier ailleurs");
}

// A file that cannot be replaced where it is gets "Enregistrer sous", and is left as it was.
void DocumentSessionTest::unwritableFileOffersAnotherName()
{
    QFETCH(bool, folderReadOnly);
    QFETCH(QString, warning);
    const QString path = open(padFile("UTF-8"));
    const QByteArray before = fileBytes(path);
    m_model->setText(field("Edit17"), QStringLiteral("Autre"));
    if (folderReadOnly)
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    else
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    const QString elsewhere = m_dir->file(QStringLiteral("ailleurs.xml"));
    m_questions->onSaveElsewhere = [&](SheetPart) {
        QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_session->savePadFileAs(elsewhere);
    };
    m_session->save();
    QCOMPARE(m_questions->warnings.size(), 1);
    QVERIFY2(m_questions->warnings.first().contains(warning), qPrintable(m_questions->warnings.first()));
    QCOMPARE(m_questions->savedElsewhere, QList<SheetPart>{SheetPart::Program});
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(PadXmlFile::read(fileBytes(elsewhere)).value(u"Program_Name"), QStringLiteral("Autre"));
    QCOMPARE(m_session->padFilePath(), elsewhere);
    QVERIFY(!m_model->programChanged);
}

void DocumentSessionTest::oneQuestionPerOutsideChange_data()
{
    QTest::addColumn<Questions::Answer>("answer");
    QTest::newRow("replaced") << Questions::Answer::Yes;
    QTest::newRow("kept") << Questions::Answer::Cancel;
}

// A save that finds the file changed asks once: the watcher's report of
// that change, arriving while the question is open, asks nothing more.
void DocumentSessionTest::oneQuestionPerOutsideChange()
{
    QFETCH(Questions::Answer, answer);
    const QString path = open(padFile("UTF-8"));
    m_model->setText(field("Edit17"), QStringLiteral("Autre"));
    const QByteArray outside = padFile("UTF-8", QStringLiteral("Ailleurs"));
    putFile(path, outside);
    m_questions->whileAsking = [&] { m_session->fileChangedOnDisk(path); };
    m_questions->answer(answer, QStringLiteral("depuis que Kivro l'a lu"));
    m_session->save();
    QCoreApplication::processEvents();
    QCOMPARE(m_questions->asked.size(), 1);
    const PadXmlFile read = PadXmlFile::read(fileBytes(path));
    QCOMPARE(read.value(u"Program_Name"),
             answer == Questions::Answer::Yes ? QStringLiteral("Autre") : QStringLiteral("Outil"));
    QCOMPARE(m_model->programChanged, answer != Questions::Answer::Yes);
}

// A value changed and changed back leaves the file as it is: not even its time changes.
void DocumentSessionTest::sameBytesAreNotWritten()
{
    const QString path = open(padFile("UTF-8"));
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    m_model->setText(field("Edit17"), QStringLiteral("Autre"));
    m_model->setText(field("Edit17"), QStringLiteral("Outil"));
    QVERIFY(m_model->programChanged);
    m_session->save();
    QVERIFY(!m_model->programChanged);
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), old);
}

// A part saved under a name becomes that part's file; the other part's file stays apart.
void DocumentSessionTest::partSavedAsItsOwnFile()
{
    const QString program = m_dir->file(QStringLiteral("outil.pml"));
    m_model->setText(field("Edit17"), QStringLiteral("Outil"));
    m_questions->onSaveElsewhere = [&](SheetPart part) {
        QCOMPARE(part, SheetPart::Program);
        m_session->saveAs(SheetPart::Program, program);
    };
    m_session->savePart(SheetPart::Program);
    QCOMPARE(m_session->part(SheetPart::Program).path, program);
    QVERIFY(m_session->part(SheetPart::Program).inUse);
    QVERIFY(!m_model->programChanged);
    QVERIFY(fileBytes(program).contains("Outil"));
    // The publisher cannot go into the program's file.
    QVERIFY_THROWS_EXCEPTION(KivroError, m_session->saveAs(SheetPart::Publisher, program));
}

void DocumentSessionTest::openAsksOnlyForWhatItReplaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // "program", "publisher" or the bytes
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("refused");
    QTest::newRow("publisher file") << QStringLiteral("a.cml") << QByteArray("publisher") << false << false;
    QTest::newRow("program file") << QStringLiteral("a.pml") << QByteArray("program") << true << false;
    QTest::newRow("PAD file") << QStringLiteral("a.xml") << padFile("UTF-8") << true << false;
    QTest::newRow("publisher lines in a .pml") << QStringLiteral("a.pml") << QByteArray("publisher") << false << true;
    QTest::newRow("ill-formed PAD file") << QStringLiteral("a.xml") << QByteArray("<XML_DIZ_INFO><a>") << false << true;
}

// A file is refused before anything is asked; the close question comes
// only when the parts it replaces hold unsaved work.
void DocumentSessionTest::openAsksOnlyForWhatItReplaces()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, asked);
    QFETCH(bool, refused);
    const QString path = m_dir->file(name);
    if (content == "program" || content == "publisher") {
        m_model->setText(field("Edit1"), QStringLiteral("Éditeur"));
        m_model->setText(field("Edit17"), QStringLiteral("Outil"));
        TextFile::writeLines(path,
                             m_model->partLines(content == "program" ? SheetPart::Program : SheetPart::Publisher));
    } else {
        putFile(path, content);
    }
    m_model->setText(field("Edit17"), QStringLiteral("Travail en cours"));
    m_model->publisherChanged = false;
    if (asked)
        m_questions->answer(Questions::Answer::Cancel, QStringLiteral("Enregistrer les fichiers ?"));
    if (refused) {
        QVERIFY_THROWS_EXCEPTION(KivroError, m_session->open(path));
    } else {
        QCOMPARE(m_session->open(path), !asked);
    }
    QCOMPARE(m_questions->asked.size(), asked ? 1 : 0);
    // The work at stake stays unless the file that replaces it was opened.
    QCOMPARE(m_model->text(field("Edit17")), QStringLiteral("Travail en cours"));
    QVERIFY(m_model->programChanged);
}

void DocumentSessionTest::outsideChangeReloadsOrAsks_data()
{
    QTest::addColumn<QString>("pending"); // "", "field" or "source"
    QTest::addColumn<Questions::Answer>("answer");
    QTest::addColumn<bool>("reloaded");
    QTest::newRow("nothing unsaved") << QString() << Questions::Answer::Cancel << true;
    QTest::newRow("field, reload") << QStringLiteral("field") << Questions::Answer::Yes << true;
    QTest::newRow("field, keep") << QStringLiteral("field") << Questions::Answer::No << false;
    QTest::newRow("Source page, reload") << QStringLiteral("source") << Questions::Answer::Yes << true;
    QTest::newRow("Source page, keep") << QStringLiteral("source") << Questions::Answer::No << false;
}

// Another program's change reloads the document when nothing is unsaved,
// else the user chooses.
void DocumentSessionTest::outsideChangeReloadsOrAsks()
{
    QFETCH(QString, pending);
    QFETCH(Questions::Answer, answer);
    QFETCH(bool, reloaded);
    const QString path = open(padFile("UTF-8"));
    if (pending == u"field")
        m_model->setText(field("Edit17"), QStringLiteral("Mon outil"));
    if (pending == u"source")
        editSource(QStringLiteral(">Outil<"), QStringLiteral(">Mon outil<"));
    QSignalSpy status(m_session.get(), &DocumentSession::statusChanged);
    putFile(path, padFile("UTF-8", QStringLiteral("Ailleurs")));
    if (!pending.isEmpty())
        m_questions->answer(answer, QStringLiteral("Relire le fichier et perdre les modifications de la fiche ?"));
    m_session->fileChangedOnDisk(path);
    QCOMPARE(m_model->text(field("Edit1")), reloaded ? QStringLiteral("Ailleurs") : QStringLiteral("Société"));
    QCOMPARE(m_model->programChanged, !reloaded && pending == u"field");
    QVERIFY(!status.isEmpty());
    QVERIFY(status.last().first().toString().contains(reloaded ? QStringLiteral("relu") : QStringLiteral("garde")));
    if (pending == u"source")
        QCOMPARE(m_session->sourceEdited(), !reloaded);
    QCOMPARE(m_questions->asked.size(), pending.isEmpty() ? 0 : 1);
    // Kept over, the file still counts as changed: a save asks before replacing it.
    QCOMPARE(m_session->watcher().changedOnDisk(path), !reloaded);
}

// "Enregistrer" writes the parts that changed, each into its own file, and
// leaves an unchanged one as it is.
void DocumentSessionTest::saveWritesOnlyChangedParts()
{
    const QString program = m_dir->file(QStringLiteral("outil.pml"));
    const QString publisher = m_dir->file(QStringLiteral("editeur.cml"));
    m_model->setText(field("Edit1"), QStringLiteral("Éditeur"));
    m_model->setText(field("Edit17"), QStringLiteral("Outil"));
    m_session->saveAs(SheetPart::Program, program);
    m_session->saveAs(SheetPart::Publisher, publisher);
    QVERIFY(!m_model->programChanged && !m_model->publisherChanged);
    putFile(publisher, fileBytes(publisher) + "\r\n");
    m_session->watcher().watch(publisher);
    const QByteArray publisherBytes = fileBytes(publisher);

    m_model->setText(field("Edit17"), QStringLiteral("Outil 2"));
    m_session->save();
    QVERIFY(fileBytes(program).contains("Outil 2"));
    QVERIFY(!fileBytes(publisher).contains("Outil"));
    QCOMPARE(fileBytes(publisher), publisherBytes);
    QVERIFY(!m_model->programChanged);
    QVERIFY(m_questions->savedElsewhere.isEmpty());
}

QTEST_GUILESS_MAIN(DocumentSessionTest)
#include "DocumentSessionTest.moc"
