/*
 * Lands pages through a chain of host commands and brings strayed items back to their pages.
 * LandPage either sends one move-page command or goes through LandAlone, which moves the page's
 * own spread or makes, scales and fills a new one. RecordItemsPastPageEdges has to run before
 * pages change places and ReturnItemsToTheirPages after it: the record holds each item's centre in
 * page coordinates, which still name the same spot once the page has moved. Failures travel as
 * error codes, partly through the global error state, and end the remaining steps.
 */
#include "module/commands/pages/PageLanding.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/data/IBoolListData.h"
#include "host/data/IPointValueData.h"
#include "host/data/ISourceSpreadData.h"
#include "host/data/ITargetRefData.h"
#include "host/data/IUIDListData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemLockData.h"
#include "host/items/geometry/IPageTransformUtils.h"
#include "host/items/geometry/ITransform.h"
#include "host/prefs/Preferences.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/spread/SpreadUniformity.h"

#include <cmath>
#include <vector>

namespace {

/// The side a caller gives when it leaves the side to the spread.
constexpr int32 kAnySide = -1;

// Without a document or its layout preferences the answer is true, so shuffling counts as allowed.
bool ShufflesPages(IDataBase* db)
{
    InterfacePtr<IDocumentNode> document(db, db->GetRootUID());
    InterfacePtr<IPageLayoutPrefs> layout
        = document ? QueryPreferences<IPageLayoutPrefs>(document.get()) : InterfacePtr<IPageLayoutPrefs>{};
    return !layout || layout->GetAllowPageShuffle();
}

ErrorCode MovePage(
    const UIDRef& page, const UIDRef& spread, int32 position, int32 side, bool16 keepItemsInPlace)
{
    return RunCommand(kMovePageCmdBoss, [&](ICommand& cmd) {
        CmdUtils::DataOf<IBoolData>(&cmd)->Set(keepItemsInPlace);
        CmdUtils::DataOf<IMovePageData>(&cmd)->Set(spread, position, kTrue, -1);
        CmdUtils::DataOf<IBindingSideData>(&cmd)->Set(side);
        cmd.SetItemList(UIDList(page));
    });
}

/// Puts the spread in front of the one at index (the spread count: at the end).
ErrorCode MoveSpreadTo(const UIDRef& spread, const ISpreadList& spreads, int32 index)
{
    // With four spreads, index 2 gives the UID of the third spread as the one to stand before,
    // while index 4 gives kInvalidUID, which stands for the end.
    const UID before = index < spreads.CountSpreads() ? spreads.GetSpreadUIDAt(index) : kInvalidUID;
    // A spread that already stands at index would be told to go in front of itself, so no command
    // is run.
    if (before == spread.GetUID())
        return kNoError;
    return RunCommand(kMoveSpreadCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(spread));
        CmdUtils::DataOf<ITargetRefData>(&cmd)->Set({spread.GetDataBase(), before});
    });
}

/// Makes an empty spread at index; (nil, kInvalidUID) with the error set when that failed.
UIDRef NewEmptySpread(IDataBase* db, int32 index)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
    if (!cmd) {
        ErrorUtils::VokSetGlobalErrorCode(kCommandNotCreatedError);
        return {};
    }
    CmdUtils::DataOf<INewSpreadCmdData>(cmd.get())->Set(
        {db, db->GetRootUID()}, 1, index, 0, 0, nullptr, nullptr, nullptr, kVokPageSizeNeighbor);
    if (CmdUtils::ProcessCommand(cmd.get()) != kNoError || cmd->GetItemList().IsEmpty()) {
        // A command can report success and still leave no spread in its item list. The caller
        // learns of failure through the global error code, so one has to be set here unless the
        // command has set a more exact one.
        if (ErrorUtils::VokGetGlobalErrorCode() == kNoError)
            ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
        return {};
    }
    return cmd->GetItemList().GetRef(0);
}

