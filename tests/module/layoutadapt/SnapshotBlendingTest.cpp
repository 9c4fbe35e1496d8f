/*
 * Records the layout of a page at several sizes, then applies the records at a chosen size and
 * blending mode and checks where the frame, the reported page rectangle and the crop end up. The
 * fixture builds a spread with one frame on its second page; Record captures the state of that
 * page, and ApplyAt parks the frame elsewhere before asking for the snapshots. Recording has to
 * come before applying, and results are read in spread coordinates and brought back to the page's
 * corner for comparison. Some tests skip Record and load a handmade stream or pass records and
 * weights directly.
 */
#include "app/items/ItemClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemHiddenData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "host/scripting/IScript.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/layoutadapt/SnapshotApplication.h"
#include "module/layoutadapt/SnapshotKeys.h"
#include "tests/module/layoutadapt/SnapshotStreamBytes.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <cmath>

namespace {

using Mode = ILayoutSnapshotData::LayoutSnapshotBlendingMode;

/// Where the page's frame lies at each recorded size, in spread coordinates.
struct Placement {
    // The frame is measured from the page's corner: Place adds kPageLeft when writing and OnPage
    // takes it off when reading.
    VokReal width, height;
    VokRect frame;
};
const Placement kPortrait{612, 792, {100, 100, 200, 300}};
// The page is exactly twice the portrait one, but the frame is not twice the portrait frame (that
// would be 200, 200, 400, 600), so a test can tell this record from a scaled copy of the small
// one.
const Placement kLargePortrait{1224, 1584, {600, 200, 800, 600}};
const Placement kLandscape{792, 612, {300, 50, 500, 150}};
/// Where the page lies in its spread; placements are given from the page's corner.
constexpr VokReal kPageLeft = 612;

// Only x is shifted, since the page's top lies at 0 in the spread.
VokRect OnPage(const VokRect& inSpread)
{
    return {inSpread.left - kPageLeft, inSpread.top, inSpread.right - kPageLeft, inSpread.bottom};
}

class SnapshotBlendingTest : public SpreadFixtureTest {
protected:
    // The order matters: the page is looked up in the new spread, and Content() needs fSpread
    // before the frame can be given a parent.
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        // The page is the spread's second, so that its inner coordinates are not the spread's.
        fSpread = fDoc->AddSpread({{0, 0, 612, 792}, {kPageLeft, 0, kPageLeft + 612, 792}});
        fPage = fDoc->Spread(fSpread)->GetPageUIDAt(1);
        fFrame = fDoc->AddFrame(Content(), {});
        Place(fFrame, kPortrait.frame);
        fData = InterfacePtr<ILayoutSnapshotData>(fDoc->DataBase(), fPage);
    }
    void TearDown() override
    {
        // The pointer refers to an object in the document's database, so it is let go before the
        // base class takes the document down.
        fData = {};
        SpreadFixtureTest::TearDown();
    }

