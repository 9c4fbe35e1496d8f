#include "module/layoutadapt/SnapshotApplication.h"

#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/db/IDataBase.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemStateUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/layout/LayoutMath.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/UtilsBoss.h"
#include "module/layoutadapt/AdjustmentRules.h"
#include "module/layoutadapt/ItemTransform.h"
#include "module/layoutadapt/SnapshotKeys.h"

#include <cmath>

namespace {
/// A blend's residual below this is an exact match of the page's key.
constexpr VokReal kExactMatch = 1e-8;
/// Keys are kept in thousandths; dimensions in units of 100 base text sizes.
constexpr VokReal kKeyScale = 1000;
constexpr VokReal kTextSizesPerUnit = 100;
/// Of three weighted flags, more than this hides the item.
constexpr VokReal kHiddenWeight = 0.5;

bool HasArea(const VokRect& r)
{
    return std::isfinite(r.Width()) && std::isfinite(r.Height()) && r.Width() > 0 && r.Height() > 0;
}

bool IsFinite(const VokMatrix& m)
{
    for (VokReal v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
        if (!std::isfinite(v))
            return false;
    return true;
}

VokPoint RightTop(const VokRect& r)
{
    return {r.right, r.top};
}
VokPoint LeftBottom(const VokRect& r)
{
    return {r.left, r.bottom};
}

/// From the normalised space of a page of that rectangle's aspect onto the rectangle.
VokMatrix DenormalisingMatrix(const VokRect& target)
{
    const VokReal r = std::sqrt(target.Width() / target.Height());
    return MoveTriangleMatrix(
        {0, 0}, {r, 0}, {0, 1 / r}, target.LeftTop(), RightTop(target), LeftBottom(target));
}

/// The snapshot's key as it is now computed from its own page and text size.
VokPoint CandidateKey(const LayoutSnapshot& snapshot)
{
    return ComputeSnapshotKey({snapshot.pageRect.Width(), snapshot.pageRect.Height()}, snapshot.baseTextSize);
}

VokReal Distance(const VokPoint& p, const VokPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

/// The candidate keys that the page's blending mode takes part in the blend.
std::vector<VokPoint> Candidates(const SnapshotPageEntry& entry, int32 mode, const VokPoint& key)
{
    std::vector<VokPoint> candidates;
    for (const auto& [stored, snapshot] : entry.snapshots) {
        // A snapshot of a page without area gives no key to blend towards.
        if (!HasArea(snapshot.pageRect) || !(snapshot.baseTextSize > 0))
            continue;
        const VokPoint k = CandidateKey(snapshot);
        switch (mode) {
        case ILayoutSnapshotData::kSnapshotBlendingNearest:
            if (candidates.empty() || Distance(k, key) < Distance(candidates.front(), key))
                candidates.assign(1, k);
            break;
        case ILayoutSnapshotData::kSnapshotBlendingLinear:
            if ((k.y - kKeyScale) * (key.y - kKeyScale) >= 0)
                candidates.push_back(k);
            break;
        case ILayoutSnapshotData::kSnapshotBlendingFull:
            candidates.push_back(k);
            break;
        default:
            return {};
        }
    }
    return candidates;
}

const std::vector<SnapshotItem>& ItemsUnder(const SnapshotPageEntry& entry, const VokPoint& key)
{
    static const std::vector<SnapshotItem> kNoItems;
    auto it = entry.snapshots.find(RoundSnapshotKey(key));
    return it == entry.snapshots.end() ? kNoItems : it->second.items;
}

const SnapshotItem* FindItem(const std::vector<SnapshotItem>& items, UID uid)
{
    for (const SnapshotItem& item : items)
        if (item.item == uid)
            return &item;
    return nullptr;
}

VokRect Blend(VokReal wa, const VokRect& a, VokReal wb, const VokRect& b, VokReal wc, const VokRect& c)
{
    return {wa * a.left + wb * b.left + wc * c.left, wa * a.top + wb * b.top + wc * c.top,
        wa * a.right + wb * b.right + wc * c.right, wa * a.bottom + wb * b.bottom + wc * c.bottom};
}

/// The item's matrix from the unit triangle into normalised page space.
VokMatrix UnitToNormalised(const SnapshotItem& item)
{
    return UnitTriangleToTriangleMatrix(item.bounds.LeftTop(), RightTop(item.bounds), LeftBottom(item.bounds))
        * item.matrix;
}

ErrorCode ResizeItem(const UIDRef& item, const VokRect& bounds)
{
    return RuleSteps::KeepLockedItems(RunCommand(kTransformBoundsCmdBoss, [&](ICommand& cmd) {
        cmd.SetItemList(UIDList(item));
        InterfacePtr<IBoundsCmdData>(&cmd)->Set(
            {bounds}, Transform::InnerCoordinates(), Geometry::BoundsKind::kPath);
        if (InterfacePtr<ITransformCmdOptionsData> options(&cmd); options)
            options->SetOptions(0, 0, Transform::SpreadCoordinates());
    }));
}

/// Replaces the whole of the item's matrix in space by m.
ErrorCode ReplaceMatrix(
    const UIDRef& item, const Transform::CoordinateSpace& space, const VokMatrix& m, uint32 option)
{
    UIDList items(item);
    const ItemTransformRecord record{Transform::TransformKind::kReplace, m, Transform::kAllParts};
    return ApplyItemTransform(items, space, DefaultTransformOrigin(), record, option);
}
} // namespace

void BlendMatrices(VokMatrix& out, VokReal wa, const VokMatrix& a, VokReal wb, const VokMatrix& b, VokReal wc,
    const VokMatrix& c)
{
    // The matrix's values in the order GetTransformValues gives them.
    enum Value { kScaleX, kScaleY, kSkew, kCosine, kSine, kMoveX, kMoveY, kValueCount };
    struct Values {
        VokReal e[kValueCount];
    };
    auto values = [](const VokMatrix& m) {
        Values v;
        m.GetTransformValues(0, &v.e[kScaleX], &v.e[kScaleY], &v.e[kSkew], &v.e[kCosine], &v.e[kSine],
            &v.e[kMoveX], &v.e[kMoveY]);
        return v;
    };
    const Values va = values(a), vb = values(b), vc = values(c);
    // The rotation blends as an angle; the other values blend as they are.
    auto angleOf = [](const Values& v) { return std::atan2(v.e[kSine], v.e[kCosine]); };
    const VokReal angle = wa * angleOf(va) + wb * angleOf(vb) + wc * angleOf(vc);
    VokReal e[kValueCount];
    for (int i : {kScaleX, kScaleY, kSkew, kMoveX, kMoveY})
        e[i] = wa * va.e[i] + wb * vb.e[i] + wc * vc.e[i];
    const VokMatrix scale = VokMatrix::Scale(e[kScaleX], e[kScaleY]);
    const VokMatrix skew{1, 0, e[kSkew], 1, 0, 0};
    const VokMatrix rotation{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
    out = scale * skew * rotation * VokMatrix::Translation(e[kMoveX], e[kMoveY]);
}

ErrorCode ApplySnapshotTransforms(IDataBase* db, const VokMatrix& normalisedToSpread, UID cropItem,
    const std::vector<SnapshotItem>& a, VokReal wa, const std::vector<SnapshotItem>& b, VokReal wb,
    const std::vector<SnapshotItem>& c, VokReal wc)
{
    InterfacePtr<IItemStateUtils> state = QueryUtils<IItemStateUtils>();
    for (const SnapshotItem& ra : a) {
        const SnapshotItem* rb = FindItem(b, ra.item);
        const SnapshotItem* rc = FindItem(c, ra.item);
        if (!rb || !rc)
            continue;
        const UIDRef item(db, ra.item);
        const VokReal hidden = wa * (ra.flag ? 1 : 0) + wb * (rb->flag ? 1 : 0) + wc * (rc->flag ? 1 : 0);
        if (state) {
            if (hidden > kHiddenWeight)
                state->HideItems(UIDList(item));
            else
                state->ShowItems(UIDList(item));
        }

        const VokRect bounds = Blend(wa, ra.bounds, wb, rb->bounds, wc, rc->bounds);
        if (const ErrorCode error = ResizeItem(item, bounds); error != kNoError)
            return error;

        VokMatrix m;
        BlendMatrices(m, wa, UnitToNormalised(ra), wb, UnitToNormalised(*rb), wc, UnitToNormalised(*rc));
        const VokMatrix toNormalised
            = MoveTriangleMatrix(bounds.LeftTop(), RightTop(bounds), LeftBottom(bounds),
                m.Transform(VokPoint{0, 0}), m.Transform(VokPoint{1, 0}), m.Transform(VokPoint{0, 1}));
        const VokMatrix toSpread = toNormalised * normalisedToSpread;
        if (!IsFinite(toSpread))
            continue;
        const uint32 option = ra.item == cropItem ? 1 : 0;
        if (const ErrorCode error = ReplaceMatrix(item, Transform::SpreadCoordinates(), toSpread, option);
            error != kNoError)
            return error;

        if (ra.hasChildMatrix && rb->hasChildMatrix && rc->hasChildMatrix) {
            VokMatrix child;
            BlendMatrices(child, wa, ra.childMatrix, wb, rb->childMatrix, wc, rc->childMatrix);
            InterfacePtr<IHierarchy> node(item);
            const UID content = node ? node->GetChildUID(0) : kInvalidUID;
            if (content != kInvalidUID) {
                if (const ErrorCode error
                    = ReplaceMatrix({db, content}, Transform::ParentCoordinates(), child, 0);
                    error != kNoError)
                    return error;
            }
        }
    }
    return kNoError;
}

ErrorCode ApplySnapshots(const UIDRef& page, const ILayoutSnapshotData* data, const VokRect& newPageRect,
    VokRect* snapshotPageRect, VokRect* secondCopy, VokRect* cropRect)
{
    IDataBase* db = page.GetDataBase();
    InterfacePtr<IDocumentNode> document(db, db ? db->GetRootUID() : kInvalidUID);
    VokReal s = kDefaultBaseTextSize;
    GetBaseTextSize(s, document.get());
    InterfacePtr<ITransform> pageTransform(page);
    const VokMatrix pageToSpread = pageTransform ? pageTransform->GetInnerToSpreadMatrix() : VokMatrix{};

    const SnapshotMap* map = data->GetSnapshotMap();
    auto found = map->find(page.GetUID());
    if (found == map->end() || found->second.snapshots.empty())
        return kNoError;
    // A page without area has no key and no normalised space: nothing can be blended for it.
    if (!HasArea(newPageRect))
        return kNoError;
    const SnapshotPageEntry& entry = found->second;

    const VokPoint key = ComputeSnapshotKey({newPageRect.Width(), newPageRect.Height()}, s);
    const std::vector<VokPoint> candidates = Candidates(entry, data->GetBlendingMode(), key);
    if (candidates.empty())
        return kNoError;

    VokPoint p[3];
    VokReal w[3];
    const VokReal residual = SlowInterpolatePoint(key, candidates, &p[0], &p[1], &p[2], &w[0], &w[1], &w[2]);
    VokRect target = newPageRect;
    if (std::abs(residual) >= kExactMatch) {
        const VokPoint blended{(w[0] * p[0].x + w[1] * p[1].x + w[2] * p[2].x) / kKeyScale,
            (w[0] * p[0].y + w[1] * p[1].y + w[2] * p[2].y) / kKeyScale};
        const VokPoint dimensions = SnapshotKeyToDimensions(blended);
        target = {0, 0, dimensions.x * kTextSizesPerUnit * s, dimensions.y * kTextSizesPerUnit * s};
    }
    // A blend that gives no page to lay out on is skipped rather than spread into the items.
    if (!HasArea(target))
        return kNoError;
    const VokMatrix denormalise = DenormalisingMatrix(target);

    *snapshotPageRect = pageToSpread.Transform(target);
    if (secondCopy)
        *secondCopy = *snapshotPageRect;

    const ErrorCode result = ApplySnapshotTransforms(db, denormalise * pageToSpread, entry.cropItem,
        ItemsUnder(entry, p[0]), w[0], ItemsUnder(entry, p[1]), w[1], ItemsUnder(entry, p[2]), w[2]);

    if (cropRect) {
        InterfacePtr<IGeometry> crop(db, entry.cropItem);
        *cropRect = crop ? QueryUtils<IItemBoundsUtils>()->GetItemBounds(
                        {db, entry.cropItem}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke)
                         : VokRect{};
    }
    return result;
}
