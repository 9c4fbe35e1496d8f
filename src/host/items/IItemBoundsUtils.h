#pragma once
// The bounds of any object of a document in a coordinate space.

#include "host/db/UIDRef.h"
#include "host/items/geometry/ResizeRecords.h"
#include "host/items/geometry/Transform.h"
#include "host/om/IVokUnknown.h"

#include <utility>
#include <vector>

class IItemBoundsUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c5a};

    /// The stroke or path bounds of the object, mapped into the space (kInner: none, kParent:
    /// its inner-to-parent matrix, kSpread: into its spread, kPasteboard: onto the
    /// pasteboard), then by the space's matrix. kZeroRect for an object without geometry.
    virtual VokRect GetItemBounds(
        const UIDRef& item, const Transform::CoordinateSpace& space, Geometry::BoundsKind kind) const = 0;
    /// Appends, for each item in list order, the width and height of its bounds of that kind
    /// in boundsSpace, measured along the axes of measureSpace; (0, 0) without geometry.
    virtual void GetItemDimensions(const UIDList& items, std::vector<std::pair<VokReal, VokReal>>& out,
        const Transform::CoordinateSpace& boundsSpace, const Transform::CoordinateSpace& measureSpace,
        Geometry::BoundsKind kind) const = 0;
    /// Resizes the items with one kResizeItemsCmdBoss command; answers its error.
    virtual ErrorCode ResizeItems(const UIDList& items, const Transform::CoordinateSpace& space,
        Geometry::BoundsKind kind, const Transform::TransformOrigin& origin,
        const ItemResizeRecord& record) const = 0;
};
