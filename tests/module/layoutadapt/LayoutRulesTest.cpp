#include "module/layoutadapt/LayoutRules.h"
#include "app/items/ItemClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ItemIDs.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutConstraints.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/layoutadapt/SnapshotKeys.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <cmath>
#include <optional>

namespace {

using Policy = ILayoutObject::LayoutPolicy;

/// The same rectangle with its axes swapped, for running a horizontal case vertically.
VokRect Transposed(const VokRect& r)
{
    return {r.top, r.left, r.bottom, r.right};
}
VokRect Along(bool vertical, const VokRect& r)
{
    return vertical ? Transposed(r) : r;
}

/// What the rule is given besides the page's old and new bounds.
struct Change {
    VokRect oldBounds, newBounds;
    VokRect crop{}, content{};
    bool fromMaster = false;
};

class LayoutRulesTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        // The page is its spread's second, so that its inner coordinates are not the spread's.
        // Rectangles in the tests are given in them, from the page's corner, wherever the
        // spread's listeners put the page between two steps.
        fSpread = fDoc->AddSpread({{0, 0, 600, 800}, {600, 0, 1200, 800}});
        fPage = fDoc->Spread(fSpread)->GetPageUIDAt(1);
        fContent = fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], false);
        fGuides = fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], true);
    }
    void TearDown() override
    {
        fStep.reset();
        SpreadFixtureTest::TearDown();
    }

    UIDList List(std::initializer_list<UID> uids) const { return UIDList(DB(), uids); }

    VokMatrix PageMatrix() const { return InterfacePtr<ITransform>(DB(), fPage)->GetInnerToSpreadMatrix(); }
    UID Frame(const VokRect& onPage) const
    {
        return fDoc->AddFrame(fContent, PageMatrix().Transform(onPage));
    }
    /// A frame with a 10 × 10 content item at its centre.
    UID FrameWithContent(const VokRect& onPage) const
    {
        const UID frame = Frame(onPage);
        const UID content = fDoc->AddChild(frame, kFrameItemBoss);
        InterfacePtr<IGeometry>(DB(), content)->SetPathBoundingBox(VokRect{0, 0, 10, 10});
        InterfacePtr<ITransform>(DB(), content)
            ->SetInnerToParentMatrix(VokMatrix::Translation(onPage.Width() / 2 - 5, onPage.Height() / 2 - 5));
        return frame;
    }
    /// A page guide across (or down) the page at that position from its corner.
    UID Guide(bool horizontal, VokReal position) const
    {
        const VokPoint at = PageMatrix().Transform(VokPoint{position, position});
        const VokRect page = PageMatrix().Transform(VokRect{0, 0, 600, 800});
        const UID guide = horizontal ? fDoc->AddGuide(fGuides, true, at.y, page.left, page.right)
                                     : fDoc->AddGuide(fGuides, false, at.x, page.top, page.bottom);
        InterfacePtr<IGuideItemData>(DB(), guide)->SetOwnerSpread(fPage);
        return guide;
    }
    /// Gives the page's guides to the spread, so that later cases start without them.
    void RetireGuides() const
    {
        InterfacePtr<IHierarchy> layer(DB(), fGuides);
        for (int32 i = 0; i < layer->GetChildCount(); ++i)
            if (InterfacePtr<IGuideItemData> guide(DB(), layer->GetChildUID(i)); guide)
                guide->SetOwnerSpread(fSpread);
    }
    VokRect Bounds(UID item) const
    {
        return PageMatrix().Inverse().Transform(QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            {DB(), item}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath));
    }
    VokPoint ContentCentre(UID frame) const
    {
        InterfacePtr<IHierarchy> node(DB(), frame);
        return Bounds(node->GetChildUID(0)).Center();
    }
    VokReal GuidePosition(UID guide) const
    {
        InterfacePtr<IGuideItemData> data(DB(), guide);
        const VokPoint origin = PageMatrix().Translation();
        return data->GetPosition() - (data->IsHorizontal() ? origin.y : origin.x);
    }

    void SetPolicy(UID page, int32 policy) const
    {
        InterfacePtr<ILayoutObject>(DB(), page)->SetLayoutPolicy(policy);
    }
    void SetConstraints(UID item, uint8 horizontal, uint8 vertical) const
    {
        InterfacePtr<ILayoutConstraints> constraints(DB(), item);
        constraints->SetHorizontalConstraint(horizontal);
        constraints->SetVerticalConstraint(vertical);
    }
    /// A single-page master spread applied to the page; answers the master page.
    UID ApplyMaster(const VokRect& masterPage) const
    {
        const UID master = fDoc->AddMasterSpread({masterPage});
        EXPECT_TRUE(InterfacePtr<IPageMasterInfo>(DB(), fPage)->SetMasterSpreadUID(master));
        return fDoc->Spread(master)->GetPageUIDAt(0);
    }
    VokMatrix Overlay() const { return InterfacePtr<IPageMasterInfo>(DB(), fPage)->GetMasterOverlayMatrix(); }

    /// The page has taken its new bounds, as the page-size command gives them, and its items
    /// are laid out again in an undoable step. The step stays open until the next relayout or
    /// EndStep, so that what the rule did is seen before the step ends and the model's
    /// listeners take their turn.
    ErrorCode Relayout(const Change& c, const UIDList& items)
    {
        EndStep();
        InterfacePtr<IGeometry>(DB(), fPage)->SetPathBoundingBox(c.newBounds);
        fStep.emplace("Relayout", UndoMode::kRegular);
        return ApplyLayoutRule({DB(), fPage}, items, UIDList(DB()), {}, c.oldBounds, PageMatrix(),
            c.newBounds, PageMatrix(), c.crop, c.content, c.fromMaster);
    }
    void EndStep() { fStep.reset(); }

    std::optional<TransactionScope> fStep;
    UID fSpread, fPage, fContent, fGuides;
};

