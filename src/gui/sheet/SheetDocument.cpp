// The sheet's PAD operations: the core's writer on the sheet's document, the
// import and the Source page, each through the document session.
#include "gui/sheet/TZuzuva.h"

#include "core/legacy/PadWriter.h"
#include "core/text/TextFile.h"
#include "gui/widgets/Memo.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>

void TZuzuva::Result() { Lignes << Pad::Result(document()); }

void TZuzuva::Importer(const QString &fileName)
{
    // Leaving the Source page reads its edits: the import starts from them.
    m_session.importFile(fileName, [this] { showFirstPages(); });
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
