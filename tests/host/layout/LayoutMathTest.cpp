/*
 * Checks three pieces of layout arithmetic: matrices that carry one triangle onto another, the
 * splitting of a matrix into scale, skew, rotation and translation, and the blending of up to
 * three candidate points into the one nearest a target. The tests compare what the results do,
 * such as where corners land, and leave open which of several equal answers is chosen.
 */
#include "host/layout/LayoutMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LayoutMathTest, TriangleMatricesMapCornersOntoCorners)
{
    const VokPoint from[] = {{10, 20}, {110, 20}, {10, 70}};
    const VokPoint to[] = {{0, 0}, {-3, 4}, {8, 6}};
    // The sides of 100 and 50 from the first corner must become -3, 4 and 8, 6, so a, b are -0.03,
    // 0.04 and c, d are 0.16, 0.12.
    const VokMatrix m = MoveTriangleMatrix(from[0], from[1], from[2], to[0], to[1], to[2]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m.Transform(from[i]), to[i]) << i;
    const VokMatrix unit = UnitTriangleToTriangleMatrix(to[0], to[1], to[2]);
    EXPECT_EQ(unit.Transform(VokPoint{1, 0}), to[1]);
    EXPECT_EQ(unit.Transform(VokPoint{0, 1}), to[2]);
    // Source points on one line give no matrix to speak of.
    EXPECT_TRUE(MoveTriangleMatrix({0, 0}, {1, 1}, {2, 2}, to[0], to[1], to[2]).IsIdentity());
}

TEST(LayoutMathTest, TransformValuesRebuildTheMatrix)
{
    // Beyond the plain cases there are a skew, a mirror, and a matrix whose first row is zero and
    // so gives no direction for the rotation.
    const VokMatrix cases[] = {
        {},
        VokMatrix::Scale(2, 3) * VokMatrix::Rotation(30) * VokMatrix::Translation(5, -7),
        VokMatrix{1, 0, 0.5, 1, 0, 0} * VokMatrix::Rotation(-120),
        VokMatrix::Scale(-1, 1) * VokMatrix::Rotation(45),
        {0, 0, 2, 3, 1, 1},
    };
    for (const VokMatrix& m : cases) {
        VokReal sx, sy, skew, cs, sn, tx, ty;
        m.GetTransformValues(0, &sx, &sy, &skew, &cs, &sn, &tx, &ty);
        // The parts are applied in a fixed order: scale, skew, rotation, translation. The same
        // values multiplied in another order would in general give another matrix.
        const VokMatrix rebuilt = VokMatrix::Scale(sx, sy) * VokMatrix{1, 0, skew, 1, 0, 0}
            * VokMatrix{cs, sn, -sn, cs, 0, 0} * VokMatrix::Translation(tx, ty);
        EXPECT_EQ(rebuilt, m) << m.a << " " << m.b << " " << m.c << " " << m.d;
    }
}

TEST(LayoutMathTest, InterpolationFindsTheNearestPointOfTheHull)
{
    const std::vector<VokPoint> square{{0, 0}, {10, 0}, {0, 10}, {10, 10}};
    struct Case {
        const char* what;
        std::vector<VokPoint> candidates;
        VokPoint target;
        VokReal residual;
        VokPoint blended;
    };
    // Beyond the corner the offset from 10, 10 is 3, 4, hence a residual of 5.
    const Case cases[] = {
        {"a candidate itself", square, {10, 0}, 0, {10, 0}},
        {"inside the hull", square, {3, 4}, 0, {3, 4}},
        {"beside an edge", square, {5, -2}, 2, {5, 0}},
        {"beyond a corner", square, {13, 14}, 5, {10, 10}},
        {"one candidate", {{4, 4}}, {0, 1}, 5, {4, 4}},
        {"two candidates", {{0, 0}, {10, 0}}, {4, 3}, 3, {4, 0}},
    };
    for (const Case& c : cases) {
        VokPoint p[3];
        VokReal w[3];
        const VokReal residual
            = SlowInterpolatePoint(c.target, c.candidates, &p[0], &p[1], &p[2], &w[0], &w[1], &w[2]);
        EXPECT_NEAR(residual, c.residual, 1e-9) << c.what;
        EXPECT_NEAR(w[0] + w[1] + w[2], 1, 1e-12) << c.what;
        const VokPoint blended{
            w[0] * p[0].x + w[1] * p[1].x + w[2] * p[2].x, w[0] * p[0].y + w[1] * p[1].y + w[2] * p[2].y};
        // Compares the blend and not the points chosen, since 3, 4 lies in more than one triangle
        // of the square's corners.
        EXPECT_EQ(blended, c.blended) << c.what;
        for (VokReal weight : w)
            EXPECT_GE(weight, 0) << c.what;
    }
    VokPoint p[3];
    VokReal w[3];
    // A distance cannot be negative, so a negative result is free to mean that there were no
    // candidates.
    EXPECT_LT(SlowInterpolatePoint({0, 0}, {}, &p[0], &p[1], &p[2], &w[0], &w[1], &w[2]), 0);
}

} // namespace