    UID Content() const { return fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], false); }
    void Place(UID item, const VokRect& r) const
    {
        // The path starts at 0, 0 and the matrix carries the whole offset. The portrait frame
        // becomes a path of 100 by 200 moved by 712, 100.
        InterfacePtr<IGeometry>(fDoc->DataBase(), item)
            ->SetPathBoundingBox(VokRect{0, 0, r.Width(), r.Height()});
        InterfacePtr<ITransform>(fDoc->DataBase(), item)
            ->SetInnerToParentMatrix(VokMatrix::Translation(r.left + kPageLeft, r.top));
    }
    void SetPageSize(VokReal width, VokReal height) const
    {
        InterfacePtr<IGeometry>(fDoc->DataBase(), fPage)->SetPathBoundingBox(VokRect{0, 0, width, height});
    }
    void Record(const Placement& p) const
    {
        // The command captures the page as it stands, so the size and the frame must both be set
        // before it runs. The list names the page, not the frame.
        SetPageSize(p.width, p.height);
        Place(fFrame, p.frame);
        ASSERT_EQ(RunCommand(kSnapshotLayoutCmdBoss,
                      [&](ICommand& cmd) { cmd.SetItemList(UIDList(fDoc->DataBase(), {fPage})); }),
            kNoError);
    }
    VokRect FrameInSpread() const
    {
        // The page offset is taken off, so the result compares directly with Placement::frame.
        return OnPage(QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            {fDoc->DataBase(), fFrame}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath));
    }
    /// Resizes the page, moves the frame out of the way and applies the snapshots in mode.
    ErrorCode ApplyAt(VokReal width, VokReal height, int32 mode, VokRect* pageRect, VokRect* crop = nullptr)
    {
        fData->SetBlendingMode(mode);
        SetPageSize(width, height);
        // A 10 by 10 rectangle that matches no recorded placement, so a frame left alone cannot
        // pass for a restored one.
        Place(fFrame, {5, 5, 15, 15});
        // The step opens after the page and frame are prepared, so an undo takes back what
        // ApplySnapshots did and leaves the parked frame.
        TransactionScope step("Apply snapshots", UndoMode::kRegular);
        // The rectangle passed in starts at the page's own corner, while pageRect and crop come
        // back in spread coordinates; callers put them through OnPage.
        return ApplySnapshots(
            {fDoc->DataBase(), fPage}, fData.get(), {0, 0, width, height}, pageRect, nullptr, crop);
    }

    UID fSpread, fPage, fFrame;
    InterfacePtr<ILayoutSnapshotData> fData;
};

TEST_F(SnapshotBlendingTest, EachModeRestoresASnapshotAtItsOwnSize)
{
    // All three are recorded before any is applied, so each case has to pick its own snapshot out
    // of several.
    Record(kPortrait);
    Record(kLargePortrait);
    Record(kLandscape);
    struct Case {
        int32 mode;
        Placement at;
    };
    const Case cases[] = {
        {Mode::kSnapshotBlendingNearest, kPortrait},
        {Mode::kSnapshotBlendingNearest, kLandscape},
        {Mode::kSnapshotBlendingLinear, kPortrait},
        {Mode::kSnapshotBlendingLinear, kLargePortrait},
        {Mode::kSnapshotBlendingLinear, kLandscape},
        {Mode::kSnapshotBlendingFull, kPortrait},
        {Mode::kSnapshotBlendingFull, kLargePortrait},
        {Mode::kSnapshotBlendingFull, kLandscape},
    };
    for (const Case& c : cases) {
        // Starting from -1 makes the check below fail if the rectangle is never written.
        VokRect pageRect{-1, -1, -1, -1};
        EXPECT_EQ(ApplyAt(c.at.width, c.at.height, c.mode, &pageRect), kNoError);
        EXPECT_EQ(FrameInSpread(), c.at.frame) << "mode " << c.mode << " at " << c.at.width;
        // An exact match reports the new page rectangle itself.
        EXPECT_EQ(OnPage(pageRect), (VokRect{0, 0, c.at.width, c.at.height})) << "mode " << c.mode;
    }
}

