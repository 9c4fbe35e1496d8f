#pragma once
// Matrices between triangles and the interpolation over a scattered set of points that layout
// snapshots are blended with.

#include "host/base/Geometry.h"

#include <vector>

/// The matrix that maps from0, from1, from2 onto to0, to1, to2; the identity when the source
/// points lie on one line.
VokMatrix MoveTriangleMatrix(const VokPoint& from0, const VokPoint& from1, const VokPoint& from2,
    const VokPoint& to0, const VokPoint& to1, const VokPoint& to2);
/// The matrix that maps (0, 0), (1, 0) and (0, 1) onto p0, p1 and p2.
VokMatrix UnitTriangleToTriangleMatrix(const VokPoint& p0, const VokPoint& p1, const VokPoint& p2);

/// The point of the candidates' convex hull nearest to target, as barycentric weights of at
/// most three candidates (weights sum to 1; unused places repeat a point with weight 0).
/// Among equally near points, the candidates nearest to the target are taken. Answers the
/// distance from target to that point; a negative value and no outputs without candidates.
VokReal SlowInterpolatePoint(const VokPoint& target, const std::vector<VokPoint>& candidates, VokPoint* p1,
    VokPoint* p2, VokPoint* p3, VokReal* w1, VokReal* w2, VokReal* w3);
