// A page and its items travelling to another spread's layers, and the page's scrap item.

#include "app/items/ItemClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IScrapItem.h"
#include "host/commands/ItemCommandIDs.h"
#include "host/data/IBoolData.h"
#include "host/data/IBoolListData.h"
#include "host/data/IPointValueData.h"
#include "host/data/ISourceSpreadData.h"
#include "host/data/ITargetRefData.h"
#include "host/data/IUIDListData.h"
#include "host/db/Transaction.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/services/ErrorStrings.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <optional>

namespace {

/// Two one-page spreads. The source's page carries two frames and a ruler guide; the target
/// holds a frame of its own. The page and its items have already left their layers, as the
/// remove-items half of a move leaves them.
struct Travel {
    Travel()
    {
        layer = fixture.DocumentLayers()[0];
        source = fixture.AddSpread({{0, 0, 300, 400}});
        target = fixture.AddSpread({{0, 500, 300, 900}});
        page = fixture.Spread(source)->GetPageUIDAt(0);
        lower = fixture.AddFrame(fixture.SpreadLayer(source, layer, false), {10, 10, 50, 50});
        upper = fixture.AddFrame(fixture.SpreadLayer(source, layer, false), {60, 10, 90, 50});
        guide = fixture.AddGuide(fixture.SpreadLayer(source, layer, true), true, 100, 0, 300);
        resident = fixture.AddFrame(fixture.SpreadLayer(target, layer, false), {0, 600, 20, 620});
        for (UID uid : {page, upper, lower, guide}) {
            InterfacePtr<IHierarchy> node(db(), uid);
            InterfacePtr<IHierarchy>(db(), node->GetParentUID())->Remove(node.get());
        }
    }
    IDataBase* db() const { return fixture.DataBase(); }
    UID Parent(UID uid) const { return InterfacePtr<IHierarchy>(db(), uid)->GetParentUID(); }
    UID ChildOf(UID parent, int32 index) const
    {
        return InterfacePtr<IHierarchy>(db(), parent)->GetChildUID(index);
    }
    VokRect Bounds(UID uid) const
    {
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            {db(), uid}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    }
    UID Owner(UID uid) const { return InterfacePtr<IGuideItemData>(db(), uid)->GetOwnerSpread(); }

    /// Runs the command with the page and its items, each layer's from the top down.
    ErrorCode Add(UID to, VokPoint delta, UID guideLayer = kInvalidUID)
    {
        if (guideLayer == kInvalidUID)
            guideLayer = layer;
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPrivateAddItemsToSpreadCmdBoss));
        cmd->SetItemList(UIDList(db(), {page, upper, lower, guide}));
        CmdUtils::DataOf<IPointValueData>(cmd.get())->Set(delta);
        CmdUtils::DataOf<ISourceSpreadData>(cmd.get())->Set({db(), source});
        CmdUtils::DataOf<ITargetRefData>(cmd.get())->Set({db(), to});
        CmdUtils::DataOf<IUIDListData>(cmd.get())->Set(
            UIDList(db(), {fixture.PagesLayer(), layer, layer, guideLayer}));
        CmdUtils::DataOf<IBoolListData>(cmd.get())->Set({kFalse, kFalse, kFalse, kTrue});
        return CmdUtils::ProcessCommand(cmd.get());
    }

    SpreadFixture fixture;
    UID layer, source, target, page, lower, upper, guide, resident;
};

class PageItemTravelTest : public AppTest { };

