#include "host/items/geometry/ItemGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct OverlapCase {
    const char* name;
    VokRect rect;
    VokMatrix m;
    VokRect other;
    VokReal area;
    bool meets;
};

// The areas are worked out by hand. A square turned by 45 degrees over a square of the same
// centre leaves an octagon, the most corners a clip gives a rectangle's parallelogram.
TEST(ItemGeometryTest, MappedRectanglesOverlapByTheirCommonArea)
{
    const VokReal nan = std::numeric_limits<VokReal>::quiet_NaN();
    const VokReal half = std::sqrt(0.5);
    const OverlapCase cases[] = {
        {"overlapping corners", {0, 0, 10, 10}, {}, {5, 5, 20, 20}, 25, true},
        {"moved onto half of the other", {0, 0, 10, 10}, VokMatrix::Translation(100, 0), {95, 0, 105, 10}, 50,
            true},
        {"scaled inside the other", {0, 0, 2, 3}, VokMatrix::Scale(2, 2), {-10, -10, 10, 10}, 24, true},
        {"turned square over a square", {-1, -1, 1, 1}, VokMatrix::Rotation(45), {-1, -1, 1, 1},
            8 * std::sqrt(2.0) - 8, true},
        {"turned square reaching over an edge", {0, 0, 2, 2}, VokMatrix::Rotation(90), {-1, 0, 5, 5}, 2,
            true},
        {"edges touching", {0, 0, 10, 10}, {}, {10, 0, 20, 10}, 0, true},
        {"apart", {0, 0, 10, 10}, VokMatrix::Translation(0, 30), {0, 0, 10, 10}, 0, false},
        // A diamond about (3, 3) whose box, not itself, reaches over the other's corner.
        {"diamond beside a corner", {-half, -half, half, half},
            VokMatrix::Rotation(45) * VokMatrix::Translation(3, 3), {0, 0, 2.4, 2.4}, 0, false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_NEAR(IntersectionArea(c.rect, c.m, c.other), c.area, 1e-9) << c.name;
        EXPECT_EQ(IntersectOrAbut(c.rect, c.m, c.other), c.meets) << c.name;
    }
    // A matrix of no number leaves no polygon to measure.
    EXPECT_EQ(IntersectionArea({0, 0, 10, 10}, {nan, 0, 0, nan, 0, 0}, {0, 0, 10, 10}), 0);
}

} // namespace
