#include "module/layoutadapt/listeners/SpreadListenerData.h"

#include "host/cmd/CmdUtils.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/m2m/M2M.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/subject/IModelChangeUtils.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/commands/PasteboardBounds.h"
#include "module/commands/spreads/SpreadCommandUtils.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/ListenerIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/layoutadapt/ItemTransform.h"
#include "module/layoutadapt/listeners/ListenerSupport.h"
#include "module/spread/SpreadBounds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

VokRect PageBounds(IDataBase* db, UID page)
{
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    return bounds
        ? bounds->GetItemBounds(UIDRef(db, page), Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath)
        : kZeroRect;
}

VokPoint LeftBottom(const VokRect& r)
{
    return {r.left, r.bottom};
}

ErrorCode MovePageAcross(const UIDList& pageAndItems, VokReal dx)
{
    return RunCommand(kTransformItemsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(pageAndItems);
        if (auto* options = CmdUtils::DataOf<ITransformCmdOptionsData>(&cmd))
            options->SetOptions(0, 0, Transform::SpreadCoordinates());
        if (auto* data = CmdUtils::DataOf<ITransformMatrixData>(&cmd))
            data->SetTransform(Transform::SpreadCoordinates(), DefaultTransformOrigin(),
                {Transform::TransformKind::kConcatenate, VokMatrix::Translation(dx, 0), 0},
                kTransformMovesLockedItems);
    });
}

/// The deepest an item is looked for below its spread layer; a damaged hierarchy that loops
/// ends the walk there.
constexpr int32 kMaxLayerDepth = 64;

/// The spread layer that holds node's object (or that it is); kInvalidUID outside the layers.
UID LayerOf(InterfacePtr<IHierarchy> node)
{
    for (int32 depth = 0; node && depth < kMaxLayerDepth; ++depth) {
        if (InterfacePtr<ISpreadLayerLink> link(node.get(), ISpreadLayerLink::kIID); link)
            return GetUID(node.get());
        node.reset(node->QueryParent());
    }
    return kInvalidUID;
}

bool IsSpreadLayer(IDataBase* db, UID uid)
{
    return bool(InterfacePtr<ISpreadLayerLink>(db, uid));
}

} // namespace

ListenerArrangePagesData::ListenerArrangePagesData(const UIDRef& spread)
    : fSpread(spread)
{
    if (InterfacePtr<ISpread> pages(spread); pages)
        fLook = PartitionLook(*pages);
}

void ListenerArrangePagesData::SortBefore()
{
    if (std::exchange(fSorted, true))
        return;
    std::vector<std::vector<UID>> perPage = fLook.Sort();
    const int32 n = fLook.CountPages();
    for (int32 i = 0; i <= n; ++i) {
        std::vector<UID>& items = perPage[std::size_t(i)];
        fSortedBefore.insert(fSortedBefore.end(), items.begin(), items.end());
        if (i < n)
            fHeldBefore.push_back({fLook.PageAt(i), std::move(items)});
    }
    std::sort(fSortedBefore.begin(), fSortedBefore.end());
    fSortedBefore.erase(std::unique(fSortedBefore.begin(), fSortedBefore.end()), fSortedBefore.end());
}

UIDList ListenerArrangePagesData::PageAndItems(int32 i, const UIDList& holdsNow) const
{
    IDataBase* db = fSpread.GetDataBase();
    InterfacePtr<ISpread> spread(fSpread);
    const UID page = spread->GetPageUIDAt(i);
    const auto held
        = std::find_if(fHeldBefore.begin(), fHeldBefore.end(), [&](const Held& h) { return h.page == page; });
    if (held == fHeldBefore.end())
        return holdsNow;
    UIDList out(db);
    out.Append(page);
    auto stillHere = [&](UID item) {
        InterfacePtr<IHierarchy> node(db, item);
        return db->IsValidUID(item) && node && node->GetOwningSpreadUID() == fSpread.GetUID()
            && spread->FindPageIndex(item) < 0;
    };
    for (UID item : held->items)
        if (stillHere(item) && !out.Contains(item))
            out.Append(item);
    for (UID item : holdsNow)
        if (item != page && !std::binary_search(fSortedBefore.begin(), fSortedBefore.end(), item)
            && !out.Contains(item))
            out.Append(item);
    return out;
}

