// New spreads made with their pages, master and binding location; and the commands that
// regroup pages over spreads (deleting spreads, clearing island spreads) keeping the items of
// pages that change side where they were on their pages.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SpreadRegroupingTest : public AppTest {
protected:
    // Facing pages numbered from 1, from the notation.
    void Build(const std::string& notation)
    {
        Setup()->SetPagesPerSpread(2);
        fNames = BuildSpreads(fDoc, notation);
        InterfacePtr<ISectionCollection>(DB(), fDoc.Document())->AddSection(kInvalidUID);
    }
    IDataBase* DB() const { return fDoc.DataBase(); }
    InterfacePtr<IPageSetupPrefs> Setup() const
    {
        InterfacePtr<IDocumentNode> node(DB(), fDoc.Document());
        return QueryPreferences<IPageSetupPrefs>(node.get());
    }
    InterfacePtr<ISpreadList> Spreads() const { return {DB(), fDoc.Document()}; }
    UID SpreadAt(int32 index) const { return Spreads()->GetSpreadUIDAt(index); }
    std::string Described() const { return DescribeSpreads(DB(), fNames); }

    // A frame on the page, and margins of the page's own that differ inside and outside.
    UID FrameOn(char name)
    {
        const UID page = fNames.Page(name);
        InterfacePtr<IMargins> margins(DB(), page);
        margins->SetMarginValues(36, 36, 72, 36);
        margins->SetOverridesMaster(kTrue);
        const UID spread = InterfacePtr<IHierarchy>(DB(), page)->GetRootUID();
        const VokRect p = PageBounds(page);
        const UID layer = fDoc.SpreadLayer(spread, fDoc.DocumentLayers()[0], false);
        return fDoc.AddFrame(layer, {p.left + 100, p.top + 100, p.left + 200, p.top + 200});
    }
    VokRect PageBounds(UID item) const
    {
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            {DB(), item}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    }
    // How far the frame stands from the left edge of the page it lies on.
    VokReal Inset(UID frame, char page) const
    {
        return PageBounds(frame).left - PageBounds(fNames.Page(page)).left;
    }

    ErrorCode NewSpreads(int32 count, int32 position, int32 pages, const UIDRef& master, int32 location,
        UIDList* made = nullptr)
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
        CmdUtils::DataOf<INewSpreadCmdData>(cmd.get())->Set(UIDRef(DB(), fDoc.Document()), count, position, 0,
            pages, nullptr, nullptr, nullptr, kVokPageSizeDefault);
        CmdUtils::DataOf<IApplyMasterCmdData>(cmd.get())->Set(
            master, IApplyMasterCmdData::kApplyMasterOption);
        CmdUtils::DataOf<ISpreadBindingLocation>(cmd.get())->Set(location);
        const ErrorCode error = CmdUtils::ProcessCommand(cmd.get());
        if (made)
            *made = cmd->GetItemList();
        return error;
    }

    SpreadFixture fDoc;
    PageNames fNames;
};

TEST_F(SpreadRegroupingTest, NewSpreadsGetTheirPagesMasterAndBindingLocation)
{
    Build("[|a] [b|c]");
    const UID master = fDoc.AddMasterSpread({{-600, 0, 0, 800}, {0, 0, 600, 800}});
    const DocumentBytes before = StoredBytes(*DB());

    UIDList made;
    ASSERT_EQ(NewSpreads(2, 1, -1, {DB(), master}, 1, &made), kNoError);
    ASSERT_EQ(made.Length(), 2);
    EXPECT_EQ(SpreadAt(1), made[0]);
    EXPECT_EQ(SpreadAt(2), made[1]);
    for (UID spread : made) {
        InterfacePtr<ISpread> s(DB(), spread);
        ASSERT_EQ(s->CountPages(), 2) << "the document's pages per spread";
        for (int32 i = 0; i < 2; ++i)
            EXPECT_EQ(InterfacePtr<IPageMasterInfo>(DB(), s->GetPageUIDAt(i))->GetMasterSpreadUID(), master);
        EXPECT_EQ(InterfacePtr<ISpreadBindingLocation>(DB(), spread)->Get(), 1);
    }
    const DocumentBytes after = StoredBytes(*DB());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(StoredBytes(*DB()), after);

    // Spreads made without pages keep the binding location they had.
    ASSERT_EQ(NewSpreads(1, -1, 0, kInvalidUIDRef, 1, &made), kNoError);
    EXPECT_EQ(InterfacePtr<ISpread>(DB(), made[0])->CountPages(), 0);
    EXPECT_EQ(InterfacePtr<ISpreadBindingLocation>(DB(), made[0])->Get(), kBindingLocationUnset);
}

TEST_F(SpreadRegroupingTest, NewSpreadsWhosePagesCannotBeMadeLeaveTheDocumentAsItWas)
{
    Build("[|a] [b|c]");
    const DocumentBytes before = StoredBytes(*DB());
    EXPECT_EQ(NewSpreads(2, 1, 1000, kInvalidUIDRef, -1), kCantExceedSpreadPageLimitError);
    EXPECT_EQ(StoredBytes(*DB()), before);
    EXPECT_EQ(Spreads()->CountSpreads(), 2);
}

TEST_F(SpreadRegroupingTest, DeletingTheFirstSpreadRegroupsThePagesWhenAskedTo)
{
    Build("[|a] [b|c] [|d]");
    const UID frame = FrameOn('c');
    const VokReal inset = Inset(frame, 'c');
    const UID first = SpreadAt(0);
    auto deleteFirst = [&](bool16 redistribute) {
        return RunCommand(kDeleteSpreadCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(DB(), {first}));
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(redistribute);
        });
    };

    ASSERT_EQ(deleteFirst(kTrue), kNoError);
    // c turns from a right-hand into a left-hand page: its left margin is now the outside
    // one, and the frame keeps its distance from it.
    EXPECT_EQ(Described(), "[|b] [c|d]");
    EXPECT_NEAR(Inset(frame, 'c'), inset + 36, kRealTolerance);

    ASSERT_TRUE(UndoHistory::Undo());
    ASSERT_EQ(deleteFirst(kFalse), kNoError);
    EXPECT_EQ(Described(), "[b|c] [|d]");
    EXPECT_NEAR(Inset(frame, 'c'), inset, kRealTolerance);
}

TEST_F(SpreadRegroupingTest, ClearingAnIslandKeepsTheItemsOfPagesThatTurnOnTheirPages)
{
    Build("[|a] [b]* [c|d]");
    const UID frame = FrameOn('c');
    const VokReal inset = Inset(frame, 'c');
    ASSERT_EQ(RunCommand(kSetIslandSpreadCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
                      cmd.SetItemList(UIDList(DB(), {SpreadAt(1)}));
                  }),
        kNoError);
    // c goes from the left of its spine to the right: its left margin is the inside one now.
    EXPECT_EQ(Described(), "[|a] [b|c] [d|]");
    EXPECT_NEAR(Inset(frame, 'c'), inset - 36, kRealTolerance);
}

} // namespace
