#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/ItemManipulator.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/om/CVokUnknown.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/plugin/ImplementationRegistration.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Geometry::BoundsKind;

VokRect BoundsOf(const UIDRef& item, const Transform::CoordinateSpace& space, BoundsKind kind)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    return utils ? utils->GetItemBounds(item, space, kind) : kZeroRect;
}

/// Most spreads hold one to three pages: room for four of each without an allocation.
using PageRectList = boost::container::small_vector<VokRect, 4>;
using PageMatrixList = boost::container::small_vector<VokMatrix, 4>;
using PageUIDList = boost::container::small_vector<UID, 4>;

/// The caller's lists with a scratch list in place of each nil entry: n + 1 entries.
class PartitionLists {
public:
    PartitionLists(UIDList** lists, std::size_t n, IDataBase* db)
        : fScratch(n + 1, UIDList(db))
    {
        fLists.reserve(n + 1);
        for (std::size_t k = 0; k <= n; ++k)
            fLists.push_back(lists && lists[k] ? lists[k] : &fScratch[k]);
    }
    UIDList& operator[](std::size_t k) { return *fLists[k]; }

private:
    boost::container::small_vector<UIDList, 5> fScratch;
    boost::container::small_vector<UIDList*, 5> fLists;
};

/// An item as the sorting measures it: its stroke bounds in its own space, those bounds widened
/// for the overlap, and the matrix from the spread into its space.
struct ItemToSort {
    UID uid = kInvalidUID;
    VokRect bounds;
    VokRect widened;
    VokMatrix toItem;
};

ItemToSort ToSort(IHierarchy* item, VokRect* inSpread)
{
    ItemToSort out;
    const UIDRef ref = GetUIDRef(item);
    out.uid = ref.GetUID();
    out.bounds = BoundsOf(ref, Transform::InnerCoordinates(), BoundsKind::kStroke);
    out.widened = WidenedForOverlap(out.bounds);
    InterfacePtr<ITransform> transform(item, ITransform::kIID);
    const VokMatrix toSpread = transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
    out.toItem = transform ? toSpread.Inverse() : VokMatrix{};
    if (inSpread)
        *inSpread = toSpread.Transform(out.widened);
    return out;
}

/// Sorts each item into the partition it overlaps most, measured in the item's own space.
class PartitionCollector final : public ItemManipulator {
public:
    /// n rectangles, and m matrices (the identity for the rectangles past them).
    PartitionCollector(const VokRect* rects, std::size_t n, const VokMatrix* matrices, std::size_t m,
        PartitionLists& lists, int32 defaultIndex)
        : fRects(rects)
        , fCount(n)
        , fMatrices(matrices)
        , fMatrixCount(m)
        , fLists(lists)
        , fDefault(defaultIndex)
    {
    }

    bool16 Manipulate(IHierarchy* item) override
    {
        Sort(ToSort(item, nullptr));
        return kTrue;
    }

    void Sort(const ItemToSort& item)
    {
        const std::size_t n = fCount;
        std::size_t best = n;
        VokReal bestArea = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            const VokMatrix t = (j < fMatrixCount ? fMatrices[j] : VokMatrix{}) * item.toItem;
            if (!IntersectOrAbut(fRects[j], t, item.bounds))
                continue;
            const VokReal area = IntersectionArea(fRects[j], t, item.widened);
            if (area > bestArea) {
                bestArea = area;
                best = j;
            }
        }
        fLists[best].Append(item.uid);
        if (best == n && fDefault != int32(n))
            fLists[std::size_t(fDefault)].Append(item.uid);
    }

private:
    const VokRect* fRects;
    std::size_t fCount;
    const VokMatrix* fMatrices;
    std::size_t fMatrixCount;
    PartitionLists& fLists;
    int32 fDefault;
};

