#pragma once
// The new bounds of kTransformBoundsCmdBoss: one rectangle for each item of the item list,
// or one for all of them, in a coordinate space of the items. Locked items keep their bounds
// unless the mode is kTransformMovesLockedItems.

#include "host/items/geometry/Transform.h"
#include "host/om/IVokUnknown.h"

#include <vector>

class IBoundsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c1d};

    virtual void Set(const std::vector<VokRect>& bounds, const Transform::CoordinateSpace& space,
        Geometry::BoundsKind kind)
        = 0;
    virtual const std::vector<VokRect>& GetBounds() const = 0;
    virtual const Transform::CoordinateSpace& GetSpace() const = 0;
    virtual Geometry::BoundsKind GetBoundsKind() const = 0;
    /// 0, or kTransformMovesLockedItems to give locked items their bounds too.
    virtual void SetMode(int32 mode) = 0;
    virtual int32 GetMode() const = 0;
};