/// Scales the new spread as the page's own spread is scaled, so that the page shows at the
/// resolution it showed at.
ErrorCode TakeScaleOf(const UIDRef& made, const UIDRef& own)
{
    InterfacePtr<IPageTransformUtils> transforms = QueryUtils<IPageTransformUtils>();
    if (!transforms || own.GetUID() == kInvalidUID)
        return kNoError;
    // Both calls below append to this one vector, so their order matters: scales[0] belongs to the
    // page's own spread and scales[1] to the new one.
    std::vector<std::pair<VokReal, VokReal>> scales;
    transforms->GetItemScales(UIDList(own), scales, Transform::PasteboardCoordinates());
    transforms->GetItemScales(UIDList(made), scales, Transform::PasteboardCoordinates());
    // The negated comparisons turn away zero, negative and NaN scales alike, which keeps the
    // divisions below well defined. In these cases, and when the scales already agree, the new
    // spread stays as it is and the landing goes on.
    if (scales.size() != 2 || !(scales[0].first > 0) || !(scales[0].second > 0) || !(scales[1].first > 0)
        || !(scales[1].second > 0) || scales[0] == scales[1])
        return kNoError;
    Transform::TransformOrigin origin;
    origin.space = Transform::PasteboardCoordinates();
    // The factor is relative to the scale the new spread already has: with the own spread at 0.5
    // and the new one at 2.0 it is 0.25 on that axis, and 2.0 times 0.25 gives 0.5.
    return transforms->TransformItems(UIDList(made), Transform::PasteboardCoordinates(), origin,
        scales[0].first / scales[1].first, scales[0].second / scales[1].second);
}

/// Puts the page into a spread of its own at index: the one it has when it is the only page of
/// a document spread, else a new one at the scale of its own.
ErrorCode LandAlone(const UIDRef& page, UID own, const ISpreadList& spreads, int32 index)
{
    IDataBase* db = page.GetDataBase();
    InterfacePtr<ISpread> ownSpread(db, own);
    // FindSpreadIndex answers a negative number for a spread outside the document's list, so the
    // only page of such a spread gets a new spread and its old one is not moved.
    if (ownSpread && ownSpread->CountPages() == 1 && spreads.FindSpreadIndex(own) >= 0)
        return MoveSpreadTo({db, own}, spreads, index);
    const UIDRef made = NewEmptySpread(db, index);
    if (made.GetUID() == kInvalidUID)
        return ErrorUtils::VokGetGlobalErrorCode();
    // Scaling comes before the page moves, so an error here returns while the page is still in its
    // old spread. When the own spread can't be opened, the invalid UID makes TakeScaleOf do
    // nothing.
    if (ErrorCode error = TakeScaleOf(made, {db, ownSpread ? own : kInvalidUID}); error != kNoError)
        return error;
    return MovePage(page, made, 0, kAnySide, kFalse);
}

VokRect BoundsInSpread(const UIDRef& item, Geometry::BoundsKind kind)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    return utils ? utils->GetItemBounds(item, Transform::SpreadCoordinates(), kind) : VokRect{};
}

VokMatrix PageToSpread(IDataBase* db, UID page)
{
    InterfacePtr<ITransform> transform(db, page);
    return transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
}

bool Exists(IDataBase* db, UID uid)
{
    // A UID can outlive its object in a record; one that no longer has a class in the database
    // counts as gone.
    return uid != kInvalidUID && db->GetClass(uid) != kInvalidClass;
}

/// Takes the item out of its spread and puts it onto the matching layer of spread, moved by
/// delta.
ErrorCode CarryItem(const UIDRef& item, const UIDRef& from, const UIDRef& spread, const VokPoint& delta)
{
    InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kPrivateRemoveItemsFromSpreadCmdBoss));
    if (!remove)
        return kCommandNotCreatedError;
    remove->SetItemList(UIDList(item));
    if (ErrorCode error = CmdUtils::ProcessCommand(remove.get()); error != kNoError)
        return error;
    // These lists are results of the remove command and can be read only after it has run. They
    // hold one entry per removed item, in item order, and the add command needs them because the
    // item no longer hangs on a layer that could be asked.
    const UIDList layers = CmdUtils::DataOf<IUIDListData>(remove.get())->GetList();
    const std::vector<bool16> guideFlags = CmdUtils::DataOf<IBoolListData>(remove.get())->Get();
    return RunCommand(kPrivateAddItemsToSpreadCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(item));
        CmdUtils::DataOf<IPointValueData>(&cmd)->Set(delta);
        CmdUtils::DataOf<ISourceSpreadData>(&cmd)->Set(from);
        CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(spread);
        CmdUtils::DataOf<IUIDListData>(&cmd)->Set(layers);
        CmdUtils::DataOf<IBoolListData>(&cmd)->Set(guideFlags);
    });
}

