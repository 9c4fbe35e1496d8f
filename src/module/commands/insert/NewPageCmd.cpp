// The public page insertion: one undoable step named "Insert Pages" that hands the request to
// the private worker and, when later pages change sides, tells the spread-structure
// responders.

#include "host/base/ErrorUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/db/IDataBase.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

// Pages after the insertion change sides when an odd number goes in before the last page.
bool ShiftsLaterPages(int32 position, int32 pageCount, int32 documentPages)
{
    // In a document of 5 pages, one page at position 1 shifts the later ones (1 < 4), while
    // position 4, position -1 or a count of 2 does not. The test for 0 covers a document of a
    // single page, where 0 < 0 would fail.
    return position != -1 && (position < documentPages - 1 || position == 0) && pageCount % 2 != 0;
}

// Callers give the side in page order; the private command takes it on the page.
int32 SideOnPage(int32 side, int32 binding)
{
    // Only left and right are swapped, and only for a right-to-left binding. Any other side value
    // passes through unchanged.
    if (binding != kRightToLeftBinding)
        return side;
    if (side == kBindingSideLeft)
        return kBindingSideRight;
    if (side == kBindingSideRight)
        return kBindingSideLeft;
    return side;
}

} // namespace

// Does no insertion of its own. It copies its data interfaces one by one to the worker command,
// processes that, and takes over the worker's item list as its result. A setting added to this
// command has to be handed on in InsertPages too, or the worker never sees it.
class NewPageCmd final : public SequenceCmd {
public:
    explicit NewPageCmd(Boss* boss)
        : SequenceCmd(boss)
    {
    }

    VokString CreateName() override { return VokString("Insert Pages"); }

    void SetUpTarget() override
    {
        const UIDRef spread = Data<IPageCmdData>().GetSpread();
        // The target is the document's root rather than the spread. Without a database no target
        // is set.
        if (IDataBase* db = spread.GetDataBase())
            SetTarget(UIDRef(db, db->GetRootUID()));
    }

    void Execute() override
    {
        Sequence sequence = BeginSequence();
        // Kept in a method of its own so that its early returns still lead to EndSequence.
        InsertPages();
        sequence.EndSequence();
    }

private:
    void InsertPages()
    {
        InterfacePtr<ICommand> worker(CmdUtils::CreateCommand(kPrivateNewPageCmdBoss));
        if (!worker) {
            // Execute answers nothing, so the global error code is the way to report this failure.
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return;
        }
        const IPageCmdData& data = Data<IPageCmdData>();
        const UIDRef spread = data.GetSpread();
        CmdUtils::DataOf<IPageCmdData>(worker.get())
            ->Set(spread, data.GetPageCount(), data.GetPosition(), data.GetPageBounds(),
                data.GetPageTransforms(), data.GetPageSize());

        IDataBase* db = spread.GetDataBase();
        // Stands when the structure utility is missing, and the side is then passed on as given.
        int32 binding = kLeftToRightBinding;
        if (InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>())
            binding = structure->GetDocumentBinding(db);
        InterfacePtr<IPageList> pageList(db, db ? db->GetRootUID() : kInvalidUID);
        // Decided before the worker runs, because the page count must be the old one. One page at
        // position 2 of 3 shifts nothing (2 < 2 fails), but counted afterwards, with 4 pages, the
        // test would wrongly hold.
        const bool signalDue
            = pageList && ShiftsLaterPages(data.GetPosition(), data.GetPageCount(), pageList->CountPages());

        CmdUtils::DataOf<IBindingSideData>(worker.get())
            ->Set(SideOnPage(Data<IBindingSideData>().Get(), binding));
        const IApplyMasterCmdData& master = Data<IApplyMasterCmdData>();
        CmdUtils::DataOf<IApplyMasterCmdData>(worker.get())->Set(master.GetMaster(), master.GetOption());
        CmdUtils::DataOf<IBoolData>(worker.get())->Set(Data<IBoolData>().Get());
        CmdUtils::DataOf<ISetLayoutPolicyCmdData>(worker.get())
            ->SetLayoutPolicy(Data<ISetLayoutPolicyCmdData>().GetLayoutPolicy());

        // After a failure the item list is not taken over and no signal goes out.
        if (CmdUtils::ProcessCommand(worker.get()) != kNoError)
            return;
        const UIDList& pages = worker->GetItemList();
        // Lets the caller read the new pages from this command, without knowing of the worker.
        SetItemList(pages);
        if (signalDue)
            if (InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>())
                utils->SignalSpreadStructure(pages.GetDataBase());
    }
};

REGISTER_IMPLEMENTATION(NewPageCmd, kNewPageCmdImpl);