/// Collects the items that the rectangle at index overlaps more than any of the others (the
/// first count of rects), as the item collector does. An item whose bounds in the spread stay
/// clear of that rectangle shares no area with it, and is passed over without the measuring.
class PageRectCollector final : public ItemManipulator {
public:
    PageRectCollector(const PageRectList& rects, UIDList* out, int32 index, int32 count)
        : fRects(rects)
        , fCount(std::size_t(std::clamp(count, int32(0), int32(rects.size()))))
        , fOut(out)
        , fIndex(index)
    {
        if (fOut && fIndex >= 0 && std::size_t(fIndex) < fCount) {
            fNear = fRects[std::size_t(fIndex)];
            fNear.Inset(-kClearance, -kClearance);
        }
    }

    bool16 Manipulate(IHierarchy* item) override
    {
        if (!fOut || fIndex < 0 || std::size_t(fIndex) >= fCount)
            return kTrue;
        InterfacePtr<IGeometry> geometry(item, IGeometry::kIID);
        InterfacePtr<ITransform> transform(item, ITransform::kIID);
        if (!geometry)
            return kTrue;
        const VokRect bounds = WidenedForOverlap(geometry->GetStrokeBoundingBox());
        const VokMatrix toSpread = transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
        if (!Intersection(toSpread.Transform(bounds), fNear))
            return kTrue;
        int32 best = -1;
        VokReal bestArea = 0.0;
        for (std::size_t i = 0; i < fCount; ++i) {
            const VokReal area = IntersectionArea(bounds, toSpread, fRects[i]);
            if (area > bestArea) {
                bestArea = area;
                best = int32(i);
            }
        }
        if (best == fIndex)
            fOut->Append(GetUID(item));
        return kTrue;
    }

private:
    /// Far more than the clipping's tolerance.
    static constexpr VokReal kClearance = 1.0;
    const PageRectList& fRects;
    std::size_t fCount;
    UIDList* fOut;
    int32 fIndex;
    VokRect fNear;
};

/// Keeps the items whose widened bounds in the spread come within a point of a region.
class ReachCollector final : public ItemManipulator {
public:
    ReachCollector(const VokRect& reach, std::vector<ItemToSort>& out)
        : fReach(reach)
        , fOut(out)
    {
        fReach.Inset(-kReachMargin, -kReachMargin);
    }

    bool16 Manipulate(IHierarchy* item) override
    {
        VokRect inSpread;
        ItemToSort sorted = ToSort(item, &inSpread);
        if (Intersection(inSpread, fReach))
            fOut.push_back(std::move(sorted));
        return kTrue;
    }

private:
    /// Far more than the sorting's tolerance, so that nothing it could count is left out.
    static constexpr VokReal kReachMargin = 1.0;
    VokRect fReach;
    std::vector<ItemToSort>& fOut;
};

} // namespace

/// A spread's content is its hierarchy: child 0 holds the pages, the other children are the
/// spread layers of the document layers. Stores nothing of its own. Its database comes from
/// its boss directly: asking through the interface costs a query and a release, and these
/// calls run for every page of every spread.
class Spread final : public CVokUnknown<ISpread> {
public:
    explicit Spread(Boss* boss)
        : CVokUnknown<ISpread>(boss)
    {
    }

    ISpreadLayerLink* QuerySpreadLayerFor(
        const IVokUnknown* documentLayer, int32* outIndex, bool16 guideLayer) const override
    {
        InterfacePtr<IHierarchy> node = Node();
        const UID wanted = ::GetUID(documentLayer);
        if (node && wanted != kInvalidUID) {
            for (int32 i = node->GetChildCount() - 1; i >= 0; --i) {
                InterfacePtr<ISpreadLayerLink> link(fBoss->GetDataBase(), node->GetChildUID(i));
                if (!link || link->GetDocumentLayerUID() != wanted
                    || (link->IsGuideLayer() != kFalse) != (guideLayer != kFalse))
                    continue;
                if (outIndex)
                    *outIndex = i;
                return link.forget();
            }
        }
        if (outIndex)
            *outIndex = -1;
        return nullptr;
    }

