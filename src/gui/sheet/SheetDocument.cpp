// The sheet's PAD operations: each runs the core's writer or reader on the
// sheet's document and shows the result.
#include "gui/sheet/TZuzuva.h"

#include "core/document/PadDocument.h"
#include "core/legacy/PadReader.h"
#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"
#include "gui/widgets/Memo.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>

namespace {

using SectionReader = void (*)(PadDocument &, const TagIndex &);

void readLines(TZuzuva &sheet, SectionReader read)
{
    PadDocument document = sheet.document();
    const QString text = TextFile::joinLines(sheet.Lignes);
    read(document, TagIndex(text));
    sheet.show(document);
}

} // namespace

void TZuzuva::Onglet1(QStringList &lines) { Pad::Onglet1(document(), lines); }
void TZuzuva::Onglet2(QStringList &lines) { Pad::Onglet2(document(), lines); }
void TZuzuva::Onglet3(QStringList &lines) { Pad::Onglet3(document(), lines); }
void TZuzuva::Onglet4(QStringList &lines) { Pad::Onglet4(document(), lines); }
void TZuzuva::Onglet5(QStringList &lines) { Pad::Onglet5(document(), lines); }
void TZuzuva::Onglet6(QStringList &lines) { Pad::Onglet6(document(), lines); }
void TZuzuva::Onglet7(QStringList &lines) { Pad::Onglet7(document(), lines); }
void TZuzuva::BalisesVides(QStringList &lines) { Pad::BalisesVides(lines); }
void TZuzuva::Result() { Lignes << Pad::Result(document()); }
void TZuzuva::LitCodage() { Codage = Pad::LitCodage(Lignes, Codage); }
void TZuzuva::LitOnglet1()
{
    readLines(*this, [](PadDocument &document, const TagIndex &text) { Pad::LitOnglet1(document, text); });
}
void TZuzuva::LitOnglet2() { readLines(*this, Pad::LitOnglet2); }

void TZuzuva::LitOnglet3()
{
    readLines(*this, Pad::LitOnglet3);
    // The typing limits hold from the start; giving them again keeps the rule
    // visible. A page not built yet gets them when built.
    if (!isPageBuilt("TabSheet3"))
        return;
    for (const char *name : {"Memo1", "Memo2", "Memo3", "Memo4", "Memo5", "Memo6"})
        memo(name)->setMaxLength(FieldTable::find(name)->limit);
}

void TZuzuva::LitOnglet4() { readLines(*this, Pad::LitOnglet4); }
void TZuzuva::LitOnglet5() { readLines(*this, Pad::LitOnglet5); }
void TZuzuva::LitOnglet6() { readLines(*this, Pad::LitOnglet6); }

void TZuzuva::LitOnglet7()
{
    PadDocument document = this->document();
    Pad::LitOnglet7(document, Lignes);
    show(document);
}

void TZuzuva::readProgramPart()
{
    changeValues([this] { m_model.readPart(SheetPart::Program, Lignes); });
}

void TZuzuva::readPublisherPart()
{
    changeValues([this] { m_model.readPart(SheetPart::Publisher, Lignes); });
}

void TZuzuva::readAllParts()
{
    PadDocument document = this->document();
    Pad::readAll(document, Lignes);
    show(document);
}

void TZuzuva::Importer(const QString &fileName)
{
    // Load first: a file that cannot be opened changes nothing.
    QStringList lines = TextFile::readLines(fileName);
    // Leaving the Source page reads its edits: the import starts from them.
    showFirstPages();
    m_session.importLines(std::move(lines));
    edit("Edit1")->setFocus();
}

void TZuzuva::TabSheet10Enter()
{
    Memo *source = memo("Memo10");
    source->setText(m_session.enterSource());
    m_session.sourceShownAs(source->text());
    source->moveCursor(QTextCursor::Start);
    source->horizontalScrollBar()->setValue(0);
}

void TZuzuva::TabSheet10Exit() { m_session.leaveSource(memo("Memo10")->text()); }

void TZuzuva::applySourceEdits() { m_session.applySourceEdits(); }
