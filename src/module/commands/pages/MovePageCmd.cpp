// Moving one page, with the items on it, to a position in its own spread or another one.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/SequenceCmd.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IBoolListData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/IMovePageOptionData.h"
#include "host/data/IPointValueData.h"
#include "host/data/ISourceSpreadData.h"
#include "host/data/ITargetRefData.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemLockData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/prefs/Preferences.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/commands/PageLimitErrors.h"
#include "module/commands/shuffle/ShufflePlan.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/plugin/ImplementationRegistration.h"
#include "module/spread/ScopedPagePlacements.h"
#include "module/spread/SpreadUniformity.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

/// The binding sides a caller names; in a right-to-left document the two ends trade places.
constexpr int32 kBindingSideStart = 0;
// NewBindingLocations tests the side only against 0, so -2, like any other non-zero value, puts
// the page behind the spine when it lands right at it.
constexpr int32 kBindingSideEnd = -2;

// Goes through the root of the page's hierarchy, so an item lying on a page finds the same spread.
// A caller that needs a real page must check FindPageIndex as well, as MovePageCmd does. Null when
// the object has no hierarchy or its root is not a spread.
InterfacePtr<ISpread> SpreadOf(const UIDRef& page)
{
    InterfacePtr<IHierarchy> node(page);
    if (!node)
        return {};
    return InterfacePtr<ISpread>(page.GetDataBase(), node->GetRootUID());
}

// Masters are told apart by carrying the naming interface; the pointer is only tested and then
// released. A null spread is not expected here: both callers test theirs first.
bool IsMaster(const IVokUnknown* spread)
{
    return bool(InterfacePtr<IMasterSpreadNaming>(spread, IMasterSpreadNaming::kIID));
}

// Bounds are in spread coordinates, so page and items compare directly while they share a spread.
// Without the utility the rectangle is a default one, not an error.
VokRect BoundsOf(const UIDRef& item, Geometry::BoundsKind kind)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    return utils ? utils->GetItemBounds(item, Transform::SpreadCoordinates(), kind) : VokRect{};
}

/// Whether the target will keep the pages it holds after the move, so that its limit applies now.
bool KeepsItsPages(const ISpread* target, bool sourceIsMaster, int32 moveOption)
{
    // Master spreads get no ScopedPagePlacements in MovePageCmd, so nothing later takes surplus
    // pages off them.
    if (sourceIsMaster)
        return true;
    IDataBase* db = GetDataBase(target);
    InterfacePtr<IDocumentNode> document(db, db->GetRootUID());
    InterfacePtr<IPageLayoutPrefs> layout = QueryPreferences<IPageLayoutPrefs>(document.get());
    // Missing layout preferences do not count as a ban on shuffling; the answer then depends on
    // the island test below.
    if (layout && !layout->GetAllowPageShuffle())
        return true;
    // The mixed sizes option matters only when the target really is non-uniform; with equal pages
    // the island flag alone decides. A spread without the island interface does not keep its pages
    // by this test.
    InterfacePtr<IIslandSpreadData> island(target, IIslandSpreadData::kIID);
    return island
        && (island->Get() || (moveOption == kMovePageLimitMixedSizes && IsSpreadNonUniform(target)));
}

} // namespace

// The command callers use. It checks the request, turns side and position into the form
// PrivateMovePageCmd expects, runs that command, and then tests the page limit on the result. Only
// the first item of the list is moved.
class MovePageCmd final : public SequenceCmd {
public:
    using SequenceCmd::SequenceCmd;
    ~MovePageCmd() override = default;

    VokString CreateName() override { return VokString("Move Pages"); }

