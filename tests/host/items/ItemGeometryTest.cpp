/*
 * Checks two questions about a rectangle mapped by a matrix and a second, upright one: how much
 * area they share, and whether they touch at all. Rotated and sheared cases make sure the mapped
 * shape itself is used and not the box around it.
 */
#include "host/items/geometry/ItemGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Side 2 around the origin; turned by 45 degrees its corners lie on the axes at 1.414.
constexpr VokRect kSquare{-1, -1, 1, 1};

TEST(ItemGeometryTest, TheAreaInCommonIsThatOfTheMappedRectangleClippedToTheOther)
{
    const VokReal nan = std::numeric_limits<VokReal>::quiet_NaN();
    // In the shear x becomes x + y, so the part left of x = 1 is the triangle 0, 0 to 1, 0 to 1,
    // 1, with area 0.5.
    const struct {
        const char* what;
        VokRect rect;
        VokMatrix m;
        VokRect other;
        VokReal area;
    } cases[] = {
        {"overlapping corners", {0, 0, 10, 10}, {}, {5, 5, 20, 20}, 25},
        {"apart", {0, 0, 10, 10}, VokMatrix::Translation(20, 0), {5, 5, 20, 20}, 0},
        {"inside", {2, 2, 4, 4}, {}, {0, 0, 10, 10}, 4},
        {"a diamond halved", kSquare, VokMatrix::Rotation(45), {0, -10, 10, 10}, 2},
        // A square and itself turned by an eighth share a regular octagon: every clip cuts.
        {"an octagon", kSquare, VokMatrix::Rotation(45), kSquare, 8 * (std::sqrt(2.0) - 1)},
        {"a sheared square's triangle", {0, 0, 1, 1}, {1, 0, 1, 1, 0, 0}, {0, 0, 1, 1}, 0.5},
        {"corners that are not numbers", kSquare, {nan, 0, 0, nan, 0, 0}, kSquare, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(IntersectionArea(c.rect, c.m, c.other), c.area, 1e-9) << c.what;
}

TEST(ItemGeometryTest, AMappedRectangleMeetsAnotherWhenTheyShareAPointEdgesIncluded)
{
    // A shared edge has no area, so this answer cannot be had by testing the area for more than
    // zero.
    const struct {
        const char* what;
        VokRect rect;
        VokMatrix m;
        VokRect other;
        bool meets;
    } cases[] = {
        {"sharing an edge", {0, 0, 10, 10}, {}, {10, 0, 20, 10}, true},
        {"a gap between", {0, 0, 10, 10}, {}, {10.5, 0, 20, 10}, false},
        {"inside", {2, 2, 4, 4}, {}, {0, 0, 10, 10}, true},
        // The boxes around them overlap, the diamond's edge x + y = 1.414 passes the corner by.
        {"beyond a diamond's edge", kSquare, VokMatrix::Rotation(45), {1.2, 1.2, 3, 3}, false},
        {"across a diamond's edge", kSquare, VokMatrix::Rotation(45), {0.6, 0.6, 3, 3}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntersectOrAbut(c.rect, c.m, c.other), c.meets) << c.what;
}

} // namespace
