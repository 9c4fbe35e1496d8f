#pragma once
// Geometry that item code shares: overlap of a mapped rectangle with another, and the
// matrices that resize one rectangle onto another.

#include "host/base/Geometry.h"

/// Whether rect mapped by m (as a parallelogram) and other share a point, edges included.
bool IntersectOrAbut(const VokRect& rect, const VokMatrix& m, const VokRect& other);
/// The area that rect mapped by m (as a parallelogram) has in common with other.
VokReal IntersectionArea(const VokRect& rect, const VokMatrix& m, const VokRect& other);

/// The scale-and-move matrix that maps from onto to. An axis along which from has no
/// extent keeps its scale and only moves.
VokMatrix ComputeResizeMatrix(const VokRect& from, const VokRect& to);
/// The matrix that does in the space before m what r does in the space after it: m, r, then
/// m's inverse. So mapping by the answer, then by m, is mapping by m, then by r.
VokMatrix PermuteLeftPast(const VokMatrix& r, const VokMatrix& m);
/// Whether m maps axis-parallel rectangles onto axis-parallel rectangles: no shear, and a
/// rotation only by quarter turns.
bool PreservesBoxes(const VokMatrix& m);

/// bounds grown just enough to reach rect mapped by m (its bounding box): each side that the
/// mapped rectangle lies beyond moves to its near edge. Unchanged when they already meet.
VokRect MakeIntersect(const VokRect& rect, const VokMatrix& m, const VokRect& bounds);

class IGeometry;

/// The centroid of the item's path in its inner coordinates; weight gets the area it is taken
/// over, 0 for an item without geometry or without area (its centroid is then (0, 0)).
VokPoint PageItemCentroid(const IGeometry* geometry, VokReal& weight);