TEST_F(LayoutRulesTest, ObjectBasedItemsFollowTheirConstraintsOnEitherAxis)
{
    // The page grows from 600 to 900 along the axis; frames are (100, 100, 200, 200) unless
    // the case says otherwise.
    struct Case {
        uint8 value;
        VokRect before, after;
    };
    const VokRect b{100, 100, 200, 200};
    const Case cases[] = {
        {2, b, {100 + 600.0 / 7, 100, 200 + 600.0 / 7, 200}},
        {6, b, b},
        {3, b, {400, 100, 500, 200}},
        {5, b, {100, 100, 500, 200}},
        {4, b, {100, 100, 300, 200}},
        {1, b, {150, 100, 500, 200}},
        {0, b, {150, 100, 300, 200}},
        // Touching the page from outside, at either edge: they keep touching it.
        {2, {-50, 100, 0, 200}, {-50, 100, 0, 200}},
        {2, {600, 100, 650, 200}, {900, 100, 950, 200}},
    };
    for (bool vertical : {false, true}) {
        SetPolicy(fPage, Policy::kLayoutPolicyObjectBased);
        for (const Case& c : cases) {
            const UID frame = FrameWithContent(Along(vertical, c.before));
            if (vertical)
                SetConstraints(frame, kLayoutConstraintDefault, c.value);
            else
                SetConstraints(frame, c.value, kLayoutConstraintDefault);
            const Change change{Along(vertical, {0, 0, 600, 800}), Along(vertical, {0, 0, 900, 800})};
            ASSERT_EQ(Relayout(change, List({frame})), kNoError);
            const std::string what = std::to_string(c.value) + (vertical ? " vertically" : " horizontally");
            EXPECT_EQ(Bounds(frame), Along(vertical, c.after)) << what;
            // The content keeps its place against the frame's centre.
            EXPECT_EQ(ContentCentre(frame), Bounds(frame).Center()) << what;
        }
    }
}

TEST_F(LayoutRulesTest, APageThatOnlyMovesTakesItsItemsAlong)
{
    for (int32 policy : {Policy::kLayoutPolicyRecenter, Policy::kLayoutPolicyObjectBased,
             Policy::kLayoutPolicyScale, Policy::kLayoutPolicyGuideBased}) {
        SetPolicy(fPage, policy);
        const UID frame = Frame({100, 100, 200, 200});
        // The guide-based rule moves along an axis only where guides divide the page.
        const UID down = Guide(false, 300), across = Guide(true, 300);
        ASSERT_EQ(Relayout({{0, 0, 600, 800}, {100, 50, 700, 850}}, List({frame, down, across})), kNoError);
        EXPECT_EQ(Bounds(frame), (VokRect{200, 150, 300, 250})) << "policy " << policy;
        EXPECT_NEAR(GuidePosition(down), 400, 1e-9) << "policy " << policy;
        EXPECT_NEAR(GuidePosition(across), 350, 1e-9) << "policy " << policy;
        RetireGuides();
    }
}

