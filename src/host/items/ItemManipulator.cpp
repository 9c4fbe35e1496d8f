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
