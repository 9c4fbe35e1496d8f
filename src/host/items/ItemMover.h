#pragma once
// Moving items by a distance through the transform command, and the items of a walk sideways.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/items/ItemManipulator.h"

/// Moves the items by delta in spread coordinates through kTransformItemsCmdBoss, locked items
/// too; nothing, and no error, for no items or a delta below the tolerance.
ErrorCode MoveItemsBy(const UIDList& items, const VokPoint& delta);

/// Moves each item it visits horizontally, in spread coordinates: by beforeDelta when the
/// item's edge lies before position, else by afterDelta. Children of the page container (the
/// pages) stay. Locked items move too. A move that fails stops the walk with the error set.
class ItemMover final : public ItemManipulator {
public:
    enum WhichEdge : int32 { kLeftEdge = 0, kRightEdge = 1, kCentre = 2 };

    ItemMover(
        VokReal position, VokReal beforeDelta, VokReal afterDelta, WhichEdge edge, IHierarchy* pageContainer);
    bool16 Manipulate(IHierarchy* item) override;

private:
    VokReal fPosition;
    VokReal fBeforeDelta;
    VokReal fAfterDelta;
    WhichEdge fEdge;
    UIDRef fPageContainer;
};
