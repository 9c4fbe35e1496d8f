// The page setup command raises and lowers a document's page count: new pages fill spreads
// of the document's pages per spread, surplus pages go as whole spreads and then one by one.

#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PageSetupCommand.h"
#include "tests/support/PageSideNotation.h"
#include "tests/support/SpreadFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the page setup command on a five-page document and compares the layout it leaves, written
// in side notation, with an expected string. In the notation a pair of brackets is one spread and
// the bar parts its left side from its right, so page a stands alone on the right. The fixture
// builds this layout before a test, and the tests then change only the page count. Both go back to
// it by undo, the second one after every row of its table.
constexpr const char* kFivePages = "[|a] [b|c] [d|e]";

class PageSetupPageCountTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        InterfacePtr<IDocumentNode> node(DB(), fDoc->Document());
        // Two pages per spread is set before the layout is built; the command fills new spreads by
        // this number.
        QueryPreferences<IPageSetupPrefs>(node.get())->SetPagesPerSpread(2);
        fNotation = std::make_unique<PageSideNotation>(*fDoc, NotationPages{612, 612, 792});
        fNotation->Build(kFivePages);
        InterfacePtr<ISectionCollection>(DB(), fDoc->Document())->AddSection(kInvalidUID);
    }
    void TearDown() override
    {
        // The notation was made from *fDoc, so it is let go before the base fixture tears down.
        fNotation.reset();
        SpreadFixtureTest::TearDown();
    }

    ErrorCode SetPageCount(int32 count) const
    {
        // The count is narrowed to int16, so values above 32767 would not arrive as given.
        return ChangePageSetup(DB(), [&](IDocSetupCmdData& data) { data.SetPageCount(int16(count)); });
    }
    int32 CountSpreads() const { return InterfacePtr<ISpreadList>(DB(), fDoc->Document())->CountSpreads(); }

    std::unique_ptr<PageSideNotation> fNotation;
};

TEST_F(PageSetupPageCountTest, RaisingFillsNewSpreadsAndLoweringRestoresTheLayoutEachInOneStep)
{
    // Pages 6 to 100 run on as left and right pages of new spreads; the last one stands alone.
    std::string hundred = kFivePages;
    // The five pages, 47 pairs and the single last page make 5 + 94 + 1 = 100; the spreads are 3 +
    // 47 + 1 = 51.
    for (int32 i = 0; i < 47; ++i)
        hundred += " [N|N]";
    hundred += " [N|]";

    // Steps are counted from here, so any that the set-up left do not matter.
    const int32 steps = UndoHistory::CountUndoSteps();
    ASSERT_EQ(SetPageCount(100), kNoError);
    EXPECT_EQ(fNotation->Describe(), hundred);
    EXPECT_EQ(CountSpreads(), 51);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps + 1);

    ASSERT_EQ(SetPageCount(5), kNoError);
    EXPECT_EQ(fNotation->Describe(), kFivePages);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps + 2);

    // The first undo takes back the lowering to 5, the second the raising to 100.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(fNotation->Describe(), hundred);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(fNotation->Describe(), kFivePages);
}

TEST_F(PageSetupPageCountTest, LoweringDeletesWholeSpreadsAndThenSurplusPages)
{
    struct Case {
        int32 count;
        const char* spreads;
    };
    // Four pages drop only e, since d shares its spread; three drop the whole last spread; two
    // drop that spread and then c.
    const Case kCases[] = {
        {4, "[|a] [b|c] [d|]"},
        {3, "[|a] [b|c]"},
        {2, "[|a] [b|]"},
        {1, "[|a]"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        ASSERT_EQ(SetPageCount(c.count), kNoError);
        EXPECT_EQ(fNotation->Describe(), c.spreads);
        // Without this undo the next row would start from the lowered count instead of five pages.
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(fNotation->Describe(), kFivePages);
    }
}

} // namespace
