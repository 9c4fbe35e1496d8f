/*
 * Fills numbered sets of an IPathCombiner with AddPaths and unites one set at a time with Combine.
 * Area and Bounds turn the outlines that come back into numbers that do not depend on the point
 * where an outline starts. Tests that loop over cases empty set 0 with ClearSet first, so that
 * paths of an earlier case do not join in. The last argument of Combine is the tolerance for
 * curves, which has no bearing on the rectangles.
 */
#include "host/base/ErrorUtils.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IPathCombiner.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "tests/support/AppFixture.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Sums the cross products of neighbouring anchors and halves the total; the modulo joins the last
// point to the first. A square of side 10 sums to 200 and gives 100, or -100 when wound the other
// way, hence the std::abs at the callers. Curves count as straight chords, and a path without
// points gives 0.
VokReal Area(const ItemPath& path)
{
    VokReal twice = 0;
    const std::size_t n = path.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const VokPoint& a = path.points[i].anchor;
        const VokPoint& b = path.points[(i + 1) % n].anchor;
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

VokRect Bounds(const ItemPathList& paths)
{
    // Starting from kZeroRect relies on Union not counting it as a point at the origin. Otherwise
    // the rectangle {1, 2, 3, 4} checked in the last test would come out as {0, 0, 3, 4}. Only
    // anchors are measured, not curve handles.
    VokRect box = kZeroRect;
    for (const ItemPath& path : paths)
        for (const PathPoint& p : path.points)
            box = Union(box, {p.anchor.x, p.anchor.y, p.anchor.x, p.anchor.y});
    return box;
}

// A circle of four curves, as an item's outline gives it.
ItemPath Circle(VokPoint c, VokReal r)
{
    // The handle length that makes a cubic curve follow a quarter circle closely, about 27.6 for a
    // radius of 50. The curve then strays from the true circle by about 0.014, well within the
    // 0.05 that the curve test allows.
    const VokReal k = r * 0.5522847498;
    // Both handles are offsets from the circle's centre, as the anchor is, and not from the
    // anchor.
    auto point = [&](VokReal x, VokReal y, VokPoint in, VokPoint out) {
        return PathPoint{
            {c.x + x, c.y + y}, {c.x + in.x, c.y + in.y}, {c.x + out.x, c.y + out.y}, PathPointType::kSmooth};
    };
    return {{point(r, 0, {r, -k}, {r, k}), point(0, r, {k, r}, {-k, r}), point(-r, 0, {-r, k}, {-r, -k}),
                point(0, -r, {-k, -r}, {k, -r})},
        true};
}

class PathCombinerTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fCombiner = InterfacePtr<IPathCombiner>(
            static_cast<IPathCombiner*>(CreateObject(kPathCombinerBoss, IPathCombiner::kIID)));
        // GoogleTest skips the test body after a fatal failure in SetUp, so the tests can use
        // fCombiner without checking it.
        ASSERT_TRUE(fCombiner);
    }
    InterfacePtr<IPathCombiner> fCombiner;
};

TEST_F(PathCombinerTest, TwoOverlappingRectanglesBecomeOneOutline)
{
    fCombiner->AddPaths({RectanglePath({0, 0, 10, 10})}, 0);
    fCombiner->AddPaths({RectanglePath({5, 5, 15, 15})}, 0);
    // Another set is not part of the union.
    fCombiner->AddPaths({RectanglePath({100, 100, 110, 110})}, 1);
    EXPECT_EQ(fCombiner->CountPaths(0), 2);

    ItemPathList united;
    ASSERT_EQ(fCombiner->Combine(united, kPathCombineUnion, 0, 3.0), kNoError);
    ASSERT_EQ(united.size(), 1u);
    EXPECT_TRUE(united[0].closed);
    // The squares overlap in a 5 by 5 corner, so the area is 100 + 100 - 25 = 175. Each square
    // keeps three of its corners and the two crossings make eight points.
    EXPECT_EQ(united[0].points.size(), 8u);
    EXPECT_NEAR(std::abs(Area(united[0])), 175.0, 1e-6);
    EXPECT_EQ(Bounds(united), (VokRect{0, 0, 15, 15}));
    for (const PathPoint& p : united[0].points)
        EXPECT_EQ(p.type, PathPointType::kLine);
}

