/*
 * Copies page and item geometry out of a spread in the constructors, so that the two Sort methods
 * can assign items to pages later from these copies alone, even after the spread has changed.
 * PartitionLook compares page and item in the item's own space and returns a list for each page
 * plus one for the rest; PageItemsLook compares in spread space and returns the items of a single
 * page. Both constructors walk the items with Visitor and keep the pages layer out with
 * FirstChildMask. Page records are kept in the page container's order, because the sorts identify
 * a page by its index.
 */
#include "module/layoutadapt/listeners/FirstLook.h"

#include "host/db/IDataBase.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ItemManipulator.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/layoutadapt/SnapshotKeys.h"
#include "module/spread/PagesLayerMask.h"

namespace {

using Geometry::BoundsKind;

VokRect BoundsOf(const IItemBoundsUtils* utils, const UIDRef& item, const Transform::CoordinateSpace& space,
    BoundsKind kind)
{
    return utils ? utils->GetItemBounds(item, space, kind) : kZeroRect;
}

/// Hands each item of a walk to a function.
template <class Visit> class Visitor final : public ItemManipulator {
public:
    explicit Visitor(Visit visit)
        : fVisit(std::move(visit))
    {
    }
    bool16 Manipulate(IHierarchy* item) override
    {
        // The function's result plays no part: an early return inside it skips that one item, and
        // the walk still gets kTrue.
        fVisit(item);
        return kTrue;
    }

private:
    Visit fVisit;
};

/// Keeps the pages layer out of a walk over a spread as PagesLayerMask does, masking the layer
/// that is its parent's first child. A layer whose parent is the spread walked is that one when
/// it is the spread's first child, which is known before the walk; only another layer's parent
/// is asked for its children.
class FirstChildMask final : public LayerMask {
public:
    explicit FirstChildMask(const ISpread& spread)
    {
        InterfacePtr<IHierarchy> node(&spread, IHierarchy::kIID);
        fSpread = ::GetUID(&spread);
        // A spread without children leaves the invalid UID here, which matches no real layer.
        fFirst = node && node->GetChildCount() > 0 ? node->GetChildUID(0) : kInvalidUID;
    }
    bool16 IsMasked(const IHierarchy* layer) const override
    {
        if (layer && layer->GetParentUID() == fSpread)
            return ::GetUID(layer) == fFirst ? kTrue : kFalse;
        return fOther.IsMasked(layer);
    }

private:
    UID fSpread = kInvalidUID;
    UID fFirst = kInvalidUID;
    PagesLayerMask fOther;
};

} // namespace

PartitionLook::PartitionLook(const ISpread& spread)
{
    IDataBase* db = ::GetDataBase(&spread);
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    InterfacePtr<IHierarchy> container(spread.QueryPageContainer());
    const int32 n = container ? container->GetChildCount() : 0;
    for (int32 i = 0; i < n; ++i) {
        const UID page = container->GetChildUID(i);
        InterfacePtr<ITransform> transform(db, page);
        // A page with an invalid UID still gets a record, with an empty rectangle, so that index i
        // means the same page here, in the container and in the lists Sort returns.
        fPages.push_back({page,
            page == kInvalidUID
                ? kZeroRect
                : BoundsOf(bounds.get(), {db, page}, Transform::InnerCoordinates(), BoundsKind::kPath),
            transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{}});
    }
    // Each page grown over the pasteboard, its top and bottom only.
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    InterfacePtr<IPageList> pageList(db, db->GetRootUID());
    for (int32 i = 0; structure && i < n; ++i) {
        Page& page = fPages[std::size_t(i)];
        const int32 side = pageList ? pageList->GetPageSide(page.uid) : kUnsidedPage;
        VokRect grown = page.rect;
        // The call works on a copy, and just the top and bottom are taken over, so whatever it
        // does to the left and right edges is dropped.
        structure->ExtendPageRect(db, grown, i, n, side, 0, 0);
        page.rect.top = grown.top;
        page.rect.bottom = grown.bottom;
    }
    Visitor take([&](IHierarchy* item) {
        const UIDRef ref = GetUIDRef(item);
        InterfacePtr<ITransform> transform(item, ITransform::kIID);
        // The inverse is taken once here, since Sort needs the way from the spread into the item
        // for every page it compares. An item without a transform keeps a default matrix.
        fItems.push_back(
            {ref.GetUID(), BoundsOf(bounds.get(), ref, Transform::InnerCoordinates(), BoundsKind::kStroke),
                transform ? transform->GetInnerToSpreadMatrix().Inverse() : VokMatrix{}});
    });
    FirstChildMask pagesLayer(spread);
    spread.VisitSpreadItems(take, &pagesLayer);
}

