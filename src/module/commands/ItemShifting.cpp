#include "module/commands/ItemShifting.h"

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemLockData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/masters/IMasterSpreadNaming.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/prefs/Preferences.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadUtils.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Geometry::BoundsKind;

constexpr VokReal kInf = std::numeric_limits<VokReal>::infinity();
/// Room left beside overlapping page groups for pages that cannot go between them.
constexpr VokReal kOverlapClearance = 36.0;
/// Items larger than this each way are measured two points inside their edges.
constexpr VokReal kInsetThreshold = 4.00000001;
constexpr VokReal kItemInset = 2.0;
/// The half-length and half-width of the box that stands for a guide.
constexpr VokReal kGuideHalfLength = 1.0;
constexpr VokReal kGuideHalfWidth = 2.0;
/// The points of a rectangle that lie on its left and on its right edge (VokRect::GetPoint).
constexpr int32 kLeftTopPoint = 1;
constexpr int32 kRightTopPoint = 3;

bool Tiny(VokReal v)
{
    return std::abs(v) < kRealTolerance;
}

bool Intersect(const VokRect& a, const VokRect& b)
{
    return Intersection(a, b).has_value();
}

bool Contains(const VokRect& outer, const VokRect& inner)
{
    return inner.left >= outer.left - kRealTolerance && inner.right <= outer.right + kRealTolerance
        && inner.top >= outer.top - kRealTolerance && inner.bottom <= outer.bottom + kRealTolerance;
}

VokRect CenteredOn(const VokRect& r, const VokPoint& centre)
{
    VokRect out = r;
    out.MoveBy(centre - r.Center());
    return out;
}

/// A half-plane: everything right of x (rightOf) or left of it.
VokRect HalfPlane(VokReal x, bool rightOf)
{
    return rightOf ? VokRect{x, -kInf, kInf, kInf} : VokRect{-kInf, -kInf, x, kInf};
}

bool IsLocked(const UIDRef& item)
{
    InterfacePtr<IItemLockData> lock(item);
    return lock && lock->IsLocked();
}

UIDList LockedAmong(const UIDList& items)
{
    UIDList locked(items.GetDataBase());
    for (int32 i = 0; i < items.Length(); ++i)
        if (IsLocked(items.GetRef(i)))
            locked.Append(items.At(i));
    return locked;
}

void SetLocks(const UIDList& items, int32 value)
{
    RunCommand(kLockItemsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(items);
        if (auto* data = CmdUtils::DataOf<IInt32ValueData>(&cmd))
            data->Set(value);
    });
}

int32 BindingOf(IDataBase* db)
{
    InterfacePtr<IPageStructureUtils> utils = QueryUtils<IPageStructureUtils>();
    return utils ? utils->GetDocumentBinding(db) : kLeftToRightBinding;
}

VokRect ItemBounds(const UIDRef& item)
{
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    return utils ? utils->GetItemBounds(item, Transform::SpreadCoordinates(), BoundsKind::kStroke)
                 : kZeroRect;
}

/// The page's bounds in its spread, through its inner-to-parent matrix.
VokRect PageBounds(const ISpread& spread, int32 index)
{
    InterfacePtr<IGeometry> page(spread.QueryPageAt(index));
    InterfacePtr<ITransform> transform(page.get(), ITransform::kIID);
    if (!page)
        return kZeroRect;
    const VokMatrix m = transform ? transform->GetInnerToParentMatrix() : VokMatrix{};
    switch (Geometry::ResolvePreferredBounds(BoundsKind::kPath)) {
    case BoundsKind::kPath:
        return page->GetPathBoundingBox(m);
    case BoundsKind::kStroke:
        return page->GetStrokeBoundingBox(m);
    }
    return kZeroRect;
}

/// The union of the bounds of pages first to last - 1; empty for no pages.
VokRect GroupBounds(const ISpread& spread, int32 first, int32 last)
{
    VokRect all = kZeroRect;
    for (int32 i = first; i < last; ++i)
        all = Union(all, PageBounds(spread, i));
    return all;
}

void MoveWithLocks(const UIDList& items, const VokPoint& delta)
{
    MoveItemsWithPages(items, LockedAmong(items), delta);
}

} // namespace

