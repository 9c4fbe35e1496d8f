// The object-based rule: each item keeps rigid, along each axis, the parts that its layout
// constraints name: its margin from the page's start edge, its size, its margin to the end.

#include "host/items/IItemBoundsUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutConstraints.h"
#include "module/layoutadapt/AdjustmentRules.h"
#include "module/layoutadapt/LayoutRules.h"

#include <array>

namespace {

using RuleSteps::ProportionalShift;

// The constraint values, by what stays rigid along the axis.
constexpr uint8 kSizeKept = kLayoutConstraintFixedSize;
constexpr uint8 kStartAndSizeKept = kLayoutConstraintPinStart | kLayoutConstraintFixedSize;
constexpr uint8 kSizeAndEndKept = kLayoutConstraintFixedSize | kLayoutConstraintPinEnd;
constexpr uint8 kStartAndEndKept = kLayoutConstraintPinStart | kLayoutConstraintPinEnd;
constexpr uint8 kStartKept = kLayoutConstraintPinStart;
constexpr uint8 kEndKept = kLayoutConstraintPinEnd;
constexpr uint8 kNothingKept = 0;

/// One axis of the page's change and of an item: horizontal or vertical.
struct Axis {
    bool vertical;
    // The page before and after, along the axis.
    VokReal oldStart, oldEnd, newStart, newEnd;
    // The item's bounds before any move.
    VokReal itemStart, itemEnd;

    VokReal OldExtent() const { return oldEnd - oldStart; }
    VokReal NewExtent() const { return newEnd - newStart; }
    VokReal Extent() const { return itemEnd - itemStart; }
    VokReal Ratio() const { return NewExtent() / OldExtent() - 1; }
    VokReal StartShift() const { return newStart - oldStart; }
    VokReal EndShift() const { return newEnd - oldEnd; }

    /// The amount as a vector along the axis.
    VokPoint Along(VokReal v) const { return vertical ? VokPoint{0, v} : VokPoint{v, 0}; }
};

Axis MakeAxis(bool vertical, const VokRect& oldRect, const VokRect& newRect, const VokRect& b)
{
    if (vertical)
        return {true, oldRect.top, oldRect.bottom, newRect.top, newRect.bottom, b.top, b.bottom};
    return {false, oldRect.left, oldRect.right, newRect.left, newRect.right, b.left, b.right};
}

/// What one constraint value does along one axis: a translation, then, when it resizes, a
/// change of size with the start corner (anchor 0) or the end corner (anchor 1) in place.
struct Step {
    VokReal translation = 0;
    bool resizes = false;
    VokReal change = 0;
    VokReal anchor = 0;
};

std::optional<Step> StepFor(uint8 value, const Axis& a)
{
    const VokReal s = a.Ratio();
    switch (value) {
    case kSizeKept:
        return Step{ProportionalShift(
            a.itemEnd - a.oldStart, a.Extent(), a.OldExtent(), a.NewExtent(), a.StartShift())};
    case kStartAndSizeKept:
        return Step{a.StartShift()};
    case kSizeAndEndKept:
        return Step{a.EndShift()};
    case kStartAndEndKept:
        return Step{a.StartShift(), true, a.NewExtent() - a.OldExtent(), 0};
    case kStartKept:
        // The end side keeps its distance from the start edge, scaled.
        return Step{a.StartShift(), true, (a.itemEnd - a.oldStart) * s, 0};
    case kEndKept:
        return Step{a.EndShift(), true, (a.oldEnd - a.itemStart) * s, 1};
    case kNothingKept:
        return Step{(a.itemStart - a.oldStart) * s + a.StartShift(), true, a.Extent() * s, 0};
    default:
        return std::nullopt;
    }
}

ErrorCode Apply(const UIDRef& item, const Axis& axis, const Step& step)
{
    if (const ErrorCode error = RuleSteps::Translate(UIDList(item), axis.Along(step.translation));
        error != kNoError)
        return error;
    if (!step.resizes)
        return kNoError;
    return RuleSteps::Resize(
        item, axis.Along(step.change), uint32(Geometry::BoundsKind::kStroke), {step.anchor, step.anchor});
}

/// The values in the order they are handled: the item's horizontal field before its vertical
/// field at each value.
constexpr std::array<uint8, 7> kValueOrder{
    kSizeKept, kStartAndSizeKept, kSizeAndEndKept, kStartAndEndKept, kStartKept, kEndKept, kNothingKept};

ErrorCode FollowConstraints(const UIDRef& item, const VokRect& oldRect, const VokRect& newRect)
{
    InterfacePtr<ILayoutConstraints> constraints(item);
    const uint8 horizontal = constraints ? constraints->GetHorizontalConstraint() : kLayoutConstraintDefault;
    const uint8 vertical = constraints ? constraints->GetVerticalConstraint() : kLayoutConstraintDefault;
    const VokRect b = QueryUtils<IItemBoundsUtils>()->GetItemBounds(
        item, Transform::SpreadCoordinates(), Geometry::BoundsKind::kStroke);
    const Axis across = MakeAxis(false, oldRect, newRect, b);
    const Axis down = MakeAxis(true, oldRect, newRect, b);
    for (uint8 value : kValueOrder) {
        for (const auto& [field, axis] : {std::pair{horizontal, across}, std::pair{vertical, down}}) {
            if (field != value)
                continue;
            if (const ErrorCode error = Apply(item, axis, *StepFor(value, axis)); error != kNoError)
                return error;
        }
    }
    return kNoError;
}

} // namespace

ErrorCode ApplyObjectBasedRule(
    const UIDRef& page, const UIDList& items, const VokRect& oldRect, const VokRect& newRect, bool16 adjust)
{
    for (int32 i = 0; i < items.Length(); ++i) {
        const UIDRef item = items.GetRef(i);
        const std::optional<RuleSteps::ContentAnchor> anchor = RuleSteps::ProbeContent(item);
        if (const ErrorCode error = FollowConstraints(item, oldRect, newRect); error != kNoError)
            return error;
        if (anchor) {
            if (const ErrorCode error = RuleSteps::FollowContent(*anchor, false); error != kNoError)
                return error;
        }
    }

    InterfacePtr<IPageMasterInfo> info = RuleSteps::OverlayToAdjust(page, adjust);
    if (!info)
        return kNoError;
    // The master page's right-bottom corner keeps its relative place like an item of fixed size.
    const VokMatrix pageToSpread = RuleSteps::PageToSpread(page);
    const VokRect m = RuleSteps::MasterPageRect(page, *info, pageToSpread);
    VokPoint corner;
    LerpPoint(corner, m.Center(), m.RightBottom(), 1.0);
    const VokPoint shift{ProportionalShift(corner.x - oldRect.left, m.Width(), oldRect.Width(),
                             newRect.Width(), newRect.left - oldRect.left),
        ProportionalShift(corner.y - oldRect.top, m.Height(), oldRect.Height(), newRect.Height(),
            newRect.top - oldRect.top)};
    RuleSteps::TranslateOverlay(*info, pageToSpread, shift);
    return kNoError;
}