TEST_F(LayoutRulesTest, EachRuleMovesItsItemsAndTheMasterOverlay)
{
    // The page grows from 600 to 700 wide; its master page is as large as it was.
    struct Case {
        int32 policy;
        bool withGuide;
        VokRect after;
        VokMatrix overlay;
    };
    const Case cases[] = {
        // By the centre's shift.
        {Policy::kLayoutPolicyRecenter, false, {150, 100, 250, 200}, VokMatrix::Translation(50, 0)},
        // Fixed size at its relative place; the master page's corner likewise.
        {Policy::kLayoutPolicyObjectBased, false, {100 + 200.0 / 7, 100, 200 + 200.0 / 7, 200},
            VokMatrix::Translation(50, 0)},
        // Without crop item, snapshot or content rectangle the page is stretched.
        {Policy::kLayoutPolicyScale, false, {700.0 / 6, 100, 1400.0 / 6, 200}, VokMatrix::Scale(7.0 / 6, 1)},
        // The one guide, at 50, takes the whole growth; the master moves as its guides do.
        {Policy::kLayoutPolicyGuideBased, true, {200, 100, 300, 200}, VokMatrix::Translation(100, 0)},
    };
    ApplyMaster({0, 0, 600, 800});
    for (const Case& c : cases) {
        for (bool fromMaster : {false, true}) {
            SetPolicy(fPage, c.policy);
            InterfacePtr<IPageMasterInfo>(DB(), fPage)->SetMasterOverlayMatrix({});
            const UID frame = Frame({100, 100, 200, 200});
            UIDList items = List({frame});
            if (c.withGuide)
                items.Append(Guide(false, 50));
            Change change{{0, 0, 600, 800}, {0, 0, 700, 800}};
            change.fromMaster = fromMaster;
            ASSERT_EQ(Relayout(change, items), kNoError);
            EXPECT_EQ(Bounds(frame), c.after) << "policy " << c.policy;
            // A page resized through its master keeps its overlay.
            EXPECT_EQ(Overlay(), fromMaster ? VokMatrix{} : c.overlay) << "policy " << c.policy;
            RetireGuides();
        }
    }
}

TEST_F(LayoutRulesTest, ScaleFromTheCropItemOrTheContentOrStretchThePage)
{
    struct Case {
        const char* what;
        bool crop;
        VokRect content, newPage, before, after;
        VokMatrix overlay;
    };
    // Uniformly by the smaller ratio, 3 of 4 and 3: the reference's centre (200, 150) goes
    // to the new page's centre (400, 150).
    const VokMatrix uniform{3, 0, 0, 3, -200, -300};
    const Case cases[] = {
        {"from the crop item", true, {}, {0, 0, 800, 300}, {100, 100, 300, 200}, {100, 0, 700, 300}, uniform},
        {"from the content", false, {100, 100, 300, 200}, {0, 0, 800, 300}, {100, 100, 300, 200},
            {100, 0, 700, 300}, uniform},
        {"stretched", false, {}, {0, 0, 900, 400}, {100, 100, 200, 200}, {150, 50, 300, 100},
            VokMatrix::Scale(1.5, 0.5)},
    };
    ApplyMaster({0, 0, 600, 800});
    SetPolicy(fPage, Policy::kLayoutPolicyScale);
    for (const Case& c : cases) {
        InterfacePtr<IPageMasterInfo>(DB(), fPage)->SetMasterOverlayMatrix({});
        const UID frame = Frame(c.before);
        UIDList items = List({frame});
        Change change{{0, 0, 600, 800}, c.newPage, {}, c.content};
        UID crop = kInvalidUID;
        if (c.crop) {
            crop = Frame(c.before);
            InterfacePtr<IScript>(DB(), crop)->SetScriptLabel(VokString(kCropItemLabel));
            items.Insert(crop, 0);
            change.crop = c.before;
        }
        ASSERT_EQ(Relayout(change, items), kNoError) << c.what;
        EXPECT_EQ(Bounds(frame), c.after) << c.what;
        if (c.crop) {
            EXPECT_EQ(Bounds(crop), c.after) << c.what;
        }
        EXPECT_EQ(Overlay(), c.overlay) << c.what;
    }
}

