/*
 * Draws spreads through the drawing fixture and checks the recorded port calls: which fills,
 * strokes and clips appear, in what order and with what state. A drawing test sets preferences
 * where it needs them, calls Draw with a DrawSetup that gives zoom, screen mode, output or an
 * event hook, and picks calls out by operation and colour. Items, outlines, page frames and
 * shadows are told apart by colour and line width, so those have to stay distinct. The last two
 * tests look at the draw order walk and at the painted bounds instead of the port.
 */
#include "app/items/ItemClassIDs.h"
#include "host/document/IDocumentNode.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawSurface.h"
#include "host/drawing/IShape.h"
#include "host/drawing/ShapeIDs.h"
#include "host/items/ISpreadLayerLink.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/IObjectModel.h"
#include "host/session/ISession.h"
#include "host/views/IViewScreenMode.h"
#include "module/interfaces/IGuidePrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/IPasteboardPrefs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "tests/module/drawing/DrawingFixture.h"

namespace {

/// The grey frames are filled with.
constexpr RGBColor kFrameGray{0.88, 0.88, 0.88};
// Page frames and page shadows are both stroked in this colour, so a search for black must also
// look at the line width: zero for a frame, more than zero for a shadow.
constexpr RGBColor kBlack{0, 0, 0};

class SpreadShapeTest : public DrawingTest {
protected:
    // A bleed of nine on all sides sets the bleed outline apart from the page edges: an edge at
    // 612 gives a bleed edge at 621.
    void SetUp() override
    {
        DrawingTest::SetUp();
        Prefs<IPageSetupPrefs>()->SetBleed({9, 9, 9, 9});
    }
    // Read from the preferences at the time of the call, so no test depends on a particular
    // colour. It has to differ from black for the searches by colour to work.
    RGBColor BleedColor() const { return ColorOf(Prefs<IPasteboardPrefs>()->GetBleedColor()); }
    void Guides(bool shown, bool inBack) const
    {
        Prefs<IGuidePrefs>()->SetShown(shown ? kTrue : kFalse);
        Prefs<IGuidePrefs>()->SetInBack(inBack ? kTrue : kFalse);
    }
    // Drops the black strokes of width zero, which are the hairlines of the page frames.
    static std::vector<PortCall> Shadows(const std::vector<PortCall>& calls)
    {
        std::vector<PortCall> out;
        for (const PortCall& c : Painted(calls, PortOp::kStroke, kBlack))
            if (c.state.lineWidth > 0)
                out.push_back(c);
        return out;
    }
};

TEST_F(SpreadShapeTest, SpreadEventsTakeOverTheSpreadOrItsBody)
{
    // Taking the before event suppresses the whole spread, its closing event included. Taking the
    // draw event suppresses the strokes, but the after event is still sent.
    struct Case {
        ClassID taken;
        bool body;
        bool after;
    } cases[] = {
        {kInvalidClass, true, true},
        {kBeforeSpreadDrawEvent, false, false},
        {kSpreadDrawEvent, false, true},
    };
    for (const Case& c : cases) {
        bool after = false;
        DrawSetup setup;
        setup.onEvent = [&](ClassID event, DrawEventData*) {
            // Latched, because events that come later would otherwise reset it.
            after = after || event == kAfterSpreadDrawEvent;
            // True means that the hook has taken the event over. In the kInvalidClass case nothing
            // is taken, so the strokes appear and the after event is heard.
            return event == c.taken;
        };
        const std::vector<PortCall> calls = Draw(fSpread, setup);
        EXPECT_EQ(!Painted(calls, PortOp::kStroke).empty(), c.body) << c.taken.Get();
        EXPECT_EQ(after, c.after) << c.taken.Get();
    }
}

// Of five layers only the second and third hold content: the content-layer events enclose
// those two, and an aborted drawing still closes them once.
TEST_F(SpreadShapeTest, ContentLayerEventsEncloseTheContentLayers)
{
    // Created bare, so that the spread's layers are just the five added below.
    const UID spread = DB()->NewObject(kSpreadObjectBoss);
    std::vector<UID> layers;
    // True makes a guide layer, which leaves indices 1 and 2 as the content layers.
    for (const bool guide : {true, false, false, true, true}) {
        layers.push_back(fDoc->AddChild(spread, kSpreadLayerBoss));
        InterfacePtr<ISpreadLayerLink>(DB(), layers.back())->SetLink(fDoc->DocumentLayers()[0], guide);
    }
    for (const bool abort : {false, true}) {
        std::string log;
        DrawSetup setup;
        setup.onEvent = [&](ClassID event, DrawEventData* data) {
            if (event == kSpreadLayerDrawEvent) {
                // The position in layers becomes the number in the log; an object that is not
                // among them would show up as L5.
                const auto at = std::find(layers.begin(), layers.end(), ::GetUID(data->drawnObject));
                log += " L" + std::to_string(at - layers.begin());
                // The abort is raised while the first content layer is being drawn. L2, L3 and L4
                // then get no event, yet the after event still has to follow.
                if (abort && at - layers.begin() == 1)
                    data->gd->drawSurface->SetDrawAborted(kTrue);
            }
            if (event == kBeforeContentLayersEvent)
                log += " before";
            if (event == kAfterContentLayersEvent)
                log += " after";
            return false;
        };
        Draw(spread, setup);
        EXPECT_EQ(log, abort ? " L0 before L1 after" : " L0 before L1 L2 after L3 L4");
    }
}

// Outlines and front page frames follow the guides: behind the items with guides in back, in
// front of them (with the page frames) otherwise, and not at all while guides are hidden. The
// items are drawn once whatever the guides do.
TEST_F(SpreadShapeTest, BleedOutlineAndPageFramesLieWhereTheGuidesLie)
{
    // The frame's grey fill marks the place of the items in the sequence of calls.
    fDoc->AddFrame(Layer(fSpread), {100, -100, 300, 100});
    struct Case {
        bool shown;
        bool inBack;
        int32 outlineBeforeItems; // 1 before, 0 after, -1 none
        bool frontFrames;
    } cases[] = {
        {true, true, 1, false},
        {true, false, 0, true},
        {false, true, -1, false},
        {false, false, -1, false},
    };
    for (const Case& c : cases) {
        Guides(c.shown, c.inBack);
        const std::vector<PortCall> calls = Draw(fSpread);
        const std::string what
            = std::string(c.shown ? "shown" : "hidden") + (c.inBack ? ", in back" : ", in front");
        // An assertion, because the index found below is the reference point for both the outline
        // and the page frames.
        ASSERT_EQ(Painted(calls, PortOp::kFill, kFrameGray).size(), 1u) << what;
        const int32 items = FindCall(calls, PortOp::kFill, kFrameGray);
        const int32 outline = FindCall(calls, PortOp::kStroke, BleedColor());
        // A negative index means that no outline was stroked. Otherwise the lower index was
        // painted earlier and lies behind: an outline at 3 with items at 7 gives 1, an outline at
        // 9 gives 0.
        EXPECT_EQ(outline < 0 ? -1 : outline < items ? 1 : 0, c.outlineBeforeItems) << what;
        // The page frames stroked after the items: two black hairlines.
        int32 frames = 0;
        // The search resumes one past the last hit, so a stroke is counted once, and a negative
        // result ends the loop. Black strokes with a width are passed over.
        for (int32 i = items; (i = FindCall(calls, PortOp::kStroke, kBlack, i + 1)) >= 0;)
            frames += calls[std::size_t(i)].state.lineWidth == 0 ? 1 : 0;
        EXPECT_EQ(frames, c.frontFrames ? 2 : 0) << what;
    }
}

TEST_F(SpreadShapeTest, NoOutlinesWithoutBleedAndSlug)
{
    // Guides are shown so that hidden guides cannot be the reason for the missing outline.
    Guides(true, false);
    Prefs<IPageSetupPrefs>()->SetBleed(kZeroRect);
    EXPECT_TRUE(Painted(Draw(fSpread), PortOp::kStroke, BleedColor()).empty());
}

TEST_F(SpreadShapeTest, PageShadowsAreFourDeviceUnitsWideInTheNormalScreenModeOnly)
{
    struct Case {
        const char* what;
        DrawSetup setup;
        size_t shadows;
        // Measured in the spread's units, so the four device units are divided by the zoom: 4 / 2
        // = 2 at zoom 2.
        VokReal width;
    } cases[] = {
        {"zoom 1", {}, 2, 4},
        {"zoom 2", {.zoom = 2}, 2, 2},
        {"preview", {.view = true, .screenMode = kScreenModePreview}, 0, 0},
        {"output", {.output = true}, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<PortCall> shadows = Shadows(Draw(fSpread, c.setup));
        // One shadow for each of the two pages. Where none is expected, the width loop below has
        // nothing to check.
        ASSERT_EQ(shadows.size(), c.shadows) << c.what;
        for (const PortCall& s : shadows)
            EXPECT_DOUBLE_EQ(s.state.lineWidth, c.width) << c.what;
    }
}

TEST_F(SpreadShapeTest, OnOutputOnlyTheOutlinesAreStrokedAndOnlyWhenAsked)
{
    Guides(true, false);
    // The same guide settings put an outline and page frames on screen, so their absence here
    // comes from the output alone.
    EXPECT_TRUE(Painted(Draw(fSpread, {.output = true}), PortOp::kStroke).empty());
    const std::vector<PortCall> strokes = Painted(
        Draw(fSpread, {.output = true, .options = {{kOutputShownLayersOnlyOption, 1}}}), PortOp::kStroke);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_TRUE(SameColor(strokes[0].state.color, BleedColor()));
    // The two pages' bleed boxes united into one outline.
    EXPECT_EQ(strokes[0].path.Bounds(), (VokRect{-621, -405, 621, 405}));
    EXPECT_EQ(strokes[0].path.CountSubpaths(), 1);
}

// A mirrored page must not cancel the page it lies beside: the clip is the union of the boxes.
TEST_F(SpreadShapeTest, PreviewModesClipToTheUnionOfThePages)
{
    // Scaling x by -1 takes the page's 0 to 612 to -612 to 0, its usual place on the left, but
    // reverses the direction in which its outline runs.
    InterfacePtr<ITransform>(DB(), Page(fSpread, 0))
        ->SetInnerToParentMatrix(VokMatrix::Scale(-1, 1) * VokMatrix::Translation(0, -396));
    Prefs<IPageSetupPrefs>()->SetSlug({20, 20, 20, 20});
    struct Case {
        int32 mode;
        // Bleed and slug are both measured from the page edges and do not add up: 612 + 9 = 621
        // and 612 + 20 = 632.
        VokRect clip;
    } cases[] = {
        {kScreenModePreview, {-612, -396, 612, 396}},
        {kScreenModeBleed, {-621, -405, 621, 405}},
        {kScreenModeSlug, {-632, -416, 632, 416}},
    };
    for (const Case& c : cases) {
        const std::vector<PortCall> clips
            = Painted(Draw(fSpread, {.view = true, .screenMode = c.mode}), PortOp::kClip);
        ASSERT_EQ(clips.size(), 1u) << c.mode;
        EXPECT_EQ(clips[0].path.Bounds(), c.clip) << c.mode;
        // Two separate boxes side by side would have the same bounds, so the count is what proves
        // the union.
        EXPECT_EQ(clips[0].path.CountSubpaths(), 1) << c.mode;
    }
}

// Each page shows its master page's items on their layer, placed on the page and kept to it.
TEST_F(SpreadShapeTest, PagesShowTheItemsOfTheirMasterPage)
{
    const UID master = fDoc->AddMasterSpread({{0, -396, 612, 396}});
    // The frame reaches from 500 to 700 on a page 612 wide, so 88 units stick out for the page to
    // cut off.
    fDoc->AddFrame(Layer(master), {500, -100, 700, 100});
    for (const int32 page : {0, 1})
        ASSERT_TRUE(InterfacePtr<IPageMasterInfo>(DB(), Page(fSpread, page))->SetMasterSpreadUID(master));
    const std::vector<PortCall> fills = Painted(Draw(fSpread), PortOp::kFill, kFrameGray);
    ASSERT_EQ(fills.size(), 2u);
    // The left-hand page starts at -612, so 500 becomes -112 and 700 becomes 88. The path keeps
    // its full width; the cut at the page edge shows in clipBounds.
    EXPECT_EQ(fills[0].path.Bounds(), (VokRect{-112, -100, 88, 100}));
    EXPECT_EQ(fills[0].state.clipBounds->right, 0) << "kept to the left-hand page";
    EXPECT_EQ(fills[1].path.Bounds(), (VokRect{500, -100, 700, 100}));
    EXPECT_EQ(fills[1].state.clipBounds->right, 612);
}

// The walk hands the spread first, then what it holds; handlers of the iterate events may take
// the walk over, and hear that it ended in every case.
TEST_F(SpreadShapeTest, DrawOrderWalkAndItsEvents)
{
    const UID frame = fDoc->AddFrame(Layer(fSpread), {100, -100, 300, 100});
    struct Visits final : ICallback {
        void ProcessShape(const VokMatrix*, IShape* shape, int32) override
        {
            seen.push_back(::GetUID(shape));
        }
        IDrawOrderIterator* GetIterator() const override { return nullptr; }
        std::vector<UID> seen;
    };
    struct Taker final : IIterateEventHandler {
        bool16 OnIterateEvent(ClassID event, IShape*, ICallback*, int32) override
        {
            // Logged before the decision, so that an event which is taken over is recorded too.
            heard.push_back(event);
            return event == taken ? kTrue : kFalse;
        }
        ClassID taken;
        std::vector<ClassID> heard;
    };
    InterfacePtr<IDrawOrderEvents> events(GetExecutionContextSession(), IDrawOrderEvents::kIID);
    InterfacePtr<IDrawOrderIterator> iterator(
        static_cast<IDrawOrderIterator*>(CreateObject(kDrawOrderIteratorBoss, IDrawOrderIterator::kIID)));
    for (const ClassID taken : {kInvalidClass, kBeforeSpreadIterateEvent, kSpreadIterateEvent}) {
        Taker taker;
        taker.taken = taken;
        events->AddHandler(&taker);
        Visits visits;
        const VokMatrix identity;
        iterator->IterateDrawOrder(&identity, UIDRef(DB(), fSpread), &visits, 0);
        // The handler lives on the stack of this round. It is removed before the assertion below,
        // which can leave the test early.
        events->RemoveHandler(&taker);
        if (taken == kInvalidClass) {
            ASSERT_FALSE(visits.seen.empty());
            EXPECT_EQ(visits.seen.front(), fSpread);
            EXPECT_NE(std::find(visits.seen.begin(), visits.seen.end(), frame), visits.seen.end());
        } else {
            EXPECT_TRUE(visits.seen.empty()) << taken.Get();
        }
        // Unlike in drawing, taking the before event does not silence the closing event of the
        // walk.
        EXPECT_EQ(taker.heard.back(), kAfterSpreadIterateEvent) << taken.Get();
    }
}

TEST_F(SpreadShapeTest, PaintedAreaIsTheStrokeBoundsGrownByFive)
{
    InterfacePtr<IShape> shape(DB(), fSpread);
    VokRect expected = InterfacePtr<IGeometry>(DB(), fSpread)->GetStrokeBoundingBox();
    // A negative inset moves the sides outwards.
    expected.Inset(-5, -5);
    EXPECT_EQ(shape->GetPaintedBBox({}, Transform::InnerCoordinates()), expected);
}

} // namespace
