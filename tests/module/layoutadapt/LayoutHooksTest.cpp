/*
 * Calls the layout hooks on a spread of two pages and checks the snapshots, policies, blending
 * modes, undo steps and redraws that follow. The hooks are given no pages but work on the
 * session's current selection, so a test selects pages first and then reads the result page by
 * page. They differ in when they redraw: the snapshot hooks ask for two redraws on each call, the
 * policy hook only if a page changes, and the blending hook not at all.
 */
#include "host/layout/LayoutHooks.h"
#include "host/db/Transaction.h"
#include "host/layout/IInvalidationUtils.h"
#include "host/layout/ISelection.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

class LayoutHooksTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        const UID spread = fDoc->AddSpread({{0, 0, 612, 792}, {612, 0, 1224, 792}});
        fPages = UIDList(
            fDoc->DataBase(), {fDoc->Spread(spread)->GetPageUIDAt(0), fDoc->Spread(spread)->GetPageUIDAt(1)});
        fSelection = InterfacePtr<ISelectionManager>(GetExecutionContextSession());
        fRedraws = QueryUtils<IInvalidationUtils>();
        ASSERT_TRUE(fSelection && fRedraws);
        // The hooks are variables that may be unset, so they are checked here once, before a test
        // calls through them.
        ASSERT_TRUE(ts_SnapshotLayout && ts_DeleteLayoutSnapshot && ts_DeleteAllLayoutSnapshots
            && ts_SetLayoutPolicy && ts_EnableSnapshotBlending);
    }
    void TearDown() override
    {
        // The selection manager hangs on the session and not on the document, so the pages are
        // deselected before their document goes.
        fSelection->DeselectAll();
        fSelection = {};
        fRedraws = {};
        SpreadFixtureTest::TearDown();
    }

    InterfacePtr<ILayoutSnapshotData> Snapshots(int32 page) const
    {
        return InterfacePtr<ILayoutSnapshotData>(fPages.GetRef(page));
    }
    // A page without an entry in its map counts as zero, the same as a page whose entry holds no
    // snapshots.
    std::size_t CountSnapshots(int32 page) const
    {
        const SnapshotMap* map = Snapshots(page)->GetSnapshotMap();
        auto it = map->find(fPages.At(page));
        return it == map->end() ? 0 : it->second.snapshots.size();
    }
    ILayoutObject::LayoutPolicy Policy(int32 page) const
    {
        return InterfacePtr<ILayoutObject>(fPages.GetRef(page))->GetLayoutPolicy();
    }

    UIDList fPages;
    InterfacePtr<ISelectionManager> fSelection;
    InterfacePtr<IInvalidationUtils> fRedraws;
};

TEST_F(LayoutHooksTest, SnapshotHooksActOnTheSelectedPagesAndAlwaysRedraw)
{
    // Redraws are compared with this starting count, since the counter need not begin at zero.
    const int32 redraws = fRedraws->CountRedraws();
    ts_SnapshotLayout();
    EXPECT_EQ(CountSnapshots(0) + CountSnapshots(1), 0u) << "nothing is selected";
    EXPECT_EQ(fRedraws->CountRedraws(), redraws + 2);
    EXPECT_TRUE(fRedraws->GetDrawPasteboard());

    fSelection->SelectPages(UIDList(fDoc->DataBase(), {fPages.At(1)}));
    // While this flag is set the hook takes no snapshot, even though a page is selected, but it
    // still redraws.
    InterfacePtr<ISelectionChangeState>(fSelection)->SetChanging(kTrue);
    ts_SnapshotLayout();
    EXPECT_EQ(CountSnapshots(1), 0u) << "a selection in change is left alone";
    InterfacePtr<ISelectionChangeState>(fSelection)->SetChanging(kFalse);

    ts_SnapshotLayout();
    EXPECT_EQ(CountSnapshots(0), 0u);
    EXPECT_EQ(CountSnapshots(1), 1u);
    // Three calls so far, two redraws for each, including the two calls that took no snapshot.
    EXPECT_EQ(fRedraws->CountRedraws(), redraws + 6);

    fSelection->SelectPages(fPages);
    ts_SnapshotLayout();
    EXPECT_EQ(CountSnapshots(0), 1u);
    ts_DeleteLayoutSnapshot();
    EXPECT_EQ(CountSnapshots(0) + CountSnapshots(1), 0u);
    // A single undo brings back the snapshots of both pages, so their deletion is one step.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(CountSnapshots(0) + CountSnapshots(1), 2u);
    ts_DeleteAllLayoutSnapshots();
    // The whole map is checked here, not just the entry under the page's own UID.
    EXPECT_TRUE(Snapshots(0)->GetSnapshotMap()->empty());
    EXPECT_TRUE(Snapshots(1)->GetSnapshotMap()->empty());
    // Six hook calls make twelve redraws; the undo in between adds none.
    EXPECT_EQ(fRedraws->CountRedraws(), redraws + 12);
}

TEST_F(LayoutHooksTest, ThePolicyHookRunsOnlyWhenAPageDiffers)
{
    fSelection->SelectPages(fPages);
    const int32 steps = UndoHistory::CountUndoSteps();
    const int32 redraws = fRedraws->CountRedraws();
    // Both pages start with the policy off, so nothing differs and the hook leaves no undo step.
    ts_SetLayoutPolicy(ILayoutObject::kLayoutPolicyOff);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps);
    EXPECT_EQ(fRedraws->CountRedraws(), redraws);

    // Page 1 gets the wanted policy beforehand, which leaves page 0 as the one that differs. That
    // is enough for the hook to run.
    InterfacePtr<ILayoutObject>(fPages.GetRef(1))->SetLayoutPolicy(ILayoutObject::kLayoutPolicyScale);
    ts_SetLayoutPolicy(ILayoutObject::kLayoutPolicyScale);
    EXPECT_EQ(Policy(0), ILayoutObject::kLayoutPolicyScale);
    EXPECT_EQ(Policy(1), ILayoutObject::kLayoutPolicyScale);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps + 1);
    EXPECT_EQ(fRedraws->CountRedraws(), redraws + 2);
}

TEST_F(LayoutHooksTest, TheBlendingHookSetsTheModeWithoutRedrawing)
{
    fSelection->SelectPages(fPages);
    const int32 redraws = fRedraws->CountRedraws();
    ts_EnableSnapshotBlending(ILayoutSnapshotData::kSnapshotBlendingLinear);
    EXPECT_EQ(Snapshots(0)->GetBlendingMode(), ILayoutSnapshotData::kSnapshotBlendingLinear);
    EXPECT_EQ(Snapshots(1)->GetBlendingMode(), ILayoutSnapshotData::kSnapshotBlendingLinear);
    EXPECT_EQ(fRedraws->CountRedraws(), redraws);
    const int32 steps = UndoHistory::CountUndoSteps();
    // Setting the mode that is already held adds no step, so the undo below reverts the first
    // call.
    ts_EnableSnapshotBlending(ILayoutSnapshotData::kSnapshotBlendingLinear);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Snapshots(1)->GetBlendingMode(), ILayoutSnapshotData::kSnapshotBlendingIgnore);
}

} // namespace