TEST_F(LayoutRulesTest, GuidesShareTheGrowthOnEitherAxis)
{
    // Positions along the axis; the page is 400 long unless the case says otherwise, and
    // its other extent 800. Frames span 10 to 50 across the axis.
    struct Span {
        VokReal from, to;
    };
    struct Case {
        const char* what;
        VokRect newPage;
        std::vector<VokReal> guides, guidesAfter;
        std::vector<Span> frames, framesAfter;
    };
    const Case cases[] = {
        {"a guide in the first half moves with the growth", {0, 0, 600, 800}, {100}, {300},
            {{10, 50}, {80, 120}, {150, 200}}, {{10, 50}, {80, 320}, {350, 400}}},
        {"a guide in the second half stays", {0, 0, 600, 800}, {300}, {300},
            {{10, 50}, {280, 320}, {320, 360}}, {{10, 50}, {280, 520}, {520, 560}}},
        {"two guides take half each", {0, 0, 600, 800}, {100, 300}, {200, 400}, {{150, 200}, {350, 380}},
            {{250, 300}, {550, 580}}},
        // A frame that only touches a guide keeps touching it: the share goes in on the far
        // side of the guide's band.
        {"frames touching a guide that moves", {0, 0, 600, 800}, {100}, {300}, {{50, 100}, {100, 150}},
            {{50, 300}, {300, 350}}},
        {"frames touching a guide that stays", {0, 0, 600, 800}, {300}, {300}, {{250, 300}, {300, 350}},
            {{250, 300}, {300, 550}}},
        // After sharing the shrinkage the guide goes back to its relative place; the frame
        // across it would lose more than its width and keeps it.
        {"a shrinking page", {0, 0, 200, 800}, {100}, {50}, {{10, 50}, {80, 120}, {150, 200}},
            {{10, 50}, {80, 120}, {-50, 0}}},
        {"a page that only moves", {100, 0, 500, 800}, {100}, {200}, {{10, 50}, {80, 120}},
            {{110, 150}, {180, 220}}},
    };
    for (bool vertical : {false, true}) {
        SetPolicy(fPage, Policy::kLayoutPolicyGuideBased);
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (vertical ? " vertically" : " horizontally");
            UIDList items = List({});
            std::vector<UID> guides, frames;
            for (VokReal g : c.guides) {
                guides.push_back(Guide(vertical, g));
                items.Append(guides.back());
            }
            for (const Span& f : c.frames) {
                frames.push_back(FrameWithContent(Along(vertical, {f.from, 10, f.to, 50})));
                items.Append(frames.back());
            }
            ASSERT_EQ(
                Relayout({Along(vertical, {0, 0, 400, 800}), Along(vertical, c.newPage)}, items), kNoError)
                << what;
            for (std::size_t i = 0; i < guides.size(); ++i)
                EXPECT_NEAR(GuidePosition(guides[i]), c.guidesAfter[i], 1e-9) << what << ", guide " << i;
            for (std::size_t i = 0; i < frames.size(); ++i) {
                const Span& f = c.framesAfter[i];
                EXPECT_EQ(Bounds(frames[i]), Along(vertical, {f.from, 10, f.to, 50}))
                    << what << ", frame " << i;
                EXPECT_EQ(ContentCentre(frames[i]), Bounds(frames[i]).Center()) << what << ", frame " << i;
            }
            RetireGuides();
        }
    }
}

