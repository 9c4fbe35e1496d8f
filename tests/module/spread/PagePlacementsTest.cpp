/*
 * Checks how frames follow when a page changes sides between left-hand and right-hand, since the
 * inside and outside margins then swap places. Each test records page placements, moves the spine
 * or otherwise changes the spread, applies the records and compares the left edges of the frames.
 * Recording has to come before the change, because the old side and inside margin can't be read
 * afterwards. Page sides are read through the page list, which has to be invalidated after each
 * change to the spine.
 */
#include "host/base/ErrorUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemLockData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ISpreadUtils.h"
#include "module/spread/ScopedPagePlacements.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

// The spine is at x = 0 in spread coordinates, so a frame from -540 to -400 is on the left-hand
// page, while one from -50 to 50 touches both pages.
constexpr VokRect kLeftPageRect{-612, 0, 0, 792};
constexpr VokRect kRightPageRect{0, 0, 612, 792};

/// A facing-pages spread of a left-hand and a right-hand page, with frames on each page, a
/// locked one among them, and one across the spine. Moving the spine to the end of the
/// spread turns the right-hand page into a left-hand one; the left-hand page keeps its side.
class FacingSpread {
public:
    FacingSpread()
        : fDoc(std::make_unique<SpreadFixture>())
    {
        InterfacePtr<IPageSetupPrefs> setup(
            InterfacePtr<IDocumentNode>(DB(), fDoc->Document())->GetWorkspaceRef());
        setup->SetPagesPerSpread(2);
        setup->SetBinding(kLeftToRightBinding);
        fSpread = fDoc->AddSpread({kLeftPageRect, kRightPageRect});
        fLeft = fDoc->Spread(fSpread)->GetPageUIDAt(0);
        fRight = fDoc->Spread(fSpread)->GetPageUIDAt(1);
        const UID layer = fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], false);
        fOnLeft = fDoc->AddFrame(layer, {-540, 100, -400, 200});
        fOnRight = fDoc->AddFrame(layer, {100, 100, 200, 200});
        // Expected to move like the unlocked frame beside it: a lock doesn't exempt an item from
        // following its page.
        fLockedOnRight = fDoc->AddFrame(layer, {300, 300, 400, 400});
        InterfacePtr<IItemLockData>(DB(), fLockedOnRight)->SetLocked(kTrue);
        fAcrossSpine = fDoc->AddFrame(layer, {-50, 100, 50, 200});
        // The left-hand page has margins of its own that differ, yet its frame is expected to stay
        // at -540 when the spine goes to the end. This shows that a shift needs a change of side,
        // not just unequal margins.
        SetMargins(fLeft, 36, 72, kTrue);
        PageList()->InvalidatePagesFrom(0);
    }

    IDataBase* DB() const { return fDoc->DataBase(); }
    InterfacePtr<IPageList> PageList() const { return {DB(), fDoc->Document()}; }
    InterfacePtr<ISpreadList> Spreads() const { return {DB(), fDoc->Document()}; }

    /// Stored as for a right-hand page: the inside margin on the left.
    void SetMargins(UID page, VokReal inside, VokReal outside, bool16 overrides) const
    {
        InterfacePtr<IMargins> margins(DB(), page);
        margins->SetMarginValues(inside, 36, outside, 36);
        margins->SetOverridesMaster(overrides);
    }
    /// Puts the spine after the spread's last page: every page a left-hand page.
    void SpineToTheEnd() const
    {
        // This changes only the sides. The frames keep their positions until the placements are
        // applied.
        InterfacePtr<ISpreadBindingLocation>(DB(), fSpread)->Set(kBindingLocationAtEnd);
        PageList()->InvalidatePagesFrom(0);
    }
    VokReal Left(UID item) const
    {
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        return bounds->GetItemBounds(
                         {DB(), item}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath)
            .left;
    }
    std::vector<VokReal> Lefts() const
    {
        return {Left(fOnLeft), Left(fOnRight), Left(fLockedOnRight), Left(fAcrossSpine), Left(fLeft),
            Left(fRight)};
    }
    // Expected result in the same order as Lefts(). Only the two frames wholly on the right-hand
    // page take the shift; the frame across the spine and the pages themselves stay put.
    static std::vector<VokReal> Moved(VokReal onRight)
    {
        return {-540, 100 + onRight, 300 + onRight, -50, -612, 0};
    }

    std::unique_ptr<SpreadFixture> fDoc;
    InterfacePtr<ISpreadUtils> fUtils = QueryUtils<ISpreadUtils>();
    UID fSpread;
    UID fLeft;
    UID fRight;
    UID fOnLeft;
    UID fOnRight;
    UID fLockedOnRight;
    UID fAcrossSpine;
};

class PagePlacementsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Built here rather than as a plain member so that it comes after the base SetUp, and
        // reset before the base TearDown.
        f = std::make_unique<FacingSpread>();
        ASSERT_EQ(f->PageList()->GetPageSide(f->fLeft), kLeftPage);
        ASSERT_EQ(f->PageList()->GetPageSide(f->fRight), kRightPage);
    }
    void TearDown() override
    {
        f.reset();
        AppTest::TearDown();
    }

    std::unique_ptr<FacingSpread> f;
};

TEST_F(PagePlacementsTest, ItemsOnAPageThatTurnsKeepTheirDistanceFromItsLeftMargin)
{
    const struct {
        const char* what;
        VokReal inside;
        VokReal outside;
        bool16 ownAtRecord;
        bool16 ownAtApply;
        VokReal moved;
    } cases[] = {
        // The left margin goes from the inside width to the outside width.
        {"own margins", 36, 72, kTrue, kTrue, 36},
        {"own margins, outside narrower", 72, 18, kTrue, kTrue, -54},
        {"equal margins", 50, 50, kTrue, kTrue, 0},
        {"margins of the master", 36, 72, kFalse, kFalse, 0},
        // Nothing was recorded to measure the move from.
        {"margins made its own during the change", 36, 72, kFalse, kTrue, 0},
    };
    for (const auto& c : cases) {
        // A fresh spread for each case, so that shifts from one case can't add to the next.
        FacingSpread s;
        s.SetMargins(s.fRight, c.inside, c.outside, c.ownAtRecord);
        PagePlacementList records;
        s.fUtils->RecordPagePlacements(0, s.Spreads().get(), records);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[1]->page, UIDRef(s.DB(), s.fRight));
        EXPECT_EQ(records[1]->side, kRightPage);

        s.SpineToTheEnd();
        // The shift is the new left margin less the old one. With 36 inside and 72 outside, the
        // left margin grows from 36 to 72 and the frames move by 36; with 72 and 18 they move by
        // -54.
        s.SetMargins(s.fRight, c.inside, c.outside, c.ownAtApply);
        s.fUtils->ApplyPagePlacements(records);
        EXPECT_EQ(s.Lefts(), FacingSpread::Moved(c.moved)) << c.what;
        EXPECT_EQ(ErrorUtils::VokGetGlobalErrorCode(), kNoError) << c.what;
        // Releasing leaves null entries in the list, so a record must not be read after this.
        s.fUtils->ReleasePagePlacements(records);
        EXPECT_EQ(records[0], nullptr);
    }
}

