// The work of every page insertion: how many pages the target spread takes and how many new
// spreads the rest need, the document's page limits, the pages themselves through the
// insert-pages command, their master or default margins and columns, and their layout policy.
// A refused request changes nothing; after a later failure the new pages are taken out again.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/geometry/IGeometry.h"
#include "host/layout/ILayoutAssignmentUtils.h"
#include "host/layout/ILayoutGrid.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/subject/IDocumentItemNotifier.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/PageLimitErrors.h"
#include "module/commands/insert/NewSpreadRequest.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/OwnPageMargins.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/spread/ScopedPagePlacements.h"
#include "module/spread/SpreadUniformity.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// Asks the new-spread command for count spreads at position, sized like their neighbours and
/// without pages, page bounds or transforms of their own.
void RequestNewSpreads(INewSpreadCmdData* data, const UIDRef& owner, int32 count, int32 position)
{
    FillNewSpreadCmdData(data, owner, count, position, 0, 0, kVokPageSizeNeighbor, nullptr);
}

// The page takes the document's layout grid as one of its own.
void ApplyLayoutGrid(const UIDRef& page, const ILayoutGridPrefs& prefs)
{
    InterfacePtr<IPageLayoutGrid> grid(page.GetDataBase(), page.GetUID());
    InterfacePtr<ILayoutGridData> data(grid.get(), ILayoutGridData::kIID);
    if (!grid || !data)
        return;
    grid->ApplyGridPrefs(&prefs, kTrue);
    data->SetGridValue(prefs.GetGridValue());
    data->SetGridFlag(kTrue);
}

// Page geometry that cannot be stored: a saved document holding it could not be opened again,
// and a page that cannot be inverted has no inside.
bool StorablePageGeometry(const IPageCmdData& data)
{
    auto finite = [](std::initializer_list<VokReal> values) {
        return std::all_of(values.begin(), values.end(), [](VokReal v) { return std::isfinite(v); });
    };
    if (const std::vector<VokRect>* bounds = data.GetPageBounds())
        for (const VokRect& r : *bounds)
            if (!finite({r.left, r.top, r.right, r.bottom}))
                return false;
    if (const std::vector<VokMatrix>* transforms = data.GetPageTransforms())
        for (const VokMatrix& m : *transforms)
            if (!m.IsFinite() || !m.IsInvertible())
                return false;
    const VokPageSize size = data.GetPageSize();
    return finite({size.width, size.height, size.horizontalScale, size.verticalScale});
}

bool Failed()
{
    return ErrorUtils::VokGetGlobalErrorCode() != kNoError;
}

// The new pages leave again: out of their spreads first, so that no spread keeps a page that
// is gone, whether or not the transaction is rolled back afterwards.
void TakeOutPages(const UIDList& pages)
{
    IDataBase* db = pages.GetDataBase();
    if (!db)
        return;
    for (UID page : pages) {
        if (db->GetClass(page) == kInvalidClass)
            continue;
        if (InterfacePtr<IHierarchy> node(db, page); node)
            if (InterfacePtr<IHierarchy> parent(node->QueryParent()); parent)
                parent->Remove(node.get());
        db->DeleteObject(page);
    }
}

} // namespace

void FillNewSpreadCmdData(INewSpreadCmdData* data, const UIDRef& owner, int32 count, int32 position,
    uint32 option, int32 pagesPerSpread, const VokPageSize& pageSize, const VokMatrix* spreadMatrix)
{
    const std::vector<VokMatrix> matrices
        = spreadMatrix ? std::vector<VokMatrix>{*spreadMatrix} : std::vector<VokMatrix>{};
    data->Set(owner, count, position, option, pagesPerSpread, nullptr, nullptr,
        spreadMatrix ? &matrices : nullptr, pageSize);
}

class PrivateNewPageCmd final : public Command {
public:
    explicit PrivateNewPageCmd(Boss* boss)
        : Command(boss)
    {
    }

    void SetUpTarget() override
    {
        if (IDataBase* db = Data<IPageCmdData>().GetSpread().GetDataBase())
            SetTarget(UIDRef(db, db->GetRootUID()));
    }

