// Deleting pages: all of them pages of document spreads, or all of them pages of master spreads.
// Every page is checked and marked before the first one goes, so that a refusal leaves the
// document as it was.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/commands/IDeletionGuard.h"
#include "host/commands/IDeletionMarkData.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/ISpreadChangeHook.h"
#include "host/masters/IMasterDependentsList.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/IMasterSpreadUtils.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/spread/ScopedPagePlacements.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

/// The error for the first page that may not be deleted now; each page before it is marked.
ErrorCode MarkPages(const UIDList& pages)
{
    for (UID uid : pages) {
        InterfacePtr<IDeletionGuard> guard(pages.GetDataBase(), uid);
        if (guard && guard->IsDeletionBlocked())
            return kDeletionBlockedError;
        InterfacePtr<IDeletionMarkData> mark(pages.GetDataBase(), uid);
        if (mark && mark->Get())
            return kPageOrSpreadDeletePendingError;
        if (mark)
            mark->Set(kTrue);
    }
    return kNoError;
}

/// The spread that holds the page; nullptr for a page outside any spread.
InterfacePtr<ISpread> SpreadOf(IDataBase* db, UID page)
{
    InterfacePtr<IHierarchy> node(db, page);
    if (!node)
        return {};
    return InterfacePtr<ISpread>(db, node->GetRootUID());
}

/// A page of a master spread: master pages have no place in the page list, and neither has
/// anything that is not a page at all.
bool IsMasterPage(IDataBase* db, UID uid)
{
    InterfacePtr<ISpread> spread = SpreadOf(db, uid);
    return spread && InterfacePtr<IMasterSpreadNaming>(spread.get(), IMasterSpreadNaming::kIID)
        && spread->FindPageIndex(uid) >= 0;
}

} // namespace

class DeletePageCmd final : public SequenceCmd {
public:
    using SequenceCmd::SequenceCmd;
    ~DeletePageCmd() override = default;

    VokString CreateName() override { return VokString("Delete Pages"); }

    void Execute() override
    {
        const UIDList& pages = GetItemList();
        if (pages.IsEmpty())
            return;
        Sequence sequence = BeginSequence();

        if (const ErrorCode refused = MarkPages(pages); refused != kNoError) {
            ErrorUtils::VokSetGlobalErrorCode(refused);
            return;
        }
        IDataBase* db = pages.GetDataBase();
        InterfacePtr<IPageList> pageList(db, db->GetRootUID());
        InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
        if (!pageList || !spreads) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        // Document pages have a place in the page list; master pages have none.
        const bool masterPages = pageList->FindPageIndex(pages[0]) < 0;
        int32 lowest = pageList->FindPageIndex(pages[0]);
        for (UID page : pages) {
            const int32 index = pageList->FindPageIndex(page);
            if ((index < 0) != masterPages || (masterPages && !IsMasterPage(db, page))) {
                ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
                return;
            }
            lowest = std::min(lowest, index);
        }

        const bool redistribute = !masterPages && Data<IBoolData>().Get();
        // Pages may change sides from the spread before the first one that loses a page.
        int32 firstSpread = 0;
        if (redistribute) {
            firstSpread = spreads->FindSpreadIndexOf(SpreadOf(db, pageList->GetPageUIDAt(lowest)).get());
            if (firstSpread > 0)
                --firstSpread;
        }
        if (masterPages)
            CollectMasterDependents(db, pages);
        const bool signalDue = !masterPages && pages.Length() < pageList->CountPages() - lowest;

        std::optional<ScopedPagePlacements> placements;
        if (redistribute)
            placements.emplace(db, firstSpread);

        for (UID page : pages) {
            if (DeleteOne(db, page, masterPages) != kNoError)
                return;
        }

        if (redistribute) {
            const int32 count = spreads->CountSpreads();
            const UIDRef last(db, spreads->GetSpreadUIDAt(count - 1));
            const UIDRef first
                = firstSpread < count - 1 ? UIDRef(db, spreads->GetSpreadUIDAt(firstSpread)) : last;
            const ErrorCode shuffled = RunCommand(kShufflePagesCmdBoss,
                [&](ICommand& cmd) { CmdUtils::DataOf<IShuffleCmdData>(&cmd)->Set(first, last, -1); });
            if (ErrorUtils::KeepFirstError(shuffled) != kNoError)
                return;
            placements->Apply();
        }

        if (fMasterDependents) {
            for (UID dependent : *fMasterDependents) {
                InterfacePtr<ISpreadChangeHook> hook(db, dependent);
                if (hook)
                    hook->Refresh();
            }
        }
        if (signalDue) {
            if (InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>())
                utils->SignalSpreadStructure(db);
        }
    }

private:
    /// Deletes the page, then keeps its spread's binding location in front of the same page.
    ErrorCode DeleteOne(IDataBase* db, UID page, bool masterPage)
    {
        int32 newBindingLocation = -1;
        UIDRef spreadRef;
        if (!masterPage) {
            InterfacePtr<ISpread> spread = SpreadOf(db, page);
            InterfacePtr<ISpreadBindingLocation> binding(spread.get(), ISpreadBindingLocation::kIID);
            if (binding && spread->CountPages() > 1 && spread->FindPageIndex(page) < binding->Get()) {
                newBindingLocation = binding->Get() - 1;
                spreadRef = ::GetUIDRef(spread.get());
            }
        }

        ErrorCode err = RunCommand(
            kPrivateDeletePageCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(db, {page})); });
        if (err == kNoError && newBindingLocation >= 0) {
            err = RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(UIDList(spreadRef));
                CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(newBindingLocation);
            });
        }
        return ErrorUtils::KeepFirstError(err);
    }

    /// Before master pages go: a master spread that loses all its pages leaves the pages that
    /// used it without a master; one that keeps some has its dependents refreshed afterwards.
    void CollectMasterDependents(IDataBase* db, const UIDList& pages)
    {
        UIDList dropped(db);
        for (UID page : pages) {
            InterfacePtr<ISpread> spread = SpreadOf(db, page);
            if (!spread)
                continue;
            bool allListed = true;
            for (int32 i = 0; i < spread->CountPages(); ++i)
                allListed = allListed && pages.Contains(spread->GetPageUIDAt(i));
            const UID spreadUID = ::GetUID(spread.get());
            if (allListed) {
                if (!dropped.Contains(spreadUID))
                    dropped.Append(spreadUID);
                continue;
            }
            if (!fMasterDependents)
                fMasterDependents = std::make_unique<UIDList>(db);
            InterfacePtr<IMasterDependentsList> dependents(db, spreadUID);
            if (dependents)
                dependents->AppendDependents(fMasterDependents.get());
        }
        if (dropped.IsEmpty())
            return;
        UIDList users(db);
        InterfacePtr<IMasterSpreadUtils> utils = QueryUtils<IMasterSpreadUtils>();
        if (utils && utils->CollectPagesUsingMasters(dropped, pages.Length(), &users) > 0) {
            ErrorUtils::KeepFirstError(RunCommand(kAssignMasterCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(users);
                CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                    UIDRef(db, kInvalidUID), IApplyMasterCmdData::kApplyMasterOption);
            }));
        }
    }

    std::unique_ptr<UIDList> fMasterDependents;
};

REGISTER_IMPLEMENTATION(DeletePageCmd, kDeletePageCmdImpl);
