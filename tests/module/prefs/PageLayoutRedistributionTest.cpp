// Switching page shuffling on for a document redistributes its pages; spreads that hold
// other than their expected pages may first be kept as island spreads.

#include "host/cmd/CmdUtils.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IIslandSpreadData.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IPageLayoutPrefsCmdData.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/SpreadFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds a document from a notation of pages in brackets, runs the page layout command on it and
// compares the spreads as text. In that text the bar marks the binding and a star marks an island
// spread. Build must come first in every test, because the other helpers read the document, page
// names and spread UIDs it leaves behind.
class PageLayoutRedistributionTest : public SpreadFixtureTest {
protected:
    // Facing pages from page 1: the spreads should hold 1, 2, 2, ... pages.
    void Build(const std::string& notation)
    {
        // Calling Build again within a test replaces the document, so names and UIDs from the
        // earlier one no longer apply.
        fDoc = std::make_unique<SpreadFixture>();
        InterfacePtr<IDocumentNode> node(DB(), fDoc->Document());
        QueryPreferences<IPageSetupPrefs>(node.get())->SetPagesPerSpread(2);
        fNames = BuildSpreads(*fDoc, notation);
        InterfacePtr<ISectionCollection>(DB(), fDoc->Document())->AddSection(kInvalidUID);
        // The UIDs are collected in document order before the command runs, so a test can still
        // ask about a spread by its first position after pages have moved.
        fSpreads.clear();
        InterfacePtr<ISpreadList> spreads(DB(), fDoc->Document());
        for (int32 i = 0; i < spreads->CountSpreads(); ++i)
            fSpreads.push_back(spreads->GetSpreadUIDAt(i));
    }
    std::string Spreads() const { return DescribeSpreads(DB(), fNames); }
    bool IsIsland(UID spread) const
    {
        InterfacePtr<IIslandSpreadData> island(DB(), spread);
        // A spread without the island interface counts as an ordinary one.
        return island && island->Get();
    }
    // The allow flag switches shuffling on or off. The reshuffle flag asks for irregular spreads
    // to be kept as islands first.
    ErrorCode SetLayout(const UIDRef& target, bool16 allow, bool16 reshuffle) const
    {
        return RunCommand(kSetPageLayoutPrefsCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IPageLayoutPrefsCmdData>(&cmd)->Set(target, allow, reshuffle);
        });
    }
    UIDRef Document() const { return {DB(), fDoc->Document()}; }

    PageNames fNames;
    std::vector<UID> fSpreads;
};

TEST_F(PageLayoutRedistributionTest, OnlyAnIrregularInnerSpreadBecomesAnIslandBeforeTheRedistribution)
{
    // The last spread holds fewer pages than it should, which is regular.
    Build("[a] [bc] [def] [g]");
    ASSERT_EQ(SetLayout(Document(), kTrue, kTrue), kNoError);
    EXPECT_FALSE(IsIsland(fSpreads[0]));
    EXPECT_FALSE(IsIsland(fSpreads[1]));
    EXPECT_TRUE(IsIsland(fSpreads[2]));
    EXPECT_FALSE(IsIsland(fSpreads[3]));
    // The island keeps its three pages as 4 to 6, so g is page 7, an odd page, and lies after the
    // binding.
    EXPECT_EQ(Spreads(), "[|a] [b|c] [d|ef]* [|g]");
}

TEST_F(PageLayoutRedistributionTest, WithoutReshufflingThePagesAreRedistributedAndNoSpreadIsKept)
{
    Build("[a] [bc] [de] [f]");
    ASSERT_EQ(SetLayout(Document(), kTrue, kFalse), kNoError);
    // Here f is page 6, an even page, and lies before the binding.
    EXPECT_EQ(Spreads(), "[|a] [b|c] [d|e] [f|]");

    // Unshielded, an irregular spread gives its pages away to the spreads after it.
    Build("[a] [bc] [def] [g]");
    ASSERT_EQ(SetLayout(Document(), kTrue, kFalse), kNoError);
    EXPECT_EQ(Spreads(), "[|a] [b|c] [d|e] [f|g]");
    for (UID spread : fSpreads)
        EXPECT_FALSE(IsIsland(spread));
}

TEST_F(PageLayoutRedistributionTest, SwitchingShufflingOffOrTargetingTheApplicationTouchesNoSpread)
{
    Build("[a] [bc] [def] [g]");
    const std::string before = Spreads();
    // Reshuffling is requested too, but it has no effect while shuffling is switched off.
    ASSERT_EQ(SetLayout(Document(), kFalse, kTrue), kNoError);
    InterfacePtr<IDocumentNode> node(DB(), fDoc->Document());
    EXPECT_FALSE(QueryPreferences<IPageLayoutPrefs>(node.get())->GetAllowPageShuffle());
    // An invalid reference targets the application, whose setting must not redistribute an open
    // document.
    ASSERT_EQ(SetLayout(kInvalidUIDRef, kTrue, kTrue), kNoError);
    EXPECT_EQ(Spreads(), before);
    for (UID spread : fSpreads)
        EXPECT_FALSE(IsIsland(spread));
}

} // namespace
