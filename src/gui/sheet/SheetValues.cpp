// The sheet's values: its model, with the memos shown once all are set.
#include "gui/sheet/TZuzuva.h"

#include "gui/widgets/Memo.h"

#include <vector>

namespace {

/// Holds the repainting of the built memos until all are filled.
class FrozenMemos {
public:
    explicit FrozenMemos(const TZuzuva &sheet)
    {
        for (const FieldDef &field : FieldTable::fields()) {
            if (field.kind == FieldKind::Memo && field.report != ChangeReport::None && sheet.isPageBuilt(field.page)) {
                Memo *memo = sheet.memo(field.name);
                if (memo->updatesEnabled()) {
                    m_memos.push_back(memo);
                    memo->setUpdatesEnabled(false);
                }
            }
        }
    }
    ~FrozenMemos()
    {
        for (Memo *memo : m_memos)
            memo->setUpdatesEnabled(true);
    }
    FrozenMemos(const FrozenMemos &) = delete;
    FrozenMemos &operator=(const FrozenMemos &) = delete;

private:
    std::vector<Memo *> m_memos;
};

} // namespace

void TZuzuva::show(const PadDocument &document)
{
    changeValues([&] { m_model.show(document); });
}

void TZuzuva::changeValues(const std::function<void()> &change)
{
    FrozenMemos frozen(*this);
    change();
}
