/*
 * Changes the gutter width of the target pages and moves their columns to suit. Execute collects
 * the pages, stores the new width on each, then either shifts the edges of custom columns or has
 * the others spaced afresh. DoNotify sends one announcement for the whole command on the
 * document's root.
 */
#include "host/cmd/Command.h"
#include "host/data/IInt32ValueData.h"
#include "host/om/InterfacePtr.h"
#include "module/commands/PageAttributeTargets.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/cmddata/IPageColumnsCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <cmath>

namespace {

// Each inner gutter of custom columns grows by delta, half from each column beside it; the
// first start and the last end stay.
void WidenCustomGutters(IColumns& columns, VokReal delta)
{
    // A change below the tolerance would only rewrite the edges with practically the same values.
    if (std::abs(delta) < kRealTolerance)
        return;
    std::vector<VokReal> e;
    columns.GetColumnEdges(e, kFalse);
    const int32 n = int32(e.size());
    // Edges alternate start, end, start, end, so each gutter lies between an odd index and the
    // next one. With edges 0, 100, 112, 200 and a delta of 4, only k = 1 runs: 100 becomes 98 and
    // 112 becomes 114, taking the gutter from 12 to 16.
    for (int32 k = 1; k < n - 1; k += 2) {
        columns.SetColumnEdge(k, e[std::size_t(k)] - delta / 2);
        columns.SetColumnEdge(k + 1, e[std::size_t(k) + 1] + delta / 2);
    }
}

} // namespace

/// Sets the gutter of pages: custom columns keep their gutters' centres, others are
/// re-spaced.
class SetColumnGutterCmd final : public Command {
public:
    explicit SetColumnGutterCmd(Boss* boss)
        : Command(boss)
    {
    }

    void Execute() override
    {
        InterfacePtr<IColumnGutterCmdData> data(this, IColumnGutterCmdData::kIID);
        if (!data || !data->GetGutter())
            return;
        InterfacePtr<IInt32ValueData> master(this, IInt32ValueData::kIID);
        // Without the value interface the index is -1, which selects the command's own item list.
        const UIDList pages = PageAttributeTargets::CollectTargetPages(*this, master ? master->Get() : -1);
        const VokReal gutter = *data->GetGutter();
        for (UID page : pages) {
            InterfacePtr<IColumns> columns(pages.GetDataBase(), page);
            if (!columns)
                continue;
            // The old width has to be read before the new one is stored, as both branches below
            // compare against it.
            const VokReal old = columns->GetGutterWidth(kFalse);
            columns->SetGutterWidth(gutter);
            // The delta comes from the width read back, so the custom edges follow what the page
            // actually stored.
            if (columns->HasCustomColumns(kFalse))
                WidenCustomGutters(*columns, columns->GetGutterWidth(kFalse) - old);
            else if (std::abs(old - gutter) >= kRealTolerance)
                columns->SpaceColumnsEvenly();
        }
    }

    void DoNotify() override
    {
        PageAttributeTargets::AnnounceOnDocument(
            GetItemList().GetDataBase(), kSetColumnGutterCmdBoss, IColumns::kIID, this);
    }

    VokString CreateName() override { return VokString("Set Column Gutter"); }
};

REGISTER_IMPLEMENTATION(SetColumnGutterCmd, kSetColumnGutterCmdImpl);
