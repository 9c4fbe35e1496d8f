// How much of one rectangle's image covers another: the measure by which a spread sorts its
// items onto its pages.
#include "host/items/geometry/ItemGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct AreaCase {
    const char* name;
    VokRect rect;
    VokMatrix matrix;
    VokRect other;
    VokReal area;
    bool meets;
};

TEST(ItemGeometryTest, TheAreaIsThatOfTheImageClippedToTheOtherRectangle)
{
    const VokReal half = 5 * std::sqrt(2.0);
    // A square of side 10 * sqrt(2) turned by 45 degrees about its centre is the diamond
    // |x| + |y| <= 10. Clipped to [-6, 6] on both axes it keeps the square but four corner
    // triangles with legs of 2 (144 - 4 * 2), eight corners in all; clipped to x >= 0 it keeps
    // half of its 200.
    const VokRect diamond{-half, -half, half, half};
    const AreaCase cases[] = {
        {"overlapping corners", {0, 0, 10, 10}, {}, {5, 5, 15, 15}, 25, true},
        {"inside the other", {0, 0, 10, 10}, {}, {-5, -5, 20, 20}, 100, true},
        {"moved by the matrix", {0, 0, 10, 10}, VokMatrix::Translation(8, 0), {0, 0, 10, 10}, 20, true},
        {"scaled by the matrix", {0, 0, 10, 10}, VokMatrix::Scale(2, 3), {0, 0, 10, 10}, 100, true},
        {"edges that touch", {0, 0, 10, 10}, {}, {10, 0, 20, 10}, 0, true},
        {"apart", {0, 0, 10, 10}, {}, {11, 0, 20, 10}, 0, false},
        {"a turned square cut to eight corners", diamond, VokMatrix::Rotation(45), {-6, -6, 6, 6}, 136, true},
        {"a turned square cut in half", diamond, VokMatrix::Rotation(45), {0, -20, 20, 20}, 100, true},
        {"a turned square beside the other", diamond, VokMatrix::Rotation(45), {6, 6, 20, 20}, 0, false},
    };
    for (const AreaCase& c : cases) {
        EXPECT_NEAR(IntersectionArea(c.rect, c.matrix, c.other), c.area, 1e-9) << c.name;
        EXPECT_EQ(IntersectOrAbut(c.rect, c.matrix, c.other), c.meets) << c.name;
    }
}

} // namespace