void MoveItemsWithPages(const UIDList& items, const UIDList& locked, const VokPoint& delta)
{
    if (!locked.IsEmpty())
        SetLocks(locked, kUnlockItems);
    if (!items.IsEmpty()) {
        RunCommand(kTransformItemsCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(items);
            if (auto* options = CmdUtils::DataOf<ITransformCmdOptionsData>(&cmd))
                options->SetOptions(0, 0, Transform::SpreadCoordinates());
            if (auto* matrix = CmdUtils::DataOf<ITransformMatrixData>(&cmd))
                matrix->SetTransform(Transform::SpreadCoordinates(),
                    {0, Transform::InnerCoordinates(), 1, {}, {}, 1},
                    {Transform::TransformKind::kConcatenate, VokMatrix::Translation(delta.x, delta.y), 0},
                    kTransformMovesLockedItems);
        });
    }
    if (!locked.IsEmpty())
        SetLocks(locked, kLockItems);
}

bool16 MyPageItemCollector::Manipulate(IHierarchy* item)
{
    if (!fBounds)
        return kTrue;
    InterfacePtr<IGuideItemData> guide(item, IGuideItemData::kIID);
    if (guide) {
        if (guide->IsPageGuide())
            return kTrue;
        const VokReal p = guide->GetPosition();
        const VokPoint c = fBounds->Center();
        const VokRect box = guide->IsHorizontal() ? VokRect{c.x - kGuideHalfLength, p - kGuideHalfWidth,
                                c.x + kGuideHalfLength, p + kGuideHalfWidth}
                                                  : VokRect{p - kGuideHalfWidth, c.y - kGuideHalfLength,
                                                      p + kGuideHalfWidth, c.y + kGuideHalfLength};
        *fBounds = Union(box, *fBounds);
        return kTrue;
    }
    InterfacePtr<IGeometry> geometry(item, IGeometry::kIID);
    InterfacePtr<ITransform> transform(item, ITransform::kIID);
    if (!geometry)
        return kTrue;
    const VokMatrix m = transform ? transform->GetInnerToParentMatrix() : VokMatrix{};
    VokRect r;
    switch (Geometry::ResolvePreferredBounds(BoundsKind::kStroke)) {
    case BoundsKind::kPath:
        r = geometry->GetPathBoundingBox(VokMatrix{});
        break;
    case BoundsKind::kStroke:
        r = geometry->GetStrokeBoundingBox(VokMatrix{});
        break;
    }
    if (r.Width() > kInsetThreshold && r.Height() > kInsetThreshold)
        r.Inset(kItemInset, kItemInset);
    *fBounds = MakeIntersect(r, m, *fBounds);
    return kTrue;
}

namespace {

/// A spread's items or a page's: room for eight without an allocation.
using Transforms = boost::container::small_vector<InterfacePtr<ITransform>, 8>;
using Matrices = boost::container::small_vector<VokMatrix, 8>;

/// Collects the transforms of the items a walk visits.
class TransformCollector final : public ItemManipulator {
public:
    explicit TransformCollector(Transforms& out)
        : fOut(out)
    {
    }
    bool16 Manipulate(IHierarchy* item) override
    {
        if (InterfacePtr<ITransform> transform(item, ITransform::kIID); transform)
            fOut.push_back(std::move(transform));
        return kTrue;
    }

private:
    Transforms& fOut;
};

/// The item's inner-to-parent matrix after a translation by delta in spread coordinates, to
/// the last bit as the transform command works it out for a translation about the item's
/// origin: in the spread's space, about the point the item's origin maps to there.
std::optional<VokMatrix> TranslatedInSpread(
    const ITransform& item, const VokMatrix& innerToSpread, const VokPoint& delta)
{
    const VokMatrix w = innerToSpread * Transform::SpreadCoordinates().matrix;
    const VokMatrix originToItem = VokMatrix{} * Transform::InnerCoordinates().matrix;
    if (!w.IsInvertible() || !originToItem.IsInvertible())
        return std::nullopt;
    const VokPoint o = (originToItem.Inverse() * w).Transform(VokPoint{0, 0});
    const VokMatrix about = VokMatrix::Translation(-o.x, -o.y) * VokMatrix::Translation(delta.x, delta.y)
        * VokMatrix::Translation(o.x, o.y);
    return (w * about) * w.Inverse() * item.GetInnerToParentMatrix();
}

/// Sets each item's matrix translated by delta, all worked out before any is stored; toSpread,
/// when given, holds each item's inner-to-spread matrix.
void Translate(
    const Transforms& items, const VokPoint& delta, const std::vector<VokMatrix>* toSpread = nullptr)
{
    Matrices matrices;
    matrices.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ITransform& item = *items[i];
        const std::optional<VokMatrix> m
            = TranslatedInSpread(item, toSpread ? (*toSpread)[i] : item.GetInnerToSpreadMatrix(), delta);
        if (!m || !m->IsStorable()) {
            ErrorUtils::VokSetGlobalErrorCode(kUnstorableTransformError);
            return;
        }
        matrices.push_back(*m);
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->SetInnerToParentMatrix(matrices[i]);
}

} // namespace

