/*
 * Tells whether a spread is an island or mixes page sizes, measuring its pages in spread
 * coordinates and stopping at the first mismatch.
 */
#include "module/spread/SpreadUniformity.h"

#include "host/base/Geometry.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"

bool16 IsSpreadNonUniform(const ISpread* spread)
{
    if (!spread)
        return kFalse;
    // The island flag decides before the pages are counted, so page sizes play no part for an
    // island.
    if (InterfacePtr<IIslandSpreadData> island(spread, IIslandSpreadData::kIID); island && island->Get())
        return kTrue;
    const int32 count = spread->CountPages();
    if (count < 1)
        return kFalse;
    // Pages are compared as they stand in the spread, so a page scaled by its own matrix
    // counts at the size it shows.
    InterfacePtr<IItemBoundsUtils> utils = QueryUtils<IItemBoundsUtils>();
    IDataBase* db = ::GetDataBase(spread);
    auto bounds = [&](int32 i) {
        // Without the bounds utility every page gets the same default rectangle, so the pages
        // compare as equal.
        return utils ? utils->GetItemBounds(UIDRef(db, spread->GetPageUIDAt(i)),
                   Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath)
                     : VokRect{};
    };
    const VokRect reference = bounds(0);
    for (int32 i = 1; i < count; ++i) {
        const VokRect page = bounds(i);
        // Width and height are compared separately: 600 by 800 beside 800 by 600 is non-uniform,
        // though the area is equal.
        if (!RealEqual(page.Width(), reference.Width()) || !RealEqual(page.Height(), reference.Height()))
            return kTrue;
    }
    return kFalse;
}

bool16 IsSpreadNonUniformAt(const UIDRef& spread)
{
    InterfacePtr<ISpread> s(spread.GetDataBase(), spread.GetUID());
    return IsSpreadNonUniform(s.get());
}