    void Execute() override
    {
        const UIDList& items = GetItemList();
        if (items.IsEmpty())
            return;
        Sequence sequence = BeginSequence();

        const UIDRef page = items.GetRef(0);
        IDataBase* db = page.GetDataBase();
        InterfacePtr<ISpread> source = SpreadOf(page);
        const IMovePageData& move = Data<IMovePageData>();
        // A missing target becomes an empty reference and so a null spread, which the check below
        // refuses together with the other bad input.
        InterfacePtr<ISpread> target(move.GetTargetSpread() ? *move.GetTargetSpread() : UIDRef());
        InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
        InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
        // Only a page of a spread moves, and only within its document: anything else would land
        // among the target's pages, and a page of another database would leave its own document.
        if (!source || !target || !spreads || !structure || source->FindPageIndex(page.GetUID()) < 0
            || ::GetDataBase(target.get()) != db) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        const bool sourceIsMaster = IsMaster(source.get());

        // The side is swapped here and nowhere else, so PrivateMovePageCmd must receive it already
        // swapped. In a right-to-left document 0 becomes -2 and -2 becomes 0; other values pass
        // unchanged.
        int32 side = Data<IBindingSideData>().Get();
        if (structure->GetDocumentBinding(db) == kRightToLeftBinding) {
            if (side == kBindingSideStart)
                side = kBindingSideEnd;
            else if (side == kBindingSideEnd)
                side = kBindingSideStart;
        }

        const int32 count = target->CountPages();
        int32 position = move.GetPosition();
        // A position is the index the page has after the move. Anything out of range means the
        // end: with 4 pages in the target, both -1 and 7 become 4.
        if (position < 0 || position > count)
            position = count;
        // Within one spread the page first leaves its old place, so the last index is one lower:
        // in a spread of 4 pages, 4 becomes 3. For a lone page this gives 0, its present index,
        // which PrivateMovePageCmd relies on to return early.
        if (::GetUID(target.get()) == ::GetUID(source.get()) && position == count)
            position = count - 1;

        // The later of the two spreads is where pages begin to change sides.
        std::optional<ScopedPagePlacements> placements;
        // Must be set up before the move and applied after it. The early returns below leave
        // without calling Apply.
        if (!sourceIsMaster && Data<IBoolData>().Get())
            placements.emplace(db,
                std::max(spreads->FindSpreadIndexOf(source.get()), spreads->FindSpreadIndexOf(target.get())));

        const UIDRef targetRef = ::GetUIDRef(target.get());
        const ErrorCode moved = RunCommand(kPrivateMovePageCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(Data<IBoolData>().Get());
            CmdUtils::DataOf<IBoolData>(&cmd, kMovePageRecentresDataIID)
                ->Set(Data<IBoolData>(kMovePageRecentresDataIID).Get());
            CmdUtils::DataOf<IBindingSideData>(&cmd)->Set(side);
            // Passes the adjusted position and side, not the caller's own: PrivateMovePageCmd
            // neither clamps nor swaps them again.
            CmdUtils::DataOf<IMovePageData>(&cmd)->Set(targetRef, position, move.GetAnnounce(), -1);
            cmd.SetItemList(items);
        });
        if (ErrorUtils::KeepFirstError(moved) != kNoError)
            return;

        // The spread is looked up anew and counted after the move, so one rule serves both kinds
        // of move. With a limit of 10 and a target of 10 pages, a page from another spread makes
        // 11 and is refused, while a move inside the spread still counts 10 and passes.
        InterfacePtr<ISpread> after(targetRef);
        const int32 limit = structure->GetSpreadPageLimit();
        if (after && KeepsItsPages(after.get(), sourceIsMaster, Data<IMovePageOptionData>().Get())
            && after->CountPages() > limit) {
            FailWithLimit(kCantExceedSpreadPageLimitError, "CantExceedSpreadPageLimit", limit);
            return;
        }

        if (InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>())
            utils->SignalSpreadStructure(db);
        if (placements)
            placements->Apply();
    }
};

// Does the actual move: closes the gap in the source, takes the page's items off, opens a place in
// the target, puts the items there, and then sets the page's index. Deleting a source left empty
// comes last. It relies on MovePageCmd for a page that belongs to the source, a target in the same
// database and a position within range.
class PrivateMovePageCmd final : public Command {
public:
    using Command::Command;
    ~PrivateMovePageCmd() override = default;

