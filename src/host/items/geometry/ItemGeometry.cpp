#include "host/items/geometry/ItemGeometry.h"

#include "host/items/geometry/IGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
/// A convex polygon held in place: these run for every item against every page whenever items
/// are sorted onto pages, and a vector's allocations cost more than the clipping itself.
/// Clipping a polygon of n corners at a line keeps at most 3n / 2 of them (each crossing lies
/// next to a kept corner), so the rectangle's four corners clipped at four lines stay within
/// 4, 6, 9, 13, 19.
class Polygon {
public:
    static constexpr std::size_t kCapacity = 20;

    void push_back(const VokPoint& p)
    {
        if (fSize < kCapacity)
            fPoints[fSize++] = p;
    }
    std::size_t size() const { return fSize; }
    const VokPoint& operator[](std::size_t i) const { return fPoints[i]; }
    const VokPoint* begin() const { return fPoints.data(); }
    const VokPoint* end() const { return fPoints.data() + fSize; }

private:
    std::array<VokPoint, kCapacity> fPoints;
    std::size_t fSize = 0;
};

Polygon Corners(const VokRect& r, const VokMatrix& m)
{
    Polygon p;
    p.push_back(m.Transform(VokPoint{r.left, r.top}));
    p.push_back(m.Transform(VokPoint{r.right, r.top}));
    p.push_back(m.Transform(VokPoint{r.right, r.bottom}));
    p.push_back(m.Transform(VokPoint{r.left, r.bottom}));
    return p;
}

// Clips the polygon to one side of an axis-parallel line: keep(p) tells the inside, cut(a, b)
// the crossing point of the edge a-b with the line. A polygon wholly inside stays as it is.
template <class Keep, class Cut> void ClipSide(Polygon& p, Keep keep, Cut cut)
{
    std::array<bool, Polygon::kCapacity> kept;
    std::size_t inside = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        inside += (kept[i] = keep(p[i])) ? 1 : 0;
    if (inside == p.size())
        return;
    Polygon out;
    for (std::size_t i = 0; inside > 0 && i < p.size(); ++i) {
        const std::size_t next = (i + 1) % p.size();
        if (kept[i])
            out.push_back(p[i]);
        if (kept[i] != kept[next])
            out.push_back(cut(p[i], p[next]));
    }
    p = out;
}

Polygon Clip(Polygon p, const VokRect& r)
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
    ClipSide(
        p, [&](const VokPoint& q) { return q.x >= r.left; }, atX(r.left));
    ClipSide(
        p, [&](const VokPoint& q) { return q.x <= r.right; }, atX(r.right));
    ClipSide(
        p, [&](const VokPoint& q) { return q.y >= r.top; }, atY(r.top));
    ClipSide(
        p, [&](const VokPoint& q) { return q.y <= r.bottom; }, atY(r.bottom));
    return p;
}

VokReal Area(const Polygon& p)
{
    VokReal twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const VokPoint& a = p[i];
        const VokPoint& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// Separating axes of a parallelogram and a rectangle: the two axes of each. Touching
// counts as meeting, within the tolerance.
bool Separated(const Polygon& p, const Polygon& q, VokPoint axis)
{
    auto project = [&](const Polygon& poly) {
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
    const Polygon p = Corners(rect, m);
    const Polygon q = Corners(other, VokMatrix{});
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
    const Polygon clipped = Clip(Corners(rect, m), other);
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