TEST_F(SnapshotBlendingTest, ASizeBetweenTwoSnapshotsLiesBetweenThem)
{
    Record(kPortrait);
    Record(kLargePortrait);
    Record(kLandscape);
    // Half way in size: each snapshot, scaled to the page, would put the frame's left edge at
    // 150 (the small one) or 450 (the large one).
    VokRect pageRect;
    // 918 by 1188 is 1.5 times the small page and 0.75 times the large one, hence 100 * 1.5 = 150
    // and 600 * 0.75 = 450.
    ASSERT_EQ(ApplyAt(918, 1188, Mode::kSnapshotBlendingLinear, &pageRect), kNoError);
    const VokRect blended = FrameInSpread();
    // The margin of one point rules out a result that merely takes one of the two snapshots.
    EXPECT_GT(blended.left, 150 + 1);
    EXPECT_LT(blended.left, 450 - 1);
    // Both snapshots scale to the same width, 100 * 1.5 = 200 * 0.75 = 150, so the blend must give
    // 150 whatever the weights are.
    EXPECT_NEAR(blended.Width(), 150, 1e-6);
    EXPECT_EQ(OnPage(pageRect), (VokRect{0, 0, 918, 1188}));

    // Nearest takes one snapshot as it was, on its own page; bridging to the new page is left
    // to the page's layout rule.
    ASSERT_EQ(ApplyAt(918, 1188, Mode::kSnapshotBlendingNearest, &pageRect), kNoError);
    // Either portrait snapshot is accepted. If the frame matches neither, the large one is chosen
    // here and the next check fails.
    const Placement& near = FrameInSpread() == kPortrait.frame ? kPortrait : kLargePortrait;
    EXPECT_EQ(FrameInSpread(), near.frame);
    // The reported rectangle has the size of the chosen snapshot's page, not the 918 by 1188 asked
    // for.
    EXPECT_NEAR(pageRect.Width(), near.width, 1e-6);
    EXPECT_NEAR(pageRect.Height(), near.height, 1e-6);
}

TEST_F(SnapshotBlendingTest, SnapshotsThatTakeNoPartChangeNothing)
{
    Record(kPortrait);
    Record(kLargePortrait);
    struct Case {
        const char* what;
        int32 mode;
        VokRect page;
    };
    const Case cases[] = {
        {"ignore", Mode::kSnapshotBlendingIgnore, {0, 0, 612, 792}},
        {"a mode outside the list", 7, {0, 0, 612, 792}},
        {"linear on a wide page with tall snapshots", Mode::kSnapshotBlendingLinear, {0, 0, 900, 700}},
        {"a page without height", Mode::kSnapshotBlendingFull, {0, 0, 612, 0}},
        {"a page without width", Mode::kSnapshotBlendingFull, {0, 0, 0, 792}},
    };
    for (const Case& c : cases) {
        // Both rectangles must come back exactly as handed in; taking no part is reported as
        // kNoError, so the return value alone would not show it.
        const VokRect untouched{-1, -1, -1, -1};
        VokRect pageRect = untouched, crop = untouched;
        EXPECT_EQ(ApplyAt(c.page.Width(), c.page.Height(), c.mode, &pageRect, &crop), kNoError) << c.what;
        EXPECT_EQ(FrameInSpread(), (VokRect{5, 5, 15, 15})) << c.what;
        EXPECT_EQ(pageRect, untouched) << c.what;
        EXPECT_EQ(crop, untouched) << c.what;
    }
}

TEST_F(SnapshotBlendingTest, HiddenStateCropAndContentAreRestored)
{
    const UID image = fDoc->AddChild(fFrame, kFrameItemBoss);
    InterfacePtr<ITransform> imageTransform(fDoc->DataBase(), image);
    InterfacePtr<IItemHiddenData> hidden(fDoc->DataBase(), fFrame);
    // The label makes the frame the crop item, so crop is expected to equal the frame's recorded
    // rectangle.
    InterfacePtr<IScript>(fDoc->DataBase(), fFrame)->SetScriptLabel(VokString(kCropItemLabel));

    imageTransform->SetInnerToParentMatrix(VokMatrix::Scale(0.5, 0.5));
    hidden->SetHidden(kTrue);
    Record(kPortrait);
    // The child and the hidden flag now differ from the first record. They keep these values after
    // the second one, so the first apply has to change both and the second has to change them
    // back.
    imageTransform->SetInnerToParentMatrix(VokMatrix::Translation(7, 9));
    hidden->SetHidden(kFalse);
    Record(kLargePortrait);

    VokRect pageRect, crop;
    ASSERT_EQ(ApplyAt(612, 792, Mode::kSnapshotBlendingFull, &pageRect, &crop), kNoError);
    EXPECT_TRUE(hidden->IsHidden());
    EXPECT_EQ(imageTransform->GetInnerToParentMatrix(), VokMatrix::Scale(0.5, 0.5));
    EXPECT_EQ(OnPage(crop), kPortrait.frame);

    ASSERT_EQ(ApplyAt(1224, 1584, Mode::kSnapshotBlendingFull, &pageRect, &crop), kNoError);
    EXPECT_FALSE(hidden->IsHidden());
    EXPECT_EQ(imageTransform->GetInnerToParentMatrix(), VokMatrix::Translation(7, 9));
    EXPECT_EQ(OnPage(crop), kLargePortrait.frame);
}

