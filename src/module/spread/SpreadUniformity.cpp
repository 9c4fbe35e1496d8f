#include "module/spread/SpreadUniformity.h"

#include "host/base/Geometry.h"
#include "host/items/IGeometry.h"
#include "host/items/IIslandSpreadData.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ISpread.h"

bool16 IsSpreadNonUniform(const ISpread* spread)
{
    if (!spread)
        return kFalse;
    if (InterfacePtr<IIslandSpreadData> island(spread, IIslandSpreadData::kIID); island && island->Get())
        return kTrue;
    const int32 count = spread->CountPages();
    if (count < 1)
        return kFalse;
    InterfacePtr<IGeometry> first(spread->QueryPageAt(0));
    const VokRect reference = first ? first->GetPathBoundingBox() : VokRect{};
    for (int32 i = 1; i < count; ++i) {
        InterfacePtr<IGeometry> page(spread->QueryPageAt(i));
        const VokRect bounds = page ? page->GetPathBoundingBox() : VokRect{};
        if (!RealEqual(bounds.Width(), reference.Width()) || !RealEqual(bounds.Height(), reference.Height()))
            return kTrue;
    }
    return kFalse;
}

bool16 IsSpreadNonUniformAt(const UIDRef& spread)
{
    InterfacePtr<ISpread> s(spread.GetDataBase(), spread.GetUID());
    return IsSpreadNonUniform(s.get());
}