    void Execute() override
    {
        const UIDList& list = GetItemList();
        if (list.IsEmpty())
            return;
        // Recorded in members because DoNotify needs the page and its source spread after Execute
        // has ended.
        fPage = list.GetRef(0);
        IDataBase* db = fPage.GetDataBase();
        InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
        InterfacePtr<IPageList> pageList(db, db->GetRootUID());
        InterfacePtr<ISpread> source = SpreadOf(fPage);
        const IMovePageData& move = Data<IMovePageData>();
        fTargetSpread = move.GetTargetSpread() ? *move.GetTargetSpread() : UIDRef();
        InterfacePtr<ISpread> target(fTargetSpread);
        if (!spreads || !pageList || !source || !target) {
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
            return;
        }
        fSourceSpread = ::GetUIDRef(source.get());
        // Index and page count are taken before anything moves; later steps would see the spread
        // without the page.
        const int32 s = source->FindPageIndex(fPage.GetUID());
        const bool isMaster = IsMaster(source.get());
        const bool lone = source->CountPages() == 1;
        const int32 p = move.GetPosition();
        const bool same = fSourceSpread == fTargetSpread;

        // The page list is stale from the earlier of the two spreads on: with spreads 5 and 2,
        // from 2. A spread that is not found, giving a negative index, makes it start at 0.
        const int32 firstSpread = isMaster
            ? spreads->CountSpreads() - 1
            : std::max(std::min(spreads->FindSpreadIndex(fSourceSpread.GetUID()),
                           spreads->FindSpreadIndex(fTargetSpread.GetUID())),
                0);

        // A caller that sets the locations and centres the spreads itself takes neither here.
        const bool recentres = Data<IBoolData>(kMovePageRecentresDataIID).Get();
        // Must be worked out before the move, because it compares s and p with the binding
        // locations as they stand now.
        const BindingLocations locations = isMaster || !recentres
            ? BindingLocations{}
            : NewBindingLocations(*source, *target, s, p, same, Data<IBindingSideData>().Get());
        // The page keeps its index, yet may still change sides of the spine. With s and p both 1,
        // location 2 and side -2, the location becomes 1 and the page falls behind the spine. A
        // lone page moved within its own spread also ends here, so below this point a lone page
        // has a different target.
        if (same && s == p) {
            if (locations.target)
                SetBindingLocation(fTargetSpread, *locations.target);
            return;
        }

        // Measured while the page is still at its old place in the source; both ItemsBeside and
        // OffsetIntoPlace need these original bounds.
        const VokRect pageBounds = BoundsOf(fPage, Geometry::BoundsKind::kPath);
        fItems = UIDList(db);
        // Closes the gap and also fills fItems, the list that is then taken off the source and
        // added to the target.
        ShiftItemsForRemovedPage(source.get(), s, &fItems);
        const std::vector<SideItem> sideItems
            = lone ? ItemsBeside(db, fItems, pageBounds) : std::vector<SideItem>{};

        UIDList layers(db);
        std::vector<bool16> guideFlags;
        if (!TakeItemsOff(layers, guideFlags))
            return;
        // Invalidated here and again once the page has its new index, since anything looked up in
        // between would reflect a half-finished order.
        pageList->InvalidatePagesFrom(firstSpread);
        // Not just a calculation: it also opens the place among the target's pages, so it has to
        // run before the items are added.
        const VokPoint delta = OffsetIntoPlace(*target, p, pageBounds);

        const UIDRef sourceRef = fSourceSpread;
        const UIDRef targetRef = fTargetSpread;
        // Layers and guide flags come from the remove command and go back with the same fItems, so
        // that list must not change between the two commands.
        ErrorUtils::KeepFirstError(RunCommand(kPrivateAddItemsToSpreadCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(fItems);
            CmdUtils::DataOf<IPointValueData>(&cmd)->Set(delta);
            CmdUtils::DataOf<ISourceSpreadData>(&cmd)->Set(sourceRef);
            CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(targetRef);
            CmdUtils::DataOf<IUIDListData>(&cmd)->Set(layers);
            CmdUtils::DataOf<IBoolListData>(&cmd)->Set(guideFlags);
        }));
        // Testing the global code rather than one command's result lets an error from any earlier
        // step stop the move too.
        if (ErrorUtils::VokGetGlobalErrorCode() == kNoError) {
            ErrorUtils::KeepFirstError(RunCommand(kPrivateMovePageInHierarchyCmdBoss, [&](ICommand& cmd) {
                CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(fPage);
                CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(p);
            }));
        }
        if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
            return;

