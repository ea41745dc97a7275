// The bytes of the files written of the sheet's model, Kivro's own part
// files and the export's renderings, against golden files and independent
// readers, and what reading them back gives. The window's commands that write
// them are tested in ProgramFilesTest and ExportTest.
#include "ModelFiles.h"
#include "ModelImport.h"
#include "ParsedXml.h"
#include "SheetControls.h"
#include "TestDir.h"
#include "TestFiles.h"
#include "core/format/FieldTable.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QTest>

#include <memory>

namespace {

/// Fills every field: its own name, except where a value shows a case the
/// files must carry (accents, entities, markup typed as text, blank lines).
void fillSheet(SheetModel &model)
{
    // A field not listed here holds its own name, so a value written to the wrong element shows at
    // once. The golden files contain these values: a change here needs new golden files too.
    static const QHash<QString, QString> values{
        {"Edit1", "Société A & B"},
        {"Edit19", "14"},
        {"Edit20", "07"},
        {"Edit21", "2024"},
        {"Edit22", "10 €"},
        {"Edit34", "31"},
        {"Edit35", "12"},
        {"Edit36", "2025"},
        {"Edit44", "pad, xml > html"},
        {"Edit45", "A <b>bold</b> one"},
        {"Memo1", "Première ligne\n\n  Troisième  "},
        {"Memo4", "First line"},
        {"Memo7", "Libre de diffusion"},
        {"Memo8", "Licence\nde l'utilisateur"},
        {"Memo9", "<Extra>x</Extra>\n\n  <More>y</More>"},
    };
    // The other check boxes are set to unticked explicitly, so the result does not depend on what
    // a new model holds.
    static const QStringList ticked{"CheckBox1", "CheckBox3", "CheckBox5", "CheckBox9"};
    for (const FieldDef &field : FieldTable::fields()) {
        const QString name = QString::fromLatin1(field.name);
        const QString text = values.value(name, name);
        switch (field.kind) {
        case FieldKind::Edit:
        case FieldKind::Combo:
            model.setText(field, text);
            break;
        case FieldKind::Memo:
            // This memo is left as the model has it.
            if (name != "Memo10")
                model.setMemoText(field, text);
            break;
        case FieldKind::CheckBox:
            model.setChecked(field, ticked.contains(name));
            break;
        case FieldKind::RadioGroup:
            // The last of the three choices, counted from 0.
            model.setCriterion(2);
            break;
        case FieldKind::CheckList:
            // Ticks by position: the first language of the model's list.
            model.setLanguageTicked(0, true);
            break;
        }
    }
}

QString golden(const QString &name) { return testData("files/" + name); }

} // namespace

// Writes files from a filled model and compares their bytes with golden files, or reads them back
// through the model or a separate parser. Every test writes into m_dir, which is new for each data
// row, so no row can find a file that another one left.
class GoldenFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() before each test row and cleanup() after it, also when the row fails.
    void init() { m_dir = std::make_unique<TestDir>(); }
    void cleanup() { m_dir.reset(); }
    void filledSheet_data();
    void filledSheet();
    void reopenedFilesSaveTheSame();
    void characterOutsideWindows1252();
    void memosKeepEveryCharacter_data();
    void memosKeepEveryCharacter();
    void xmlFollowsDeclaration_data();
    void xmlFollowsDeclaration();
    void htmlNamesItsCharset_data();
    void htmlNamesItsCharset();

private:
    std::unique_ptr<TestDir> m_dir;
};

void GoldenFilesTest::filledSheet_data()
{
    QTest::addColumn<Output>("output");
    // One name serves for the file written, the golden file and the copy a developer asks for.
    QTest::addColumn<QString>("file");
    QTest::newRow("program file") << Output::Program << "filled.pml";
    QTest::newRow("publisher file") << Output::Publisher << "filled.cml";
    QTest::newRow("xml export") << Output::Xml << "filled.xml";
    QTest::newRow("html export") << Output::Html << "filled.htm";
    QTest::newRow("text export") << Output::Text << "filled.txt";
}

