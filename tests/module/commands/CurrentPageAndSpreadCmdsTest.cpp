// The current page and spread commands: the document's current spread, the layout view they
// move, and how they join the undo history.

#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IObjectRefData.h"
#include "host/data/ITargetRefData.h"
#include "host/db/Transaction.h"
#include "host/items/IPersistUIDData.h"
#include "host/om/IObjectModel.h"
#include "host/subject/ISubject.h"
#include "host/views/ILayoutControl.h"
#include "host/views/ILayoutControlState.h"
#include "host/views/IViewCommandData.h"
#include "host/views/IViewScroller.h"
#include "host/views/ViewIDs.h"
#include "module/commands/UIDRefExists.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IPageMarginsCmdData.h"
#include "module/interfaces/cmddata/ISetSpreadCommandData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

namespace {

// Holds two document spreads, a master spread and a layout view on the same document. The view
// shows no spread until a command gives it one, which some tests rely on when they expect a null
// spread reference.
class CurrentPageAndSpreadCmdsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The page sizes differ on purpose for the expected numbers: the first spread has pages of
        // 300 by 400 and the second of 600 by 800, which gives their pages different centres.
        fFirst = fDoc.AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
        fSecond = fDoc.AddSpread({{0, 0, 600, 800}, {600, 0, 1200, 800}});
        fMaster = fDoc.AddMasterSpread({{0, 0, 300, 400}});
        fControl.reset(static_cast<ILayoutControl*>(CreateObject(kLayoutViewBoss, ILayoutControl::kIID)));
        fControl->SetDocument(Ref(fDoc.Document()));
        // This is another interface of the same view object, so the scale and centre read here are
        // those the commands change through fControl.
        fScroller = InterfacePtr<IViewScroller>(fControl, IViewScroller::kIID);
    }
    UIDRef Ref(UID uid) const { return {fDoc.DataBase(), uid}; }
    UID PageAt(UID spread, int32 i) const { return fDoc.Spread(spread)->GetPageUIDAt(i); }
    // Reads the current spread stored in the document, not the one shown in the view. Tests
    // compare the two separately because a command without a view changes only this one.
    UID Current() const
    {
        return InterfacePtr<IPersistUIDData>(fDoc.DataBase(), fDoc.Document(), IID_ICURRENTSPREAD)->GetUID();
    }

    // Passing null for the control runs the command without a view. The scaling and centring flags
    // are left at the command's defaults; a test that needs others builds the command itself.
    ErrorCode SetSpread(UID spread, const ILayoutControl* control)
    {
        return RunCommand(kSetSpreadCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IObjectRefData>(&cmd)->Set(Ref(fDoc.Document()), control);
            cmd.SetItemList(UIDList(Ref(spread)));
        });
    }
    // The spread and the page are passed independently, so a test can name a page that belongs to
    // a different spread.
    ErrorCode SetPage(UID spread, UID page, bool16 fit)
    {
        return RunCommand(kSetPageCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IObjectRefData>(&cmd)->Set(Ref(fDoc.Document()), fControl.get());
            CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(Ref(page));
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(fit);
            cmd.SetItemList(UIDList(Ref(spread)));
        });
    }

    SpreadFixture fDoc;
    UID fFirst, fSecond, fMaster;
    InterfacePtr<ILayoutControl> fControl;
    InterfacePtr<IViewScroller> fScroller;
};

