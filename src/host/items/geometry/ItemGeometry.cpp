#include "host/items/geometry/ItemGeometry.h"

#include "host/items/geometry/IGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
using Quad = std::array<VokPoint, 4>;

// A parallelogram as the clips leave it. Each clip adds at most one corner to a convex polygon
// and at most doubles any other (one with corners that are not numbers), so 64 always suffice:
// these overlap tests run for every item on every page that a change moves, and stay off the
// heap.
class Polygon {
public:
    explicit Polygon(const Quad& corners)
    {
        for (const VokPoint& p : corners)
            push_back(p);
    }
    Polygon() = default;

    std::size_t size() const { return fSize; }
    VokPoint operator[](std::size_t i) const { return {fCorners[i].x, fCorners[i].y}; }
    void push_back(const VokPoint& p) { fCorners[fSize++] = {p.x, p.y}; }
    void clear() { fSize = 0; }

private:
    // Left unset: only the first fSize are read.
    struct Corner {
        VokReal x, y;
    };
    Corner fCorners[64];
    std::size_t fSize = 0;
};

Quad Corners(const VokRect& r, const VokMatrix& m)
{
    return {m.Transform(VokPoint{r.left, r.top}), m.Transform(VokPoint{r.right, r.top}),
        m.Transform(VokPoint{r.right, r.bottom}), m.Transform(VokPoint{r.left, r.bottom})};
}

// Clips the polygon to one side of an axis-parallel line: keep(p) tells the inside, cut(a, b)
// the crossing point of the edge a-b with the line.
template <class Keep, class Cut> void ClipSide(const Polygon& in, Polygon& out, Keep keep, Cut cut)
{
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const VokPoint a = in[i];
        const VokPoint b = in[(i + 1) % in.size()];
        const bool ka = keep(a), kb = keep(b);
        if (ka)
            out.push_back(a);
        if (ka != kb)
            out.push_back(cut(a, b));
    }
}

// Clips p to r; the answer is p again.
Polygon& Clip(Polygon& p, const VokRect& r)
{
    auto atX = [](VokReal x) {
        return [x](const VokPoint& a, const VokPoint& b) {
            const VokReal t = (x - a.x) / (b.x - a.x);
            return VokPoint{x, a.y + t * (b.y - a.y)};
        };
    };
    auto atY = [](VokReal y) {
        return [y](const VokPoint& a, const VokPoint& b) {
            const VokReal t = (y - a.y) / (b.y - a.y);
            return VokPoint{a.x + t * (b.x - a.x), y};
        };
    };
    Polygon other;
    ClipSide(
        p, other, [&](const VokPoint& q) { return q.x >= r.left; }, atX(r.left));
    ClipSide(
        other, p, [&](const VokPoint& q) { return q.x <= r.right; }, atX(r.right));
    ClipSide(
        p, other, [&](const VokPoint& q) { return q.y >= r.top; }, atY(r.top));
    ClipSide(
        other, p, [&](const VokPoint& q) { return q.y <= r.bottom; }, atY(r.bottom));
    return p;
}

VokReal Area(const Polygon& p)
{
    VokReal twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const VokPoint a = p[i];
        const VokPoint b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// Separating axes of a parallelogram and a rectangle: the two axes of each. Touching
// counts as meeting, within the tolerance.
bool Separated(const Quad& p, const Quad& q, VokPoint axis)
{
    auto project = [&](const Quad& poly) {
        VokReal lo = axis.x * poly[0].x + axis.y * poly[0].y, hi = lo;
        for (const VokPoint& v : poly) {
            const VokReal d = axis.x * v.x + axis.y * v.y;
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        return std::pair{lo, hi};
    };
    const auto [plo, phi] = project(p);
    const auto [qlo, qhi] = project(q);
    const VokReal scale = std::max(std::hypot(axis.x, axis.y), 1.0);
    return plo > qhi + kRealTolerance * scale || qlo > phi + kRealTolerance * scale;
}
} // namespace

bool IntersectOrAbut(const VokRect& rect, const VokMatrix& m, const VokRect& other)
{
    const Quad p = Corners(rect, m);
    const Quad q = Corners(other, VokMatrix{});
    const VokPoint axes[]
        = {{1, 0}, {0, 1}, {-(p[1].y - p[0].y), p[1].x - p[0].x}, {-(p[3].y - p[0].y), p[3].x - p[0].x}};
    for (const VokPoint& axis : axes) {
        if (RealEqual(axis.x, 0) && RealEqual(axis.y, 0))
            continue;
        if (Separated(p, q, axis))
            return false;
    }
    return true;
}

VokReal IntersectionArea(const VokRect& rect, const VokMatrix& m, const VokRect& other)
{
    Polygon corners(Corners(rect, m));
    const Polygon& clipped = Clip(corners, other);
    return clipped.size() < 3 ? 0.0 : Area(clipped);
}

VokMatrix ComputeResizeMatrix(const VokRect& from, const VokRect& to)
{
    const VokReal sx = RealEqual(from.Width(), 0) ? 1.0 : to.Width() / from.Width();
    const VokReal sy = RealEqual(from.Height(), 0) ? 1.0 : to.Height() / from.Height();
    return VokMatrix{sx, 0, 0, sy, to.left - sx * from.left, to.top - sy * from.top};
}

VokMatrix PermuteLeftPast(const VokMatrix& r, const VokMatrix& m)
{
    return m * r * m.Inverse();
}

bool PreservesBoxes(const VokMatrix& m)
{
    return (RealEqual(m.b, 0) && RealEqual(m.c, 0)) || (RealEqual(m.a, 0) && RealEqual(m.d, 0));
}

VokRect MakeIntersect(const VokRect& rect, const VokMatrix& m, const VokRect& bounds)
{
    const VokRect r = m.Transform(rect);
    VokRect out = bounds;
    if (r.left > out.right)
        out.right = r.left;
    if (r.right < out.left)
        out.left = r.right;
    if (r.top > out.bottom)
        out.bottom = r.top;
    if (r.bottom < out.top)
        out.top = r.bottom;
    return out;
}

VokPoint PageItemCentroid(const IGeometry* geometry, VokReal& weight)
{
    weight = 0;
    if (!geometry)
        return {};
    // Item paths are rectangles: the centroid is the middle of the path's bounds.
    const VokRect path = geometry->GetPathBoundingBox();
    const VokReal area = path.Width() * path.Height();
    if (!std::isfinite(area) || area <= 0)
        return {};
    weight = area;
    return path.Center();
}