TEST_F(SnapshotBlendingTest, AnItemIsHiddenOnlyWhenItsHiddenRecordsWeighMoreThanHalf)
{
    // Three records of the frame where it lies, told apart only by their hidden flag.
    SnapshotItem record;
    // The record copies the frame's present matrix and bounds, so applying it at any split of
    // weights that add up to 1 must leave the frame where it is.
    record.item = fFrame;
    record.matrix = InterfacePtr<ITransform>(fDoc->DataBase(), fFrame)->GetInnerToSpreadMatrix();
    record.bounds = InterfacePtr<IGeometry>(fDoc->DataBase(), fFrame)->GetPathBoundingBox();
    // Each snapshot is passed as a list of items; here each list holds the one frame, with only
    // the flag differing.
    auto records = [&](bool hidden) {
        SnapshotItem r = record;
        r.flag = hidden ? kTrue : kFalse;
        return std::vector<SnapshotItem>{r};
    };
    struct Case {
        // The weights of hidden records are added up and must exceed one half: 0.25 + 0.25 = 0.5
        // leaves the frame shown, while 0.3 + 0.3 = 0.6 hides it although the shown record has the
        // largest single weight, 0.4.
        VokReal wa, wb, wc;
        bool hidden;
    };
    // a and b are hidden, c shown.
    const Case cases[] = {
        {0.5, 0, 0.5, false},
        {0.6, 0, 0.4, true},
        {0.25, 0.25, 0.5, false},
        {0.3, 0.3, 0.4, true},
    };
    InterfacePtr<IItemHiddenData> hidden(fDoc->DataBase(), fFrame);
    for (const Case& c : cases) {
        // The frame starts in the opposite state, so a call that changed nothing would fail the
        // check.
        hidden->SetHidden(c.hidden ? kFalse : kTrue);
        TransactionScope step("Apply snapshots", UndoMode::kRegular);
        ASSERT_EQ(ApplySnapshotTransforms(fDoc->DataBase(), VokMatrix{}, kInvalidUID, records(true), c.wa,
                      records(true), c.wb, records(false), c.wc),
            kNoError);
        EXPECT_EQ(bool(hidden->IsHidden()), c.hidden) << c.wa << " " << c.wb << " " << c.wc;
        EXPECT_EQ(FrameInSpread(), kPortrait.frame);
    }
}

TEST_F(SnapshotBlendingTest, ApplyingIsOneUndoableStep)
{
    Record(kPortrait);
    Record(kLandscape);
    VokRect pageRect;
    ASSERT_EQ(ApplyAt(612, 792, Mode::kSnapshotBlendingNearest, &pageRect), kNoError);
    ASSERT_EQ(FrameInSpread(), kPortrait.frame);
    // One undo must bring back position and size together. The frame returns to the parked
    // rectangle because ApplyAt put it there before opening its step.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(FrameInSpread(), (VokRect{5, 5, 15, 15}));
}