TEST_F(CurrentPageAndSpreadCmdsTest, WithoutAViewOnlyTheCurrentSpreadChangesAndJoinsTheStepBefore)
{
    // An ordinary undoable step has to exist first, so that the spread change has something to
    // join.
    ASSERT_EQ(RunCommand(kSetPageMarginsCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<IPageMarginsCmdData>(&cmd)->Set(10, 10, 10, 10, kTrue);
                      cmd.SetItemList(UIDList(fDoc.DataBase(), {PageAt(fFirst, 0)}));
                  }),
        kNoError);
    ASSERT_EQ(SetSpread(fSecond, nullptr), kNoError);
    EXPECT_EQ(Current(), fSecond);
    EXPECT_TRUE(fControl->GetSpreadRef().IsNull());
    // The count stays at 1 and the name is still that of the margins step: the spread change added
    // no step of its own.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "Set Page Margins");

    // The spread that is current already changes nothing stored.
    const DocumentBytes before = StoredBytes(*fDoc.DataBase());
    ASSERT_EQ(SetSpread(fSecond, nullptr), kNoError);
    EXPECT_EQ(StoredBytes(*fDoc.DataBase()), before);

    // One undo takes back the margins and the spread change together, and one redo brings the
    // spread back.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_NE(Current(), fSecond);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(Current(), fSecond);
}

TEST_F(CurrentPageAndSpreadCmdsTest, ASpreadThatNoLongerExistsChangesNothing)
{
    const UID gone = fDoc.AddSpread({{0, 0, 300, 400}});
    {
        // The deletion needs an open undo sequence, which ends with this block, before the command
        // under test runs.
        CmdUtils::AutoUndoSequencePtr building(fDoc.DataBase());
        fDoc.DataBase()->DeleteObject(gone);
    }
    // A reference counts as existing only with a database and a live object in it: the deleted
    // spread and the null database both fail.
    EXPECT_FALSE(UIDRefExists(Ref(gone)));
    EXPECT_TRUE(UIDRefExists(Ref(fFirst)));
    EXPECT_FALSE(UIDRefExists(UIDRef(nullptr, fFirst)));
    const UID before = Current();
    // The command reports success for the missing spread, and neither the document nor the view
    // takes it over.
    ASSERT_EQ(SetSpread(gone, fControl.get()), kNoError);
    EXPECT_EQ(Current(), before);
    EXPECT_TRUE(fControl->GetSpreadRef().IsNull());
}

TEST_F(CurrentPageAndSpreadCmdsTest, EnteringOrLeavingAMasterSpreadResetsTheView)
{
    InterfacePtr<ILayoutControlState> state(fControl, ILayoutControlState::kIID);
    // The steps depend on their order, since each starts from the spread the one before left.
    // Going from fFirst to fSecond keeps the state; fSecond to fMaster and fMaster to fFirst each
    // cross the border between document and master spreads and reset it.
    struct Step {
        UID to;
        bool reset;
    };
    const Step steps[] = {{fFirst, false}, {fSecond, false}, {fMaster, true}, {fFirst, true}};
    for (const Step& s : steps) {
        // A non-zero value is put back before each step, so that a 0 afterwards can only come from
        // a reset in that step.
        state->SetState(0, 5);
        ASSERT_EQ(SetSpread(s.to, fControl.get()), kNoError);
        EXPECT_EQ(fControl->GetSpreadRef(), Ref(s.to));
        EXPECT_EQ(Current(), s.to);
        EXPECT_EQ(state->GetState(0), s.reset ? 0 : 5);
    }
}

TEST_F(CurrentPageAndSpreadCmdsTest, SetSpreadHandsItsFlagsToTheView)
{
    // A scale other than 1 is needed to tell a kept scale from the default one.
    fScroller->SetScale(2, 2);
    ASSERT_EQ(RunCommand(kSetSpreadCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<IObjectRefData>(&cmd)->Set(Ref(fDoc.Document()), fControl.get());
                      CmdUtils::DataOf<ISetSpreadCommandData>(&cmd)->Set(kFalse, kTrue);
                      cmd.SetItemList(UIDList(Ref(fSecond)));
                  }),
        kNoError);
    // With these flags the view keeps scale 2 and its centre stays at the origin, although the
    // spread itself is changed.
    EXPECT_EQ(fScroller->GetHorizontalScale(), 2);
    EXPECT_EQ(fScroller->GetViewCenter(), (VokPoint{0, 0}));

    // By default the view centres on the spread and goes back to scale 1.
    ASSERT_EQ(SetSpread(fFirst, fControl.get()), kNoError);
    EXPECT_EQ(fScroller->GetHorizontalScale(), 1);
    // The pages of fFirst together span 600 by 400, so their centre is (300, 200).
    EXPECT_EQ(fScroller->GetViewCenter(), (VokPoint{300, 200}));
}

