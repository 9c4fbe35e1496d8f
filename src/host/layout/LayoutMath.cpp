/*
 * Splits a matrix into scale, skew, rotation and move, builds matrices from triangles, and
 * expresses a target point as a weighted mix of up to three candidate points. The interpolation
 * tries single points, segments and triangles. Each attempt becomes a Blend, and Consider keeps
 * the better one. The triangle test reuses the unit-triangle matrix, whose inverse gives the
 * weights directly.
 */
#include "host/layout/LayoutMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

void VokMatrix::GetTransformValues(int32, VokReal* scaleX, VokReal* scaleY, VokReal* skew, VokReal* cosine,
    VokReal* sine, VokReal* translateX, VokReal* translateY) const
{
    // a = sx·cos, b = sx·sin, c = sy·(skew·cos − sin), d = sy·(skew·sin + cos).
    const VokReal sx = std::hypot(a, b);
    const VokReal cs = sx > 0 ? a / sx : 1;
    const VokReal sn = sx > 0 ? b / sx : 0;
    // Rotating the second row back cancels the skew, leaving the signed y scale. Since sx is never
    // negative, a mirrored matrix shows up as a negative sy. For a, b, c, d = 0, 2, -3, 0: sx 2,
    // cosine 0, sine 1, sy 3.
    const VokReal sy = d * cs - c * sn;
    *scaleX = sx;
    *scaleY = sy;
    *skew = sy != 0 ? (c * cs + d * sn) / sy : 0;
    *cosine = cs;
    *sine = sn;
    *translateX = tx;
    *translateY = ty;
}

VokMatrix UnitTriangleToTriangleMatrix(const VokPoint& p0, const VokPoint& p1, const VokPoint& p2)
{
    return {p1.x - p0.x, p1.y - p0.y, p2.x - p0.x, p2.y - p0.y, p0.x, p0.y};
}

VokMatrix MoveTriangleMatrix(const VokPoint& from0, const VokPoint& from1, const VokPoint& from2,
    const VokPoint& to0, const VokPoint& to1, const VokPoint& to2)
{
    const VokMatrix from = UnitTriangleToTriangleMatrix(from0, from1, from2);
    // Three points on one line have no inverse; the caller then gets the identity, which looks
    // like an ordinary result.
    if (!from.IsInvertible())
        return {};
    return from.Inverse() * UnitTriangleToTriangleMatrix(to0, to1, to2);
}

namespace {
// Weights sum to 1, and unused slots repeat an index with weight 0. The infinite distance lets the
// first finite candidate win.
struct Blend {
    std::array<int, 3> index{};
    std::array<VokReal, 3> weight{};
    VokReal distance = std::numeric_limits<VokReal>::infinity();
    VokReal spread = std::numeric_limits<VokReal>::infinity();
};

VokReal Distance(const VokPoint& p, const VokPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

/// The nearest point of segment i, j as weights of its ends.
Blend NearestOnSegment(const VokPoint& t, const std::vector<VokPoint>& c, int i, int j)
{
    const VokPoint d = c[j] - c[i];
    const VokReal len2 = d.x * d.x + d.y * d.y;
    // Coincident ends give u = 0, avoiding a division by zero. The clamp keeps the point on the
    // segment: from (0, 0) to (10, 0), target (15, 3) gives 1.5, hence 1.
    VokReal u = len2 > 0 ? ((t.x - c[i].x) * d.x + (t.y - c[i].y) * d.y) / len2 : 0;
    u = std::clamp(u, VokReal(0), VokReal(1));
    Blend b;
    b.index = {i, j, j};
    b.weight = {1 - u, u, 0};
    b.distance = Distance(t, {c[i].x + u * d.x, c[i].y + u * d.y});
    return b;
}

/// The target as weights of triangle i, j, k when it lies inside it.
bool InsideTriangle(const VokPoint& t, const std::vector<VokPoint>& c, int i, int j, int k, Blend* out)
{
    const VokMatrix m = UnitTriangleToTriangleMatrix(c[i], c[j], c[k]);
    if (!m.IsInvertible())
        return false;
    const VokPoint uv = m.Inverse().Transform(t);
    // Tolerates rounding on the edges, so a weight may come out very slightly negative.
    constexpr VokReal kSlack = -1e-12;
    if (uv.x < kSlack || uv.y < kSlack || uv.x + uv.y > 1 - kSlack)
        return false;
    out->index = {i, j, k};
    out->weight = {1 - uv.x - uv.y, uv.x, uv.y};
    out->distance = 0;
    return true;
}

void Consider(const VokPoint& t, const std::vector<VokPoint>& c, Blend b, Blend* best)
{
    b.spread = 0;
    for (int n = 0; n < 3; ++n)
        if (b.weight[n] > 0)
            b.spread += Distance(t, c[b.index[n]]);
    // Among equally near blends, the smaller summed distance to the points used wins, so closer
    // neighbours are preferred.
    constexpr VokReal kSameDistance = 1e-9;
    if (b.distance < best->distance - kSameDistance
        || (b.distance <= best->distance + kSameDistance && b.spread < best->spread))
        *best = b;
}
} // namespace

VokReal SlowInterpolatePoint(const VokPoint& target, const std::vector<VokPoint>& candidates, VokPoint* p1,
    VokPoint* p2, VokPoint* p3, VokReal* w1, VokReal* w2, VokReal* w3)
{
    const int n = int(candidates.size());
    // Without candidates the outputs stay unwritten, so check for -1 before reading them.
    if (n == 0)
        return -1;
    Blend best;
    for (int i = 0; i < n; ++i) {
        Blend single;
        single.index = {i, i, i};
        single.weight = {1, 0, 0};
        single.distance = Distance(target, candidates[i]);
        Consider(target, candidates, single, &best);
        // Starting j and k past the previous index visits each pair and triple once; the work
        // grows with the cube of n.
        for (int j = i + 1; j < n; ++j) {
            Consider(target, candidates, NearestOnSegment(target, candidates, i, j), &best);
            for (int k = j + 1; k < n; ++k) {
                Blend inside;
                if (InsideTriangle(target, candidates, i, j, k, &inside))
                    Consider(target, candidates, inside, &best);
            }
        }
    }
    *p1 = candidates[best.index[0]];
    *p2 = candidates[best.index[1]];
    *p3 = candidates[best.index[2]];
    *w1 = best.weight[0];
    *w2 = best.weight[1];
    *w3 = best.weight[2];
    return best.distance;
}
