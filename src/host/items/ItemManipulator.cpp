#include "host/items/ItemManipulator.h"

#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/ItemGeometry.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"

#include <algorithm>

namespace {
constexpr VokReal kHalfPoint = 0.5;
}

VokRect WidenedForOverlap(const VokRect& bounds)
{
    VokRect r = bounds;
    if (r.Width() < kRealTolerance)
        r.Inset(-kHalfPoint, 0);
    if (r.Height() < kRealTolerance)
        r.Inset(0, -kHalfPoint);
    return r;
}

bool16 LayerMask::IsMasked(const IHierarchy* spreadLayer) const
{
    InterfacePtr<ISpreadLayerLink> link(spreadLayer, ISpreadLayerLink::kIID);
    if (!link)
        return kFalse;
    return std::find(fMembers.begin(), fMembers.end(), link->GetDocumentLayerUID()) != fMembers.end();
}

ItemCollector::ItemCollector(const std::vector<VokRect>& rects, UIDList* out, int32 index, int32 count)
    : fRects(rects.begin(), rects.begin() + std::clamp(count, int32(0), int32(rects.size())))
    , fOut(out)
    , fIndex(index)
{
}

bool16 ItemCollector::Manipulate(IHierarchy* item)
{
    if (!fOut || fIndex < 0 || fIndex >= int32(fRects.size()))
        return kTrue;
    InterfacePtr<IGeometry> geometry(item, IGeometry::kIID);
    InterfacePtr<ITransform> transform(item, ITransform::kIID);
    if (!geometry)
        return kTrue;
    const VokRect bounds = WidenedForOverlap(geometry->GetStrokeBoundingBox());
    const VokMatrix toSpread = transform ? transform->GetInnerToSpreadMatrix() : VokMatrix{};
    int32 best = -1;
    VokReal bestArea = 0.0;
    for (int32 i = 0; i < int32(fRects.size()); ++i) {
        const VokReal area = IntersectionArea(bounds, toSpread, fRects[std::size_t(i)]);
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    if (best == fIndex)
        fOut->Append(GetUID(item));
    return kTrue;
}

bool16 SpreadPageItemCollector::Manipulate(IHierarchy* item)
{
    if (!fOut)
        return kTrue;
    if (fLeaveOutGuides) {
        InterfacePtr<IGuideItemData> guide(item, IGuideItemData::kIID);
        if (guide)
            return kTrue;
    }
    fOut->Append(GetUID(item));
    return kTrue;
}