    IHierarchy* QueryPageContainer() const override
    {
        InterfacePtr<IHierarchy> node = Node();
        return node ? node->QueryChild(0) : nullptr;
    }

    void CollectItemsByPageRect(int16 mode, UIDList* out, bool16 includePageLayer, bool16 wholeSpread,
        bool16 extendPages) const override
    {
        // The page container is asked for once: asking the spread for each page goes through it.
        IDataBase* db = fBoss->GetDataBase();
        InterfacePtr<IHierarchy> container(QueryPageContainer());
        const int32 n = container ? container->GetChildCount() : 0;
        PageUIDList pages(std::size_t(std::max(n, int32(0))), kInvalidUID);
        for (int32 i = 0; i < n; ++i)
            pages[std::size_t(i)] = container->GetChildUID(i);
        auto pageBounds = [&](int32 i) {
            const UID page = pages[std::size_t(i)];
            return page == kInvalidUID
                ? kZeroRect
                : BoundsOf({db, page}, Transform::SpreadCoordinates(), BoundsKind::kStroke);
        };
        PageRectList rects;
        if (wholeSpread)
            rects.push_back(GetItemsBounds(Transform::SpreadCoordinates(), kFalse));
        else
            for (int32 i = 0; i < n; ++i)
                rects.push_back(pageBounds(i));
        if (extendPages && n >= 1) {
            InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
            for (int32 i = 0; structure && i < n; ++i) {
                // Each page's rectangle, worked out above unless the spread's is the one rectangle.
                const VokRect page = wholeSpread ? pageBounds(i) : rects[std::size_t(i)];
                const int32 side = structure->GetPageSide({db, pages[std::size_t(i)]});
                VokRect& into = rects[std::size_t(wholeSpread ? 0 : i)];
                into = Union(ExtendVertically(*structure, page, i, n, side), into);
            }
        }

        PageRectCollector collector(rects, out, mode, wholeSpread ? 1 : n);
        if (includePageLayer)
            VisitSpreadItems(collector, nullptr);
        else
            VisitItemsOffPages(collector);
    }

    void CollectItemsByPartition(const std::vector<VokRect>& rects, const std::vector<VokMatrix>& matrices,
        UIDList** lists, int32 defaultIndex) const override
    {
        Partition(rects.data(), rects.size(), matrices.data(), matrices.size(), lists, defaultIndex);
    }

    void CollectItemsPerPage(
        UIDList** lists, bool16 includePages, int32 defaultIndex, bool16 extendPages) const override
    {
        PageRectList rects;
        PageMatrixList matrices;
        PageRects(lists, includePages, extendPages, rects, matrices);
        Partition(rects.data(), rects.size(), matrices.data(), matrices.size(), lists, defaultIndex);
    }

    void CollectItemsPerPageWithin(const VokRect& reach, UIDList** lists, bool16 includePages,
        int32 defaultIndex, bool16 extendPages) const override
    {
        // The items are measured against the region first: when none comes near it, the
        // pages' rectangles (and their sides, for growing them) are not needed.
        std::vector<ItemToSort> near;
        ReachCollector collector(reach, near);
        VisitItemsOffPages(collector);
        PageRectList rects;
        PageMatrixList matrices;
        if (near.empty()) {
            if (includePages)
                ListPages(lists);
            return;
        }
        PageRects(lists, includePages, extendPages, rects, matrices);
        const int32 n = int32(rects.size());
        PartitionLists all(lists, rects.size(), fBoss->GetDataBase());
        const int32 fallback = defaultIndex < 0 || defaultIndex > n ? n : defaultIndex;
        PartitionCollector sorter(
            rects.data(), rects.size(), matrices.data(), matrices.size(), all, fallback);
        for (const ItemToSort& item : near)
            sorter.Sort(item);
    }

