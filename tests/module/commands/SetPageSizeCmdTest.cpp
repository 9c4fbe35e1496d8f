// The page size command: refusals, which pages it resizes, where the items beside and on
// the pages end up, what it stores and announces, and undo.

#include "module/commands/SetPageSizeCmd.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/prefs/Preferences.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/IZeroPointPrefs.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <algorithm>
#include <limits>

namespace {

// Each test starts from a stored size of 612 by 792, a spread of two facing pages of that size,
// and a spread whose 400 by 400 page differs from it and so must keep its size. InSpread measures
// an item in spread coordinates, while Own reads the page's own geometry.
class SetPageSizeCmdTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fDocNode = InterfacePtr<IDocumentNode>(QueryDocumentNode(DB()));
        fSetup = QueryPreferences<IPageSetupPrefs>(fDocNode.get());
        {
            // The setup runs in an automatic undo sequence and leaves no step behind; the refusal
            // test relies on a history of 0 steps.
            CmdUtils::AutoUndoSequencePtr building(DB());
            fSetup->SetPageSize({612, 792});
            fSetup->SetWideOrientation(kFalse);
        }
        // A facing spread laid out as a document's are, its spine on the origin and its pages
        // centred on it; and a spread with one page of its own size.
        fSpread = fDoc.AddSpread({{-612, -396, 0, 396}, {0, -396, 612, 396}});
        fCustom = fDoc.AddSpread({{0, 0, 400, 400}});
        fLayer = fDoc.SpreadLayer(fSpread, fDoc.DocumentLayers().front(), false);
    }
    IDataBase* DB() const { return fDoc.DataBase(); }
    UID PageAt(UID spread, int32 i) const { return fDoc.Spread(spread)->GetPageUIDAt(i); }
    VokRect InSpread(UID item) const
    {
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            UIDRef(DB(), item), Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    }
    VokRect Own(UID page) const { return InterfacePtr<IGeometry>(DB(), page)->GetPathBoundingBox(); }

    ErrorCode SetSize(const VokPageSize& size)
    {
        return RunCommand(kSetPageSizeCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IDocSetupCmdData>(&cmd)->Set(
                UIDRef(DB(), fDoc.Document()), size, 0, 0, kFalse, 0, kFalse);
        });
    }

    SpreadFixture fDoc;
    InterfacePtr<IDocumentNode> fDocNode;
    InterfacePtr<IPageSetupPrefs> fSetup;
    UID fSpread, fCustom, fLayer;
};

TEST_F(SetPageSizeCmdTest, SizesOutsideTheLimitsAreRefusedAndChangeNothing)
{
    constexpr VokReal kNaN = std::numeric_limits<VokReal>::quiet_NaN();
    // The tolerance lies between 1e-9 and 1e-7: 1 - 1e-7 is refused here and 1 - 1e-9 is accepted
    // below. NaN has its own row because ordered comparisons with it are false, so a check for
    // "too small or too large" alone would let it pass.
    const VokPageSize refused[] = {
        {1 - 1e-7, 792},
        {612, 15552 + 1e-7},
        {0, 0},
        {20000, 792},
        {kNaN, 792},
        {612, -5},
        VokPageSize(PageSizeKind::kDefault),
    };
    for (const VokPageSize& size : refused) {
        SCOPED_TRACE(size.width);
        const DocumentBytes before = StoredBytes(*DB());
        EXPECT_EQ(SetSize(size), kCantSetPageSizeError);
        EXPECT_EQ(ErrorUtils::VokGetGlobalErrorString().GetText(),
            "A page's width and height must lie between 1 and 15552 points.");
        EXPECT_EQ(StoredBytes(*DB()), before);
        EXPECT_EQ(UndoHistory::CountUndoSteps(), 0);
    }
    // Within the tolerance of the limits, for pages whose margins fit.
    for (UID page : {PageAt(fSpread, 0), PageAt(fSpread, 1), PageAt(fCustom, 0)})
        InterfacePtr<IMargins>(DB(), page)->SetMarginValues(0, 0, 0, 0);
    // Margins that do not fit give the same error code as a size outside the limits. They are
    // cleared first, because a page about 1 point wide has no room for ordinary margins.
    EXPECT_EQ(SetSize({1 - 1e-9, 15552 + 1e-9}), kNoError);
}

TEST_F(SetPageSizeCmdTest, MarginsThatWouldNotFitRefuseTheSize)
{
    const UID master = fDoc.AddMasterSpread({{0, 0, 612, 792}});
    for (UID page : {PageAt(fSpread, 1), PageAt(master, 0)}) {
        SCOPED_TRACE(page.Get());
        InterfacePtr<IMargins> margins(DB(), page);
        // The margins take 300 + 300 = 600 points one way and 36 + 36 = 72 the other. A width of
        // 590 is too narrow, while 600 by 72 leaves nothing between the margins and is still
        // accepted.
        margins->SetMarginValues(300, 36, 300, 36);
        const DocumentBytes before = StoredBytes(*DB());
        EXPECT_EQ(SetSize({590, 792}), kCantSetPageSizeError);
        EXPECT_EQ(StoredBytes(*DB()), before);
        EXPECT_EQ(SetSize({600, 72}), kNoError);
        // Undo brings back 612 by 792, and the next line brings back small margins. Otherwise the
        // first page would still refuse 590 in the second round and the master page would go
        // untested.
        ASSERT_TRUE(UndoHistory::Undo());
        margins->SetMarginValues(36, 36, 36, 36);
    }
}

