#pragma once
// The scales at which pages and items are placed.

#include "host/db/UIDRef.h"
#include "host/items/geometry/ResizeRecords.h"
#include "host/items/geometry/Transform.h"
#include "host/om/IVokUnknown.h"

#include <utility>
#include <vector>

class IPageTransformUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c59};

    /// Appends, for each item in list order, the horizontal and vertical scale of the matrix
    /// that maps its inner coordinates into the space: the lengths of the mapped unit axes.
    virtual void GetItemScales(const UIDList& items, std::vector<std::pair<VokReal, VokReal>>& out,
        const Transform::CoordinateSpace& space) const = 0;
    /// Appends, for each item in list order, the matrix that maps its inner coordinates into
    /// the space.
    virtual void GetPageMatrices(
        const UIDList& items, std::vector<VokMatrix>& out, const Transform::CoordinateSpace& space) const = 0;
    /// Scales the items by (h, v) in space about origin, through the transform-items command;
    /// answers its error.
    virtual ErrorCode TransformItems(const UIDList& items, const Transform::CoordinateSpace& space,
        const Transform::TransformOrigin& origin, VokReal h, VokReal v) const = 0;
};
