/*
 * Checks what a layout view shows and where it is centred, both through direct calls and through
 * view commands. The fixture creates one view object on a document with a two-page spread and an
 * empty one, and reaches its control, scroller, state and command data as interfaces of that same
 * object. What one interface sets, such as the viewport or the scale, therefore decides what
 * another reports.
 */
#include "host/cmd/CmdUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/om/IObjectModel.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/ILayoutControl.h"
#include "host/views/ILayoutControlState.h"
#include "host/views/ILayoutWindowUtils.h"
#include "host/views/IViewCommandData.h"
#include "host/views/IViewScroller.h"
#include "host/views/ViewIDs.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

class LayoutViewTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The pages lie side by side and meet at x = 300, so together they cover 600 by 400.
        fSpread = fDoc.AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
        fEmpty = fDoc.AddSpread({});
        fControl.reset(static_cast<ILayoutControl*>(CreateObject(kLayoutViewBoss, ILayoutControl::kIID)));
        fControl->SetDocument(Ref(fDoc.Document()));
        fScroller = InterfacePtr<IViewScroller>(fControl, IViewScroller::kIID);
    }
    UIDRef Ref(UID uid) const { return {fDoc.DataBase(), uid}; }
    UID Page(int32 i) const { return fDoc.Spread(fSpread)->GetPageUIDAt(i); }

    // Members are destroyed in reverse order, so the scroller and control go before the document
    // they refer to.
    SpreadFixture fDoc;
    UID fSpread, fEmpty;
    InterfacePtr<ILayoutControl> fControl;
    InterfacePtr<IViewScroller> fScroller;
};

TEST_F(LayoutViewTest, ShowingASpreadCentresOnItsPagesUnlessAskedNotTo)
{
    EXPECT_EQ(fControl->GetDocumentObject(), fDoc.DataBase()->FindBoss(fDoc.Document()));
    EXPECT_TRUE(fControl->GetSpreadRef().IsNull());

    fScroller->SetScale(2, 3);
    fControl->SetSpread(Ref(fSpread), kTrue, kTrue);
    EXPECT_EQ(fControl->GetSpreadRef(), Ref(fSpread));
    // The centre of both pages together: 600 / 2 and 400 / 2.
    EXPECT_EQ(fScroller->GetViewCenter(), (VokPoint{300, 200}));
    EXPECT_EQ(fScroller->GetHorizontalScale(), 2);

    fScroller->ScrollTo({10, 10}, IViewScroller::kScrollToCenter);
    // With both flags false the centre stays where it was scrolled to, but the scale goes back to
    // 1.
    fControl->SetSpread(Ref(fEmpty), kFalse, kFalse);
    EXPECT_EQ(fControl->GetSpreadRef(), Ref(fEmpty));
    EXPECT_EQ(fScroller->GetViewCenter(), (VokPoint{10, 10}));
    EXPECT_EQ(fScroller->GetVerticalScale(), 1);
}

TEST_F(LayoutViewTest, ScrollingToACornerAccountsForViewportAndScale)
{
    InterfacePtr<IViewCommandData>(fControl, IViewCommandData::kIID)->SetViewportRect({0, 0, 800, 600});
    fScroller->SetScale(2, 4);
    // A zero scale is refused as a whole, so the 1 beside it is not taken and 2 and 4 remain.
    fScroller->SetScale(0, 1);
    fScroller->ScrollTo({100, 50}, IViewScroller::kScrollToCorner);
    // The corner is half a viewport from the centre, divided by the scale: 100 + 400 / 2 = 300 and
    // 50 + 300 / 4 = 125.
    EXPECT_EQ(fScroller->GetViewCenter(), (VokPoint{300, 125}));
}

TEST_F(LayoutViewTest, ThePageInViewHoldsTheCentreOrIsNearestToIt)
{
    fControl->SetSpread(Ref(fSpread), kFalse, kFalse);
    InterfacePtr<ILayoutWindowUtils> utils = QueryUtils<ILayoutWindowUtils>();
    InterfacePtr<IViewCommandData> view(fControl, IViewCommandData::kIID);
    struct Case {
        VokPoint centre;
        int32 page;
    };
    // The first two points lie inside a page. The other two lie outside both, at x = 900 nearest
    // the right page and at -50 nearest the left.
    for (const Case& c :
        {Case{{450, 100}, 1}, Case{{100, 399}, 0}, Case{{900, 200}, 1}, Case{{-50, -50}, 0}}) {
        fScroller->ScrollTo(c.centre, IViewScroller::kScrollToCenter);
        EXPECT_EQ(utils->GetViewPageUID(view.get(), nullptr), Page(c.page)) << c.centre.x;
    }
    InterfacePtr<IGeometry> empty(fDoc.DataBase(), fEmpty);
    // A spread passed explicitly replaces the one shown, and one without pages has no nearest
    // page.
    EXPECT_EQ(utils->GetViewPageUID(view.get(), empty.get()), kInvalidUID);
}

TEST_F(LayoutViewTest, ResetClearsOnePartAndCountsRedraws)
{
    InterfacePtr<ILayoutControlState> state(fControl, ILayoutControlState::kIID);
    state->SetState(0, 3);
    state->SetState(1, 4);
    state->Reset(0, kTrue);
    // Clears the part without asking for a redraw, so the count stays at 1.
    state->Reset(1, kFalse);
    EXPECT_EQ(state->GetState(0), 0);
    EXPECT_EQ(state->GetState(1), 0);
    EXPECT_EQ(state->CountRedrawRequests(), 1);
}

// The commands a page insertion and a script run on the view after they showed a page.
TEST_F(LayoutViewTest, ViewCommandsResetStateAndScrollToAnItem)
{
    InterfacePtr<ILayoutWindowUtils> utils = QueryUtils<ILayoutWindowUtils>();
    InterfacePtr<IViewCommandData> view(fControl, IViewCommandData::kIID);
    InterfacePtr<ILayoutControlState> state(fControl, ILayoutControlState::kIID);
    state->SetState(0, 9);
    InterfacePtr<ICommand> reset(utils->CreateViewCommand(view.get(), 0, kTrue));
    ASSERT_EQ(CmdUtils::ProcessCommand(reset.get()), kNoError);
    EXPECT_EQ(state->GetState(0), 0);
    EXPECT_EQ(state->CountRedrawRequests(), 1);

    const UID frame
        = fDoc.AddFrame(fDoc.SpreadLayer(fSpread, fDoc.DocumentLayers()[0], false), {40, 60, 80, 100});
    InterfacePtr<IGeometry> item(fDoc.DataBase(), frame);
    // Mode 1 centres the frame, giving (40 + 80) / 2 and (60 + 100) / 2. Mode 0 puts its top left
    // at the view's corner: 40 + 512 and 60 + 384, half of a 1024 by 768 viewport at scale 1.
    for (const auto& [mode, centre] : {std::pair{1, VokPoint{60, 80}}, std::pair{0, VokPoint{552, 444}}}) {
        InterfacePtr<ICommand> scroll(utils->CreateViewItemCommand(view.get(), item.get(), mode));
        ASSERT_EQ(CmdUtils::ProcessCommand(scroll.get()), kNoError);
        EXPECT_EQ(fScroller->GetViewCenter(), centre) << mode;
    }
    // Scrolling and resetting a view are not document edits, so they leave nothing to undo.
    EXPECT_FALSE(UndoHistory::CanUndo());
}

} // namespace
