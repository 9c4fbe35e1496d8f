/*
 * Runs script statements while layout windows are open and checks what each window then shows. One
 * test adds pages and spreads and reads back which spread every view is on; the other changes the
 * page setup and reads back the scale. Front is judged for each document separately: the window
 * opened last on a document is its front one until it closes. The locale and the suppression of
 * view updates outlive a single statement, so the second test sets and releases them in a fixed
 * order.
 */
#include "app/scriptobjects/OpenDocuments.h"
#include "app/views/LayoutWindows.h"
#include "host/db/Transaction.h"
#include "host/locale/WLocaleSetting.h"
#include "host/prefs/Preferences.h"
#include "host/utils/UtilsBoss.h"
#include "host/views/IDocViewStateUtils.h"
#include "host/views/ILayoutViewState.h"
#include "host/views/IViewScroller.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "tests/support/ScriptFixture.h"

#include <gtest/gtest.h>

namespace {

/// Scripts on a new document (`doc`, single pages of 612 x 792 points) and on a second one
/// (`other`), with layout windows open on them.
class FrontLayoutViewTest : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        ExpectRuns("doc = app.documents:add{ page_count = 3, facing_pages = false }\n"
                   "other = app.documents:add{ page_count = 1, facing_pages = false }");
    }
    void TearDown() override
    {
        // Stops when nothing is left to undo or when an undo fails, so a failing step cannot keep
        // the loop running.
        while (UndoHistory::CanUndo() && UndoHistory::Undo()) { }
        ScriptTest::TearDown();
    }

    // The indexes follow the order in which SetUp creates the documents: `doc` first, `other`
    // second.
    static IDataBase* Doc() { return OpenDocuments::At(0); }
    static IDataBase* Other() { return OpenDocuments::At(1); }
    static UID LastSpread(IDataBase* db)
    {
        InterfacePtr<ISpreadList> spreads(db, db->GetRootUID());
        return spreads->GetSpreadUIDAt(spreads->CountSpreads() - 1);
    }
    static UID FirstSpread(IDataBase* db)
    {
        return InterfacePtr<ISpreadList>(db, db->GetRootUID())->GetSpreadUIDAt(0);
    }
    // Reads the horizontal scale only; the tests set both directions to the same value before they
    // compare.
    static VokReal Scale(const LayoutWindow& window)
    {
        return InterfacePtr<IViewScroller>(window.View(), IViewScroller::kIID)->GetHorizontalScale();
    }
};

TEST_F(FrontLayoutViewTest, NewPagesAndSpreadsComeIntoTheFrontViewOfTheirDocument)
{
    LayoutWindow back(Doc());
    // Held by pointer so that the test can close it midway. Opened after `back`, it stands in
    // front of it.
    auto front = std::make_unique<LayoutWindow>(Doc());
    // Opened last of all, yet it must not count as the front view of `doc`, because it shows
    // another document.
    LayoutWindow elsewhere(Other());

    // With single pages the fourth page gets a spread of its own at the end, so the last spread is
    // the one to look for.
    ExpectRuns("doc.pages:add{}");
    EXPECT_EQ(front->View()->GetSpreadRef().GetUID(), LastSpread(Doc()))
        << "the front view shows the new page";
    EXPECT_EQ(back.View()->GetSpreadRef().GetUID(), FirstSpread(Doc())) << "a view behind it stays";
    EXPECT_EQ(elsewhere.View()->GetSpreadRef().GetUID(), FirstSpread(Other()));

    // Now the new spread is the first one, so a view that simply went to the last spread would
    // fail.
    ExpectRuns("doc.spreads:add{ at = 'beginning' }");
    const UID made = FirstSpread(Doc());
    EXPECT_EQ(front->View()->GetSpreadRef().GetUID(), made);
    InterfacePtr<ISpread> spread(Doc(), made);
    // Taken in pasteboard coordinates, the space in which it is compared with the view's centre.
    const VokPoint centre = spread->GetAllPagesBounds(Transform::PasteboardCoordinates()).Center();
    EXPECT_EQ(InterfacePtr<IViewScroller>(front->View(), IViewScroller::kIID)->GetViewCenter(), centre)
        << "the view scrolls to the new spread";

    // With the front window closed, the one behind it is in front.
    front.reset();
    ExpectRuns("other.pages:add{}  doc.spreads:add{}");
    EXPECT_EQ(back.View()->GetSpreadRef().GetUID(), LastSpread(Doc()));
    EXPECT_EQ(elsewhere.View()->GetSpreadRef().GetUID(), LastSpread(Other()));
}

TEST_F(FrontLayoutViewTest, InGatedLocalesAPageShapeSetRefitsTheFrontView)
{
    // Kept for the end of the test, where putting it back also sets up the last check.
    const VokLocaleId locale = WLocaleSetting::GetLocale();
    // Only the variant is replaced; feature set and language stay as they were.
    WLocaleSetting::SetLocale({locale.featureSet, kVariantNone, locale.language});
    LayoutWindow window(Doc());
    InterfacePtr<ILayoutViewState>(window.View(), ILayoutViewState::kIID)
        ->SetFitMode(ILayoutViewState::kFitPage);
    InterfacePtr<IViewScroller> scroller(window.View(), IViewScroller::kIID);
    InterfacePtr<IDocViewStateUtils> views = QueryUtils<IDocViewStateUtils>();
    ASSERT_TRUE(views);

    // The view of 1024 x 768 pixels fits the page it shows, as large as it goes.
    const struct {
        const char* statement;
        bool refits;
    } cases[] = {
        {"doc.setup.page_width = 400", true},
        {"doc.setup.orientation = 'landscape'", true},
        // Among other properties only the orientation refits.
        {"doc.setup:set{ orientation = 'portrait', bleed_top = 3 }", true},
        {"doc.setup:set{ page_width = 500, page_height = 700 }", false},
        {"doc.setup.page_size = 'A4'", true},
    };
    for (const auto& c : cases) {
        // Back to 1, so that a scale left by the case before cannot pass for a refit.
        scroller->SetScale(1, 1);
        ExpectRuns(c.statement);
        InterfacePtr<ISpread> spread(window.View()->GetSpreadRef());
        const VokRect page = spread->GetAllPagesBounds(Transform::PasteboardCoordinates());
        const VokReal fit = std::min(1024 / page.Width(), 768 / page.Height());
        EXPECT_NEAR(Scale(window), c.refits ? fit : 1.0, 1e-9) << c.statement;
    }

    // Must be lifted again before the locale check below. Otherwise that check would hold because
    // of the suppression and say nothing about the locale.
    views->SuppressViewUpdate(Doc(), kTrue);
    scroller->SetScale(1, 1);
    ExpectRuns("doc.setup.page_width = 450");
    EXPECT_EQ(Scale(window), 1.0) << "while the document's views do not follow it";
    views->SuppressViewUpdate(Doc(), kFalse);

    WLocaleSetting::SetLocale(locale);
    // 420 differs from the 450 set above, so the shape really changes and only the locale can keep
    // the scale at 1.
    ExpectRuns("doc.setup.page_width = 420");
    EXPECT_EQ(Scale(window), 1.0) << "other locales refit nothing";
}

} // namespace