TEST_F(PathCombinerTest, UnionKeepsApartWhatDoesNotMeetAndSwallowsWhatLiesInside)
{
    struct Case {
        VokRect a, b;
        std::size_t outlines;
        VokReal area;
    };
    // Sharing the edge x = 10 is enough to merge two squares into one outline. The inner square
    // must vanish without a trace, since a hole would show up as a second outline.
    const Case kCases[] = {
        {{0, 0, 10, 10}, {20, 0, 30, 10}, 2, 200}, // apart
        {{0, 0, 10, 10}, {10, 0, 20, 10}, 1, 200}, // side by side, as the pages of a spread
        {{0, 0, 30, 30}, {10, 10, 20, 20}, 1, 900}, // inside
    };
    for (const Case& c : kCases) {
        fCombiner->ClearSet(0);
        fCombiner->AddPaths({RectanglePath(c.a), RectanglePath(c.b)}, 0);
        ItemPathList united;
        ASSERT_EQ(fCombiner->Combine(united, kPathCombineUnion, 0, 3.0), kNoError);
        EXPECT_EQ(united.size(), c.outlines) << c.b.left;
        VokReal area = 0;
        for (const ItemPath& path : united)
            area += std::abs(Area(path));
        EXPECT_NEAR(area, c.area, 1e-6) << c.b.left;
    }
}

// Mirrored pages wind the other way; the union does not care.
TEST_F(PathCombinerTest, MirroredOutlinesUniteLikeAnyOther)
{
    ItemPathList mirrored{RectanglePath({0, 0, 10, 10})};
    // The mirror comes first and takes x from 0..10 to -10..0, then the shift gives 5..15, which
    // overlaps the plain square between 5 and 10.
    TransformPaths(mirrored, VokMatrix::Scale(-1, 1) * VokMatrix::Translation(15, 0));
    fCombiner->AddPaths(mirrored, 0);
    fCombiner->AddPaths({RectanglePath({0, 0, 10, 10})}, 0);
    ItemPathList united;
    ASSERT_EQ(fCombiner->Combine(united, kPathCombineUnion, 0, 3.0), kNoError);
    // If opposite windings were simply added up, the overlap would cancel to 0 and leave two
    // outlines with a gap between them.
    ASSERT_EQ(united.size(), 1u);
    EXPECT_EQ(Bounds(united), (VokRect{0, 0, 15, 10}));
}

TEST_F(PathCombinerTest, CurvesAreFollowedWithinTheTolerance)
{
    const VokReal r = 50;
    for (VokReal tolerance : {3.0, 0.1}) {
        fCombiner->ClearSet(0);
        fCombiner->AddPaths({Circle({100, 100}, r)}, 0);
        ItemPathList united;
        ASSERT_EQ(fCombiner->Combine(united, kPathCombineUnion, 0, tolerance), kNoError);
        ASSERT_EQ(united.size(), 1u);
        for (const PathPoint& p : united[0].points)
            EXPECT_NEAR(std::hypot(p.anchor.x - 100, p.anchor.y - 100), r, 0.05);
        // Chords cut inside the circle by no more than the tolerance.
        const VokReal area = std::abs(Area(united[0]));
        EXPECT_LT(area, std::numbers::pi * r * r);
        // For a tolerance of 3 the area must exceed that of a circle of radius 47, about 6940
        // against 7854 for the full circle.
        EXPECT_GT(area, std::numbers::pi * (r - tolerance) * (r - tolerance));
        // An even polygon needs about 50 points to stay within 0.1 of a circle this size and about
        // 10 to stay within 3. The floor of 40 therefore catches a tolerance that is ignored.
        EXPECT_GE(united[0].points.size(), tolerance < 1 ? 40u : 12u);
    }
}

TEST_F(PathCombinerTest, RefusesWhatItCannotCombineAndLeavesTheResultAlone)
{
    // The list starts with a recognisable rectangle, so a refusal that clears or overwrites it is
    // noticed.
    ItemPathList result{RectanglePath({1, 2, 3, 4})};
    fCombiner->AddPaths({RectanglePath({0, 0, 10, 10})}, 0);
    EXPECT_EQ(fCombiner->Combine(result, kPathCombineUnion + 1, 0, 3.0), kPathCombineUnsupportedError);
    EXPECT_EQ(result.size(), 1u);

    // The infinite rectangle joins the good one already in set 0, and that one bad path must fail
    // the whole union instead of being dropped.
    fCombiner->AddPaths({RectanglePath({0, 0, std::numeric_limits<VokReal>::infinity(), 10})}, 0);
    EXPECT_EQ(fCombiner->Combine(result, kPathCombineUnion, 0, 3.0), kGenericFailure);
    EXPECT_EQ(Bounds(result), (VokRect{1, 2, 3, 4}));

    // An empty set unites into nothing.
    EXPECT_EQ(fCombiner->Combine(result, kPathCombineUnion, 7, 3.0), kNoError);
    // Success replaces the caller's list and does not add to it, so the rectangle from the start
    // must be gone.
    EXPECT_TRUE(result.empty());
}

} // namespace