    int32 CountPages() const override
    {
        InterfacePtr<IHierarchy> pages(QueryPageContainer());
        return pages ? pages->GetChildCount() : 0;
    }

    IGeometry* QueryPageAt(int32 index) const override
    {
        const UID page = GetPageUIDAt(index);
        if (page == kInvalidUID)
            return nullptr;
        return static_cast<IGeometry*>(fBoss->GetDataBase()->Instantiate(page, IGeometry::kIID));
    }

    UID GetPageUIDAt(int32 index) const override
    {
        InterfacePtr<IHierarchy> pages(QueryPageContainer());
        return pages ? pages->GetChildUID(index) : kInvalidUID;
    }

    IGeometry* QueryClosestPage(const VokPoint& point, int32* outIndex) const override
    {
        if (outIndex)
            *outIndex = 0;
        VokReal best = std::numeric_limits<VokReal>::infinity();
        InterfacePtr<IGeometry> held;
        const int32 n = CountPages();
        for (int32 i = 0; i < n; ++i) {
            InterfacePtr<IGeometry> page(QueryPageAt(i));
            if (!page)
                continue;
            const VokReal d
                = PageBounds(i, Transform::SpreadCoordinates(), BoundsKind::kStroke).DistanceTo(point);
            // Pages lie in order: the first one farther away than the one before ends the walk.
            if (d > best + kRealTolerance)
                break;
            best = d;
            held = page;
            if (outIndex)
                *outIndex = i;
        }
        return held.forget();
    }

    int32 FindPageIndex(UID page) const override
    {
        InterfacePtr<IHierarchy> pages(QueryPageContainer());
        return pages && page != kInvalidUID ? pages->GetChildIndex(page) : -1;
    }

    bool16 VisitSpreadItems(ItemManipulator& visitor, LayerMask* mask) const override
    {
        InterfacePtr<IHierarchy> node = Node();
        if (!node)
            return kTrue;
        // A visitor may change the layers: the count is read again after each one.
        for (int32 i = 0; i < node->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> layer(node->QueryChild(i));
            if (!layer || (mask && mask->IsMasked(layer.get())))
                continue;
            for (int32 k = layer->GetChildCount() - 1; k >= 0; --k) {
                InterfacePtr<IHierarchy> item(layer->QueryChild(k));
                if (item && !visitor.Manipulate(item.get()))
                    return kFalse;
            }
        }
        return kTrue;
    }

    /// As VisitSpreadItems with the pages layer masked, which is child 0 of the spread: the
    /// layer's place is known here without asking the layer for its parent.
    void VisitItemsOffPages(ItemManipulator& visitor) const
    {
        InterfacePtr<IHierarchy> node = Node();
        if (!node)
            return;
        // A visitor may change the layers: the count is read again after each one.
        for (int32 i = 1; i < node->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> layer(node->QueryChild(i));
            if (!layer)
                continue;
            for (int32 k = layer->GetChildCount() - 1; k >= 0; --k) {
                InterfacePtr<IHierarchy> item(layer->QueryChild(k));
                if (item && !visitor.Manipulate(item.get()))
                    return;
            }
        }
    }

    VokRect GetAllPagesBounds(const Transform::CoordinateSpace& space) const override
    {
        VokRect all = kZeroRect;
        const int32 n = CountPages();
        for (int32 i = 0; i < n; ++i)
            all = Union(all, PageBounds(i, space, BoundsKind::kPath));
        return all;
    }