ErrorCode ListenerArrangePagesData::Process()
{
    if (ArrangePagesSuspended())
        return kNoError;
    InterfacePtr<ISpread> spread(fSpread);
    if (!spread)
        return kNoError;
    // The pages, asked of the page container once; moving a page across keeps their order.
    boost::container::small_vector<UID, 4> pages;
    if (InterfacePtr<IHierarchy> container(spread->QueryPageContainer()); container)
        for (int32 i = 0; i < container->GetChildCount(); ++i)
            pages.push_back(container->GetChildUID(i));
    const int32 n = int32(pages.size());
    if (n < 1)
        return kNoError;
    IDataBase* db = fSpread.GetDataBase();
    InterfacePtr<IPageList> pageList(db, db->GetRootUID());
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    SessionFlagSuspender sessionSuspended(db);

    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
    const int32 pagesPerSpread = setup ? setup->GetPagesPerSpread() : 1;
    const bool facing = pagesPerSpread == IPageSetupPrefs::kFacingPagesPerSpread;
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    const bool rightToLeft = structure && structure->GetDocumentBinding(db) == kRightToLeftBinding;

    auto sideOf
        = [&](int32 i) { return pageList ? pageList->GetPageSide(pages[std::size_t(i)]) : kUnsidedPage; };
    InterfacePtr<IMasterSpreadNaming> master(fSpread);
    bool onBindingPoint = !master && sideOf(0) != kUnsidedPage && facing;

    // The items as they lie now, sorted when the first page is to move: until then nothing
    // here changes the spread, and most spreads have no page to move.
    std::optional<std::vector<UIDList>> perPage;

    const VokRect first = PageBounds(db, pages[0]);
    VokPoint anchor = rightToLeft ? LeftBottom(first) : first.RightBottom();
    VokRect all = first;
    bool moved = false;
    for (int32 i = 1; i < n; ++i) {
        if (sideOf(i) == kUnsidedPage)
            onBindingPoint = false;
        VokRect r = PageBounds(db, pages[std::size_t(i)]);
        // Each page abuts the one before it; only the horizontal part of the gap closes. The
        // pages of a spread of several unsided pages are side by side too, so that a page
        // that changes size there does not come to overlap its neighbours.
        {
            const VokPoint delta = rightToLeft ? anchor - r.RightBottom() : anchor - LeftBottom(r);
            anchor = (rightToLeft ? LeftBottom(r) : r.RightBottom()) + delta;
            if (std::abs(delta.x) >= kRealTolerance) {
                if (!perPage) {
                    perPage = ItemsPerPage(*spread, kTrue, n, kTrue);
                    SortBefore();
                }
                WorkspaceFlagSuspender suspended(document.get());
                if (const ErrorCode e = MovePageAcross(PageAndItems(i, (*perPage)[std::size_t(i)]), delta.x))
                    return e;
                r.MoveBy({delta.x, 0});
                moved = true;
            }
        }
        all = Union(all, r);
    }

    const VokPoint centre = all.Center();
    const VokPoint reference
        = onBindingPoint ? VokPoint{GetSpreadBindingPoint(spread.get()).x, centre.y} : centre;
    const VokPoint shift = -reference;
    if (std::abs(shift.x) >= kRealTolerance || std::abs(shift.y) >= kRealTolerance) {
        WorkspaceFlagSuspender suspended(document.get());
        ShiftSpreadItems(fSpread, shift);
        moved = true;
    }
    // The spread takes its pages' new places into its own bounds.
    if (moved)
        if (InterfacePtr<IModelChangeUtils> announce = QueryUtils<IModelChangeUtils>(); announce)
            announce->NoteGeometryChange(spread.get(), kTrue);
    return kNoError;
}

void ListenerArrangePagesData::HandleMessage(IM2MMessageListener::MessageHelper& helper)
{
    const M2MMessageID id = helper.GetMessage().id;
    if (id == kM2MSuspendMessage)
        ArrangePagesSuspended() = true;
    else if (id == kM2MResumeMessage)
        ArrangePagesSuspended() = false;
}

ErrorCode SpreadGeometryListenerData::Process()
{
    if (InterfacePtr<IGeometry> geometry(fSpread); geometry)
        (void)geometry->GetPathBoundingBox();
    return kNoError;
}

void SpreadHierarchyListenerModelData::HandleMessage(IM2MMessageListener::MessageHelper& helper)
{
    const IM2MMessageListener::Message& m = helper.GetMessage();
    IDataBase* db = m.target.GetDataBase();
    const UID target = m.target.GetUID();
    const M2MMessageID id = m.id;
    if (m.kind != kM2MChild && m.kind != kM2MDescendant) {
        if (id == kPageBoundsChangedMessage)
            layersChanged = kTrue;
        else if (id == BindingLocationMessage())
            RefreshSpreadPagesMasterItems(helper);
        return;
    }

    InterfacePtr<IHierarchy> node(m.target);
    if (node) {
        if (id == kAddedToParentMessage || id == kRemovingFromParentMessage || id == kReorderedMessage
            || id == kParentChangedMessage || id == kChildMovedMessage) {
            if (const UID layer = LayerOf(node); layer != kInvalidUID)
                changedLayers.push_back(layer);
        }
    }
    if (id == kM2MSuspendMessage)
        SpreadHierarchySuspended() = true;
    else if (id == kM2MResumeMessage)
        SpreadHierarchySuspended() = false;
    if (!node || (layersChanged && pagesChanged))
        return;
    if (id == kAddedToParentMessage || id == kRemovingFromParentMessage || id == kReorderingMessage
        || id == kReorderedChildrenMessage) {
        if (IsSpreadLayer(db, node->GetParentUID()))
            layersChanged = kTrue;
        const ClassID cls = db->GetClass(target);
        if (cls == kPageObjectBoss || cls == kSpreadObjectBoss)
            pagesChanged = kTrue;
    }
}