void GoldenFilesTest::filledSheet()
{
    QFETCH(Output, output);
    QFETCH(QString, file);
    SheetModel model;
    fillSheet(model);
    writeOutput(model, output, m_dir->file(file));
    // KIVRO_GOLDEN_OUT names a folder where a developer wants the files written afresh.
    if (const QString out = qEnvironmentVariable("KIVRO_GOLDEN_OUT"); !out.isEmpty())
        QFile::copy(m_dir->file(file), QDir(out).filePath(file));
    // Compared after the copy, because a failed QCOMPARE leaves the function: the fresh files are
    // thus written even when they differ. QFile::copy does not replace a file that exists, so the
    // developer's folder should not hold older ones.
    QCOMPARE(fileBytes(m_dir->file(file)), fileBytes(golden(file)));
}

void GoldenFilesTest::reopenedFilesSaveTheSame()
{
    SheetModel model;
    // Each file fills only its own part of the sheet, so both are needed to get back the model
    // that fillSheet() made.
    openPart(model, SheetPart::Publisher, golden("filled.cml"));
    openPart(model, SheetPart::Program, golden("filled.pml"));
    QCOMPARE(SheetControls::value(model, "Edit1"), "Société A & B");
    // The sheet was filled with a blank line and an indent of two spaces before the second
    // element. Read back, the blank line is gone and both lines have the writer's six spaces.
    QCOMPARE(SheetControls::value(model, "Memo9"), "      <Extra>x</Extra>\n      <More>y</More>");
    writeOutput(model, Output::Program, m_dir->file("again.pml"));
    writeOutput(model, Output::Publisher, m_dir->file("again.cml"));
    // The extension reader drops blank lines; nothing else changes on the way.
    QCOMPARE(fileBytes(m_dir->file("again.pml")),
             fileBytes(golden("filled.pml")).replace("</Extra>\r\n\r\n", "</Extra>\r\n"));
    // The publisher file has no extension lines, so it must match without any adjustment.
    QCOMPARE(fileBytes(m_dir->file("again.cml")), fileBytes(golden("filled.cml")));
}

void GoldenFilesTest::characterOutsideWindows1252()
{
    // The file turns UTF-8 rather than lose the character, and reads back whole.
    SheetModel model;
    SheetControls::set(model, "Edit38", "version 中文");
    writeOutput(model, Output::Program, m_dir->file("utf8.pml"));
    QVERIFY(fileBytes(m_dir->file("utf8.pml")).contains(QStringLiteral("version 中文").toUtf8()));
    // Emptied first, so that the text found below can only come from the file.
    SheetControls::set(model, "Edit38", "");
    openPart(model, SheetPart::Program, m_dir->file("utf8.pml"));
    QCOMPARE(SheetControls::value(model, "Edit38"), "version 中文");
}

void GoldenFilesTest::memosKeepEveryCharacter_data()
{
    QTest::addColumn<QString>("path");
    // The row's value selects the branch in the test, so it must match the text compared there.
    QTest::newRow("program file") << "program file";
    QTest::newRow("export and import") << "export and import";
}

