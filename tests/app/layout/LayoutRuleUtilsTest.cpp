/*
 * Checks two queries about page items: which guides belong to a page and in what order, and
 * whether the items of a list are text frames. Both tests work on the spread of two pages that
 * SetUp adds, and put guides or frames on its layers through the helpers. Guides are compared by
 * UID, so a wrong choice and a wrong order both fail.
 */
#include "app/items/ItemClassIDs.h"
#include "app/resources/TextClassIDs.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemKindUtils.h"
#include "host/items/IPageGuideUtils.h"
#include "host/items/ItemIDs.h"
#include "host/om/IObjectModel.h"
#include "host/text/ITextContainer.h"
#include "host/text/ITextModel.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

class LayoutRuleUtilsTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        // The second page starts at x = 400, so a position in the spread differs from one counted
        // from that page's own edge.
        fSpread = fDoc->AddSpread({{0, 0, 400, 800}, {400, 0, 800, 800}});
    }
    UID Page(int32 index) const { return fDoc->Spread(fSpread)->GetPageUIDAt(index); }
    UID Layer(int32 index, bool guide) const
    {
        return fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[std::size_t(index)], guide);
    }
    UID Guide(UID layer, bool horizontal, VokReal position, UID owner) const
    {
        const UID guide = fDoc->AddGuide(layer, horizontal, position, 0, 800);
        // The owner is set apart from the layer, and it may be a page or the whole spread. This is
        // what the query has to go by.
        InterfacePtr<IGuideItemData>(fDoc->DataBase(), guide)->SetOwnerSpread(owner);
        return guide;
    }

    UID fSpread;
};

TEST_F(LayoutRuleUtilsTest, APageGuidesRunFromItsStartEdgeByAxis)
{
    fDoc->AddDocumentLayer("Layer 2");
    const UID page = Page(1);
    // The guides are added out of order and over several layers, one of them a content layer, so
    // neither the order of creation nor the layer can give the expected result.
    const UID below = Guide(Layer(0, true), true, 500, page);
    const UID right = Guide(Layer(1, true), false, 700, page);
    const UID above = Guide(Layer(1, true), true, 100, page);
    const UID left = Guide(Layer(0, false), false, 450, page);
    const UID alsoAbove = Guide(Layer(1, true), true, 100, page);
    // Guides of the spread and of the other page are not this page's.
    Guide(Layer(0, true), true, 300, fSpread);
    Guide(Layer(0, true), false, 100, Page(0));

    UIDList horizontal(fDoc->DataBase()), vertical(fDoc->DataBase());
    QueryUtils<IPageGuideUtils>()->CollectPageGuides(
        {fDoc->DataBase(), page}, {400, 0, 800, 800}, horizontal, vertical);
    // Sorted by position: 100, 100, 500. The two guides at 100 keep the order in which they were
    // added.
    EXPECT_EQ(horizontal.UIDs(), (std::vector<UID>{above, alsoAbove, below}));
    EXPECT_EQ(vertical.UIDs(), (std::vector<UID>{left, right}));

    // A guide's ends, left or top first.
    InterfacePtr<IGuideItemData> data(fDoc->DataBase(), left);
    EXPECT_EQ(data->GetFirstEndPoint(), (VokPoint{450, 0}));
    EXPECT_EQ(data->GetSecondEndPoint(), (VokPoint{450, 800}));
}

TEST_F(LayoutRuleUtilsTest, TextFramesAreTheFramesThatHoldText)
{
    const ClassID kTextItemBoss{0x10e80};
    // The object model outlives the test, so the class is added in the initializer of a static,
    // which runs once even if the test is repeated in the same process.
    static const bool declared = [kTextItemBoss] {
        const BossEntry text[] = {
            {IHierarchy::kIID, kHierarchyNodeImpl},
            {ITextModel::kIID, kTextModelImpl},
            {ITextContainer::kIID, kTextContainerImpl},
        };
        TheObjectModel().AddClass(kTextItemBoss, kInvalidClass, text);
        return true;
    }();
    (void)declared;
    const UID graphic = fDoc->AddFrame(Layer(0, false), {0, 0, 10, 10});
    // The two frames are alike except for the class of their child, so the child decides the
    // answer.
    fDoc->AddChild(graphic, kFrameItemBoss);
    const UID text = fDoc->AddFrame(Layer(0, false), {0, 0, 10, 10});
    fDoc->AddChild(text, kTextItemBoss);

    using Kinds = IItemKindUtils;
    InterfacePtr<IItemKindUtils> kinds = QueryUtils<IItemKindUtils>();
    auto test = [&](std::initializer_list<UID> items, int32 match) {
        return kinds->TestItemList(UIDList(fDoc->DataBase(), items), Kinds::kTextFrameKind, match, kFalse);
    };
    EXPECT_TRUE(test({text}, Kinds::kAllItems));
    EXPECT_FALSE(test({graphic}, Kinds::kAllItems));
    // In both mixed lists the deciding item comes second, so a check that stopped at the first
    // item would give the wrong answer.
    EXPECT_FALSE(test({text, graphic}, Kinds::kAllItems));
    EXPECT_TRUE(test({graphic, text}, Kinds::kAnyItem));
    EXPECT_FALSE(test({}, Kinds::kAnyItem));
}

} // namespace
