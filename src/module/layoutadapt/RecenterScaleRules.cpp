// The re-center rule, which moves a page's items with the page's centre, and the scale rule,
// which scales them with the page.

#include "host/items/geometry/ItemGeometry.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/layout/LayoutMath.h"
#include "module/layoutadapt/AdjustmentRules.h"
#include "module/layoutadapt/ItemTransform.h"
#include "module/layoutadapt/SnapshotKeys.h"

#include <cmath>

namespace {

/// Whether the rectangle has width and height to take ratios of.
bool HasArea(const VokRect& r)
{
    return std::isfinite(r.Width()) && std::isfinite(r.Height()) && r.Width() > 0 && r.Height() > 0;
}

/// The scale rule's matrix works in spread coordinates as it stands: it is already built
/// about the reference's centre, so it is applied about the spread's origin rather than
/// about each item's own.
Transform::TransformOrigin SpreadOrigin()
{
    Transform::TransformOrigin origin = DefaultTransformOrigin();
    origin.space = Transform::SpreadCoordinates();
    return origin;
}

ErrorCode TransformItems(
    UIDList& items, const VokMatrix& m, const Transform::TransformOrigin& origin, uint32 option)
{
    const ItemTransformRecord record{Transform::TransformKind::kConcatenate, m, 0};
    return ApplyItemTransform(items, Transform::SpreadCoordinates(), origin, record, option);
}

VokPoint RightTop(const VokRect& r)
{
    return {r.right, r.top};
}
VokPoint LeftBottom(const VokRect& r)
{
    return {r.left, r.bottom};
}

/// Near-equal ratios take the vertical one.
VokMatrix UniformScale(const VokRect& reference, const VokRect& newRect)
{
    const VokReal sy = newRect.Height() / reference.Height();
    const VokReal sx = newRect.Width() / reference.Width();
    const VokReal s = sy - kRealTolerance <= sx ? sy : sx;
    const VokPoint from = reference.Center(), to = newRect.Center();
    return VokMatrix::Translation(-from.x, -from.y) * VokMatrix::Scale(s, s)
        * VokMatrix::Translation(to.x, to.y);
}

} // namespace

ErrorCode ApplyRecenterRule(
    const UIDRef& page, const UIDList& items, const VokRect& oldRect, const VokRect& newRect, bool16 adjust)
{
    const VokPoint d = newRect.Center() - oldRect.Center();
    UIDList moving = items;
    if (const ErrorCode error
        = TransformItems(moving, VokMatrix::Translation(d.x, d.y), DefaultTransformOrigin(), 0);
        error != kNoError)
        return error;
    if (InterfacePtr<IPageMasterInfo> info = RuleSteps::OverlayToAdjust(page, adjust); info)
        RuleSteps::TranslateOverlay(*info, RuleSteps::PageToSpread(page), d);
    return kNoError;
}

ErrorCode ApplyScaleRule(const UIDRef& page, UIDList items, const VokRect& reference, const VokRect& newRect,
    int32 mode, bool16 adjust)
{
    // Ratios of a rectangle without width or height would put infinities into the items.
    if (!HasArea(reference) || !HasArea(newRect))
        return kNoError;
    const UIDRef crop = FindCropItem(items);
    const bool hasCrop = crop.GetDataBase() && crop.GetUID() != kInvalidUID;
    if (hasCrop)
        items.Remove(items.Location(crop.GetUID()));

    const VokMatrix m = mode == kScaleStretch ? MoveTriangleMatrix(reference.LeftTop(), RightTop(reference),
                            LeftBottom(reference), newRect.LeftTop(), RightTop(newRect), LeftBottom(newRect))
                                              : UniformScale(reference, newRect);

    if (const ErrorCode error = TransformItems(items, m, SpreadOrigin(), 0); error != kNoError)
        return error;
    if (hasCrop) {
        UIDList cropOnly(crop);
        if (const ErrorCode error = TransformItems(cropOnly, m, SpreadOrigin(), 1); error != kNoError)
            return error;
    }
    if (InterfacePtr<IPageMasterInfo> info = RuleSteps::OverlayToAdjust(page, adjust); info) {
        // The same scaling, carried into the page's inner coordinates.
        const VokMatrix inner = PermuteLeftPast(m, RuleSteps::PageToSpread(page));
        info->SetMasterOverlayMatrix(info->GetMasterOverlayMatrix() * inner);
    }
    return kNoError;
}
