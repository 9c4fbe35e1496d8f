#include "module/commands/shuffle/ShufflePlan.h"
#include "host/document/IDocumentNode.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "tests/support/AppFixture.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/SpreadFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A section opening at a page, with its first number and its label.
struct SectionStart {
    char page;
    int32 number;
    const char* label = "";
};

class ShufflePlanTest : public SpreadFixtureTest {
protected:
    /// A document with these spreads and sections (the first section always opens at the
    /// first page, numbered from 1 unless a start for that page is given).
    void Build(
        const std::string& spreads, int32 pagesPerSpread, const std::vector<SectionStart>& sections = {})
    {
        fDoc = std::make_unique<SpreadFixture>();
        InterfacePtr<IDocumentNode> node(fDoc->DataBase(), fDoc->Document());
        QueryPreferences<IPageSetupPrefs>(node.get())->SetPagesPerSpread(pagesPerSpread);
        fNames = BuildSpreads(*fDoc, spreads);
        InterfacePtr<ISectionCollection> list(fDoc->DataBase(), fDoc->Document());
        list->AddSection(kInvalidUID);
        for (const SectionStart& s : sections) {
            const UID page = fNames.Page(s.page);
            InterfacePtr<ISectionInfo> section;
            for (int32 i = 0; i < list->CountSections(); ++i) {
                InterfacePtr<ISectionInfo> at(list->QuerySectionAt(i));
                if (at->GetFirstPageUID() == page)
                    section = at;
            }
            if (!section)
                section = InterfacePtr<ISectionInfo>(fDoc->DataBase(), list->AddSection(page));
            ASSERT_TRUE(section) << s.page;
            section->SetContinuesNumbering(kFalse);
            section->SetStartNumber(s.number);
            section->SetSectionPrefix(VokString(s.label));
        }
    }

    UIDRef SpreadRef(int32 index) const
    {
        InterfacePtr<ISpreadList> list(fDoc->DataBase(), fDoc->Document());
        return UIDRef(fDoc->DataBase(), list->GetSpreadUIDAt(index));
    }
    int32 SpreadCount() const
    {
        return InterfacePtr<ISpreadList>(fDoc->DataBase(), fDoc->Document())->CountSpreads();
    }

    /// The planned spreads in the notation of the document, from the start spread on.
    std::string Plan(int32 start = 0, int32 pagesPerSpread = kDocumentPagesPerSpread)
    {
        ShufflePlan plan;
        PlanPageShuffle(SpreadRef(start), SpreadRef(SpreadCount() - 1), pagesPerSpread, plan);
        std::vector<UID> pages;
        for (int32 s = start; s < SpreadCount(); ++s) {
            InterfacePtr<ISpread> spread = fDoc->Spread(SpreadRef(s).GetUID());
            for (int32 p = 0; p < spread->CountPages(); ++p)
                pages.push_back(spread->GetPageUIDAt(p));
        }
        std::string out;
        std::size_t next = 0;
        for (const SpreadPlacement& placement : plan.placements) {
            out += out.empty() ? "[" : " [";
            if (next >= pages.size() || pages[next] != placement.firstPage)
                out += '!';
            const int32 bar = placement.bindingLocation == kBindingLocationAtEnd ? placement.pageCount
                                                                                 : placement.bindingLocation;
            for (int32 p = 0; p < placement.pageCount && next < pages.size(); ++p, ++next) {
                if (p == bar)
                    out += '|';
                out += fNames.Of(pages[next]);
            }
            if (bar == placement.pageCount)
                out += '|';
            out += ']';
            if (placement.nonUniform)
                out += '*';
        }
        return out;
    }

    PageNames fNames;
};