TEST_F(LayoutRulesTest, AFollowerReplaysEachGuideWhereTheEarlierSharesMovedIt)
{
    // Guides at 100 (moves with its share) and 300 (stays): after the first share of 100 the
    // second guide stands at 400 on the master page, and the follower's items meet it there.
    const UID master = fDoc->AddMasterSpread({{0, 0, 400, 800}});
    const UID masterPage = fDoc->Spread(master)->GetPageUIDAt(0);
    SetPolicy(masterPage, Policy::kLayoutPolicyGuideBased);
    const UID masterGuides = fDoc->SpreadLayer(master, fDoc->DocumentLayers()[0], true);
    UIDList guides(DB());
    for (VokReal at : {100.0, 300.0}) {
        guides.Append(fDoc->AddGuide(masterGuides, false, at, 0, 800));
        InterfacePtr<IGuideItemData>(DB(), guides.Last())->SetOwnerSpread(masterPage);
    }
    InterfacePtr<IGeometry>(DB(), fPage)->SetPathBoundingBox(VokRect{0, 0, 400, 800});
    ASSERT_TRUE(InterfacePtr<IPageMasterInfo>(DB(), fPage)->SetMasterSpreadUID(master));
    const struct {
        VokReal from, to, fromAfter, toAfter;
    } frames[] = {{80, 120, 80, 220}, {260, 290, 360, 390}, {300, 320, 400, 520}, {310, 350, 510, 550}};
    std::vector<UID> made;
    for (const auto& f : frames)
        made.push_back(Frame({f.from, 10, f.to, 50}));

    const VokRect oldBounds{0, 0, 400, 800}, newBounds{0, 0, 600, 800};
    InterfacePtr<IGeometry>(DB(), masterPage)->SetPathBoundingBox(newBounds);
    TransactionScope step("Relayout", UndoMode::kRegular);
    ASSERT_EQ(ApplyLayoutRule({DB(), masterPage}, guides, UIDList(DB(), {fPage}), {VokMatrix{}}, oldBounds,
                  VokMatrix{}, newBounds, VokMatrix{}, {}, {}, false),
        kNoError);
    EXPECT_NEAR(InterfacePtr<IGuideItemData>(guides.GetRef(1))->GetPosition(), 400, 1e-9);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(Bounds(made[i]), (VokRect{frames[i].fromAfter, 10, frames[i].toAfter, 50}))
            << "frame " << i;
}

TEST_F(LayoutRulesTest, PagesFollowingAMasterPageAreResizedAndReplayItsGuides)
{
    const UID master = fDoc->AddMasterSpread({{0, 0, 400, 800}});
    const UID masterPage = fDoc->Spread(master)->GetPageUIDAt(0);
    SetPolicy(masterPage, Policy::kLayoutPolicyGuideBased);
    const UID masterGuides = fDoc->SpreadLayer(master, fDoc->DocumentLayers()[0], true);
    const UID guide = fDoc->AddGuide(masterGuides, false, 100, 0, 800);
    InterfacePtr<IGuideItemData>(DB(), guide)->SetOwnerSpread(masterPage);

    InterfacePtr<IGeometry>(DB(), fPage)->SetPathBoundingBox(VokRect{0, 0, 400, 800});
    ASSERT_TRUE(InterfacePtr<IPageMasterInfo>(DB(), fPage)->SetMasterSpreadUID(master));
    const UID left = Frame({10, 10, 50, 50}), across = Frame({80, 10, 120, 50}),
              right = Frame({150, 10, 200, 50});

    const VokRect oldBounds{0, 0, 400, 800}, newBounds{0, 0, 600, 800};
    InterfacePtr<IGeometry>(DB(), masterPage)->SetPathBoundingBox(newBounds);
    TransactionScope step("Relayout", UndoMode::kRegular);
    ASSERT_EQ(ApplyLayoutRule({DB(), masterPage}, UIDList(DB(), {guide}), UIDList(DB(), {fPage}),
                  {VokMatrix{}}, oldBounds, VokMatrix{}, newBounds, VokMatrix{}, {}, {}, false),
        kNoError);
    EXPECT_NEAR(InterfacePtr<IGuideItemData>(DB(), guide)->GetPosition(), 300, 1e-9);
    EXPECT_EQ(InterfacePtr<IGeometry>(DB(), fPage)->GetPathBoundingBox(), newBounds);
    EXPECT_EQ(Bounds(left), (VokRect{10, 10, 50, 50}));
    EXPECT_EQ(Bounds(across), (VokRect{80, 10, 320, 50}));
    EXPECT_EQ(Bounds(right), (VokRect{350, 10, 400, 50}));
}

