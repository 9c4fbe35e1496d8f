/*
 * Does the arithmetic on rectangles, matrices and page sizes. Edge tests and equality allow for
 * kRealTolerance, so values that went through a few transforms still compare as expected, while
 * the IsStorable checks are exact bounds. Matrices work on row vectors, which is why the product
 * reads left to right in order of application.
 */
#include "host/base/Geometry.h"

#include <algorithm>
#include <numbers>

VokPoint VokRect::GetPoint(int32 which) const
{
    switch (which) {
    case 1:
        return {left, top};
    case 2:
        return {right, bottom};
    case 3:
        return {right, top};
    case 4:
        return {left, bottom};
    default:
        return Center();
    }
}

bool VokRect::PointIn(const VokPoint& p) const
{
    // The tolerance widens the rectangle, so points on all four edges count as inside.
    return p.x >= left - kRealTolerance && p.x <= right + kRealTolerance && p.y >= top - kRealTolerance
        && p.y <= bottom + kRealTolerance;
}

VokReal VokRect::DistanceTo(const VokPoint& p) const
{
    // Within the span both differences are at most 0 and 0.0 wins. With left 10 and right 20, x =
    // 23 gives 3 and x = 15 gives 0.
    const VokReal dx = std::max({left - p.x, 0.0, p.x - right});
    const VokReal dy = std::max({top - p.y, 0.0, p.y - bottom});
    return std::hypot(dx, dy);
}

void VokRect::Inset(VokReal dx, VokReal dy)
{
    // The sides are not kept in order: insetting a width of 10 by 6 leaves a width of -2.
    left += dx;
    right -= dx;
    top += dy;
    bottom -= dy;
}

void VokRect::MoveTo(const VokPoint& leftTop)
{
    MoveBy(leftTop - LeftTop());
}

void VokRect::MoveBy(const VokPoint& delta)
{
    left += delta.x;
    right += delta.x;
    top += delta.y;
    bottom += delta.y;
}

bool VokRect::operator==(const VokRect& o) const
{
    return RealEqual(left, o.left) && RealEqual(top, o.top) && RealEqual(right, o.right)
        && RealEqual(bottom, o.bottom);
}

VokRect Union(const VokRect& a, const VokRect& b)
{
    // Without these two checks an unset rectangle would stretch the result to the origin.
    if (a.IsZero())
        return b;
    if (b.IsZero())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
        std::max(a.bottom, b.bottom)};
}

std::optional<VokRect> Intersection(const VokRect& a, const VokRect& b)
{
    const VokRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
        std::min(a.bottom, b.bottom)};
    // Rectangles that merely touch still meet, and the answer then has no width or no height.
    if (r.left > r.right + kRealTolerance || r.top > r.bottom + kRealTolerance)
        return std::nullopt;
    return r;
}

VokMatrix VokMatrix::Rotation(VokReal degrees)
{
    const VokReal r = degrees * std::numbers::pi / 180.0;
    const VokReal c = std::cos(r);
    const VokReal s = std::sin(r);
    // As y grows downwards, positive degrees turn clockwise on the page: 90 takes (1, 0) to (0,
    // 1).
    return {c, s, -s, c, 0, 0};
}

VokRect VokMatrix::Transform(const VokRect& r) const
{
    const VokPoint p[4] = {Transform(VokPoint{r.left, r.top}), Transform(VokPoint{r.right, r.top}),
        Transform(VokPoint{r.left, r.bottom}), Transform(VokPoint{r.right, r.bottom})};
    // Starting from a mapped corner rather than from zeros keeps the origin out of the bounds.
    VokRect out{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const VokPoint& q : p) {
        out.left = std::min(out.left, q.x);
        out.top = std::min(out.top, q.y);
        out.right = std::max(out.right, q.x);
        out.bottom = std::max(out.bottom, q.y);
    }
    return out;
}

VokMatrix VokMatrix::Inverse() const
{
    const VokReal det = Determinant();
    if (!IsInvertible())
        return {};
    const VokReal ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is taken back through the inverted scale part. Scale 2 with tx 10 gives ia
    // 0.5 and a translation of -5, so 3 maps to 16 and back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

bool VokMatrix::IsFinite() const
{
    for (VokReal v : {a, b, c, d, tx, ty})
        if (!std::isfinite(v))
            return false;
    return true;
}

bool VokRect::IsStorable() const
{
    // The comparison is negated so that NaN, which fails every comparison, is refused too.
    for (VokReal v : {left, top, right, bottom})
        if (!(std::abs(v) <= kLargestCoordinate))
            return false;
    return true;
}

bool VokMatrix::IsStorable() const
{
    for (VokReal v : {a, b, c, d})
        if (!(std::abs(v) <= kLargestScale))
            return false;
    return std::abs(tx) <= kLargestCoordinate && std::abs(ty) <= kLargestCoordinate && IsInvertible();
}

bool VokMatrix::operator==(const VokMatrix& o) const
{
    return RealEqual(a, o.a) && RealEqual(b, o.b) && RealEqual(c, o.c) && RealEqual(d, o.d)
        && RealEqual(tx, o.tx) && RealEqual(ty, o.ty);
}

VokMatrix operator*(const VokMatrix& m, const VokMatrix& n)
{
    // Apply m, then n.
    return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d,
        m.tx * n.a + m.ty * n.c + n.tx, m.tx * n.b + m.ty * n.d + n.ty};
}

bool VokPageSize::operator==(const VokPageSize& o) const
{
    if (kind != o.kind)
        return false;
    // Special sizes are equal by kind alone; their widths, heights and scales are not looked at.
    return kind != PageSizeKind::kReal
        || (RealEqual(width, o.width) && RealEqual(height, o.height)
            && RealEqual(horizontalScale, o.horizontalScale) && RealEqual(verticalScale, o.verticalScale));
}