void GoldenFilesTest::memosKeepEveryCharacter()
{
    QFETCH(QString, path);
    // French typography's no-break spaces, and the Unicode line and paragraph separators.
    const QString value = QStringLiteral("Prix\u00A0: 10\u00A0€, libre\u202F: oui\u202F ! a\u2028b\u2029c");
    const QStringList memos = {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6", "Memo7", "Memo8"};
    SheetModel model;
    // Each memo starts with its own name, so two memos exchanged on the way would be noticed.
    for (const QString &name : memos)
        SheetControls::set(model, name, name + u' ' + value);
    const QString extension = QStringLiteral("<Note>") + value + QStringLiteral("</Note>");
    SheetControls::set(model, "Memo9", extension);

    // A second model, so a value that the file failed to carry cannot be left over from the first.
    SheetModel other;
    if (path == u"program file") {
        writeOutput(model, Output::Program, m_dir->file("prog.pml"));
        openPart(other, SheetPart::Program, m_dir->file("prog.pml"));
    } else {
        writeOutput(model, Output::Xml, m_dir->file("pad.xml"));
        importInto(other, m_dir->file("pad.xml"));
    }
    for (const QString &name : memos)
        QCOMPARE(SheetControls::value(other, name), name + u' ' + value);
    // Extension lines come back with the indentation the writer gives them.
    QCOMPARE(trimText(SheetControls::value(other, "Memo9")), extension);
}

void GoldenFilesTest::xmlFollowsDeclaration_data()
{
    // The declared name with its quotes, as the model keeps it. The column after it has the bare
    // name.
    QTest::addColumn<QString>("codage");
    QTest::addColumn<QString>("written"); // the encoding the file declares
    QTest::newRow("windows-1252") << "\"Windows-1252\""
                                  << "Windows-1252";
    QTest::newRow("utf-8") << "\"UTF-8\""
                           << "UTF-8";
    QTest::newRow("utf-16") << "\"UTF-16\""
                            << "UTF-16";
    // This encoding has the à but not the curly apostrophe, the euro sign, the dash or the œ, so
    // the export must turn to UTF-8 and declare that instead.
    QTest::newRow("iso-8859-1 lacks characters") << "\"ISO-8859-1\""
                                                 << "UTF-8";
    QTest::newRow("us-ascii lacks characters") << "\"US-ASCII\""
                                               << "UTF-8";
    // A name no codec answers to also ends in UTF-8, in the bytes and in the declaration.
    QTest::newRow("unknown name") << "\"x-kivro-unknown\""
                                  << "UTF-8";
}

// The bytes are in the encoding the declaration names, so an independent
// reader gets the text back.
void GoldenFilesTest::xmlFollowsDeclaration()
{
    QFETCH(QString, codage);
    QFETCH(QString, written);
    // Every character here exists in Windows-1252, so that row can keep its encoding, while those
    // beyond ISO-8859-1 force the change in the narrower ones.
    const QString text = QStringLiteral("l’outil à 10 € – œuvre");
    SheetModel model;
    model.codage = codage;
    SheetControls::set(model, "Edit1", text);
    writeOutput(model, Output::Xml, m_dir->file("pad.xml"));
    const QByteArray bytes = fileBytes(m_dir->file("pad.xml"));
    const ParsedXml parsed = parseXml(bytes, u"Company_Name");
    QCOMPARE(parsed.value, text);
    QCOMPARE(parsed.encoding, written);
    QStringDecoder decoder(written.toLatin1().constData());
    // Storing the result in a QString makes the decoder run now; hasError() says nothing about
    // these bytes before that. The decoder also drops a byte order mark, so the text can be
    // compared from its first character.
    const QString decoded = decoder.decode(bytes);
    QVERIFY(!decoder.hasError());
    QVERIFY(decoded.startsWith("<?xml version=\"1.0\" encoding=\"" + written + "\"?>\r\n<XML_DIZ_INFO>\r\n"));
    // The à is written as a reference to its code, 224, even where the encoding has the letter.
    // The other special characters stand as they are.
    QVERIFY(decoded.contains("<Company_Name>l’outil &#224; 10 € – œuvre</Company_Name>\r\n"));
}

void GoldenFilesTest::htmlNamesItsCharset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QByteArray>("bytes");
    // In Windows-1252 the euro sign is the byte 80 and œ is 9C, both in hexadecimal, where UTF-8
    // would need several bytes for each.
    QTest::newRow("windows-1252") << QStringLiteral("10 € œuvre") << QByteArray("windows-1252")
                                  << QByteArray("10 \x80 \x9Cuvre");
    // The Chinese characters have no place in Windows-1252, so the whole page changes to UTF-8,
    // the euro sign included.
    QTest::newRow("utf-8") << QStringLiteral("10 € 中文") << QByteArray("utf-8")
                           << QStringLiteral("10 € 中文").toUtf8();
}

void GoldenFilesTest::htmlNamesItsCharset()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, charset);
    QFETCH(QByteArray, bytes);
    SheetModel model;
    SheetControls::set(model, "Edit17", text);
    writeOutput(model, Output::Html, m_dir->file("pad.htm"));
    const QByteArray page = fileBytes(m_dir->file("pad.htm"));
    QVERIFY(page.startsWith("<html>\r\n<head><meta charset=\"" + charset + "\"><title></title>\r\n</head>\r\n"));
    // Looks for raw bytes, not decoded text, so a page that names one charset and is written in
    // another fails.
    QVERIFY(page.contains("    " + bytes + "<br>\r\n"));
}

QTEST_GUILESS_MAIN(GoldenFilesTest)
#include "GoldenFilesTest.moc"
