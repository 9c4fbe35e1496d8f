#include "host/document/IDocumentNode.h"
#include "host/drawing/IGridExclusionList.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IGridPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "tests/module/drawing/DrawingFixture.h"

#include <cmath>

namespace {

constexpr RGBColor kRed{1, 0, 0};

class GridDrawingTest : public DrawingTest {
protected:
    RGBColor Major() const { return ColorOf(Prefs<IGridPrefs>()->GetColor()); }
    RGBColor Minor() const { return QueryUtils<ISwatchUtils>()->GetPaleRGB(Major(), 0.5); }
    UID Red() const { return QueryUtils<ISwatchUtils>()->GetSwatchByIndex(2, Document().get()); }

    struct Line {
        VokReal at; // x of a vertical line, in pasteboard units
        bool major;
        bool operator==(const Line&) const = default;
    };
    /// The vertical lines of the document grid, in drawing order.
    std::vector<Line> VerticalLines(const std::vector<PortCall>& calls, VokReal zoom) const
    {
        std::vector<Line> lines;
        for (const PortCall& c : calls) {
            const bool major = SameColor(c.state.color, Major());
            if (c.op != PortOp::kStroke || !(major || SameColor(c.state.color, Minor())))
                continue;
            const VokRect b = c.path.Bounds();
            if (b.Width() == 0)
                lines.push_back({b.left / zoom, major});
        }
        return lines;
    }
    std::vector<PortCall> Baselines(const DrawSetup& setup = {}) const
    {
        return Painted(Draw(fSpread, setup), PortOp::kStroke, kRed);
    }
    void ShowBaselines(VokReal increment, VokReal start, int32 relativeTo) const
    {
        InterfacePtr<IBaselineGridPrefs> baseline = Prefs<IBaselineGridPrefs>();
        baseline->SetShown(kTrue);
        baseline->SetViewThreshold(0);
        baseline->SetColor(Red());
        baseline->SetIncrement(increment);
        baseline->SetStart(start);
        baseline->SetRelativeTo(relativeTo);
    }
};

// Lines come no closer than six device pixels: spacing doubles, or subdivisions halve while
// they are even; every subdivisions-th line from the ruler origin is a major line.
TEST_F(GridDrawingTest, DocumentGridIsThinnedOutAsTheZoomFalls)
{
    struct Case {
        VokReal spacing;
        int32 subdivisions;
        VokReal zoom;
        VokReal step;
        int32 majorEvery;
    } cases[] = {
        {72, 8, 1.0, 9, 8},
        {72, 8, 0.5, 18, 4},
        {72, 3, 0.1, 96, 3},
        {72, 1, 1.0, 72, 1},
    };
    InterfacePtr<IGridPrefs> grid = Prefs<IGridPrefs>();
    grid->SetShown(kTrue);
    const VokReal origin = fDoc->Spread(fSpread)->GetRulerOrigin().x;
    for (const Case& c : cases) {
        grid->SetHorizontalSpacing(c.spacing);
        grid->SetHorizontalSubdivisions(c.subdivisions);
        std::vector<Line> lines = VerticalLines(Draw(fSpread, {.zoom = c.zoom}), c.zoom);
        ASSERT_GT(lines.size(), 3u) << c.spacing << "/" << c.subdivisions << " at " << c.zoom;
        std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.at < b.at; });
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const VokReal k = (lines[i].at - origin) / c.step;
            EXPECT_NEAR(k, std::round(k), 1e-6) << "off the grid at " << lines[i].at;
            EXPECT_EQ(lines[i].major, int64(std::round(k)) % c.majorEvery == 0) << lines[i].at;
            if (i > 0) {
                EXPECT_NEAR(lines[i].at - lines[i - 1].at, c.step, 1e-6);
            }
        }
    }
}

