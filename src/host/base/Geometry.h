#pragma once
// Points, rectangles, matrices and page sizes, in points; y grows downwards.
// Two values are equal when every component is within kRealTolerance.

#include "host/base/Types.h"

#include <cmath>
#include <optional>

inline constexpr VokReal kRealTolerance = 1e-8;

inline bool RealEqual(VokReal a, VokReal b)
{
    return a == b || std::abs(a - b) < kRealTolerance;
}

/// The farthest a stored coordinate may lie from the origin, in points, and the most a stored
/// matrix may scale by: beyond them, sums and products of stored values overflow when they are
/// laid out, drawn or saved.
inline constexpr VokReal kLargestCoordinate = 1e9;
inline constexpr VokReal kLargestScale = 1e4;

struct VokPoint {
    VokReal x = 0;
    VokReal y = 0;

    VokPoint operator+(const VokPoint& o) const { return {x + o.x, y + o.y}; }
    VokPoint operator-(const VokPoint& o) const { return {x - o.x, y - o.y}; }
    VokPoint operator-() const { return {-x, -y}; }
    bool operator==(const VokPoint& o) const { return RealEqual(x, o.x) && RealEqual(y, o.y); }
};

struct VokRect {
    VokReal left = 0;
    VokReal top = 0;
    VokReal right = 0;
    VokReal bottom = 0;

    VokReal Width() const { return right - left; }
    VokReal Height() const { return bottom - top; }
    VokPoint LeftTop() const { return {left, top}; }
    VokPoint RightBottom() const { return {right, bottom}; }
    /// An axis unbounded both ways has its centre at 0.
    VokPoint Center() const { return {Middle(left, right), Middle(top, bottom)}; }
    /// 1 left-top, 2 right-bottom... see GetPoint's table; 1 is left-top and 3 right-top.
    VokPoint GetPoint(int32 which) const;

    /// No area: width or height not above the tolerance.
    bool IsEmpty() const { return Width() <= kRealTolerance || Height() <= kRealTolerance; }
    /// Exactly (0, 0, 0, 0): the value a union ignores.
    bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PointIn(const VokPoint& p) const;
    VokReal DistanceTo(const VokPoint& p) const;

    /// Grows (negative d) or shrinks the rectangle on every side.
    void Inset(VokReal dx, VokReal dy);
    void MoveTo(const VokPoint& leftTop);
    void MoveBy(const VokPoint& delta);

    /// Every side finite and within kLargestCoordinate of the origin.
    bool IsStorable() const;

    bool operator==(const VokRect& o) const;

private:
    static VokReal Middle(VokReal a, VokReal b)
    {
        return std::isinf(a) && std::isinf(b) && a != b ? 0.0 : (a + b) / 2;
    }
};

inline constexpr VokRect kZeroRect{};
/// The answer of a rectangle operation that finds nothing.
inline constexpr VokRect kEmptyRect{};

/// The smallest rectangle holding both; (0, 0, 0, 0) on either side is ignored.
VokRect Union(const VokRect& a, const VokRect& b);
/// The common part, or nothing when they do not meet.
std::optional<VokRect> Intersection(const VokRect& a, const VokRect& b);

/// (a, b, c, d, tx, ty) maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
/// A * B applies A first, then B.
struct VokMatrix {
    VokReal a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static VokMatrix Translation(VokReal dx, VokReal dy) { return {1, 0, 0, 1, dx, dy}; }
    static VokMatrix Scale(VokReal sx, VokReal sy) { return {sx, 0, 0, sy, 0, 0}; }
    static VokMatrix Rotation(VokReal degrees);

    VokPoint Transform(const VokPoint& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding rectangle of the four mapped corners.
    VokRect Transform(const VokRect& r) const;
    /// Maps a vector: no translation.
    VokPoint TransformDistance(const VokPoint& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    VokReal Determinant() const { return a * d - b * c; }
    bool IsInvertible() const { return std::abs(Determinant()) > kRealTolerance * kRealTolerance; }
    /// The identity when the matrix cannot be inverted.
    VokMatrix Inverse() const;
    /// The matrix as scale x, scale y, skew, cosine and sine of the rotation, and translation
    /// x and y, applied in that order: it equals Scale * (1, 0, skew, 1) * rotation *
    /// Translation. Factor order 0 is the only order; a matrix without a first column keeps
    /// rotation 0.
    void GetTransformValues(int32 factorOrder, VokReal* scaleX, VokReal* scaleY, VokReal* skew,
        VokReal* cosine, VokReal* sine, VokReal* translateX, VokReal* translateY) const;
    bool IsIdentity() const { return *this == VokMatrix{}; }
    bool IsFinite() const;
    /// Finite and invertible, each of a to d within kLargestScale and the translation within
    /// kLargestCoordinate.
    bool IsStorable() const;

    VokPoint Translation() const { return {tx, ty}; }

    bool operator==(const VokMatrix& o) const;
};

VokMatrix operator*(const VokMatrix& first, const VokMatrix& then);

/// The special page sizes: distinct from each other and from every real size.
enum class PageSizeKind : int32 { kReal = 0, kDefault = 1, kNeighbor = 2, kDefine = 3, kCustom = 4 };

/// A length of one inch in points: the resolution at which a pixel is a point.
inline constexpr VokReal kPointsPerInch = 72.0;

/// A page's width and height with the two pixel scales of its resolution.
struct VokPageSize {
    VokReal width = 0;
    VokReal height = 0;
    VokReal horizontalScale = 1;
    VokReal verticalScale = 1;
    PageSizeKind kind = PageSizeKind::kReal;

    VokPageSize() = default;
    VokPageSize(VokReal w, VokReal h, VokReal hScale = 1, VokReal vScale = 1)
        : width(w)
        , height(h)
        , horizontalScale(hScale)
        , verticalScale(vScale)
    {
    }
    /// A page of that resolution in pixels per inch: 72 is a scale of 1, 144 a scale of 0.5.
    VokPageSize(VokReal w, VokReal h, const VokPoint& resolution)
        : VokPageSize(w, h, kPointsPerInch / resolution.x, kPointsPerInch / resolution.y)
    {
    }
    /// The special size of that number; 1 builds the default.
    explicit VokPageSize(PageSizeKind special)
        : kind(special)
    {
    }

    /// True for the special sizes and for sizes without area.
    bool OutputIsEmpty() const { return kind != PageSizeKind::kReal || width <= 0 || height <= 0; }
    VokReal OutputWidth() const { return width; }
    VokReal OutputHeight() const { return height; }
    /// (output width, output height).
    VokPoint OutputDimensions() const { return {OutputWidth(), OutputHeight()}; }
    bool OutputIsWide() const { return width > height; }
    /// Turned a quarter: width and height, and their scales, exchanged.
    VokPageSize Rotated() const { return {OutputHeight(), OutputWidth(), verticalScale, horizontalScale}; }
    /// (width, height): the size the page is designed at, whatever its resolution.
    VokPoint DesignDimensions() const { return {width, height}; }

    bool operator==(const VokPageSize& o) const;
};

inline const VokPageSize kVokPageSizeDefault{PageSizeKind::kDefault};
inline const VokPageSize kVokPageSizeNeighbor{PageSizeKind::kNeighbor};
inline const VokPageSize kVokPageSizeDefine{PageSizeKind::kDefine};
inline const VokPageSize kVokPageSizeCustom{PageSizeKind::kCustom};
