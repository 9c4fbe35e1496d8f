// The page setup command around a change of pages per spread: items on pages that change
// sides keep their distance from the page's left margin, in the same undo step.

#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageList.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PageSetupCommand.h"
#include "tests/support/PageSideNotation.h"
#include "tests/support/SpreadFixture.h"

#include <gtest/gtest.h>

namespace {

class PageSetupPlacementsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Setup()->SetPagesPerSpread(2);
        fNotation.Build("[|a] [b|c]");
        InterfacePtr<ISectionCollection>(DB(), fDoc.Document())->AddSection(kInvalidUID);
        // Page b keeps margins of its own, stored as for a right-hand page: inside 36 on the
        // left, outside 72 on the right. On the left-hand side its left margin is 72.
        InterfacePtr<IMargins> margins(DB(), fNotation.Page("b"));
        margins->SetMarginValues(36, 36, 72, 36);
        margins->SetOverridesMaster(kTrue);
        const UID layer = fDoc.SpreadLayer(SpreadOf("b"), fDoc.DocumentLayers()[0], false);
        fFrame = fDoc.AddFrame(layer, {-500, 100, -400, 200});
        InterfacePtr<IPageList>(DB(), fDoc.Document())->InvalidatePagesFrom(0);
        UndoHistory::Clear();
    }

    IDataBase* DB() const { return fDoc.DataBase(); }
    InterfacePtr<IPageSetupPrefs> Setup() const
    {
        InterfacePtr<IDocumentNode> node(DB(), fDoc.Document());
        return QueryPreferences<IPageSetupPrefs>(node.get());
    }
    UID SpreadOf(const char* page) const
    {
        return InterfacePtr<IHierarchy>(DB(), fNotation.Page(page))->GetRootUID();
    }
    /// How far the frame stands from its page's left edge.
    VokReal FrameOffset() const
    {
        InterfacePtr<IItemBoundsUtils> bounds = QueryUtils<IItemBoundsUtils>();
        const auto left = [&](UID item) {
            return bounds
                ->GetItemBounds({DB(), item}, Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath)
                .left;
        };
        return left(fFrame) - left(fNotation.Page("b"));
    }
    ErrorCode SetPagesPerSpread(int32 perSpread) const
    {
        return ChangePageSetup(
            DB(), [&](IDocSetupCmdData& data) { data.SetPagesPerSpread(int16(perSpread)); });
    }

    SpreadFixture fDoc;
    PageSideNotation fNotation{fDoc, NotationPages{612, 612, 792}};
    UID fFrame;
};

TEST_F(PageSetupPlacementsTest, ItemsOnAPageThatChangesSidesKeepTheirDistanceFromItsLeftMargin)
{
    const VokReal before = FrameOffset();
    ASSERT_EQ(SetPagesPerSpread(1), kNoError);
    ASSERT_EQ(fNotation.Describe(), "[a] [b] [c]");
    // Single, page b's left margin is its inside one: 36 where it was 72.
    EXPECT_NEAR(FrameOffset(), before - 36, kRealTolerance);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(fNotation.Describe(), "[|a] [b|c]");
    EXPECT_NEAR(FrameOffset(), before, kRealTolerance);
}

} // namespace