void TranslateItems(const UIDList& items, const VokPoint& delta)
{
    Transforms transforms;
    transforms.reserve(std::size_t(items.Length()));
    for (int32 i = 0; i < items.Length(); ++i)
        if (InterfacePtr<ITransform> transform(items.GetRef(i)); transform)
            transforms.push_back(std::move(transform));
    Translate(transforms, delta);
}

void TranslateItems(const UIDList& items, const std::vector<VokMatrix>& innerToSpread, const VokPoint& delta)
{
    Transforms transforms;
    transforms.reserve(std::size_t(items.Length()));
    for (int32 i = 0; i < items.Length(); ++i)
        if (InterfacePtr<ITransform> transform(items.GetRef(i)); transform)
            transforms.push_back(std::move(transform));
    if (transforms.size() != innerToSpread.size()) {
        Translate(transforms, delta);
        return;
    }
    Translate(transforms, delta, &innerToSpread);
}

void ShiftSpreadItems(const UIDRef& spread, const VokPoint& delta)
{
    if (Tiny(delta.x) && Tiny(delta.y))
        return;
    InterfacePtr<ISpread> s(spread);
    if (!s)
        return;
    Transforms items;
    TransformCollector collector(items);
    s->VisitSpreadItems(collector, nullptr);
    Translate(items, delta);
}

namespace {

/// The side beyond a page at an end of its spread, away from the other pages: the half-plane
/// the gap-closing sorts the items on no page there into.
VokRect BeyondEndPage(const VokRect& page, bool othersFirst)
{
    return othersFirst ? HalfPlane(page.right, true) : HalfPlane(page.left, false);
}

/// A half-plane of the spread that holds every item the sorting can put on the page at k,
/// and the side beyond it: from the page's near edge outward. None for a page turned or
/// skewed in the spread, which grows over the pasteboard out of its own column.
std::optional<VokRect> PageAndBeyond(const ISpread& spread, int32 k, const VokRect& page, bool othersFirst)
{
    IDataBase* db = GetDataBase(&spread);
    const UID uid = spread.GetPageUIDAt(k);
    InterfacePtr<ITransform> transform(db, uid);
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    if (uid == kInvalidUID || !utils)
        return std::nullopt;
    const VokMatrix m = transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
    if (!Tiny(m.b) || !Tiny(m.c))
        return std::nullopt;
    // The page's rectangle as the sorting takes it, in its own space, mapped into the spread.
    const VokRect inSpread
        = m.Transform(utils->GetItemBounds({db, uid}, Transform::InnerCoordinates(), BoundsKind::kPath));
    if (othersFirst)
        return VokRect{std::min(inSpread.left, page.left), -kInf, kInf, kInf};
    return VokRect{-kInf, -kInf, std::max(inSpread.right, page.right), kInf};
}

} // namespace