    void Execute() override
    {
        if (!Plan() || !LimitsAllow())
            return;
        // Regrouping may turn pages from left-hand into right-hand ones: their items keep their
        // places on the pages, and the records go on every way out. The records start at the
        // target, whose own later pages may turn even when the regrouping starts after it.
        std::optional<ScopedPagePlacements> placements;
        if (fFillSpreads || fRedistributeAfter)
            placements.emplace(fDocument.GetDataBase(), std::max(SpreadIndex(fTargetSpread.GetUID()), 0));
        if (fFillSpreads && !SplitTarget())
            return;

        UIDList created(fDocument.GetDataBase());
        if (fPagesIntoTarget != 0) {
            const bool leftSide = Data<IBindingSideData>().Get() == kBindingSideLeft;
            const std::optional<int32> spine = SpineAfterInsertion(leftSide);
            InsertPages(UIDList(fTargetSpread), fPagesIntoTarget, fPosition, created, leftSide);
            if (!Failed() && spine)
                RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& binding) {
                    binding.SetItemList(UIDList(fTargetSpread));
                    CmdUtils::DataOf<IInt32ValueData>(&binding)->Set(*spine);
                });
        }
        if (!Failed() && (fFullNewSpreads > 0 || fPagesInLastNewSpread > 0)) {
            const int32 at = SpreadIndex(fTargetSpread.GetUID()) + (fPosition != 0 ? 1 : 0);
            NewSpreads(fFullNewSpreads, at, fPagesPerSpread, created);
            if (!Failed())
                NewSpreads(1, at + fFullNewSpreads, fPagesInLastNewSpread, created);
        }
        if (!Failed() && (fFillSpreads || fRedistributeAfter))
            Redistribute();
        if (!Failed())
            Finish(created);
        if (!Failed() && placements)
            placements->Apply();
        if (Failed()) {
            TakeOutPages(created);
            return;
        }
        if (!created.IsEmpty())
            SetItemList(created);
        NoteNewColumns(created);
    }

    void DoNotify() override
    {
        IDataBase* db = fDocument.GetDataBase();
        InterfacePtr<ISubject> subject(db, fDocument.GetUID());
        InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
        if (!subject || !utils)
            return;
        ListLazyNotificationData<UID> added;
        for (UID page : GetItemList())
            added.ItemAdded(page);
        utils->AnnounceModelChange(subject.get(), db, kNewPageCmdBoss,
            fIsMaster ? IDocMasterSpreads::kIID : ISpreadList::kIID, this, &added);
        utils->AnnounceModelChange(subject.get(), db, kNewPageCmdBoss, kHierarchyProtocol, this, nullptr);
        utils->AnnounceModelChange(subject.get(), db, kNewPageCmdBoss, kPageStructureProtocol, this, nullptr);
    }

