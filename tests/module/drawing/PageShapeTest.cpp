/*
 * Draws one page's shape through a recording port, or calls the shape directly, and checks its
 * paper, frame, draw events, painted area and invalidation. The drawing tests compare either the
 * whole sequence of operations or the colour of the one fill. Paper swatch, master, page setup and
 * preview state are set on the document beforehand, while drawing options go in with each
 * DrawSetup. The colour mode test needs options that outlast a drawing, so it keeps a port of its
 * own.
 */
#include "host/document/IDocumentNode.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IShape.h"
#include "host/drawing/IViewDrawUtils.h"
#include "host/drawing/IViewInvalidator.h"
#include "host/items/IPaperColorData.h"
#include "host/layout/IInvalidationUtils.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/IObjectModel.h"
#include "host/swatches/ISwatchUtils.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IViewPrefs.h"
#include "host/views/IViewScreenMode.h"
#include "host/views/ViewIDs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "tests/module/drawing/DrawingFixture.h"

namespace {

class PageShapeTest : public DrawingTest {
protected:
    UID RightPage() const { return Page(fSpread, 1); }
    // Joins the operation names with spaces, so that their order is compared as well as their
    // presence; an empty string means that nothing was drawn.
    std::string Ops(const DrawSetup& setup) const
    {
        std::string ops;
        for (const PortCall& c : DrawShape(RightPage(), setup))
            ops += std::string(ops.empty() ? "" : " ") + PortOpName(c.op);
        return ops;
    }
    UID Swatch(int32 index) const
    {
        return QueryUtils<ISwatchUtils>()->GetSwatchByIndex(index, Document().get());
    }
};

// One rectangle path serves both paper and frame: the fill lies between SaveState and
// RestoreState, and the stroke after them still needs the path.
constexpr const char* kPaperAndFrame
    = "AddRectPath SaveState SetGray Fill RestoreState SetGray SetLineWidth Stroke";
// With no frame to stroke, NewPath drops the path, so that it does not run into what is drawn
// next.
constexpr const char* kPaperOnly = "AddRectPath SaveState SetGray Fill RestoreState NewPath";

TEST_F(PageShapeTest, PaperAndFrameFollowThePortAndItsOptions)
{
    using P = DrawSetup::Port;
    // A case that names no port draws on a screen port, or on a plain one when output is set.
    // Paper needs the screen port with its options, or output with kOutputPaperOption, and that
    // second way draws no frame. The paper hint adds one call, SetPaperPaintMode, between the
    // colour and the fill.
    struct Case {
        const char* what;
        DrawSetup setup;
        const char* ops;
    } cases[] = {
        {"screen", {.port = P::kScreen}, kPaperAndFrame},
        {"a port that is no screen", {.port = P::kPlain}, ""},
        {"no drawing options", {.port = P::kWithoutOptions}, ""},
        {"screen, hidden paper", {.options = {{kHidePaperAndFrameOption, 1}}}, ""},
        {"output", {.output = true}, ""},
        {"output with paper", {.output = true, .options = {{kOutputPaperOption, 1}}}, kPaperOnly},
        {"screen, paper hint", {.port = P::kScreen, .options = {{kPaperHintOption, 1}}},
            "AddRectPath SaveState SetGray SetPaperPaintMode Fill RestoreState SetGray SetLineWidth Stroke"},
        {"no drawing options on output", {.port = P::kWithoutOptions, .output = true}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ops(c.setup), c.ops) << c.what;
}

TEST_F(PageShapeTest, PaperTakesItsSwatchUnlessWhitePaperIsAsked)
{
    const UID red = Swatch(2);
    InterfacePtr<IPaperColorData>(DB(), RightPage())->SetPaperColorUID(red);
    // Anything but exactly one fill gives -1 for each component, which no real colour matches, so
    // a missing or doubled fill fails the comparison.
    auto fillColor = [&](const DrawSetup& setup) {
        const std::vector<PortCall> fills = Painted(DrawShape(RightPage(), setup), PortOp::kFill);
        return fills.size() == 1 ? fills[0].state.color : PortColor{-1, -1, -1};
    };
    EXPECT_EQ(fillColor({}), (PortColor{1, 0, 0}));
    EXPECT_EQ(fillColor({.options = {{kPaperPreviewOption, 1}}}), (PortColor{1, 0, 0}));
    EXPECT_EQ(
        fillColor({.options = {{kPaperPreviewOption, 1}, {kWhitePaperOption, 1}}}), (PortColor{1, 1, 1}));
    InterfacePtr<IPaperColorData>(DB(), RightPage())->SetPaperColorUID(kInvalidUID);
    EXPECT_EQ(fillColor({}), (PortColor{1, 1, 1}));
}

// A paper preview shows white paper while the page's spread, or its whole document, is in a
// normal preview; a preview of another spread or in another mode keeps the swatch.
TEST_F(PageShapeTest, PreviewOfTheSpreadShowsWhitePaperInTheNormalPreviewMode)
{
    InterfacePtr<IPaperColorData>(DB(), RightPage())->SetPaperColorUID(Swatch(2));
    InterfacePtr<IDocumentDrawState> state(QueryUtils<IViewDrawUtils>()->QueryDocumentState(DB()));
    ASSERT_TRUE(state);
    auto paper = [&] {
        const std::vector<PortCall> fills
            = Painted(DrawShape(RightPage(), {.options = {{kPaperPreviewOption, 1}}}), PortOp::kFill);
        return fills.size() == 1 ? fills[0].state.color : PortColor{-1, -1, -1};
    };
    const PortColor red{1, 0, 0}, white{1, 1, 1};
    ASSERT_EQ(Prefs<IPreviewModePrefs>()->GetMode(), IPreviewModePrefs::kNormalPreview);
    EXPECT_EQ(paper(), red);
    // Puts the page's own UID in preview instead of its spread's. The paper stays red, so it is
    // the spread that has to be looked up in the state.
    state->SetSpreadPreview(RightPage(), kTrue);
    EXPECT_EQ(paper(), red) << "an object that is not the page's spread in preview";
    state->SetSpreadPreview(RightPage(), kFalse);
    state->SetSpreadPreview(fSpread, kTrue);
    EXPECT_EQ(paper(), white);
    // The spread is still in preview here, so the mode alone brings the swatch back. The mode
    // returns to normal before the spread's preview ends, so that the next red is due to the
    // spread.
    Prefs<IPreviewModePrefs>()->SetMode(IPreviewModePrefs::kScreenPreview);
    EXPECT_EQ(paper(), red) << "screen preview mode";
    Prefs<IPreviewModePrefs>()->SetMode(IPreviewModePrefs::kNormalPreview);
    state->SetSpreadPreview(fSpread, kFalse);
    EXPECT_EQ(paper(), red);
    state->SetDocumentPreview(kTrue);
    EXPECT_EQ(paper(), white) << "whole document in preview";
    state->SetDocumentPreview(kFalse);
}

// The colour mode is set only while the swatch is applied: an option the drawing found unset
// is unset again, one that was set keeps its value.
TEST_F(PageShapeTest, PaperColorModeIsRestoredWhateverThePaintMode)
{
    InterfacePtr<IPaperColorData>(DB(), RightPage())->SetPaperColorUID(Swatch(2));
    InterfacePtr<IGraphicsPort> port(
        static_cast<IGraphicsPort*>(CreateObject(kRecordingScreenPortBoss, IGraphicsPort::kIID)));
    GraphicsData gd = GraphicsDataForPort(port.get());
    InterfacePtr<IShape> page(DB(), RightPage());
    // Here -1 stands for an option that is not set: it is cleared before the drawing, and
    // GetOption, given -1 as its default, returns that while the option is unset. The 5 is a set
    // value that must survive the drawing.
    for (const int32 before : {-1, 5})
        for (const DrawOptionID mode : {kPaperPreviewOption, kPaperHintOption}) {
            // The options stay on the port from round to round, so both are cleared first;
            // otherwise the hint round would still carry the preview option.
            gd.drawOptions->ClearOption(kPaperPreviewOption);
            gd.drawOptions->ClearOption(kPaperHintOption);
            gd.drawOptions->SetOption(mode, 1);
            if (before < 0)
                gd.drawOptions->ClearOption(kPaperColorModeOption);
            else
                gd.drawOptions->SetOption(kPaperColorModeOption, before);
            page->ProcessDrawShape(&gd, 0);
            EXPECT_EQ(gd.drawOptions->GetOption(kPaperColorModeOption, -1), before);
        }
}

// Taking over the pre or before event ends the drawing there, with no later event and no paper.
// Taking over the draw event removes the paper, but the after event still comes.
TEST_F(PageShapeTest, HandlersOfPageEventsTakeOverPartsOfTheDrawing)
{
    struct Case {
        ClassID taken;
        const char* events;
        bool paper;
    } cases[] = {
        {kInvalidClass, "pre before draw after", true},
        {kPagePreDrawEvent, "pre", false},
        {kBeforePageDrawEvent, "pre before", false},
        {kPageDrawEvent, "pre before draw after", false},
    };
    for (const Case& c : cases) {
        std::string log;
        DrawSetup setup;
        setup.onEvent = [&](ClassID event, DrawEventData*) {
            const char* name = event == kPagePreDrawEvent ? "pre"
                : event == kBeforePageDrawEvent           ? "before"
                : event == kPageDrawEvent                 ? "draw"
                : event == kAfterPageDrawEvent            ? "after"
                                                          : "?";
            log += std::string(log.empty() ? "" : " ") + name;
            return event == c.taken;
        };
        const std::vector<PortCall> calls = DrawShape(RightPage(), setup);
        EXPECT_EQ(log, c.events) << c.taken.Get();
        EXPECT_EQ(!Painted(calls, PortOp::kFill).empty(), c.paper) << c.taken.Get();
    }
}

// Bleed on every side, or the 3-unit shadow on the right and bottom (the left with binding 1),
// then 1 unit of slack.
TEST_F(PageShapeTest, PaintedAreaTakesInBleedSlugAndShadow)
{
    // For the 612 x 792 page, bleed 9 gives a right edge of 612 + 9 + 1 = 622, and no bleed gives
    // 612 + 3 + 1 = 616. In the slug case the 30 given for the right widens the left side too, to
    // -30 - 1 = -31, while the bottom keeps the bleed's 792 + 9 + 1 = 802. At zoom 2 only the page
    // is scaled, 1224 + 3 + 1 = 1228: shadow and slack keep their size.
    struct Case {
        const char* what;
        VokRect bleed;
        VokRect slug;
        int32 binding;
        VokReal zoom;
        VokRect painted;
    } cases[] = {
        {"bleed 9", {9, 9, 9, 9}, {}, 0, 1, {-10, -10, 622, 802}},
        {"nothing", {}, {}, 0, 1, {-1, -1, 616, 796}},
        {"right to left", {}, {}, 1, 1, {-4, -1, 613, 796}},
        {"slug over bleed", {9, 9, 9, 9}, {0, 20, 30, 0}, 0, 1, {-31, -21, 643, 802}},
        {"zoom 2", {}, {}, 0, 2, {-1, -1, 1228, 1588}},
    };
    InterfacePtr<IPageSetupPrefs> setup = Prefs<IPageSetupPrefs>();
    InterfacePtr<IShape> page(DB(), RightPage());
    for (const Case& c : cases) {
        setup->SetBleed(c.bleed);
        setup->SetSlug(c.slug);
        setup->SetBinding(c.binding);
        EXPECT_EQ(
            page->GetPaintedBBox(VokMatrix::Scale(c.zoom, c.zoom), Transform::InnerCoordinates()), c.painted)
            << c.what;
    }
}

TEST_F(PageShapeTest, InvalidatesTheWholeViewForAPageShowingAMasterWhileMasterItemsShow)
{
    const UID master = fDoc->AddMasterSpread({{0, -396, 612, 396}});
    InterfacePtr<IShape> page(DB(), RightPage());
    InterfacePtr<IVokUnknown> view(CreateObject(kLayoutViewBoss, IViewScreenMode::kIID));
    InterfacePtr<IViewInvalidator> invalidator(
        static_cast<IViewInvalidator*>(CreateObject(kDrawSurfaceBoss, IViewInvalidator::kIID)));
    GraphicsData gd;
    gd.viewInvalidator = invalidator.get();
    page->Inval(&gd, kInvalidClass, 0);
    EXPECT_TRUE(invalidator->GetInvalidRects().empty()) << "no view, nothing to redraw";

    gd.view = view.get();
    InterfacePtr<IInvalidationUtils> views = QueryUtils<IInvalidationUtils>();
    // The flag is set on the utility and not on this test's document, so it is switched off again
    // at the end.
    views->SetViewDisplayFlag(kTrue);
    page->Inval(&gd, kInvalidClass, 0);
    ASSERT_EQ(invalidator->GetInvalidRects().size(), 1u) << "no master: only the page";
    EXPECT_EQ(
        invalidator->GetInvalidRects()[0], page->GetPaintedBBox({}, Transform::PasteboardCoordinates()));

    ASSERT_TRUE(InterfacePtr<IPageMasterInfo>(DB(), RightPage())->SetMasterSpreadUID(master));
    // Comes before the next Inval so that the checks below see what that call marked, not the
    // page's rectangle from the call before.
    invalidator->Validate();
    page->Inval(&gd, kInvalidClass, 0);
    EXPECT_TRUE(invalidator->IsWholeViewInvalid());
    EXPECT_TRUE(invalidator->IsRedrawImmediate());
    views->SetViewDisplayFlag(kFalse);
}

} // namespace