    VokRect GetItemsBounds(const Transform::CoordinateSpace& space, bool16 collectorFlag) const override
    {
        UIDList items(fBoss->GetDataBase());
        SpreadPageItemCollector collector(&items, collectorFlag);
        VisitSpreadItems(collector, nullptr);
        if (items.IsEmpty())
            return VokRect{};

        VokRect result = BoundsOf(items.GetRef(0), space, BoundsKind::kStroke);
        for (int32 i = 1; i < items.Length(); ++i) {
            const UIDRef item = items.GetRef(i);
            InterfacePtr<IGeometry> geometry(item);
            if (!geometry)
                continue;
            const VokRect g = BoundsOf(item, space, BoundsKind::kStroke);
            InterfacePtr<IGuideItemData> guide(item);
            if (!guide) {
                result = Union(result, g);
                continue;
            }
            // A guide runs across the pasteboard: only its position counts.
            if (guide->IsHorizontal()) {
                if (result.top - kRealTolerance > g.top)
                    result.top = g.top;
                if (g.bottom > result.bottom + kRealTolerance)
                    result.bottom = g.bottom;
            } else {
                if (result.left - kRealTolerance > g.left)
                    result.left = g.left;
                if (g.right > result.right + kRealTolerance)
                    result.right = g.right;
            }
        }
        return result;
    }

    VokPoint GetRulerOrigin() const override
    {
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(fBoss->GetDataBase()));
        InterfacePtr<IZeroPointPrefs> zero = QueryPreferences<IZeroPointPrefs>(document.get());
        if (!document || !zero)
            return {0, 0};
        const VokPoint origin
            = zero->GetZeroPoint() + GetAllPagesBounds(Transform::SpreadCoordinates()).LeftTop();
        InterfacePtr<ITransform> transform(fBoss, ITransform::kIID);
        return transform ? transform->GetInnerToParentMatrix().Transform(origin) : origin;
    }

    IColumns* QueryColumnAtPoint(const VokPoint& point, bool16 horizontal, VokRect* outRect,
        int32* outPageIndex, int32* outColumn) const override
    {
        int32 pageIndex = 0;
        InterfacePtr<IGeometry> page(QueryClosestPage(point, &pageIndex));
        InterfacePtr<ITransform> pageTransform(page, ITransform::kIID);
        InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
        if (!page || !pageTransform || !structure)
            return nullptr;
        const VokPoint p = pageTransform->GetParentToInnerMatrix().Transform(point);
        InterfacePtr<IMargins> margins(structure->QueryMarginsOwnerPage(pageIndex, this));
        InterfacePtr<IColumns> columns(structure->QueryColumnsOwnerPage(pageIndex, this));
        if (!margins || !columns)
            return nullptr;
        VokRect m;
        margins->GetMarginRectForSide(&m, kTrue);

        const bool vertical = columns->GetColumnDirection(kTrue) == 1;
        const int32 column = columns->FindNearestEdge(vertical ? p.y - m.top : p.x - m.left) / 2;
        VokRect r;
        columns->GetColumnBounds(r, page.get(), column, m);
        if (horizontal) {
            if (r.right - kRealTolerance > p.x && p.x > r.left + kRealTolerance)
                r.right = p.x;
            if (!r.PointIn(p))
                r.MoveTo({p.x - r.Width(), p.y});
        } else {
            if (r.bottom - kRealTolerance > p.y && p.y > r.top + kRealTolerance)
                r.top = p.y;
            if (!r.PointIn(p))
                r.MoveTo(p);
        }
        const VokRect bounds
            = BoundsOf(::GetUIDRef(this), Transform::SpreadCoordinates(), BoundsKind::kStroke);
        r = Intersection(pageTransform->GetInnerToParentMatrix().Transform(r), bounds).value_or(kEmptyRect);

        if (outRect)
            *outRect = r;
        if (outPageIndex)
            *outPageIndex = pageIndex;
        if (outColumn)
            *outColumn = column;
        return columns.forget();
    }

