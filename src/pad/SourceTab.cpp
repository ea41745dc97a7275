#include "app/Memo.h"
#include "app/TZuzuva.h"
#include "pad/PadReader.h"
#include "platform/TextFile.h"

#include <QScrollBar>
#include <QTabWidget>

void TZuzuva::TabSheet10Enter()
{
    Lignes.clear();
    Result();
    Memo *source = memo("Memo10");
    source->setText(TextFile::joinLines(Lignes));
    m_sourceShown = source->text();
    source->moveCursor(QTextCursor::Start);
    source->horizontalScrollBar()->setValue(0);
}

void TZuzuva::TabSheet10Exit()
{
    // Only the user's edits are read back: the trip through writer and
    // readers alters some fields, and looking must change nothing.
    const Memo *source = memo("Memo10");
    if (source->text() == m_sourceShown)
        return;
    Lignes = source->lines();
    readAllSections(*this);
}

void TZuzuva::applySourceEdits()
{
    if (PageControl1->currentWidget() != page("TabSheet10"))
        return;
    TabSheet10Exit();
    // Read once: leaving the page or the next command finds nothing new.
    m_sourceShown = memo("Memo10")->text();
}