TEST_F(LayoutRulesTest, SnapshotsLayTheItemsOutBeforeTheRule)
{
    const UID frame = Frame({});
    auto place = [&](const VokRect& r) {
        InterfacePtr<IGeometry>(DB(), frame)->SetPathBoundingBox(VokRect{0, 0, r.Width(), r.Height()});
        InterfacePtr<ITransform>(DB(), frame)
            ->SetInnerToParentMatrix(VokMatrix::Translation(r.left, r.top) * PageMatrix());
    };
    auto record = [&](const VokRect& page, const VokRect& at) {
        InterfacePtr<IGeometry>(DB(), fPage)->SetPathBoundingBox(page);
        place(at);
        ASSERT_EQ(RunCommand(kSnapshotLayoutCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(List({fPage})); }),
            kNoError);
    };
    const VokRect small{0, 0, 612, 792}, large{0, 0, 1224, 1584}, between{0, 0, 918, 1188};
    const VokRect atSmall{100, 100, 200, 300}, atLarge{600, 200, 800, 600};
    record(small, atSmall);
    record(large, atLarge);

    using Mode = ILayoutSnapshotData::LayoutSnapshotBlendingMode;
    struct Case {
        const char* what;
        int32 policy, mode;
        VokRect to;
        VokRect after;
    };
    const VokRect elsewhere{5, 5, 15, 15};
    const Case cases[] = {
        {"nearest at a snapshot's size", Policy::kLayoutPolicyRecenter, Mode::kSnapshotBlendingNearest, large,
            atLarge},
        {"linear at a snapshot's size", Policy::kLayoutPolicyRecenter, Mode::kSnapshotBlendingLinear, small,
            atSmall},
        {"full at a snapshot's size", Policy::kLayoutPolicyScale, Mode::kSnapshotBlendingFull, large,
            atLarge},
        // Ignored snapshots leave the rule alone: the centre moves by (306, 396).
        {"ignored snapshots", Policy::kLayoutPolicyRecenter, Mode::kSnapshotBlendingIgnore, large,
            {311, 401, 321, 411}},
        // The nearest snapshot lays out for its own page; the rule bridges to the new one.
        {"nearest, then the rule", Policy::kLayoutPolicyRecenter, Mode::kSnapshotBlendingNearest,
            {0, 0, 712, 792}, {150, 100, 250, 300}},
        {"a page whose policy is off", Policy::kLayoutPolicyOff, Mode::kSnapshotBlendingFull, large,
            elsewhere},
        {"a page that follows its master", Policy::kLayoutPolicyFollowMaster, Mode::kSnapshotBlendingFull,
            large, elsewhere},
    };
    InterfacePtr<ILayoutSnapshotData> snapshots(DB(), fPage);
    for (const Case& c : cases) {
        SetPolicy(fPage, c.policy);
        snapshots->SetBlendingMode(c.mode);
        place(elsewhere);
        ASSERT_EQ(Relayout({small, c.to}, List({frame})), kNoError) << c.what;
        // Blended keys come back through trigonometry: equal to a millionth.
        const VokRect r = Bounds(frame);
        for (auto [got, want] : {std::pair{r.left, c.after.left}, {r.top, c.after.top},
                 {r.right, c.after.right}, {r.bottom, c.after.bottom}})
            EXPECT_NEAR(got, want, 1e-6) << c.what;
    }

    // Half way in size: each snapshot, scaled to the page, would put the frame's left edge at
    // 150 (the small one) or 450 (the large one).
    SetPolicy(fPage, Policy::kLayoutPolicyRecenter);
    snapshots->SetBlendingMode(Mode::kSnapshotBlendingLinear);
    place(elsewhere);
    ASSERT_EQ(Relayout({small, between}, List({frame})), kNoError);
    EXPECT_GT(Bounds(frame).left, 150 + 1);
    EXPECT_LT(Bounds(frame).left, 450 - 1);
}

bool IsFinite(const VokRect& r)
{
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom);
}

