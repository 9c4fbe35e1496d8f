#include "module/layoutadapt/SnapshotKeys.h"

#include "host/base/VokString.h"
#include "host/document/IDocumentNode.h"
#include "host/items/geometry/IGeometry.h"
#include "host/layout/ITextStyles.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"

#include <cmath>
#include <numbers>
#include <optional>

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

namespace {
/// The point size the style itself carries; nothing when it has none.
std::optional<VokReal> OwnPointSize(const UIDRef& style)
{
    InterfacePtr<ITextAttributes> attributes(style);
    if (!attributes)
        return std::nullopt;
    InterfacePtr<ITextAttrRealNumber> size(static_cast<ITextAttrRealNumber*>(
        attributes->QueryByClass(kTextAttrPointSizeBoss, ITextAttrRealNumber::kIID)));
    if (!size)
        return std::nullopt;
    return size->GetRealNumber();
}
} // namespace

void GetBaseTextSize(VokReal& out, const IDocumentNode* document)
{
    out = kDefaultBaseTextSize;
    if (!document)
        return;
    const UIDRef workspace = document->GetWorkspaceRef();
    InterfacePtr<IStyleNameTable> styles(workspace);
    if (!styles)
        return;
    const UIDRef normal(workspace.GetDataBase(), styles->FindByName(kNormalParagraphStyleName));
    if (normal.GetUID() == kInvalidUID)
        return;
    std::optional<VokReal> size = OwnPointSize(normal);
    // The style it is based on is asked too, but no further.
    if (!size) {
        InterfacePtr<IBasedOnStyle> basedOn(normal);
        if (basedOn && basedOn->GetBasedOn() != kInvalidUID)
            size = OwnPointSize({workspace.GetDataBase(), basedOn->GetBasedOn()});
    }
    // A size that cannot scale a key is no size.
    if (size && std::isfinite(*size) && *size > 0)
        out = *size;
}

UIDRef FindCropItem(const UIDList& items)
{
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<IScript> script(items.GetRef(i));
        if (script && script->GetScriptLabel() == VokString(kCropItemLabel))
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