        // Waits until the page is in the target, so that the bounds to clear include it.
        if (lone)
            PushClear(target.get(), sideItems);
        pageList->InvalidatePagesFrom(firstSpread);

        if (recentres && ErrorUtils::VokGetGlobalErrorCode() == kNoError) {
            // Each spread is touched only if its object still exists in the database.
            if (db->GetClass(fTargetSpread.GetUID()) != kInvalidClass)
                Recentre(fTargetSpread, locations.target, true);
            // Within one spread the call above has already centred it, and a second shift is held
            // back by passing false.
            if (db->GetClass(fSourceSpread.GetUID()) != kInvalidClass)
                Recentre(fSourceSpread, locations.source, !same);
        }
        // A master emptied of its pages goes as a master does, leaving the pages that showed it
        // without one; the spread delete keeps to document spreads.
        if (lone && isMaster) {
            // The delete waits until the steps that still use the source are done. It cannot hit
            // the spread that received the page, because a lone page with source and target the
            // same has returned earlier.
            ErrorUtils::KeepFirstError(RunCommand(
                kDeleteMasterSpreadCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(sourceRef)); }));
        } else if (lone) {
            ErrorUtils::KeepFirstError(RunCommand(kDeleteSpreadCmdBoss, [&](ICommand& cmd) {
                cmd.SetItemList(UIDList(sourceRef));
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
            }));
        }
    }

    void DoNotify() override
    {
        if (!Data<IMovePageData>().GetAnnounce())
            return;
        IDataBase* db = fSourceSpread.GetDataBase();
        // The database is null when Execute stopped before it recorded the source spread; then
        // there is no subject and nothing is announced.
        InterfacePtr<ISubject> subject(
            db ? InterfacePtr<ISubject>(db, db->GetRootUID()) : InterfacePtr<ISubject>());
        InterfacePtr<IModelChangeUtils> utils = QueryUtils<IModelChangeUtils>();
        if (!subject || !utils)
            return;
        ListLazyNotificationData<UID> changed;
        changed.ItemChanged(fPage.GetUID());
        // Announced under the ID of the public command, not of this private one. The first call
        // carries the moved page; the second tells observers of the hierarchy protocol and carries
        // no data.
        utils->AnnounceModelChange(subject.get(), db, kMovePageCmdBoss, ISpreadList::kIID, this, &changed);
        utils->AnnounceModelChange(subject.get(), db, kMovePageCmdBoss, kHierarchyProtocol, this, nullptr);
    }