// The grid lies over the spread wherever the spread lies on the pasteboard, in front of the
// items (drawn with the spread) and behind them (drawn with the pages layer, which has no matrix
// of its own).
TEST_F(GridDrawingTest, GridCoversTheSpreadAwayFromThePasteboardOrigin)
{
    InterfacePtr<ITransform>(DB(), fSpread)->SetInnerToParentMatrix(VokMatrix::Translation(500, 1200));
    const VokRect spread = QueryUtils<IItemBoundsUtils>()->GetItemBounds(
        UIDRef(DB(), fSpread), Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath);
    InterfacePtr<IGridPrefs> grid = Prefs<IGridPrefs>();
    grid->SetShown(kTrue);
    for (const bool16 inBack : {kFalse, kTrue}) {
        grid->SetInBack(inBack);
        VokRect covered;
        bool any = false;
        for (const PortCall& c : Draw(fSpread))
            if (c.op == PortOp::kStroke
                && (SameColor(c.state.color, Major()) || SameColor(c.state.color, Minor()))) {
                covered = any ? Union(covered, c.path.Bounds()) : c.path.Bounds();
                any = true;
            }
        ASSERT_TRUE(any) << "in back " << inBack;
        // At zoom 1 the device shows the pasteboard as it is.
        EXPECT_NEAR(covered.left, spread.left, 1e-6) << "in back " << inBack;
        EXPECT_NEAR(covered.top, spread.top, 1e-6) << "in back " << inBack;
        EXPECT_NEAR(covered.right, spread.right, 1e-6) << "in back " << inBack;
        EXPECT_NEAR(covered.bottom, spread.bottom, 1e-6) << "in back " << inBack;
    }
}

// The walk starts at the first line inside the area: a zero point far away draws the same lines
// in the same colours, and no more.
TEST_F(GridDrawingTest, FarAwayZeroPointDrawsTheSameLinesAtNoCost)
{
    Prefs<IGridPrefs>()->SetShown(kTrue);
    const std::vector<PortCall> near = Draw(fSpread);
    Prefs<IZeroPointPrefs>()->SetZeroPoint({72e7, -72e7});
    const std::vector<PortCall> far = Draw(fSpread);
    auto sorted = [](std::vector<Line> lines) {
        std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.at < b.at; });
        return lines;
    };
    EXPECT_EQ(sorted(VerticalLines(far, 1)), sorted(VerticalLines(near, 1)));
    // At most a colour change more, where a walk from the origin would stroke ten million lines.
    EXPECT_LE(far.size(), near.size() + 2);

    // So far away that no line can be placed: no grid, and the drawing ends.
    Prefs<IZeroPointPrefs>()->SetZeroPoint({1e20, -1e20});
    EXPECT_TRUE(VerticalLines(Draw(fSpread), 1).empty());
}

// The grid keeps to the part of the spread being redrawn; outside the spread it draws no line,
// but the page frames are still redrawn over where the grid would be.
TEST_F(GridDrawingTest, DocumentGridKeepsToTheUpdateRegion)
{
    auto frames = [](const std::vector<PortCall>& calls) {
        return Painted(calls, PortOp::kStroke, RGBColor{0, 0, 0}).size();
    };
    const size_t without = frames(Draw(fSpread, {.updateRegion = Platform::PixelRect{-100, -50, 100, 50}}));
    Prefs<IGridPrefs>()->SetShown(kTrue);

    const std::vector<PortCall> inside
        = Draw(fSpread, {.updateRegion = Platform::PixelRect{-100, -50, 100, 50}});
    const std::vector<Line> lines = VerticalLines(inside, 1);
    ASSERT_FALSE(lines.empty());
    for (const Line& l : lines)
        EXPECT_TRUE(l.at >= -100 && l.at <= 100) << l.at;

    const std::vector<PortCall> outside
        = Draw(fSpread, {.updateRegion = Platform::PixelRect{50000, 50000, 50100, 50100}});
    EXPECT_TRUE(VerticalLines(outside, 1).empty());
    EXPECT_EQ(frames(outside), without + 2);
}

TEST_F(GridDrawingTest, OutputDrawsTheBaselineGridOnlyWhenAskedAndNeverTheDocumentGrid)
{
    Prefs<IGridPrefs>()->SetShown(kTrue);
    ShowBaselines(12, 0, 0);
    EXPECT_TRUE(VerticalLines(Draw(fSpread, {.output = true}), 1).empty());
    EXPECT_TRUE(Baselines({.output = true}).empty());
    EXPECT_FALSE(Baselines({.output = true, .options = {{kOutputBaselineGridOption, 1}}}).empty());
    EXPECT_TRUE(VerticalLines(Draw(fSpread, {.output = true, .options = {{kOutputBaselineGridOption, 1}}}), 1)
                    .empty());
}

