/*
 * Draws a spread through a recording port and judges the page guides and the baseline grid from
 * the calls that come back. A test first sets up preferences, pages or frames, then calls Draw,
 * and picks out strokes by colour with Painted or FindCall. The count tells whether a guide was
 * drawn, the index its place before or after the items, and the path its position. Margin, column
 * and frame colours must therefore differ, or one would be taken for another.
 */
#include "host/document/IDocumentNode.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IGridExclusionList.h"
#include "host/items/geometry/IGeometry.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewScreenMode.h"
#include "module/interfaces/IBaselineGridPrefs.h"
#include "module/interfaces/IColumnPrefs.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/IMarginPrefs.h"
#include "module/interfaces/IMargins.h"
#include "tests/module/drawing/DrawingFixture.h"

namespace {

// The fill by which a frame from AddFrame is found among the calls. If frames were filled in
// another colour FindCall would give -1, and the check for guides behind the items would fail,
// since no index is below -1.
constexpr RGBColor kFrameGray{0.88, 0.88, 0.88};
/// Two columns inside margins of 36 on a 612-point page.
const std::vector<VokReal> kTwoColumns{0, 264, 276, 540};

class PageDrawHandlerTest : public DrawingTest {
protected:
    RGBColor MarginColor() const { return ColorOf(Prefs<IMarginPrefs>()->GetColor()); }
    RGBColor ColumnColor() const { return ColorOf(Prefs<IColumnPrefs>()->GetColor()); }
    size_t MarginGuides(const DrawSetup& setup = {}) const
    {
        return Painted(Draw(fSpread, setup), PortOp::kStroke, MarginColor()).size();
    }
    void GuidesShown(bool shown) const { Prefs<IGuidePrefs>()->SetShown(shown ? kTrue : kFalse); }
};

// Only the pages layer's event and the event after the spread draw guides, so each page's margin
// guide is drawn once: behind the items with guides in back, in front of them otherwise.
TEST_F(PageDrawHandlerTest, PageGuidesAreDrawnOnceBehindOrInFrontOfTheItems)
{
    fDoc->AddFrame(Layer(fSpread), {100, -100, 300, 100});
    OwnMargins(Page(fSpread, 0), {36, 36, 36, 36});
    OwnMargins(Page(fSpread, 1), {36, 36, 36, 36});
    for (const bool inBack : {true, false}) {
        Prefs<IGuidePrefs>()->SetInBack(inBack ? kTrue : kFalse);
        const std::vector<PortCall> calls = Draw(fSpread);
        EXPECT_EQ(Painted(calls, PortOp::kStroke, MarginColor()).size(), 2u) << inBack;
        const int32 guide = FindCall(calls, PortOp::kStroke, MarginColor());
        const int32 items = FindCall(calls, PortOp::kFill, kFrameGray);
        EXPECT_EQ(guide < items, inBack) << inBack;
    }
}

// On output the guides are dropped unless kOutputPageGuidesOption asks for them, and even then the
// preference must show them. Setting kOutputShownLayersOnlyOption to 0 lifts that last condition,
// so hidden guides come out too. A port without options has nothing to ask with and draws the
// guides as on screen.
TEST_F(PageDrawHandlerTest, OutputOptionsDecideTheGuidesOnOutput)
{
    OwnMargins(Page(fSpread, 1), {36, 36, 36, 36});
    struct Case {
        const char* what;
        bool shown;
        DrawSetup setup;
        size_t guides;
    } cases[] = {
        {"screen", true, {}, 1},
        {"output", true, {.output = true}, 0},
        {"output, guides asked", true, {.output = true, .options = {{kOutputPageGuidesOption, 1}}}, 1},
        {"hidden", false, {.output = true, .options = {{kOutputPageGuidesOption, 1}}}, 0},
        {"hidden, all layers", false,
            {.output = true, .options = {{kOutputPageGuidesOption, 1}, {kOutputShownLayersOnlyOption, 0}}},
            1},
        {"output port without options", true, {.port = DrawSetup::Port::kWithoutOptions, .output = true}, 1},
    };
    for (const Case& c : cases) {
        GuidesShown(c.shown);
        EXPECT_EQ(MarginGuides(c.setup), c.guides) << c.what;
    }
}

// Own columns count only together with own margins; a page that shows a master has both.
TEST_F(PageDrawHandlerTest, MarginAndColumnGuidesNeedOwnValuesOrAMaster)
{
    const UID master = fDoc->AddMasterSpread({{0, -396, 612, 396}});
    OwnMargins(Page(master, 0), {36, 36, 36, 36}, kTwoColumns);
    struct Case {
        const char* what;
        bool ownMargins;
        bool ownColumns;
        bool masterApplied;
        size_t margins;
        size_t columns;
    } cases[] = {
        {"own margins and columns", true, true, false, 1, 4},
        {"own margins", true, false, false, 1, 0},
        {"own columns", false, true, false, 0, 0},
        {"a master", false, false, true, 1, 4},
        {"nothing of its own", false, false, false, 0, 0},
    };
    const UID page = Page(fSpread, 1);
    InterfacePtr<IMargins> margins(DB(), page);
    InterfacePtr<IColumns> columns(DB(), page);
    InterfacePtr<IPageMasterInfo> info(DB(), page);
    for (const Case& c : cases) {
        // Both values are written in each round, whatever the flags will say, so a missing guide
        // is due to the flags and not to a missing value. The flags follow the values and so have
        // the last word.
        margins->SetMarginValues(36, 36, 36, 36);
        columns->SetColumnEdges(kTwoColumns);
        margins->SetOverridesMaster(c.ownMargins ? kTrue : kFalse);
        columns->SetOverridesMaster(c.ownColumns ? kTrue : kFalse);
        // kInvalidUID takes off the master of an earlier round. In the master's case both flags
        // are off, so the master alone brings out the margin guide and the 4 column lines, one for
        // each edge in kTwoColumns.
        ASSERT_TRUE(info->SetMasterSpreadUID(c.masterApplied ? master : kInvalidUID));
        const std::vector<PortCall> calls = Draw(fSpread);
        EXPECT_EQ(Painted(calls, PortOp::kStroke, MarginColor()).size(), c.margins) << c.what;
        EXPECT_EQ(Painted(calls, PortOp::kStroke, ColumnColor()).size(), c.columns) << c.what;
    }
}

// The edges count down from the top margin: 720 is the page height 792 less two margins of 36. The
// second edge, 300, lies at y = -396 + 36 + 300 = -60, and its line runs from the left margin at
// 36 to the right one at 612 - 36 = 576.
TEST_F(PageDrawHandlerTest, ColumnsDownAreHorizontalLinesFromTheTopMargin)
{
    OwnMargins(Page(fSpread, 1), {36, 36, 36, 36}, {0, 300, 312, 720});
    InterfacePtr<IColumns>(DB(), Page(fSpread, 1))->SetColumnDirection(kColumnsDown);
    const std::vector<PortCall> lines = Painted(Draw(fSpread), PortOp::kStroke, ColumnColor());
    ASSERT_EQ(lines.size(), 4u);
    // The page lies from y = -396 in the spread.
    EXPECT_EQ(lines[1].path.Bounds(), (VokRect{36, -396 + 36 + 300, 576, -396 + 36 + 300}));
}

// Listed frames are cut out of the column guides' clip, overlapping ones as one outline.
TEST_F(PageDrawHandlerTest, ColumnGuidesKeepOutOfListedFrames)
{
    OwnMargins(Page(fSpread, 1), {36, 36, 36, 36}, kTwoColumns);
    // Collects the even-odd clips recorded before the first column line, as a clip must be set
    // before the strokes it limits. With no column line FindCall gives -1 and the result is empty.
    auto columnClips = [&] {
        const std::vector<PortCall> calls = Draw(fSpread);
        const int32 firstColumn = FindCall(calls, PortOp::kStroke, ColumnColor());
        std::vector<PortCall> clips;
        for (int32 i = 0; i < firstColumn; ++i)
            if (calls[std::size_t(i)].op == PortOp::kClipEvenOdd)
                clips.push_back(calls[std::size_t(i)]);
        return clips;
    };
    EXPECT_TRUE(columnClips().empty()) << "nothing listed";

    InterfacePtr<IGridExclusionList> listed(DB(), fSpread, IID_ICOLUMNGUIDEEXCLUSIONS);
    listed->AddItem(fDoc->AddFrame(Layer(fSpread), {100, -100, 300, 100}));
    listed->AddItem(fDoc->AddFrame(Layer(fSpread), {200, 0, 400, 200}));
    fDoc->AddFrame(Layer(fSpread), {400, 250, 500, 350}); // not listed
    const std::vector<PortCall> clips = columnClips();
    ASSERT_EQ(clips.size(), 1u);
    // Under the even-odd rule a point in the spread and in both frames would lie inside three
    // outlines, an odd number, and the guides would show again in the overlap. One united outline
    // makes it two, and the overlap stays cut out.
    EXPECT_EQ(clips[0].path.CountSubpaths(), 2) << "the spread, and the two frames united";
    EXPECT_EQ(clips[0].path.Bounds(), InterfacePtr<IGeometry>(DB(), fSpread)->GetStrokeBoundingBox());
    // Where the frames lie in the spread, although the guides are drawn in the page's coordinates.
    PortPath frames;
    // Subpaths are counted by their opening moves, and the second is the frames' outline. Its
    // points are joined by plain lines because only the bounds are read.
    int32 moves = 0;
    for (const PortPathElement& e : clips[0].path.Elements()) {
        moves += e.kind == PortPathElement::Kind::kMoveTo ? 1 : 0;
        if (moves == 2 && e.kind != PortPathElement::Kind::kClose)
            frames.LineTo(e.points[0]);
    }
    EXPECT_EQ(frames.Bounds(), (VokRect{100, -100, 400, 200}));
}

// A drawing in a preview state shows guides only in a view that keeps them there: a layout view
// in its normal screen mode, not one that previews the pages.
TEST_F(PageDrawHandlerTest, PreviewStatesShowGuidesOnlyInAViewThatKeepsThem)
{
    OwnMargins(Page(fSpread, 1), {36, 36, 36, 36});
    EXPECT_EQ(MarginGuides({.flags = kDrawPreviewFlag}), 0u) << "no view";
    EXPECT_EQ(MarginGuides({.flags = kDrawPreviewFlag, .view = true}), 1u);
    EXPECT_EQ(MarginGuides({.flags = kDrawPreviewFlag, .view = true, .screenMode = kScreenModePreview}), 0u);
}

TEST_F(PageDrawHandlerTest, BaselineGridHidesBelowItsViewThreshold)
{
    InterfacePtr<IBaselineGridPrefs> baseline = Prefs<IBaselineGridPrefs>();
    baseline->SetShown(kTrue);
    baseline->SetViewThreshold(0.75);
    const UID red = QueryUtils<ISwatchUtils>()->GetSwatchByIndex(2, Document().get());
    baseline->SetColor(red);
    // The view's scale is left at 0 and so follows the zoom: one number sets both.
    auto lines = [&](VokReal scale) {
        return Painted(Draw(fSpread, {.zoom = scale, .view = true}), PortOp::kStroke, RGBColor{1, 0, 0})
            .size();
    };
    EXPECT_EQ(lines(0.5), 0u);
    // The threshold itself still shows the grid, as 0.75 is not below 0.75.
    EXPECT_GT(lines(0.75), 0u);
}

} // namespace