/// Shares the document's pages out over its spreads again; answers the error.
ErrorCode Reshuffle(IDataBase* db)
{
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    InterfacePtr<ICommand> shuffle(
        structure ? structure->CreateReshuffleCommand({db, db->GetRootUID()}, {}, {}) : nullptr);
    // Without a command there is nothing to run, and that counts as success.
    return shuffle ? CmdUtils::ProcessCommand(shuffle.get()) : kNoError;
}

} // namespace

ErrorCode LandPage(
    const UIDRef& page, const UIDRef& spread, int32 position, int32 side, bool16 keepItemsInPlace)
{
    IDataBase* db = spread.GetDataBase();
    InterfacePtr<ISpread> target(spread);
    InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID);
    InterfacePtr<IHierarchy> node(page);
    const int32 index = spreads ? spreads->FindSpreadIndex(spread.GetUID()) : -1;
    const int32 count = target ? target->CountPages() : 0;
    // In a spread of three pages, positions -1 and 3 are the end, 0 is the other edge, and 1 and 2
    // lie inside. In an empty spread position 0 is also the end, since 0 >= 0.
    const bool atEnd = position < 0 || position >= count;
    const bool atEdge = position == 0 || atEnd;
    const UID own = node && page.GetDataBase() == db ? node->GetOwningSpreadUID() : kInvalidUID;
    // An island spread, or one of mixed pages, takes a page set down at its edge, unless the
    // page goes to the end of the document (after which may stand only the page's own spread).
    const int32 spreadCount = spreads ? spreads->CountSpreads() : 0;
    // With four spreads, landing at the end of index 3 qualifies, and so does index 2 when the
    // page's own spread is index 3. Without a spread list, index is -1 and the count 0, so the
    // first comparison holds and the list is not dereferenced.
    const bool atDocumentEnd = atEnd
        && (index == spreadCount - 1
            || (index == spreadCount - 2 && spreads->GetSpreadUIDAt(index + 1) == own));
    // Any one of these sends the page through the plain move command. The null and index tests
    // stand first because the later ones, and everything below, rely on a valid target and spread
    // list. A page that already belongs to the landing spread is only reordered within it.
    if (!target || !node || index < 0 || !atEdge || side != kAnySide || own == spread.GetUID()
        || !ShufflesPages(db) || (!atDocumentEnd && IsSpreadNonUniform(target.get())))
        return MovePage(page, spread, position, side, keepItemsInPlace);

    // The spread of its own stands just before or just after the landing spread.
    const int32 at = atEnd ? index + 1 : index;
    // For a landing spread at index 2, the new place is index 3 when the page lands at its end and
    // index 2 when it lands at its start, which pushes the landing spread back by one.
    if (!keepItemsInPlace)
        return LandAlone(page, own, *spreads, at);

    // The page keeps its items' distance from its margins once the spreads have taken their
    // shape again, as it would have on landing in the neighbour's spread.
    InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>();
    PagePlacementList records;
    if (utils) {
        // The recording has to happen before LandAlone, while the page still has its old place. It
        // starts from spread 0 and so covers other pages too; the filter below keeps only the
        // records of the landing page, so that applying them leaves the others alone.
        utils->RecordPagePlacements(0, spreads.get(), records);
        std::erase_if(records, [&](const auto& record) { return !record || record->page != page; });
    }
    ErrorCode result = LandAlone(page, own, *spreads, at);
    // The reshuffle may give the page another place in its spread, so the placements are applied
    // after it and not straight after the landing.
    if (result == kNoError)
        result = Reshuffle(db);
    if (result == kNoError && utils) {
        utils->ApplyPagePlacements(records);
        result = ErrorUtils::VokGetGlobalErrorCode();
    }
    // The records are released on failure as well, so an early return between recording and this
    // point would skip their release.
    if (utils)
        utils->ReleasePagePlacements(records);
    return result;
}