private:
    /// The binding locations that keep each spread's spine in front of the same pages; none
    /// where the location stays.
    struct BindingLocations {
        // Also holds the result for a move within one spread. A target with a computed location
        // gets kComputedBindingLocation again rather than none, so Recentre goes through the
        // binding command.
        std::optional<int32> target;
        // Filled only when the page leaves for another spread.
        std::optional<int32> source;
    };

    /// An item that stood beside a lone page on the pasteboard, and how far from it.
    struct SideItem {
        UID item;
        // Signed: positive to the right of the page, negative to the left. For a page from 0 to
        // 600, an item from 650 to 700 has 50 and one from -80 to -30 has -30.
        VokReal distance;
    };

    /// The locations after the page at index s of source moves to position p of target, on
    /// the given side of the binding.
    static BindingLocations NewBindingLocations(
        const ISpread& source, const ISpread& target, int32 s, int32 p, bool same, int32 side)
    {
        BindingLocations out;
        // A location is the number of pages in front of the spine, which is also the index of the
        // first page behind it.
        const int32 l = BindingLocationOf(&target);
        const int32 ls = BindingLocationOf(&source);
        if (l == kComputedBindingLocation) {
            out.target = kComputedBindingLocation;
        } else if (same) {
            // First the page is taken out, then put back. With location 2, moving page 0 to
            // position 3 gives 1, as the front loses a page; moving page 3 to position 0 gives 3.
            int32 moved = s < l ? l - 1 : l;
            // Right at the spine the index cannot tell the sides apart, so the side decides: 0
            // puts the page in front.
            if (p < moved || (p == moved && side == 0))
                ++moved;
            if (moved != l)
                out.target = moved;
        } else if (l > p || (l == p && side == 0)) {
            // With location 2, a page put at 1 gives 3. Put at 2 it also gives 3 for side 0, but
            // for another side the location stays 2 and the page becomes the first one behind the
            // spine.
            out.target = l + 1;
        }
        // Only a page from in front of the spine lowers it: with location 2, taking page 1 gives
        // 1, taking page 2 changes nothing.
        if (!same && s < ls)
            out.source = ls - 1;
        return out;
    }

    static std::vector<SideItem> ItemsBeside(IDataBase* db, const UIDList& items, const VokRect& page)
    {
        std::vector<SideItem> out;
        for (UID item : items) {
            // Stroke bounds are used so that a thick outline counts as part of the item. Only the
            // horizontal gap matters: items that overlap the page's width, even above or below it,
            // keep d at 0 and are left out.
            const VokRect b = BoundsOf({db, item}, Geometry::BoundsKind::kStroke);
            VokReal d = 0;
            if (b.left > page.right + kRealTolerance)
                d = b.left - page.right;
            else if (b.right < page.left - kRealTolerance)
                d = b.right - page.left;
            if (std::abs(d) >= kRealTolerance)
                out.push_back({item, d});
        }
        return out;
    }

    /// Takes the page's items out of their spread; layers and guideFlags say where each was.
    /// False when that failed, with the error set.
    bool TakeItemsOff(UIDList& layers, std::vector<bool16>& guideFlags) const
    {
        // Created by hand instead of through RunCommand because its data is read back after it has
        // run.
        InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kPrivateRemoveItemsFromSpreadCmdBoss));
        if (!remove) {
            ErrorUtils::KeepFirstError(kCommandNotCreatedError);
            return false;
        }
        remove->SetItemList(fItems);
        if (ErrorUtils::KeepFirstError(CmdUtils::ProcessCommand(remove.get())) != kNoError)
            return false;
        layers = CmdUtils::DataOf<IUIDListData>(remove.get())->GetList();
        guideFlags = CmdUtils::DataOf<IBoolListData>(remove.get())->Get();
        return true;
    }

    /// How far the page and its items move into the place opened at position p of target. The
    /// place may be open along an axis (a whole column or row, or anywhere in an empty spread):
    /// along such an axis the page lines up with the target's pages, and keeps its coordinate
    /// when there are none.
    static VokPoint OffsetIntoPlace(ISpread& target, int32 p, const VokRect& page)
    {
        // The returned rectangle has a non-finite edge where the place is open. The target's
        // bounds are taken only afterwards, when its pages have already made room.
        const VokRect place = ShiftItemsForInsertedPages(&target, p, {page.Width(), page.Height()});
        const VokRect lineUp
            = target.CountPages() > 0 ? target.GetAllPagesBounds(Transform::SpreadCoordinates()) : page;
        auto shift = [](VokReal low, VokReal high, VokReal lineLow, VokReal lineHigh, VokReal pageLow,
                         VokReal pageHigh) {
            // One non-finite edge is enough, as a centre cannot be computed from it. A place from
            // 600 to 1200 moves a page at 0 to 600 by 900 - 300 = 600. On an open axis with target
            // pages from 0 to 800 the same page moves by 400 - 300 = 100.
            const bool open = !std::isfinite(low) || !std::isfinite(high);
            return open ? (lineLow + lineHigh) / 2 - (pageLow + pageHigh) / 2
                        : (low + high) / 2 - (pageLow + pageHigh) / 2;
        };
        return {shift(place.left, place.right, lineUp.left, lineUp.right, page.left, page.right),
            shift(place.top, place.bottom, lineUp.top, lineUp.bottom, page.top, page.bottom)};
    }

    static int32 BindingLocationOf(const ISpread* spread)
    {
        InterfacePtr<ISpreadBindingLocation> binding(spread, ISpreadBindingLocation::kIID);
        // A spread without the interface is treated like one whose location is computed.
        return binding ? binding->Get() : kComputedBindingLocation;
    }

    static void SetBindingLocation(const UIDRef& spread, int32 location)
    {
        // Nothing is returned; a failure shows only in the global error code.
        ErrorUtils::KeepFirstError(RunCommand(kSetBindingLocationCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(spread));
            CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(location);
        }));
    }

    /// A new binding location re-centres the spread itself; without one the items move.
    static void Recentre(const UIDRef& spread, const std::optional<int32>& location, bool shiftOtherwise)
    {
        if (location) {
            SetBindingLocation(spread, *location);
            return;
        }
        if (!shiftOtherwise)
            return;
        InterfacePtr<ISpread> s(spread);
        // Shifting by the negated reference point brings that point to the origin: at (30, 0) the
        // items move by (-30, 0).
        const VokPoint reference = GetSpreadReferencePoint(s.get());
        ShiftSpreadItems(spread, {-reference.x, -reference.y});
    }

    /// Items that stood beside the lone page on the pasteboard end up beyond the target's
    /// pages at the same distance.
    static void PushClear(const ISpread* target, const std::vector<SideItem>& sideItems)
    {
        const VokRect pages = target->GetAllPagesBounds(Transform::SpreadCoordinates());
        IDataBase* db = ::GetDataBase(target);
        for (const auto& side : sideItems) {
            const VokRect b = BoundsOf({db, side.item}, Geometry::BoundsKind::kStroke);
            VokReal shift = 0;
            // Only items the target's pages now reach are moved. With pages from 0 to 1200, an
            // item at 650 with distance 50 shifts by 1200 - 650 + 50 = 600 and starts at 1250,
            // again 50 away. An item already clear stays, even if its distance has changed.
            if (side.distance > kRealTolerance && b.left < pages.right - kRealTolerance)
                shift = pages.right - b.left + side.distance;
            else if (side.distance < -kRealTolerance && pages.left + kRealTolerance < b.right)
                shift = pages.left - b.right + side.distance;
            if (std::abs(shift) < kRealTolerance)
                continue;
            InterfacePtr<IItemLockData> lock(db, side.item);
            const UIDList one(db, {side.item});
            // The second list names the item only when it is locked and is empty otherwise.
            MoveItemsWithPages(one, lock && lock->IsLocked() ? one : UIDList(db), {shift, 0});
            if (ErrorUtils::VokGetGlobalErrorCode() != kNoError)
                return;
        }
    }

    UIDRef fPage;
    // DoNotify takes its database from here, so it must be set before any return after which a
    // change is to be announced.
    UIDRef fSourceSpread;
    UIDRef fTargetSpread;
    // Stays empty when the page keeps its index, because no items are collected then.
    UIDList fItems;
};

REGISTER_IMPLEMENTATION(MovePageCmd, kMovePageCmdImpl);
REGISTER_IMPLEMENTATION(PrivateMovePageCmd, kPrivateMovePageCmdImpl);