TEST_F(CurrentPageAndSpreadCmdsTest, SetPageKeepsThePagesPlaceInTheViewInEvenPoints)
{
    ASSERT_EQ(SetSpread(fFirst, fControl.get()), kNoError);
    // The first page's centre is (150, 200), so the view is placed 31 to the right of it and 3
    // above it.
    fScroller->ScrollTo({150 + 31, 200 - 3}, IViewScroller::kScrollToCenter);
    // Attached after the first SetSpread, so that the count below covers SetPage alone.
    RecordingObserver heard(InterfacePtr<ISubject>(fControl, ISubject::kIID).get(), kCurrentPageProtocol);

    const UID page = PageAt(fSecond, 1);
    ASSERT_EQ(SetPage(fSecond, page, kFalse), kNoError);
    EXPECT_EQ(fControl->GetSpreadRef(), Ref(fSecond));
    EXPECT_EQ(Current(), fSecond);
    // The new page's centre is (900, 400); the offset 31 rounds to 32 and -3 to -2.
    EXPECT_EQ(fScroller->GetViewCenter(), (VokPoint{932, 398}));
    ASSERT_EQ(heard.fHeard.size(), 1u);
    EXPECT_EQ(heard.fHeard[0].change, kSetPageCmdBoss);
    EXPECT_TRUE(heard.fHeard[0].lazy);
}

TEST_F(CurrentPageAndSpreadCmdsTest, SetPageFitsThePageWithinTheZoomLimits)
{
    InterfacePtr<IViewCommandData> view(fControl, IViewCommandData::kIID);
    // The inset is taken off both sides of the viewport, and the tighter direction decides. For
    // 1200 by 900 that leaves 1180 by 880: 1180 / 600 is about 1.97 and 880 / 800 is 1.1, so the
    // scale is 1.1. For 620 by 2000 the width decides: 600 / 600 is 1.
    fScroller->SetInset(10);
    // The last two cases reach the limits: 99980 / 800 is about 125 and is held to 40, and 20 /
    // 800 is 0.025 and is raised to 0.05.
    struct Case {
        VokRect viewport;
        VokReal scale;
    };
    // The page is 600 by 800 points.
    const Case cases[] = {
        {{0, 0, 1200, 900}, 1.1},
        {{0, 0, 620, 2000}, 1.0},
        {{0, 0, 100000, 100000}, 40.0},
        {{0, 0, 40, 40}, 0.05},
    };
    for (const Case& c : cases) {
        view->SetViewportRect(c.viewport);
        ASSERT_EQ(SetPage(fSecond, PageAt(fSecond, 0), kTrue), kNoError);
        EXPECT_NEAR(fScroller->GetHorizontalScale(), c.scale, 1e-12);
        // The first page of fSecond has its centre at (300, 400), and the view centres on it even
        // where the scale was limited.
        EXPECT_EQ(fScroller->GetViewCenter(), (VokPoint{300, 400}));
    }
}

TEST_F(CurrentPageAndSpreadCmdsTest, APageOfAnotherSpreadIsNotScrolledTo)
{
    ASSERT_EQ(SetSpread(fFirst, fControl.get()), kNoError);
    const VokPoint centre = fScroller->GetViewCenter();
    // The page belongs to fSecond while the spread is fFirst. The command still succeeds, but the
    // view keeps its centre.
    ASSERT_EQ(SetPage(fFirst, PageAt(fSecond, 1), kFalse), kNoError);
    EXPECT_EQ(fScroller->GetViewCenter(), centre);
}

} // namespace