// The right-hand page lies from (0, -396) to (612, 396) in the spread.
TEST_F(GridDrawingTest, BaselineGridStartsFromThePageOrItsMargins)
{
    OwnMargins(Page(fSpread, 1), {36, 48, 30, 60});
    OwnMargins(Page(fSpread, 0), {36, 48, 30, 60});
    struct Case {
        const char* what;
        int32 relativeTo;
        int32 direction;
        VokReal start;
        std::optional<VokReal> first;
    } cases[] = {
        {"page top", 0, kColumnsAcross, 10, -396 + 10},
        {"top margin", 1, kColumnsAcross, 10, -396 + 48 + 10},
        {"right margin, lines down", 1, kColumnsDown, 10, 612 - 30 - 10},
        {"start beyond the page", 0, kColumnsAcross, 1000, std::nullopt},
    };
    for (const Case& c : cases) {
        ShowBaselines(12, c.start, c.relativeTo);
        InterfacePtr<IColumns>(DB(), Page(fSpread, 1))->SetColumnDirection(c.direction);
        std::optional<VokReal> first;
        for (const PortCall& line : Baselines()) {
            const VokRect b = line.path.Bounds();
            if (b.left < 0)
                continue; // the left-hand page's
            first = c.direction == kColumnsDown ? b.left : b.top;
            break;
        }
        EXPECT_EQ(first, c.first) << c.what;
    }
}

// Each page of the spread is 792 points high. An increment too fine for any grid draws no
// baselines, and the drawing ends; the finest a script may set still draws every line.
TEST_F(GridDrawingTest, AnIncrementTooFineForAnyGridDrawsNoBaselines)
{
    const struct {
        VokReal increment;
        std::size_t lines;
    } cases[] = {{12, 2 * 67}, {1, 2 * 793}, {1e-9, 0}, {1e-300, 0}};
    for (const auto& c : cases) {
        ShowBaselines(c.increment, 0, 0);
        EXPECT_EQ(Baselines().size(), c.lines) << c.increment;
    }
}

// Frames listed on the spread and on the master its page shows are cut out of the baseline
// grid's clip, the master's where the page shows it.
TEST_F(GridDrawingTest, BaselineGridKeepsOutOfFramesListedHereAndOnTheMaster)
{
    const UID master = fDoc->AddMasterSpread({{0, -396, 612, 396}});
    const UID masterFrame = fDoc->AddFrame(Layer(master), {100, 0, 200, 100});
    InterfacePtr<IGridExclusionList>(DB(), master, IID_IBASELINEGRIDEXCLUSIONS)->AddItem(masterFrame);
    ASSERT_TRUE(InterfacePtr<IPageMasterInfo>(DB(), Page(fSpread, 0))->SetMasterSpreadUID(master));
    const UID frame = fDoc->AddFrame(Layer(fSpread), {300, 0, 400, 100});
    InterfacePtr<IGridExclusionList>(DB(), fSpread, IID_IFRAMEGRIDEXCLUSIONS)->AddItem(frame);
    ShowBaselines(12, 0, 0);

    std::vector<VokRect> cutOut;
    for (const PortCall& c : Painted(Draw(fSpread), PortOp::kClipEvenOdd)) {
        // Every subpath after the first, the spread's own outline.
        PortPath sub;
        int32 moves = 0;
        for (const PortPathElement& e : c.path.Elements()) {
            if (e.kind == PortPathElement::Kind::kMoveTo && ++moves > 2) {
                cutOut.push_back(sub.Bounds());
                sub.Clear();
            }
            if (moves >= 2 && e.kind != PortPathElement::Kind::kClose)
                sub.LineTo(e.points[0]);
        }
        if (moves >= 2)
            cutOut.push_back(sub.Bounds());
    }
    // The master frame as the left-hand page (from x = -612) shows it.
    EXPECT_EQ(cutOut, (std::vector<VokRect>{{-512, 0, -412, 100}, {300, 0, 400, 100}}));
}

// A rotated page keeps its baselines to its own outline; the lines span its bounding box.
TEST_F(GridDrawingTest, RotatedPageClipsItsBaselineGrid)
{
    const VokMatrix turned = VokMatrix::Rotation(30) * VokMatrix::Translation(0, -396);
    InterfacePtr<ITransform>(DB(), Page(fSpread, 1))->SetInnerToParentMatrix(turned);
    ShowBaselines(12, 0, 0);
    const std::vector<PortCall> calls = Draw(fSpread);
    const VokRect box = turned.Transform(VokRect{0, 0, 612, 792});
    const auto clip = std::find_if(calls.begin(), calls.end(),
        [&](const PortCall& c) { return c.op == PortOp::kClipEvenOdd && c.path.Bounds() == box; });
    ASSERT_NE(clip, calls.end());
    const auto line = std::find_if(clip, calls.end(),
        [](const PortCall& c) { return c.op == PortOp::kStroke && SameColor(c.state.color, kRed); });
    ASSERT_NE(line, calls.end());
    EXPECT_DOUBLE_EQ(line->path.Bounds().left, box.left);
    EXPECT_DOUBLE_EQ(line->path.Bounds().right, box.right);
}

} // namespace
