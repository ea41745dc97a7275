// The description memos' own change handlers: each marks the program part
// changed and shows its memo's length in the counter it shares with its twin.
#include "app/Memo.h"
#include "app/TZuzuva.h"

#include <QLabel>

namespace {

void countInto(TZuzuva &sheet, const char *memo, const char *counter)
{
    sheet.ProgModifie = true;
    sheet.label(counter)->setText(QString::number(sheet.memo(memo)->countedLength()));
}

} // namespace

void TZuzuva::Memo1Change() { countInto(*this, "Memo1", "Label84"); }
void TZuzuva::Memo2Change() { countInto(*this, "Memo2", "Label85"); }
void TZuzuva::Memo3Change() { countInto(*this, "Memo3", "Label86"); }
void TZuzuva::Memo4Change() { countInto(*this, "Memo4", "Label84"); }
void TZuzuva::Memo5Change() { countInto(*this, "Memo5", "Label85"); }
void TZuzuva::Memo6Change() { countInto(*this, "Memo6", "Label86"); }