std::vector<std::vector<UID>> PartitionLook::Sort() const
{
    const std::size_t n = fPages.size();
    std::vector<std::vector<UID>> lists(n + 1);
    for (const Item& item : fItems) {
        // The widened bounds serve the area measurement only; the test for touching below uses the
        // bounds as they were taken.
        const VokRect r = WidenedForOverlap(item.bounds);
        // Index n is the extra last list, so an item stays there unless some page shares an area
        // above zero with it.
        std::size_t best = n;
        VokReal bestArea = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            // Leads from the page's inner coordinates through the spread into the item's, the
            // space in which item.bounds is held.
            const VokMatrix t = fPages[j].toSpread * item.toItem;
            if (!IntersectOrAbut(fPages[j].rect, t, item.bounds))
                continue;
            const VokReal area = IntersectionArea(fPages[j].rect, t, r);
            // Strictly greater, so a tie stays with the earlier page: areas of 30, 50 and 50
            // choose the page at index 1.
            if (area > bestArea) {
                bestArea = area;
                best = j;
            }
        }
        lists[best].push_back(item.uid);
    }
    return lists;
}

PageItemsLook::PageItemsLook(const ISpread& spread, int32 index, const VokMatrix& toPage)
{
    IDataBase* db = ::GetDataBase(&spread);
    InterfacePtr<IHierarchy> container(spread.QueryPageContainer());
    const int32 n = container ? container->GetChildCount() : 0;
    // Leaves fIndex at -1 and no items recorded, so Sort returns an empty result.
    if (index < 0 || index >= n)
        return;
    fIndex = index;

    const VokString cropLabel(kCropItemLabel);
    // Resolved once before the walk, so that all items are measured with the same kind of bounds.
    const bool strokeBounds = Geometry::ResolvePreferredBounds(BoundsKind::kStroke) == BoundsKind::kStroke;
    Visitor take([&](IHierarchy* item) {
        InterfacePtr<IGeometry> geometry(item, IGeometry::kIID);
        // Nothing has been recorded yet at this point, so an item without geometry appears in none
        // of the sorted lists.
        if (!geometry)
            return;
        InterfacePtr<ITransform> transform(item, ITransform::kIID);
        Item& it = fItems.emplace_back();
        it.uid = ::GetUID(item);
        it.bounds = WidenedForOverlap(geometry->GetStrokeBoundingBox());
        it.toSpread = transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
        it.guide = bool(InterfacePtr<IGuideItemData>(item, IGuideItemData::kIID));
        // Leads from the item's inner coordinates through the spread into the page's. It has to be
        // applied now, because the page's own matrix may change before Sort runs.
        const VokMatrix m = it.toSpread * toPage;
        if (!it.guide)
            it.content = strokeBounds ? geometry->GetStrokeBoundingBox(m) : geometry->GetPathBoundingBox(m);
        // Kept for every item with the label, because it is not known until Sort which of them lie
        // on this page.
        if (InterfacePtr<IScript> script(item, IScript::kIID);
            script && script->GetScriptLabel() == cropLabel)
            it.crop = geometry->GetPathBoundingBox(m);
    });
    FirstChildMask pagesLayer(spread);
    spread.VisitSpreadItems(take, &pagesLayer);
    // Sort loops over the items, so without any the page rectangles would never be read and need
    // not be measured.
    if (fItems.empty())
        return;

    // Each page's stroke bounds in the spread, united with them grown over the pasteboard
    // across their whole height.
    InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
    for (int32 i = 0; i < n; ++i) {
        const UID page = container->GetChildUID(i);
        // An invalid page gets an empty rectangle instead of being skipped, which keeps fRects in
        // step with fIndex.
        fRects.push_back(page == kInvalidUID
                ? kZeroRect
                : BoundsOf(bounds.get(), {db, page}, Transform::SpreadCoordinates(), BoundsKind::kStroke));
    }
    InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
    for (int32 i = 0; structure && i < n; ++i) {
        VokRect& rect = fRects[std::size_t(i)];
        const int32 side = structure->GetPageSide({db, container->GetChildUID(i)});
        VokRect grown = rect;
        structure->ExtendPageRect(db, grown, i, n, side, 0, 0);
        // The page's own left and right are put back, and the union then keeps the result from
        // being shorter than the page: a height of 0 to 800 grown to -50 and 850 ends as -50 to
        // 850.
        grown.left = rect.left;
        grown.right = rect.right;
        rect = Union(grown, rect);
    }
}

PageItemsLook::Sorted PageItemsLook::Sort() const
{
    Sorted out;
    for (const Item& item : fItems) {
        // Items are recorded only when fIndex is a real page index, so an item that overlaps no
        // page keeps -1 and is dropped below.
        int32 best = -1;
        VokReal bestArea = 0.0;
        for (int32 i = 0; i < int32(fRects.size()); ++i) {
            const VokReal area = IntersectionArea(item.bounds, item.toSpread, fRects[std::size_t(i)]);
            if (area > bestArea) {
                bestArea = area;
                best = i;
            }
        }
        // All pages have to be measured although one is wanted: an item sharing 40 with this page
        // and 60 with its neighbour belongs to the neighbour.
        if (best != fIndex)
            continue;
        out.items.push_back(item.uid);
        if (!item.guide)
            out.content.push_back(item.content);
        // Items come in walk order, so the first labelled item on this page wins and later ones
        // are ignored.
        if (item.crop && !out.crop)
            out.crop = item.crop;
    }
    return out;
}