private:
    /// Each page's path bounds in its own space (grown over the pasteboard's height where
    /// extendPages is set) and its matrix into the spread; with includePages each page goes
    /// into its own list first. The page container is asked for once: asking the spread for
    /// each page goes through it.
    void PageRects(UIDList** lists, bool16 includePages, bool16 extendPages, PageRectList& rects,
        PageMatrixList& matrices) const
    {
        IDataBase* db = fBoss->GetDataBase();
        InterfacePtr<IHierarchy> container(QueryPageContainer());
        const int32 n = container ? container->GetChildCount() : 0;
        PageUIDList pages(std::size_t(std::max(n, int32(0))), kInvalidUID);
        rects.reserve(std::size_t(n));
        matrices.reserve(std::size_t(n));
        for (int32 i = 0; i < n; ++i) {
            const UID page = pages[std::size_t(i)] = container->GetChildUID(i);
            rects.push_back(page == kInvalidUID
                    ? kZeroRect
                    : BoundsOf({db, page}, Transform::InnerCoordinates(), BoundsKind::kPath));
            InterfacePtr<ITransform> transform(db, page);
            matrices.push_back(transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{});
            if (includePages && lists && lists[i])
                lists[i]->Append(page);
        }
        if (extendPages) {
            InterfacePtr<IPageStructureUtils> structure = QueryUtils<IPageStructureUtils>();
            InterfacePtr<IPageList> pageList(db, db->GetRootUID());
            for (int32 i = 0; structure && i < n; ++i) {
                const int32 side = pageList ? pageList->GetPageSide(pages[std::size_t(i)]) : kUnsidedPage;
                const VokRect grown = ExtendVertically(*structure, rects[std::size_t(i)], i, n, side);
                rects[std::size_t(i)].top = grown.top;
                rects[std::size_t(i)].bottom = grown.bottom;
            }
        }
    }

    /// Sorts every item but the pages into the list of the rectangle (of n, each mapped by the
    /// matrix at its index, of m) it overlaps most: CollectItemsByPartition.
    void Partition(const VokRect* rects, std::size_t n, const VokMatrix* matrices, std::size_t m,
        UIDList** lists, int32 defaultIndex) const
    {
        PartitionLists all(lists, n, fBoss->GetDataBase());
        const int32 count = int32(n);
        const int32 fallback = defaultIndex < 0 || defaultIndex > count ? count : defaultIndex;
        PartitionCollector collector(rects, n, matrices, m, all, fallback);
        VisitItemsOffPages(collector);
    }

    /// Each page into its own list, as PageRects puts them.
    void ListPages(UIDList** lists) const
    {
        InterfacePtr<IHierarchy> container(QueryPageContainer());
        const int32 n = container ? container->GetChildCount() : 0;
        for (int32 i = 0; lists && i < n; ++i)
            if (lists[i])
                lists[i]->Append(container->GetChildUID(i));
    }

    // The page structure grows a page over the pasteboard; only its top and bottom count here.
    VokRect ExtendVertically(
        const IPageStructureUtils& structure, const VokRect& page, int32 index, int32 count, int32 side) const
    {
        VokRect grown = page;
        structure.ExtendPageRect(fBoss->GetDataBase(), grown, index, count, side, 0, 0);
        grown.left = page.left;
        grown.right = page.right;
        return grown;
    }

    InterfacePtr<IHierarchy> Node() const { return InterfacePtr<IHierarchy>(fBoss, IHierarchy::kIID); }

    VokRect PageBounds(int32 index, const Transform::CoordinateSpace& space, BoundsKind kind) const
    {
        const UID page = GetPageUIDAt(index);
        return page == kInvalidUID ? kZeroRect : BoundsOf({fBoss->GetDataBase(), page}, space, kind);
    }
};

std::vector<UID> PageUIDsOf(const ISpread& spread)
{
    std::vector<UID> pages;
    InterfacePtr<IHierarchy> container(spread.QueryPageContainer());
    const int32 n = container ? container->GetChildCount() : 0;
    pages.reserve(std::size_t(std::max(n, int32(0))));
    for (int32 i = 0; i < n; ++i)
        pages.push_back(container->GetChildUID(i));
    return pages;
}

REGISTER_IMPLEMENTATION(Spread, kSpreadImpl);