private:
    int32 SpreadIndex(UID spread) const
    {
        InterfacePtr<ISpreadList> spreads(fDocument.GetDataBase(), fDocument.GetUID());
        return spreads ? spreads->FindSpreadIndex(spread) : -1;
    }

    // A target that keeps its pages keeps its spine in front of the same pages: pages put in
    // before the spine (or at it, on its left) move it on. Nothing when it stays.
    std::optional<int32> SpineAfterInsertion(bool leftSide) const
    {
        InterfacePtr<ISpreadBindingLocation> location(
            fTargetSpread.GetDataBase(), fTargetSpread.GetUID(), ISpreadBindingLocation::kIID);
        if (fFillSpreads || fIsMaster || !location || location->Get() < 0)
            return std::nullopt;
        const int32 l = location->Get();
        if (fPosition < l || (fPosition == l && leftSide))
            return l + fPagesIntoTarget;
        return std::nullopt;
    }

    int32 TargetPageCount() const
    {
        InterfacePtr<ISpread> target(fTargetSpread.GetDataBase(), fTargetSpread.GetUID());
        return target ? target->CountPages() : 0;
    }

    // How many pages go into the target and how many new spreads the rest fill. False, with
    // error 1, for a request that names no spread or a negative count.
    bool Plan()
    {
        const IPageCmdData& data = Data<IPageCmdData>();
        fTargetSpread = data.GetSpread();
        fPosition = data.GetPosition();
        fPageCount = data.GetPageCount();
        IDataBase* db = fTargetSpread.GetDataBase();
        InterfacePtr<ISpread> target(db, fTargetSpread.GetUID());
        if (!target || fPageCount < 0) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return false;
        }
        fDocument = UIDRef(db, db->GetRootUID());
        if (fPosition == -1)
            fPosition = target->CountPages();

        InterfacePtr<IDocumentNode> node(db, fDocument.GetUID());
        fPagesPerSpread = 1;
        if (InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get()))
            fPagesPerSpread = std::max(setup->GetPagesPerSpread(), int32(1));

        fMaster = Data<IApplyMasterCmdData>().GetMaster();
        fFillSpreads = Data<IBoolData>().Get();
        fIsMaster
            = InterfacePtr<IMasterSpreadNaming>(target.get(), IMasterSpreadNaming::kIID) ? kTrue : kFalse;
        if (fIsMaster)
            fFillSpreads = kFalse;
        fLayoutPolicy = Data<ISetLayoutPolicyCmdData>().GetLayoutPolicy();

        bool nonUniform = IsSpreadNonUniform(target.get());
        int32 n = target->CountPages();
        fFirstShuffledSpread = SpreadIndex(fTargetSpread.GetUID());
        InterfacePtr<ISpreadList> spreads(db, fDocument.GetUID());
        const int32 spreadCount = spreads ? spreads->CountSpreads() : 0;

        fRedistributeAfter = kFalse;
        if (fFillSpreads && nonUniform && fPosition != 0 && fPosition != n) {
            // The spread keeps its shape and takes every page; its neighbours are regrouped.
            fFillSpreads = kFalse;
            fRedistributeAfter = kTrue;
            if (fFirstShuffledSpread < spreadCount - 1)
                ++fFirstShuffledSpread;
        }
        fPagesIntoTarget = fPageCount;
        fFullNewSpreads = 0;
        fPagesInLastNewSpread = 0;
        if (!fFillSpreads)
            return true;

        // In front of a spread the pages rather fill up the end of the one before.
        const int32 before = fFirstShuffledSpread - 1;
        if (fPosition == 0 && before >= 0 && spreads
            && !IsSpreadNonUniformAt({db, spreads->GetSpreadUIDAt(before)})) {
            fTargetSpread = UIDRef(db, spreads->GetSpreadUIDAt(before));
            fPosition = TargetPageCount();
            n = fPosition;
            nonUniform = false;
            fFirstShuffledSpread = before;
        }
        if (nonUniform) {
            fPagesIntoTarget = 0;
        } else {
            if (fPosition != 0 && fPosition < n)
                n = fPosition;
            fPagesIntoTarget = fPagesPerSpread - n;
        }
        if (InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>()) {
            const int32 expected = structure->GetExpectedPageCount(fTargetSpread);
            if (fPagesIntoTarget + n > expected)
                fPagesIntoTarget = expected - n;
        }
        fPagesIntoTarget = std::clamp(fPagesIntoTarget, int32(0), fPageCount);
        const int32 rest = fPageCount - fPagesIntoTarget;
        fFullNewSpreads = rest / fPagesPerSpread;
        fPagesInLastNewSpread = rest % fPagesPerSpread;
        return true;
    }

    bool LimitsAllow() const
    {
        InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
        if (!structure) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return false;
        }
        if (!fIsMaster) {
            InterfacePtr<IPageList> pages(fDocument.GetDataBase(), fDocument.GetUID());
            const int32 limit = structure->GetPublicationPageLimit();
            if (pages && int64_t(pages->CountPages()) + fPageCount > limit) {
                FailWithLimit(kCantExceedPubPageLimitError, "CantExceedPubPageLimit", limit);
                return false;
            }
        }
        const int32 n = TargetPageCount();
        if (fPosition < 0 || fPosition > n || !StorablePageGeometry(Data<IPageCmdData>())) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return false;
        }
        const int32 limit = structure->GetSpreadPageLimit();
        if (!fFillSpreads && int64_t(fPageCount) + n > limit) {
            FailWithLimit(kCantExceedSpreadPageLimitError, "CantExceedSpreadPageLimit", limit);
            return false;
        }
        return true;
    }

    // The page size the new pages take: a neighbour's, the document's, or the one asked for.
    VokPageSize ResolvedPageSize() const
    {
        VokPageSize size = Data<IPageCmdData>().GetPageSize();
        IDataBase* db = fDocument.GetDataBase();
        if (size == kVokPageSizeNeighbor) {
            InterfacePtr<ISpread> target(fTargetSpread.GetDataBase(), fTargetSpread.GetUID());
            const int32 n = target ? target->CountPages() : 0;
            if (n > 0) {
                const int32 at = fPosition < 0 || fPosition >= n ? 0 : fPosition;
                InterfacePtr<IGeometry> page(target->QueryPageAt(at));
                const VokRect r = page ? page->GetPathBoundingBox() : VokRect{};
                size = VokPageSize(r.Width(), r.Height());
            }
        } else if (size == kVokPageSizeDefault) {
            InterfacePtr<IDocumentNode> node(db, fDocument.GetUID());
            if (InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(node.get()))
                size = setup->GetPageSize();
        }
        return size;
    }

    // aboutSpine: the spreads are given their binding location from their pages' sides next,
    // which lays them out about their spines.
    void InsertPages(const UIDList& spreads, int32 count, int32 position, UIDList& created, bool leftSide,
        bool aboutSpine = false) const
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPrivateInsertPagesInSpreadCmdBoss));
        if (!cmd) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return;
        }
        const IPageCmdData& data = Data<IPageCmdData>();
        CmdUtils::DataOf<IPageCmdData>(cmd.get())->Set(kInvalidUIDRef, count, position, data.GetPageBounds(),
            data.GetPageTransforms(), ResolvedPageSize());
        CmdUtils::DataOf<IBindingSideData>(cmd.get())->Set(leftSide ? kBindingSideLeft : kBindingSideRight);
        CmdUtils::DataOf<IUIDListData>(cmd.get())->Set(spreads);
        CmdUtils::DataOf<IBoolData>(cmd.get())->Set(aboutSpine ? kTrue : kFalse);
        CmdUtils::ProcessCommand(cmd.get());
        created.Append(cmd->GetItemList());
    }

    // The margins and columns of the new pages, their master and their layout policy.
    void Finish(const UIDList& created)
    {
        IDataBase* db = fDocument.GetDataBase();
        InterfacePtr<IDocumentNode> node(db, fDocument.GetUID());
        if (fMaster.GetUID() == kInvalidUID) {
            const DocumentMargins margins = DocumentMarginsOf(node.get());
            for (UID page : created)
                GiveOwnMarginsAndColumns(db, page, margins);
        } else {
            RunCommand(kAssignMasterCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                    fMaster, IApplyMasterCmdData::kApplyMasterNoOption);
                cmd.SetItemList(created);
            });
            if (Failed())
                return;
        }
        GiveLayout(created);
    }

    void GiveLayout(const UIDList& created) const
    {
        InterfacePtr<IDocumentNode> node(fDocument.GetDataBase(), fDocument.GetUID());
        if (InterfacePtr<ILayoutGridPrefs> grid = QueryPreferences<ILayoutGridPrefs>(node.get()))
            for (UID page : created)
                ApplyLayoutGrid(UIDRef(created.GetDataBase(), page), *grid);
        InterfacePtr<ILayoutAssignmentUtils> utils = QueryUtils<ILayoutAssignmentUtils>();
        InterfacePtr<ILayoutAssignment> assignment(utils ? utils->QueryAssignment(node.get()) : nullptr);
        const UID a = assignment ? assignment->GetAssignmentRef().GetUID() : kInvalidUID;
        if (a == kInvalidUID)
            return;
        IDataBase* db = created.GetDataBase();
        for (UID page : created) {
            InterfacePtr<IPageLayoutAssignment> applied(db, page);
            if (!applied)
                continue;
            applied->SetAssignment(a);
            if (InterfacePtr<ILayoutObject> layout(db, page); layout)
                layout->SetLayoutPolicy(fLayoutPolicy);
        }
    }

    // In fill mode pages that go into the middle of the target split it: the pages from the
    // insertion on move, in order, into a new spread right after it.
    bool SplitTarget()
    {
        const int32 n = TargetPageCount();
        if (fPosition <= 0 || fPosition >= n)
            return true;
        IDataBase* db = fDocument.GetDataBase();
        InterfacePtr<ICommand> newSpread(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
        if (!newSpread) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return false;
        }
        RequestNewSpreads(CmdUtils::DataOf<INewSpreadCmdData>(newSpread.get()), fDocument, 1,
            SpreadIndex(fTargetSpread.GetUID()) + 1);
        if (CmdUtils::ProcessCommand(newSpread.get()) != kNoError)
            return false;
        const UIDRef split(db, newSpread->GetItemList().First());
        InterfacePtr<ISpread> target(db, fTargetSpread.GetUID());
        for (int32 i = fPosition; i < n; ++i) {
            // The target keeps its first pages: the next one to move is always at the position.
            const UID page = target->GetPageUIDAt(fPosition);
            const ErrorCode error = RunCommand(kMovePageCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<IMovePageData>(&cmd)->Set(split, i - fPosition, kTrue, -1);
                cmd.SetItemList(UIDList(db, {page}));
            });
            if (error != kNoError)
                return false;
        }
        return true;
    }

    // count new spreads from index at, each with pages of their own.
    void NewSpreads(int32 count, int32 at, int32 pages, UIDList& created)
    {
        if (count == 0 || pages == 0)
            return;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
        if (!cmd) {
            ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
            return;
        }
        RequestNewSpreads(CmdUtils::DataOf<INewSpreadCmdData>(cmd.get()), fDocument, count, at);
        if (auto* master = CmdUtils::DataOf<IApplyMasterCmdData>(cmd.get()))
            master->Set(kInvalidUIDRef, IApplyMasterCmdData::kApplyMasterNoOption);
        if (CmdUtils::ProcessCommand(cmd.get()) != kNoError)
            return;
        const UIDList spreads = cmd->GetItemList();
        InsertPages(spreads, pages, 0, created, false, true);
        if (Failed())
            return;
        // A spread the insertion laid out about its spine holds its binding location already.
        UIDList unbound(spreads.GetDataBase());
        for (UID spread : spreads) {
            InterfacePtr<ISpreadBindingLocation> location(
                spreads.GetDataBase(), spread, ISpreadBindingLocation::kIID);
            if (!location || location->Get() < 0)
                unbound.Append(spread);
        }
        if (unbound.IsEmpty())
            return;
        RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& binding) {
            binding.SetItemList(unbound);
            CmdUtils::DataOf<IInt32ValueData>(&binding)->Set(kComputedBindingLocation);
        });
    }

    // The pages from the first spread that may have changed on are regrouped to the end.
    void Redistribute()
    {
        IDataBase* db = fDocument.GetDataBase();
        InterfacePtr<ISpreadList> spreads(db, fDocument.GetUID());
        const int32 count = spreads ? spreads->CountSpreads() : 0;
        if (count == 0)
            return;
        const int32 target = spreads->FindSpreadIndex(fTargetSpread.GetUID());
        if (target < 0)
            return;
        int32 start = fFirstShuffledSpread;
        if (target == fFirstShuffledSpread) {
            // A target that holds as many pages as a spread there takes keeps them, as does an
            // island: a right-hand page alone, such as a document's first, is as full as a pair.
            const UIDRef firstRef(db, spreads->GetSpreadUIDAt(fFirstShuffledSpread));
            InterfacePtr<ISpread> first(firstRef);
            InterfacePtr<IIslandSpreadData> island(first.get(), IIslandSpreadData::kIID);
            InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
            const int32 pages = first ? first->CountPages() : -1;
            if (pages == fPagesPerSpread || (structure && pages == structure->GetExpectedPageCount(firstRef))
                || (island && island->Get()))
                start = target + fFullNewSpreads;
        }
        if (start >= count)
            return;
        RunCommand(kShufflePagesCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IShuffleCmdData>(&cmd)->Set(UIDRef(db, spreads->GetSpreadUIDAt(start)),
                UIDRef(db, spreads->GetSpreadUIDAt(count - 1)), fPagesPerSpread);
        });
    }

    void NoteNewColumns(const UIDList& created) const
    {
        InterfacePtr<IDocumentItemNotifier> notifier(fDocument.GetDataBase(), fDocument.GetUID());
        if (!notifier)
            return;
        for (UID page : created)
            if (InterfacePtr<IColumns> columns(created.GetDataBase(), page); columns)
                notifier->NoteObject(columns.get(), M2MMessageID{kNewPageColumnsMessage});
    }

    bool16 fIsMaster = kFalse;
    int32 fPosition = 0;
    UIDRef fDocument;
    UIDRef fTargetSpread;
    UIDRef fMaster;
    bool16 fFillSpreads = kFalse;
    bool16 fRedistributeAfter = kFalse;
    int32 fPageCount = 0;
    int32 fLayoutPolicy = 0;
    int32 fPagesIntoTarget = 0;
    int32 fPagesPerSpread = 1;
    int32 fFullNewSpreads = 0;
    int32 fPagesInLastNewSpread = 0;
    int32 fFirstShuffledSpread = 0;
};

REGISTER_IMPLEMENTATION(PrivateNewPageCmd, kPrivateNewPageCmdImpl);