TEST_F(PageItemTravelTest, EntriesLandOnTheTargetsLayersMovedByTheOffsetInTheirStackingOrder)
{
    Travel t;
    const VokRect lowerBefore = t.Bounds(t.lower);
    const DocumentBytes before = StoredBytes(*t.db());

    // Seen as the command leaves them, before the target lays its pages out again.
    std::optional<TransactionScope> step(std::in_place, "Add items", UndoMode::kRegular);
    ASSERT_EQ(t.Add(t.target, {5, 500}), kNoError);

    const UID content = t.fixture.SpreadLayer(t.target, t.layer, false);
    EXPECT_EQ(t.Parent(t.page), t.fixture.SpreadLayer(t.target, t.fixture.PagesLayer(), false));
    EXPECT_EQ(t.Parent(t.guide), t.fixture.SpreadLayer(t.target, t.layer, true));
    EXPECT_EQ(t.ChildOf(content, 0), t.resident);
    EXPECT_EQ(t.ChildOf(content, 1), t.lower);
    EXPECT_EQ(t.ChildOf(content, 2), t.upper);
    EXPECT_EQ(t.Bounds(t.lower),
        (VokRect{
            lowerBefore.left + 5, lowerBefore.top + 500, lowerBefore.right + 5, lowerBefore.bottom + 500}));
    EXPECT_EQ(t.Owner(t.guide), t.target);
    step.reset();
    const DocumentBytes after = StoredBytes(*t.db());

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*t.db()), before);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(StoredBytes(*t.db()), after);
}

TEST_F(PageItemTravelTest, WithinItsSpreadAZeroOffsetKeepsTransformsAndTheGuidesOwner)
{
    Travel t;
    const VokRect upperBefore = t.Bounds(t.upper);

    TransactionScope step("Add items", UndoMode::kRegular);
    ASSERT_EQ(t.Add(t.source, {1e-9, -1e-9}), kNoError);

    EXPECT_EQ(t.Parent(t.upper), t.fixture.SpreadLayer(t.source, t.layer, false));
    EXPECT_EQ(t.Bounds(t.upper), upperBefore);
    EXPECT_EQ(t.Owner(t.guide), t.source);
}

// An entry whose layer the target lacks would be left without a parent: the command fails,
// so that the move around it is rolled back.
TEST_F(PageItemTravelTest, AMissingTargetLayerFailsAndChangesNothing)
{
    Travel t;
    // A document layer that no spread has a layer of.
    const UID unplaced = t.db()->NewObject(kDocumentLayerBoss);
    const DocumentBytes before = StoredBytes(*t.db());

    EXPECT_EQ(t.Add(t.target, {0, 500}, unplaced), kGenericFailure);

    EXPECT_EQ(StoredBytes(*t.db()), before);
    EXPECT_FALSE(UndoHistory::CanUndo());
    EXPECT_FALSE(ErrorStrings::GetErrorString(kGenericFailure).GetText().empty());
}

TEST_F(PageItemTravelTest, APageInASpreadIsDeletedByTheDeletePageCommandWithoutRedistribution)
{
    SpreadFixture fixture;
    const UID spread = fixture.AddSpread({{0, 0, 300, 400}});
    const UID page = fixture.Spread(spread)->GetPageUIDAt(0);

    InterfacePtr<IScrapItem> scrap(fixture.DataBase(), page);
    InterfacePtr<ICommand> cmd(scrap->GetDeleteCmd(kTrue));
    ASSERT_TRUE(cmd);
    EXPECT_EQ(GetClass(cmd.get()), kDeletePageCmdBoss);
    EXPECT_EQ(cmd->GetItemList(), UIDList(fixture.DataBase(), {page}));
    EXPECT_EQ(CmdUtils::DataOf<IBoolData>(cmd.get())->Get(), kFalse);

    // A page outside any spread is an item like the others.
    const UID loose = fixture.DataBase()->NewObject(kPageObjectBoss);
    InterfacePtr<IScrapItem> looseScrap(fixture.DataBase(), loose);
    InterfacePtr<ICommand> looseCmd(looseScrap->GetDeleteCmd(kTrue));
    ASSERT_TRUE(looseCmd);
    EXPECT_EQ(GetClass(looseCmd.get()), kDeleteItemsCmdBoss);
}

} // namespace
