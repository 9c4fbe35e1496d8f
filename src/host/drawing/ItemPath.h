#pragma once
// The outline of an item: paths of anchor points, each with the direction points of the curves
// that meet there.

#include "host/base/Geometry.h"

#include <vector>

/// How the curves at an anchor meet. A line point has no direction points of its own: both lie on
/// the anchor, and the segments on either side of two line points are straight.
enum class PathPointType : int32 { kSmooth = 0, kCorner = 1, kLine = 2 };

struct PathPoint {
    VokPoint anchor;
    /// The direction point of the curve that arrives at the anchor.
    VokPoint left;
    /// The direction point of the curve that leaves it.
    VokPoint right;
    PathPointType type = PathPointType::kLine;

    /// A point made from a plain position.
    static PathPoint Line(const VokPoint& p) { return {p, p, p, PathPointType::kLine}; }
};

struct ItemPath {
    std::vector<PathPoint> points;
    bool closed = false;
};

using ItemPathList = std::vector<ItemPath>;

/// A closed path over the rectangle's corners: left-top, right-top, right-bottom, left-bottom.
ItemPath RectanglePath(const VokRect& r);
/// Every point mapped by m.
void TransformPaths(ItemPathList& paths, const VokMatrix& m);