ErrorCode SpreadHierarchyListenerModelData::Process()
{
    IDataBase* db = fSpread.GetDataBase();
    InterfacePtr<IModelChangeUtils> announce = QueryUtils<IModelChangeUtils>();
    std::sort(changedLayers.begin(), changedLayers.end());
    changedLayers.erase(std::unique(changedLayers.begin(), changedLayers.end()), changedLayers.end());
    if (!changedLayers.empty() && announce) {
        ListLazyNotificationData<UID> changed;
        for (UID layer : changedLayers)
            changed.ItemChanged(layer);
        announce->AnnounceDatabaseChange(
            db, kSpreadLayersChangedChange, kSpreadLayersProtocol, nullptr, &changed);
    }
    if (SpreadHierarchySuspended() || (!layersChanged && !pagesChanged))
        return kNoError;
    InterfacePtr<ISpread> spread(fSpread);
    if (!spread)
        return kNoError;
    // Bounds the spread already answers are not stored again, so that a change that leaves
    // the spread as it was changes nothing.
    const UIDRef root(db, db->GetRootUID());
    InterfacePtr<IGeometry> geometry(spread.get(), IGeometry::kIID);
    // A spread that answers the bounds its pages and items give stores none; with a restack
    // still to run, which places it by those bounds, nothing is left to do for it.
    const bool computedBounds = geometry && !HoldsOwnSpreadBounds(*geometry)
        && Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath) == Geometry::BoundsKind::kPath;
    if (layersChanged && !(computedBounds && M2M::IsWaiting(root, kM2MPosted, kRestackSpreadsMessage))) {
        const VokRect bounds = CalcSpreadPasteboardBounds(spread.get());
        bool16 stored = kFalse;
        if (geometry) {
            switch (Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath)) {
            case Geometry::BoundsKind::kPath:
                // A spread without bounds of its own would answer these very bounds, worked out
                // again; only a NaN or an infinity makes a rectangle differ from itself.
                if (HoldsOwnSpreadBounds(*geometry) ? !(geometry->GetPathBoundingBox() == bounds)
                                                    : !(bounds == bounds)) {
                    geometry->SetPathBoundingBox(bounds);
                    stored = kTrue;
                }
                break;
            case Geometry::BoundsKind::kStroke:
                if (!(geometry->GetStrokeBoundingBox() == bounds)) {
                    geometry->SetStrokeBoundingBox(bounds);
                    stored = kTrue;
                }
                break;
            }
        }
        // The spreads after it follow the bounds it answers now, stored or not. A spread that
        // kept its bounds and still stands in its place, with the next one in place below it,
        // leaves the stack as it was: restacking every spread for it would make each change
        // inside a spread cost the whole document. A restack still to run places every spread
        // from the first after this one's change, so with one waiting neither the check nor a
        // post of its own is needed.
        if (!M2M::IsWaiting(root, kM2MPosted, kRestackSpreadsMessage)) {
            InterfacePtr<ISpreadList> spreads(root);
            const int32 index = spreads ? spreads->FindSpreadIndex(fSpread.GetUID()) : -1;
            if (stored || index < 0 || !StandsStacked(*spreads, index, &bounds))
                M2M::Post(root, kM2MPosted, kRestackSpreadsMessage);
        }
    }
    if (pagesChanged && announce)
        announce->AnnounceDatabaseChange(
            db, kSpreadPagesChangedChange, kSpreadPagesProtocol, nullptr, nullptr);
    return kNoError;
}

void SpreadHierarchyListenerModelData::ReadWrite(IVokStream* s)
{
    int32 count = int32(changedLayers.size());
    if (!s->XferCount(count, int32(sizeof(uint32))))
        count = 0;
    if (s->IsReading()) {
        changedLayers.clear();
        changedLayers.resize(std::size_t(count));
    }
    for (UID& layer : changedLayers)
        s->XferReference(layer);
    s->XferBool16(layersChanged);
    s->XferBool16(pagesChanged);
}

ErrorCode LayoutViewComposerData::Process()
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kAdjustSpreadTransformCmdBoss));
    if (!cmd)
        return kNoError;
    cmd->SetItemList(UIDList(fDataBase));
    if (auto* first = CmdUtils::DataOf<IInt32ValueData>(cmd.get()))
        first->Set(0);
    struct Restacking {
        bool was = std::exchange(RestackingSpreads(), true);
        ~Restacking() { RestackingSpreads() = was; }
    } restacking;
    (void)CmdUtils::ProcessCommand(cmd.get());
    return kNoError;
}
