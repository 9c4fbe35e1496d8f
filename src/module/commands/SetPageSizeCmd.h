#pragma once
// Small pieces of the page size command that the layout rules share.

#include "host/base/Geometry.h"
#include "host/items/geometry/TransformCmds.h"

#include <cmath>

/// The point's place in the rectangle: (0, 0) its left-top corner, (1, 1) its right-bottom
/// one. A coordinate that comes out not a number (0 / 0) is 0; other divisions by zero keep
/// their infinite result.
inline VokPoint GetRelativePointInRect(const VokRect& rect, const VokPoint& point)
{
    VokPoint out{(point.x - rect.left) / rect.Width(), (point.y - rect.top) / rect.Height()};
    if (std::isnan(out.x))
        out.x = 0;
    if (std::isnan(out.y))
        out.y = 0;
    return out;
}

/// The transform record that moves an item by the point's x and y.
inline ItemTransformRecord MakeTranslationTransformParam(const VokPoint& by)
{
    return {Transform::TransformKind::kConcatenate, VokMatrix::Translation(by.x, by.y), 0};
}