std::vector<ItemPastPageEdge> RecordItemsPastPageEdges(IDataBase* db, int32 firstSpread)
{
    std::vector<ItemPastPageEdge> out;
    InterfacePtr<ISpreadList> spreads(db, db ? db->GetRootUID() : kInvalidUID);
    for (int32 s = std::max(firstSpread, int32(0)); spreads && s < spreads->CountSpreads(); ++s) {
        InterfacePtr<ISpread> spread(db, spreads->GetSpreadUIDAt(s));
        const int32 n = spread ? spread->CountPages() : 0;
        if (n == 0)
            continue;
        // One list per page, with the same index as the page in the spread. The callback answers
        // null for an index of n or more, so nothing is collected for it.
        std::vector<UIDList> lists(std::size_t(n), UIDList{db});
        CollectItemsByPage(
            *spread, [&](int32 i) { return i < n ? &lists[std::size_t(i)] : nullptr; }, kFalse, n, kTrue);
        for (int32 i = 0; i < n; ++i) {
            const UID page = spread->GetPageUIDAt(i);
            const VokRect pageBounds = BoundsInSpread({db, page}, Geometry::BoundsKind::kPath);
            // Item bounds come in spread coordinates; the inverse matrix turns a centre into the
            // page's own coordinates, which do not change when the page moves within a spread or
            // to another.
            const VokMatrix toPage = PageToSpread(db, page).Inverse();
            for (UID item : lists[std::size_t(i)]) {
                if (InterfacePtr<IGuideItemData>(db, item))
                    continue;
                const VokRect b = BoundsInSpread({db, item}, Geometry::BoundsKind::kStroke);
                // The tolerance widens the page on all four sides, so an item flush with an edge
                // is not recorded because of rounding. One edge beyond it is enough to record the
                // item.
                const bool within = b.left >= pageBounds.left - kRealTolerance
                    && b.right <= pageBounds.right + kRealTolerance
                    && b.top >= pageBounds.top - kRealTolerance
                    && b.bottom <= pageBounds.bottom + kRealTolerance;
                if (!within)
                    out.push_back({page, item, toPage.Transform(b.Center())});
            }
        }
    }
    return out;
}

ErrorCode ReturnItemsToTheirPages(IDataBase* db, const std::vector<ItemPastPageEdge>& items)
{
    for (const ItemPastPageEdge& record : items) {
        if (!Exists(db, record.page) || !Exists(db, record.item))
            continue;
        InterfacePtr<IHierarchy> page(db, record.page);
        InterfacePtr<IHierarchy> item(db, record.item);
        if (!page || !item)
            continue;
        // Both spreads are looked up anew for each record, since carrying an earlier item may have
        // changed the hierarchy.
        const UIDRef pageSpread(db, page->GetOwningSpreadUID());
        const UIDRef itemSpread(db, item->GetOwningSpreadUID());
        const VokPoint target = PageToSpread(db, record.page).Transform(record.centre);
        const VokPoint now = BoundsInSpread({db, record.item}, Geometry::BoundsKind::kStroke).Center();
        // The recorded centre is taken through the page's present matrix, so the target follows
        // the page. With a target of (300, 100) and the item now centred at (250, 100), delta is
        // (50, 0). For an item in another spread, each point is measured in its own spread's
        // coordinates.
        const VokPoint delta{target.x - now.x, target.y - now.y};
        ErrorCode error = kNoError;
        // An item that has left the page's spread is carried over even when delta is zero, because
        // its parent has to change. Within the same spread, a shift below the tolerance on both
        // axes is skipped.
        if (pageSpread.GetUID() != itemSpread.GetUID())
            error = CarryItem({db, record.item}, itemSpread, pageSpread, delta);
        else if (std::abs(delta.x) >= kRealTolerance || std::abs(delta.y) >= kRealTolerance) {
            const UIDList one(db, {record.item});
            InterfacePtr<IItemLockData> lock(db, record.item);
            // The second list names the locked items among those to move: this item if it is
            // locked, otherwise none. The outcome is read from the global error state afterwards.
            MoveItemsWithPages(one, lock && lock->IsLocked() ? one : UIDList(db), delta);
            error = ErrorUtils::VokGetGlobalErrorCode();
        }
        if (error != kNoError)
            return error;
    }
    return kNoError;
}