void ShiftItemsForRemovedPage(ISpread* spread, int32 k, UIDList* removed)
{
    if (!spread || !removed)
        return;
    const int32 n = spread->CountPages();
    if (k < 0 || k >= n)
        return;
    IDataBase* db = GetDataBase(spread);
    UIDList left(db), right(db), nowhere(db);
    const auto listOf = [&](int32 i) {
        return i == k ? removed : i == n ? &nowhere : i < k ? &left : &right;
    };
    const bool hasLeft = k > 0, hasRight = k < n - 1;
    VokRect bl = GroupBounds(*spread, 0, k);
    VokRect bq = GroupBounds(*spread, k + 1, n);
    const VokRect bk = PageBounds(*spread, k);

    // A page at an end of several leaves a gap only where items on no page lie beyond it: the
    // side holding the other pages then has its items and pages on the far side of the gap.
    // Until such an item turns up, only the items near the page and beyond it are sorted.
    bool sortedAll = true;
    if (n > 1 && hasLeft != hasRight) {
        const bool othersFirst
            = hasLeft ? bk.left >= bl.right - kRealTolerance : bq.left < bk.right - kRealTolerance;
        if (const std::optional<VokRect> reach = PageAndBeyond(*spread, k, bk, othersFirst)) {
            CollectItemsByPageWithin(*spread, *reach, listOf, kTrue, n, kTrue);
            sortedAll = false;
        }
    }
    if (sortedAll)
        CollectItemsByPage(*spread, listOf, kTrue, n > 1 ? n : k, kTrue);

    for (;;) {
        if ((left.IsEmpty() || right.IsEmpty()) && nowhere.IsEmpty())
            return;

        if (n > 1 && !nowhere.IsEmpty()) {
            // Which group lies first, and a half-plane beyond the leaving page for a missing group.
            VokRect gl = bl, gq = bq;
            bool leftFirst;
            if (hasLeft && hasRight) {
                leftFirst = gq.left >= gl.right - kRealTolerance;
            } else if (hasLeft) {
                leftFirst = bk.left >= gl.right - kRealTolerance;
                gq = BeyondEndPage(bk, leftFirst);
            } else if (hasRight) {
                leftFirst = gq.left >= bk.right - kRealTolerance;
                gl = BeyondEndPage(bk, !leftFirst);
            } else {
                leftFirst = BindingOf(db) == kLeftToRightBinding;
                gq = HalfPlane(leftFirst ? bk.right : bk.left, leftFirst);
                gl = HalfPlane(leftFirst ? bk.left : bk.right, !leftFirst);
            }
            // The outer sides reach to the ends of the pasteboard.
            if (leftFirst) {
                gl.left = -kInf;
                gq.right = kInf;
            } else {
                gl.right = kInf;
                gq.left = -kInf;
            }
            for (int32 i = 0; i < nowhere.Length(); ++i) {
                const VokRect b = ItemBounds(nowhere.GetRef(i));
                if (Intersect(b, gl))
                    left.Append(nowhere.At(i));
                else if (Intersect(b, gq))
                    right.Append(nowhere.At(i));
            }
            if (sortedAll) {
                bl = gl;
                bq = gq;
            }
        }
        if (left.IsEmpty() || right.IsEmpty())
            return;
        if (sortedAll)
            break;
        // Something lies beyond the page: the side that moves is the one with fewer pages and
        // items, which takes every item of the spread to count.
        left.Clear();
        right.Clear();
        nowhere.Clear();
        removed->Clear();
        CollectItemsByPage(*spread, listOf, kTrue, n, kTrue);
        sortedAll = true;
    }

    const bool leftMoves = left.Length() < right.Length();
    const UIDList& moving = leftMoves ? left : right;

    // The gap: from the inner edge of one group to the inner edge of the other.
    const VokRect gap{bl.right - kRealTolerance > bq.right ? bq.right : bl.right,
        bl.bottom - kRealTolerance > bq.bottom ? bq.bottom : bl.bottom,
        bl.left - kRealTolerance > bq.left ? bl.left : bq.left,
        bl.top - kRealTolerance > bq.top ? bl.top : bq.top};
    if (gap.Width() < -kRealTolerance && gap.Height() < -kRealTolerance)
        return;

    const VokRect c = CenteredOn(bk, gap.Center());
    const VokReal dL = c.left - bq.left, dR = c.right - bq.right;
    const VokReal dT = c.top - bq.top, dB = c.bottom - bq.bottom;
    const VokReal dx = std::abs(dR) - kRealTolerance <= std::abs(dL) ? dR : dL;
    const VokReal dy = std::abs(dB) - kRealTolerance <= std::abs(dT) ? dB : dT;

    VokPoint delta;
    if (gap.Width() > kRealTolerance && gap.Height() > kRealTolerance && Contains(gap, bk))
        delta = {dx, dy};
    else if (gap.Width() > kRealTolerance && Contains({gap.left, -kInf, gap.right, kInf}, bk))
        delta = {dx, 0};
    else if (gap.Height() > kRealTolerance && Contains({-kInf, gap.top, kInf, gap.bottom}, bk))
        delta = {0, dy};
    else
        return;
    if (leftMoves)
        delta = -delta;
    MoveWithLocks(moving, delta);
}