TEST_F(SetPageSizeCmdTest, PagesOfTheOldSizeGrowFromTheSpreadOriginAndItemsKeepTheirPlaces)
{
    // On the right page, beside it, and below both pages.
    const UID onPage = fDoc.AddFrame(fLayer, {256, -50, 356, 50});
    const UID beside = fDoc.AddFrame(fLayer, {650, -50, 750, 50});
    const UID below = fDoc.AddFrame(fLayer, {-50, 504, 50, 604});
    const UID master = fDoc.AddMasterSpread({{-612, 0, 0, 792}, {0, 0, 300, 300}});
    RecordingObserver heard(InterfacePtr<ISubject>(fDocNode, ISubject::kIID).get(), IGeometry::kIID);
    InterfacePtr<ISubject> workspace(fDocNode->GetWorkspaceRef(), ISubject::kIID);
    ASSERT_TRUE(workspace);
    RecordingObserver zeroPoint(workspace.get(), IZeroPointPrefs::kIID);

    // The frame on the page has its centre at 306 of 612, halfway across. Halfway across the new
    // width is 250, so the frame, still 100 wide, runs from 200 to 300.
    ASSERT_EQ(SetSize({500, 900}), kNoError);
    EXPECT_EQ(InSpread(PageAt(fSpread, 0)), (VokRect{-500, -450, 0, 450}));
    EXPECT_EQ(InSpread(PageAt(fSpread, 1)), (VokRect{0, -450, 500, 450}));
    EXPECT_EQ(Own(PageAt(fCustom, 0)), (VokRect{0, 0, 400, 400}));
    // Where the master's pages end up is the master spread's own arrangement.
    EXPECT_EQ(Own(PageAt(master, 0)).Width(), 500);
    EXPECT_EQ(Own(PageAt(master, 0)).Height(), 900);
    EXPECT_EQ(Own(PageAt(master, 1)), (VokRect{0, 0, 300, 300}));

    // Its relative place on the page; its distance from the page's nearest edge point,
    // which moves with the page; and below the pages, 108 under the new bottom.
    EXPECT_EQ(InSpread(onPage), (VokRect{200, -50, 300, 50}));
    // The centre was at (700, 0) and the nearest point of the old page at (612, 0), 88 away. The
    // new centre is 500 + 88 = 588, which gives 538 to 638.
    EXPECT_EQ(InSpread(beside), (VokRect{538, -50, 638, 50}));
    EXPECT_EQ(InSpread(below), (VokRect{-50, 558, 50, 658}));

    EXPECT_EQ(fSetup->GetPageSize(), (VokPageSize{500, 900}));
    EXPECT_FALSE(fSetup->GetWideOrientation());
    EXPECT_EQ(heard.Count(kSetPageSizeCmdBoss), 1);
    ASSERT_EQ(zeroPoint.fHeard.size(), 1u);
    EXPECT_EQ(zeroPoint.fHeard[0].change, kPageSizeZeroPointChange);
    EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "Set Page Size");
}

TEST_F(SetPageSizeCmdTest, ASpreadWithNothingBesideItsPagesLeavesItsItemsAlone)
{
    const UID onPage = fDoc.AddFrame(fLayer, {256, -50, 356, 50});
    const DocumentBytes before = StoredBytes(*DB());
    // Put back by its relative place, the frame would have its centre at 396 of 792 and run from
    // 346 to 446. It stays at 256 because no item of this spread lies outside the pages.
    ASSERT_EQ(SetSize({792, 612}), kNoError);
    EXPECT_EQ(InSpread(onPage), (VokRect{256, -50, 356, 50}));
    EXPECT_TRUE(fSetup->GetWideOrientation());

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(InSpread(PageAt(fSpread, 1)), (VokRect{0, -306, 792, 306}));
}

TEST_F(SetPageSizeCmdTest, ALockedItemKeepsItsPlaceAndTheItemsAfterItStillGoBack)
{
    // The frontmost item is put back first, at its distance from the nearest corner of the
    // pages: 38 right of them and 104 below them.
    const UID free = fDoc.AddFrame(fLayer, {650, 500, 750, 600});
    // Added last, this frame is in front and is reached before the free one, so failing to move it
    // must not end the work. Unlocked, its centre would go from (700, 396) to (588, 450).
    const UID locked = fDoc.AddFrame(fLayer, {650, 346, 750, 446});
    ASSERT_EQ(RunCommand(kLockItemsCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(kLockItems);
                      cmd.SetItemList(UIDList(DB(), {locked}));
                  }),
        kNoError);
    ASSERT_EQ(SetSize({500, 900}), kNoError);
    EXPECT_EQ(InSpread(locked), (VokRect{650, 346, 750, 446}));
    EXPECT_EQ(InSpread(free), (VokRect{538, 554, 638, 654}));
}

TEST_F(SetPageSizeCmdTest, TheSameSizePutsItemsBackWhereTheyWere)
{
    const UID beside = fDoc.AddFrame(fLayer, {650, -50, 750, 50});
    ASSERT_EQ(SetSize({612, 792}), kNoError);
    EXPECT_EQ(InSpread(beside), (VokRect{650, -50, 750, 50}));
    EXPECT_EQ(InSpread(PageAt(fSpread, 0)), (VokRect{-612, -396, 0, 396}));
}

TEST(RelativePointInRect, ZeroWidthGivesZeroAndOtherDivisionsStayInfinite)
{
    // On the left edge of a rectangle without width the quotient is 0 / 0, which would be NaN, so
    // the result is 0. Ten points off that edge, as in the last check, 10 / 0 stays infinite.
    EXPECT_EQ(GetRelativePointInRect({10, 0, 10, 100}, {10, 50}), (VokPoint{0, 0.5}));
    EXPECT_EQ(GetRelativePointInRect({0, 0, 200, 100}, {50, 100}), (VokPoint{0.25, 1}));
    EXPECT_TRUE(std::isinf(GetRelativePointInRect({10, 0, 10, 100}, {20, 50}).x));
}

} // namespace