/// A stream of one snapshot at the portrait key, on that page rectangle, of frames with bounds.
IVokStream::Bytes OneSnapshot(
    UID page, const VokRect& pageRect, const std::vector<std::pair<UID, VokRect>>& frames)
{
    // The values must follow the order in which the slot reads them, so a change to the stream's
    // layout has to be repeated here.
    SnapshotStreamBytes b;
    b.Int32(SnapshotStreamBytes::kMarker).Int32(Mode::kSnapshotBlendingFull).Int32(1);
    b.Id(page).Id(kInvalidUID).Int32(1);
    // The key is made from 612 by 792 whatever pageRect says, which lets a test pair a matching
    // key with an unusable page rectangle.
    b.Point(RoundSnapshotKey(ComputeSnapshotKey({612, 792}, kDefaultBaseTextSize)));
    // The last number announces how many frames follow and must agree with the loop below.
    b.Rect({}).Rect(pageRect).Real(kDefaultBaseTextSize).Int32(int32(frames.size()));
    for (const auto& [frame, bounds] : frames)
        b.Id(frame).Matrix(VokMatrix::Scale(0.001, 0.001)).Rect(bounds).Bool16(kFalse).Bool16(kFalse);
    return b.bytes;
}

TEST_F(SnapshotBlendingTest, ASnapshotPageWithoutAreaTakesNoPart)
{
    // The key fits the requested size exactly, yet the recorded page has no height. The stream
    // itself loads without failure; the snapshot is passed over only when applied.
    ASSERT_TRUE(LoadSlot(fData.get(), OneSnapshot(fPage, {0, 0, 612, 0}, {{fFrame, {0, 0, 10, 10}}})));
    VokRect pageRect{-1, -1, -1, -1};
    EXPECT_EQ(ApplyAt(612, 792, Mode::kSnapshotBlendingFull, &pageRect), kNoError);
    EXPECT_EQ(FrameInSpread(), (VokRect{5, 5, 15, 15}));
    EXPECT_EQ(pageRect, (VokRect{-1, -1, -1, -1}));
}

TEST_F(SnapshotBlendingTest, AFailedResizeStopsTheItemsAfterIt)
{
    // A second frame at a known place shows whether the work went on after the first one failed.
    const UID second = fDoc->AddFrame(Content(), {});
    Place(second, {50, 50, 60, 60});
    // Bounds whose right edge lies left of the left one cannot be given to an item.
    ASSERT_TRUE(LoadSlot(fData.get(),
        OneSnapshot(fPage, {0, 0, 612, 792}, {{fFrame, {10, 0, 0, 10}}, {second, {0, 0, 30, 30}}})));
    VokRect pageRect;
    EXPECT_NE(ApplyAt(612, 792, Mode::kSnapshotBlendingFull, &pageRect), kNoError);
    // FrameInSpread looks only at fFrame, so the second frame's bounds are asked for here. It must
    // not have received the 30 by 30 bounds recorded for it.
    EXPECT_EQ(OnPage(QueryUtils<IItemBoundsUtils>()->GetItemBounds(
                  {fDoc->DataBase(), second}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath)),
        (VokRect{50, 50, 60, 60}));
}

TEST(BlendMatricesTest, WeightsBlendScaleRotationAndTranslation)
{
    const VokMatrix a = VokMatrix::Scale(2, 2) * VokMatrix::Rotation(90) * VokMatrix::Translation(10, 0);
    const VokMatrix b = VokMatrix::Scale(4, 2) * VokMatrix::Translation(30, 20);
    VokMatrix out;
    // With the whole weight on a, the result must be a itself; the b matrices in the other two
    // places have weight 0 and must not show.
    BlendMatrices(out, 1, a, 0, b, 0, b);
    EXPECT_EQ(out, a);
    // The parts are averaged one by one: scale (2 + 4) / 2 = 3 and (2 + 2) / 2 = 2, angle (90 + 0)
    // / 2 = 45, offset 20, 10. Averaging the matrix entries instead would shrink the x scale to
    // about 2.24.
    BlendMatrices(out, 0.5, a, 0.5, b, 0, a);
    EXPECT_EQ(out, VokMatrix::Scale(3, 2) * VokMatrix::Rotation(45) * VokMatrix::Translation(20, 10));
}

} // namespace