VokRect ShiftItemsForInsertedPages(ISpread* spread, int32 p, const VokPoint& size)
{
    const VokRect everywhere{-kInf, -kInf, kInf, kInf};
    if (!spread)
        return everywhere;
    const int32 n = spread->CountPages();
    p = std::clamp(p, int32(0), n);
    IDataBase* db = GetDataBase(spread);
    UIDList before(db), after(db), nowhere(db);
    const auto listOf = [&](int32 i) { return i == n ? &nowhere : i < p ? &before : &after; };
    const int32 binding = BindingOf(db);
    VokRect bb = GroupBounds(*spread, 0, p);
    VokRect ba = GroupBounds(*spread, p, n);
    if (n > 0 && (p == 0 || p == n)) {
        // At an end the side without pages moves, and on it only items on no page beyond that
        // end: only the items near there are sorted.
        const bool rtl = binding == kRightToLeftBinding;
        const VokRect beyond
            = p == 0 ? HalfPlane(rtl ? ba.right : ba.left, rtl) : HalfPlane(rtl ? bb.left : bb.right, !rtl);
        CollectItemsByPageWithin(*spread, beyond, listOf, kTrue, n, kTrue);
    } else {
        CollectItemsByPage(*spread, listOf, kTrue, n, kTrue);
    }
    if (before.IsEmpty() && after.IsEmpty())
        return everywhere;

    const bool beforeMoves = before.Length() < after.Length();
    UIDList& moving = beforeMoves ? before : after;

    const VokRect u = Union(bb, ba);
    const VokReal ox = bb.Width() + ba.Width() - u.Width();
    const VokReal oy = bb.Height() + ba.Height() - u.Height();

    VokRect region;
    VokPoint delta;
    if (ox > kRealTolerance && oy > kRealTolerance) {
        // The groups overlap: the new pages go beside them, and nothing moves.
        const VokReal half = size.x * 0.5 + kOverlapClearance;
        const VokReal x = binding == kRightToLeftBinding ? u.left - half : u.right + half;
        region = {x - half, -kInf, x + half, kInf};
    } else if (ox <= kRealTolerance) {
        const bool rtl = binding == kRightToLeftBinding;
        if (p == 0)
            bb = HalfPlane(rtl ? ba.right : ba.left, rtl);
        if (p == n)
            ba = HalfPlane(rtl ? bb.left : bb.right, !rtl);
        const VokReal s = size.x - ox;
        const bool afterRight = ba.left >= bb.right - kRealTolerance;
        const VokReal dx = afterRight != beforeMoves ? s : -s;
        delta = {dx, 0};
        const VokReal m = afterRight ? (bb.right + ba.left) / 2 : (bb.left + ba.right) / 2;
        region = {m, -kInf, m + dx, kInf};
    } else {
        const VokReal s = size.y - oy;
        const bool afterBelow = ba.top >= bb.bottom - kRealTolerance;
        const VokReal dy = afterBelow != beforeMoves ? s : -s;
        delta = {0, dy};
        const VokReal m = afterBelow ? (bb.bottom + ba.top) / 2 : (bb.top + ba.bottom) / 2;
        region = {-kInf, m, kInf, m + dy};
    }

    // Items on the pasteboard in the way of the moving side move with it.
    VokRect side = beforeMoves ? bb : ba;
    if (!moving.IsEmpty())
        side.MoveBy(delta);
    for (int32 i = 0; i < nowhere.Length(); ++i)
        if (Intersect(ItemBounds(nowhere.GetRef(i)), side))
            moving.Append(nowhere.At(i));
    if (!moving.IsEmpty() && !(Tiny(delta.x) && Tiny(delta.y)))
        MoveWithLocks(moving, delta);
    return region;
}