TEST_F(LayoutRulesTest, PagesWithoutWidthOrHeightPutNothingNonFiniteIntoTheDocument)
{
    struct Case {
        const char* what;
        Change change;
    };
    const Case cases[] = {
        {"an old page without width", {{0, 0, 0, 800}, {0, 0, 600, 800}}},
        {"an old page without height", {{0, 0, 600, 0}, {0, 0, 600, 800}}},
        {"a content rectangle without height",
            {{0, 0, 600, 800}, {0, 0, 900, 800}, {}, {100, 100, 300, 100}}},
        {"a crop rectangle without width", {{0, 0, 600, 800}, {0, 0, 900, 800}, {100, 100, 100, 300}}},
    };
    ApplyMaster({0, 0, 0, 800});
    for (int32 policy : {Policy::kLayoutPolicyRecenter, Policy::kLayoutPolicyObjectBased,
             Policy::kLayoutPolicyScale, Policy::kLayoutPolicyGuideBased}) {
        for (const Case& c : cases) {
            SetPolicy(fPage, policy);
            // Constraints that scale with the page along both axes.
            const UID frame = FrameWithContent({100, 100, 200, 200});
            SetConstraints(frame, 0, 0);
            const UID guide = Guide(false, 0);
            ASSERT_EQ(Relayout(c.change, List({frame, guide})), kNoError) << c.what;
            const std::string what = std::string(c.what) + ", policy " + std::to_string(policy);
            EXPECT_TRUE(IsFinite(Bounds(frame))) << what;
            EXPECT_TRUE(std::isfinite(ContentCentre(frame).x)) << what;
            EXPECT_TRUE(IsFinite(Bounds(guide))) << what;
            EXPECT_TRUE(Overlay().IsFinite()) << what;
        }
    }
}

TEST_F(LayoutRulesTest, TheFirstFailingCommandEndsTheRule)
{
    // An item without bounds can be moved but not resized.
    const ClassID kUnsizedItemBoss{0x10e81};
    static const bool declared = [kUnsizedItemBoss] {
        const BossEntry item[] = {
            {IHierarchy::kIID, kHierarchyNodeImpl},
            {ITransform::kIID, kPageItemTransformImpl},
            {ILayoutConstraints::kIID, kLayoutConstraintsImpl},
        };
        TheObjectModel().AddClass(kUnsizedItemBoss, kInvalidClass, item);
        return true;
    }();
    (void)declared;
    SetPolicy(fPage, Policy::kLayoutPolicyObjectBased);
    const UID before = Frame({100, 100, 200, 200}), after = Frame({500, 100, 550, 200});
    const UID unsized = fDoc->AddChild(fContent, kUnsizedItemBoss);
    for (UID item : {before, unsized, after})
        SetConstraints(item, 5, 6);

    const Change change{{0, 0, 600, 800}, {0, 0, 900, 800}};
    InterfacePtr<IGeometry>(DB(), fPage)->SetPathBoundingBox(change.newBounds);
    TransactionScope step("Relayout", UndoMode::kRegular);
    EXPECT_NE(ApplyLayoutRule({DB(), fPage}, List({before, unsized, after}), UIDList(DB()), {},
                  change.oldBounds, PageMatrix(), change.newBounds, PageMatrix(), {}, {}, false),
        kNoError);
    EXPECT_EQ(Bounds(before), (VokRect{100, 100, 500, 200}));
    EXPECT_EQ(Bounds(after), (VokRect{500, 100, 550, 200}));
}

TEST_F(LayoutRulesTest, OneUndoTakesBackTheWholeRelayout)
{
    ApplyMaster({0, 0, 600, 800});
    SetPolicy(fPage, Policy::kLayoutPolicyObjectBased);
    const UID stretching = FrameWithContent({100, 100, 200, 200});
    SetConstraints(stretching, 5, 5);
    const UID moving = Frame({300, 300, 400, 400});
    const VokPoint content = ContentCentre(stretching);

    ASSERT_EQ(Relayout({{0, 0, 600, 800}, {0, 0, 900, 1000}}, List({stretching, moving})), kNoError);
    ASSERT_NE(Bounds(stretching), (VokRect{100, 100, 200, 200}));
    ASSERT_NE(Overlay(), VokMatrix{});

    EndStep();
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Bounds(stretching), (VokRect{100, 100, 200, 200}));
    EXPECT_EQ(ContentCentre(stretching), content);
    EXPECT_EQ(Bounds(moving), (VokRect{300, 300, 400, 400}));
    EXPECT_EQ(Overlay(), VokMatrix{});
}

} // namespace
