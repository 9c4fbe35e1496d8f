// Gives each listed spread a number of pages, as one undoable step: pages beyond the number are
// deleted, missing ones appended in the size of their neighbour and under the layout policy of
// the spread's last page.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

/// Deletes the pages of the spread from index keep on, in one command; the other spreads keep
/// their pages.
void DeletePagesFrom(const ISpread& spread, const UIDRef& spreadRef, int32 keep)
{
    UIDList pages(spreadRef.GetDataBase());
    for (int32 i = keep; i < spread.CountPages(); ++i)
        pages.Append(spread.GetPageUIDAt(i));
    RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(pages);
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
    });
}

/// Appends count pages at the end of the spread, after the page at index have - 1.
void AppendPages(const ISpread& spread, const UIDRef& spreadRef, int32 have, int32 count)
{
    InterfacePtr<ILayoutObject> last;
    if (const UID lastPage = spread.GetPageUIDAt(have - 1); lastPage != kInvalidUID)
        last = InterfacePtr<ILayoutObject>(spreadRef.GetDataBase(), lastPage);
    RunCommand(kNewPageCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IPageCmdData>(&cmd)->Set(
            spreadRef, count, have, nullptr, nullptr, kVokPageSizeNeighbor);
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
        if (last)
            CmdUtils::DataOf<ISetLayoutPolicyCmdData>(&cmd)->SetLayoutPolicy(last->GetLayoutPolicy());
    });
}

} // namespace

class SetPagesPerSpreadCmd final : public SequenceCmd {
public:
    explicit SetPagesPerSpreadCmd(Boss* boss)
        : SequenceCmd(boss)
    {
    }

    VokString CreateName() override { return VokString::Key("change master attributes"); }

    void Execute() override
    {
        const int32 wanted = Data<IInt32ValueData>().Get();
        // A count below zero names no page to keep.
        if (wanted < 0) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        Sequence sequence = BeginSequence();
        const UIDList spreads = GetItemList();
        // A spread that fails leaves its error set: the host runs no further command in the
        // sequence and rolls the whole step back, so no spread is left half changed.
        for (UID uid : spreads) {
            const UIDRef spreadRef(spreads.GetDataBase(), uid);
            InterfacePtr<ISpread> spread(spreadRef);
            if (!spread)
                continue;
            const int32 have = spread->CountPages();
            if (have > wanted)
                DeletePagesFrom(*spread, spreadRef, wanted);
            else if (have < wanted)
                AppendPages(*spread, spreadRef, have, wanted - have);
        }
        sequence.EndSequence();
    }
};

REGISTER_IMPLEMENTATION(SetPagesPerSpreadCmd, kSetPagesPerSpreadCmdImpl);
