#include "module/layoutadapt/SnapshotKeys.h"

#include "host/base/VokString.h"
#include "host/items/IGeometry.h"
#include "host/items/IScriptLabel.h"
#include "host/om/InterfacePtr.h"

#include <cmath>
#include <numbers>

namespace {
/// Keys are kept in thousandths.
constexpr VokReal kKeyScale = 1000;
/// The base text size is a hundredth of the page size unit.
constexpr VokReal kTextSizesPerUnit = 100;
} // namespace

VokPoint ComputeSnapshotKey(const VokPoint& dimensions, VokReal baseTextSize)
{
    const VokReal p = dimensions.x / (baseTextSize * kTextSizesPerUnit);
    const VokReal q = dimensions.y / (baseTextSize * kTextSizesPerUnit);
    const VokReal a
        = std::asin(1 / std::sqrt((1 + (2 / q) * (2 / q)) * (1 + (2 / p) * (2 / p)))) * 4 * kKeyScale;
    const VokReal b = std::atan2(p, q) * (4 / std::numbers::pi) * kKeyScale;
    return {a, b};
}

VokPoint SnapshotKeyToDimensions(const VokPoint& key)
{
    const VokReal t = std::tan(key.y * std::numbers::pi / 4);
    const VokReal s = std::sin(key.x / 4) * std::sin(key.x / 4);
    const VokReal tt = t * t;
    const VokReal v = std::sqrt(((tt - 1) * s * (tt - 1) + 4 * tt) * s);
    const VokReal p = std::sqrt((v + (tt + 1) * s) * 2 / (1 - s));
    return {p, p / t};
}

VokPoint RoundSnapshotKey(const VokPoint& key)
{
    return {std::floor(key.x + 0.5), std::floor(key.y + 0.5)};
}

void GetBaseTextSize(VokReal& out, const IDocumentNode*)
{
    // The host keeps no paragraph styles: every document uses the default.
    out = kDefaultBaseTextSize;
}

UIDRef FindCropItem(const UIDList& items)
{
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IScriptLabel> label(items.GetRef(i));
        if (label && label->GetLabel(IScriptLabel::kDefaultScriptLabelKey) == VokString(kCropItemLabel))
            return items.GetRef(i);
    }
    return kInvalidUIDRef;
}

VokRect PreferredPathBounds(const IGeometry* geometry)
{
    switch (Geometry::ResolvePreferredBounds(Geometry::BoundsKind::kPath)) {
    case Geometry::BoundsKind::kPath:
        return geometry->GetPathBoundingBox(VokMatrix{});
    case Geometry::BoundsKind::kStroke:
        return geometry->GetStrokeBoundingBox(VokMatrix{});
    }
    return kEmptyRect;
}

VokPoint PageSnapshotKey(const IGeometry* page, VokReal baseTextSize)
{
    const VokRect bounds = PreferredPathBounds(page);
    return RoundSnapshotKey(ComputeSnapshotKey({bounds.Width(), bounds.Height()}, baseTextSize));
}