TEST_F(PagePlacementsTest, RecordsStartAtTheFirstSpreadAndSkipPagesGoneSince)
{
    f->fDoc->AddSpread({kLeftPageRect, kRightPageRect});
    f->PageList()->InvalidatePagesFrom(1);
    PagePlacementList records;
    f->fUtils->RecordPagePlacements(1, f->Spreads().get(), records);
    // A start beyond the last spread and a null spread list both add nothing, so the count stays
    // at the two pages of the second spread.
    f->fUtils->RecordPagePlacements(5, f->Spreads().get(), records);
    f->fUtils->RecordPagePlacements(0, nullptr, records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->side, kLeftPage);
    // Pages without margins of their own are still recorded, with a marker in place of a width.
    EXPECT_EQ(records[0]->insideMargin, kNoInsideMargin);

    f->SetMargins(f->fRight, 36, 72, kTrue);
    f->fUtils->RecordPagePlacements(0, f->Spreads().get(), records);
    // Recording appends to the list: the two earlier records stay in front and the four pages of
    // both spreads follow, which puts the first spread's pages at 2 and 3.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_EQ(records[2]->insideMargin, 36) << "a left-hand page's inside margin is its right one";
    EXPECT_EQ(records[3]->insideMargin, 36);

    f->SpineToTheEnd();
    InterfacePtr<IHierarchy> pages(f->fDoc->Spread(f->fSpread)->QueryPageContainer());
    // The page leaves its container before it is deleted, so the hierarchy keeps no child that is
    // gone. Its record still names it.
    pages->Remove(InterfacePtr<IHierarchy>(f->DB(), f->fRight).get());
    f->DB()->DeleteObject(f->fRight);
    f->fUtils->ApplyPagePlacements(records);
    // With the page still there, this frame would have moved by 36 to 136.
    EXPECT_EQ(f->Left(f->fOnRight), 100);
}

TEST_F(PagePlacementsTest, AnItemMovedOntoTheNextTurningPageMovesWithItToo)
{
    // With the spine before both pages they are right-hand pages; after it, left-hand ones.
    FacingSpread s;
    s.SetMargins(s.fLeft, 36, 72, kTrue);
    s.SetMargins(s.fRight, 36, 72, kTrue);
    InterfacePtr<ISpreadBindingLocation>(s.DB(), s.fSpread)->Set(0);
    s.PageList()->InvalidatePagesFrom(0);
    const UID layer = s.fDoc->SpreadLayer(s.fSpread, s.fDoc->DocumentLayers()[0], false);
    // Narrow, beside the spine on the first page: its move puts it wholly on the second page.
    const UID nearSpine = s.fDoc->AddFrame(layer, {-20, 300, -5, 400});
    PagePlacementList records;
    s.fUtils->RecordPagePlacements(0, s.Spreads().get(), records);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->side, kRightPage);

    s.SpineToTheEnd();
    s.fUtils->ApplyPagePlacements(records);
    // The first page's shift takes the frame from -20..-5 to 16..31, which is on the second page,
    // and that page's shift takes it on to 52. The result depends on the pages being handled in
    // order, with the second page's items looked up after the first shift.
    EXPECT_EQ(s.Left(nearSpine), -20 + 36 + 36);
    EXPECT_EQ(s.Left(s.fOnLeft), -540 + 36);
    EXPECT_EQ(s.Left(s.fOnRight), 100 + 36);
    EXPECT_EQ(s.Left(s.fAcrossSpine), -50);
    s.fUtils->ReleasePagePlacements(records);
}

TEST_F(PagePlacementsTest, TheGuardAppliesOnceAndUndoPutsEverythingBack)
{
    f->SetMargins(f->fRight, 36, 72, kTrue);
    {
        TransactionScope step("Move Spine", UndoMode::kRegular);
        ScopedPagePlacements placements(f->DB(), 0);
        f->SpineToTheEnd();
        placements.Apply();
        // The second call must add nothing; a repeated shift would leave the right-hand frame at
        // 172 instead of 136.
        placements.Apply();
    }
    EXPECT_EQ(f->Lefts(), FacingSpread::Moved(36));

    // One undo has to take back both the spine and the frame moves, as they share a single step.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(f->Lefts(), FacingSpread::Moved(0));
    EXPECT_EQ(f->PageList()->GetPageSide(f->fRight), kRightPage);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(f->Lefts(), FacingSpread::Moved(36));

    // Left without Apply, as on a failed change, the guard moves nothing.
    {
        ScopedPagePlacements placements(f->DB(), 0);
        // The spine moves back here, but the frames stay where the redo left them because the
        // guard's destructor doesn't apply the records.
        InterfacePtr<ISpreadBindingLocation>(f->DB(), f->fSpread)->Set(kBindingLocationUnset);
        f->PageList()->InvalidatePagesFrom(0);
    }
    EXPECT_EQ(f->Lefts(), FacingSpread::Moved(36));
}

} // namespace
