// Inserts pages as the new-page command does, then shows the first new page in a layout view.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/ILayoutWindowUtils.h"
#include "host/views/IViewCommandData.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {

/// The part of the view's state that a newly shown page resets, and whether it redraws.
constexpr int32 kViewStateAfterNewPage = 0;
constexpr bool16 kRedrawAfterNewPage = kTrue;

} // namespace

// Runs the new-page command and then the set-page command inside one sequence, and ends with the
// inserted pages as its own item list. It carries the same kinds of data as the new-page command
// and hands them on, plus an object reference to the view. Without a view it merely inserts.
class NewPageSetSpreadCmd final : public SequenceCmd {
public:
    explicit NewPageSetSpreadCmd(Boss* boss)
        : SequenceCmd(boss)
    {
    }

    VokString CreateName() override { return VokString("Insert Pages"); }

    void SetUpTarget() override
    {
        // The target is the root of the spread's database, not the spread itself. A request whose
        // spread has no database leaves the target unset.
        if (IDataBase* db = Data<IPageCmdData>().GetSpread().GetDataBase())
            SetTarget(UIDRef(db, db->GetRootUID()));
    }

    void Execute() override
    {
        // Held until Execute returns, so the insertion, the page change and the view reset all run
        // while the sequence is open.
        Sequence sequence = BeginSequence();
        InsertAndShow();
    }

private:
    void InsertAndShow()
    {
        InterfacePtr<ICommand> insert(CmdUtils::CreateCommand(kNewPageCmdBoss));
        if (!insert) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return;
        }
        const IPageCmdData& data = Data<IPageCmdData>();
        // Bounds and transforms are passed on as a pair or not at all. A request with bounds but
        // no transforms goes on with neither, and keeps its own page size instead of
        // kVokPageSizeDefine.
        const bool placed = data.GetPageBounds() && data.GetPageTransforms();
        CmdUtils::DataOf<IPageCmdData>(insert.get())
            ->Set(data.GetSpread(), data.GetPageCount(), data.GetPosition(),
                placed ? data.GetPageBounds() : nullptr, placed ? data.GetPageTransforms() : nullptr,
                placed ? kVokPageSizeDefine : data.GetPageSize());
        auto* ownMaster = CmdUtils::DataOf<IApplyMasterCmdData>(this);
        // Set covers the master and the first option; the second option has its own setter and
        // would otherwise stay at its default.
        if (auto* master = CmdUtils::DataOf<IApplyMasterCmdData>(insert.get()); master && ownMaster) {
            master->Set(ownMaster->GetMaster(), ownMaster->GetOption());
            master->SetSecondOption(ownMaster->GetSecondOption());
        }
        CmdUtils::DataOf<IBindingSideData>(insert.get())->Set(Data<IBindingSideData>().Get());
        CmdUtils::DataOf<ISetLayoutPolicyCmdData>(insert.get())
            ->SetLayoutPolicy(Data<ISetLayoutPolicyCmdData>().GetLayoutPolicy());
        if (CmdUtils::ProcessCommand(insert.get()) != kNoError)
            return;

        const UIDList& pages = insert->GetItemList();
        // The item list is filled after showing succeeds. When showing fails this command returns
        // without one, although the insertion itself has run.
        if (!Show(pages))
            return;
        SetItemList(pages);
    }

    // False when showing the page failed.
    bool Show(const UIDList& pages) const
    {
        const IObjectRefData& viewRef = Data<IObjectRefData>();
        IVokUnknown* view = viewRef.GetObject();
        // Nothing to show counts as success, so that the caller still sets the item list. An
        // insertion of 0 pages ends here.
        if (!view || pages.IsEmpty())
            return true;
        IDataBase* db = pages.GetDataBase();
        InterfacePtr<IHierarchy> page(db, pages.First());
        const ErrorCode error = RunCommand(kSetPageCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IObjectRefData>(&cmd)->Set(viewRef.GetRef(), view);
            CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(UIDRef(db, pages.First()));
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
            // The spread is looked up from the new page, not taken from the request, because
            // filling spreads can put pages elsewhere: those inserted at position 0 may go to the
            // end of the spread before, or into new spreads.
            cmd.SetItemList(UIDList(db, {page ? page->GetOwningSpreadUID() : kInvalidUID}));
        });
        if (error != kNoError)
            return false;
        InterfacePtr<IViewCommandData> viewData(view, IViewCommandData::kIID);
        InterfacePtr<ILayoutWindowUtils> windows = QueryUtils<ILayoutWindowUtils>();
        // The reset follows the page change and does not decide the result: with no view data, no
        // window utilities or no command it is skipped, and the outcome of processing it is not
        // looked at.
        if (viewData && windows)
            if (InterfacePtr<ICommand> reset(
                    windows->CreateViewCommand(viewData.get(), kViewStateAfterNewPage, kRedrawAfterNewPage));
                reset)
                CmdUtils::ProcessCommand(reset.get());
        return true;
    }
};

REGISTER_IMPLEMENTATION(NewPageSetSpreadCmd, kNewPageSetSpreadCmdImpl);