TEST_F(ShufflePlanTest, FacingPagesPairAfterASingleFirstPage)
{
    struct Case {
        const char* before;
        std::vector<SectionStart> sections;
        const char* plan;
    };
    const Case cases[] = {
        // A page inserted into the first spread, one deleted from the second, one moved.
        {"[a|bc]", {}, "[|a] [b|c]"},
        {"[|a] [b|cd] [e|f]", {}, "[|a] [b|c] [d|e] [f|]"},
        {"[|a] [b|] [c|d]", {}, "[|a] [b|c] [d|]"},
        {"[ab] [c]", {}, "[|a] [b|c]"},
        // A first section starting on an even number opens with a left-hand page.
        {"[|a] [b|c]", {{'a', 2}}, "[a|b] [c|]"},
        // A section on an even number begins a new spread; on an odd one without a label it
        // pairs with the page before, with a label it stands alone.
        {"[|a] [b|c] [d|e]", {{'c', 4}}, "[|a] [b|] [c|d] [e|]"},
        {"[|a] [b|c] [d|e]", {{'c', 3}}, "[|a] [b|c] [d|e]"},
        {"[|a] [b|c] [d|e]", {{'c', 3, "A"}}, "[|a] [b|] [|c] [d|e]"},
        // A spread of pages of another size keeps its pages; after it an odd page stands alone.
        {"[|a] [b|Cd] [e|f]", {}, "[|a] [b|Cd]* [|e] [f|]"},
        // An island spread keeps its pages and its stored spine, capped to its pages.
        {"[|a] [b|cd]* [e|f]", {}, "[|a] [b|cd]* [|e] [f|]"},
        {"[|a] [bc|]* [d]", {}, "[|a] [bc|]* [d|]"},
    };
    for (const Case& c : cases) {
        Build(c.before, 2, c.sections);
        EXPECT_EQ(Plan(), c.plan) << c.before;
    }
}

TEST_F(ShufflePlanTest, OnePagePerSpreadGivesEveryPageItsOwnSpread)
{
    Build("[|a] [b|c] [de]", 1);
    InterfacePtr<ISpreadBindingLocation>(fDoc->DataBase(), SpreadRef(1).GetUID())->Set(2);
    // A stored spine beyond the first page becomes 1; an unset one stays unset.
    EXPECT_EQ(Plan(), "[|a] [b|] [c|] [d] [e]");
    // The data's own value wins over the document's.
    Build("[|a] [b|c]", 2);
    EXPECT_EQ(Plan(0, 1), "[|a] [b|] [c|]");
}

TEST_F(ShufflePlanTest, WithoutShufflingEverySpreadKeepsItsPages)
{
    Build("[|a] [b|cd] [e]", 2);
    InterfacePtr<IDocumentNode> node(fDoc->DataBase(), fDoc->Document());
    QueryPreferences<IPageLayoutPrefs>(node.get())->SetAllowPageShuffle(kFalse);
    EXPECT_EQ(Plan(), "[|a] [b|cd] [e]");
}

TEST_F(ShufflePlanTest, APlanStartsAtItsSpreadAndNamesTheEndSpreadsFollower)
{
    Build("[|a] [b|c] [d|e] [f|g]", 2);
    ShufflePlan plan;
    EXPECT_TRUE(PlanPageShuffle(SpreadRef(1), SpreadRef(2), kDocumentPagesPerSpread, plan));
    EXPECT_EQ(plan.startIndex, 1);
    EXPECT_EQ(plan.follower, SpreadRef(3).GetUID());
    EXPECT_EQ(plan.pagesPerSpread, 2);
    EXPECT_EQ(plan.placements.size(), 3u);
    EXPECT_EQ(Plan(1), "[b|c] [d|e] [f|g]");

    // Numbering counts from the start spread's first page: page 4 pairs with page 5.
    Build("[|a] [b|c] [de] [f|g]", 2);
    EXPECT_EQ(Plan(2), "[d|e] [f|g]");
}

TEST_F(ShufflePlanTest, ADocumentWithoutSectionsHasNoPlan)
{
    fDoc = std::make_unique<SpreadFixture>();
    fNames = BuildSpreads(*fDoc, "[a|bc]");
    ShufflePlan plan;
    EXPECT_FALSE(PlanPageShuffle(SpreadRef(0), SpreadRef(0), 2, plan));
    EXPECT_TRUE(plan.placements.empty());
}

} // namespace