namespace {

/// A page of a spread as the reference point and the spine are worked out from it.
struct PageInSpread {
    UID uid = kInvalidUID;
    InterfacePtr<IGeometry> geometry;
    InterfacePtr<ITransform> transform;
    /// The page's inner-to-spread matrix; the identity without a transform.
    VokMatrix toSpread;
};

/// Most spreads hold one to three pages: room for four without an allocation.
using PagesOfSpread = boost::container::small_vector<PageInSpread, 4>;

/// The spread's pages, each asked for its matrix into the spread once: that matrix is a walk up
/// the hierarchy, and the reference point needs it of each page once for its bounds and once
/// more for the spine.
PagesOfSpread PagesInSpread(const ISpread& spread)
{
    IDataBase* db = GetDataBase(&spread);
    InterfacePtr<IHierarchy> container(spread.QueryPageContainer());
    const int32 n = container ? container->GetChildCount() : 0;
    PagesOfSpread pages(std::size_t(std::max(n, int32(0))));
    for (int32 i = 0; i < n; ++i) {
        PageInSpread& page = pages[std::size_t(i)];
        page.uid = container->GetChildUID(i);
        page.geometry = InterfacePtr<IGeometry>(db, page.uid);
        page.transform = InterfacePtr<ITransform>(db, page.uid);
        if (page.transform)
            page.toSpread = page.transform->GetInnerToSpreadMatrix();
    }
    return pages;
}

/// The page's path bounds mapped by m, as the item bounds utility answers them.
VokRect PathBounds(const PageInSpread& page, const VokMatrix& m)
{
    if (!page.geometry)
        return kZeroRect;
    return Geometry::ResolvePreferredBounds(BoundsKind::kPath) == BoundsKind::kPath
        ? page.geometry->GetPathBoundingBox(m)
        : page.geometry->GetStrokeBoundingBox(m);
}

VokPoint BindingPointOf(const ISpread& spread, const PagesOfSpread& pages)
{
    const int32 n = int32(pages.size());
    if (n < 1)
        return {0, 0};
    IDataBase* db = GetDataBase(&spread);
    const int32 binding = BindingOf(db);
    InterfacePtr<ISpreadBindingLocation> stored(&spread, ISpreadBindingLocation::kIID);
    int32 location = stored ? stored->Get() : kBindingLocationUnset;
    if (location < 0) {
        InterfacePtr<ISpreadUtils> utils = QueryUtils<ISpreadUtils>();
        location = utils ? utils->ComputeBindingLocation(&spread) : 0;
    }
    location = std::clamp(location, int32(0), n);

    // The spine lies before the page at the binding location, or after the last page; which
    // edge of that page it is depends on the direction the pages run in.
    const bool atEnd = location == n;
    const PageInSpread& page = pages[std::size_t(atEnd ? n - 1 : location)];
    const bool leftEdge = (binding == kRightToLeftBinding) == atEnd;
    const VokRect r = PathBounds(page, VokMatrix{} * Transform::InnerCoordinates().matrix);
    const VokPoint edge = r.GetPoint(leftEdge ? kLeftTopPoint : kRightTopPoint);
    return page.transform ? page.toSpread.Transform(edge) : edge;
}

} // namespace

VokPoint GetSpreadBindingPoint(const ISpread* spread)
{
    return spread ? BindingPointOf(*spread, PagesInSpread(*spread)) : VokPoint{0, 0};
}

VokPoint GetSpreadReferencePoint(const ISpread* spread)
{
    if (!spread)
        return {0, 0};
    const PagesOfSpread pages = PagesInSpread(*spread);
    const int32 n = int32(pages.size());
    if (n < 1)
        return {0, 0};
    IDataBase* db = GetDataBase(spread);
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(db));
    InterfacePtr<IPageSetupPrefs> setup
        = document ? QueryPreferences<IPageSetupPrefs>(document.get()) : InterfacePtr<IPageSetupPrefs>{};
    InterfacePtr<IPageList> pageList(db, db->GetRootUID());
    auto sideOf = [&](int32 i) {
        return pageList ? pageList->GetPageSide(pages[std::size_t(i)].uid) : int32(kUnsidedPage);
    };
    const VokMatrix inSpread = Transform::SpreadCoordinates().matrix;
    auto boundsOf = [&](int32 i) {
        const PageInSpread& page = pages[std::size_t(i)];
        return PathBounds(page, page.toSpread * inSpread);
    };

    // Facing pages lay a spread out about its spine; anything else about its pages' centre.
    bool useBinding = setup && setup->GetPagesPerSpread() == IPageSetupPrefs::kFacingPagesPerSpread;
    InterfacePtr<IMasterSpreadNaming> master(spread, IMasterSpreadNaming::kIID);
    if (sideOf(0) == kUnsidedPage || master)
        useBinding = false;
    VokRect all = boundsOf(0);
    for (int32 i = 1; i < n; ++i) {
        if (sideOf(i) == kUnsidedPage)
            useBinding = false;
        all = Union(all, boundsOf(i));
    }
    if (useBinding)
        return {BindingPointOf(*spread, pages).x, all.Center().y};
    return all.Center();
}
