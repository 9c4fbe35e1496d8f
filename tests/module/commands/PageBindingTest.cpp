/*
 * Runs the page binding command on a small document and checks how spreads, master spreads and the
 * items on them are laid out afterwards. The fixture builds two document spreads and a master
 * spread, with a frame on the first page. One test sets a different binding and compares
 * positions, undo and redo; the other sets the binding already in force and checks that
 * notifications still go out although no stored byte changes.
 */
#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/subject/ISubject.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PageBindingTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fNames = BuildSpreads(fDoc, "[a|b] [|c]");
        InterfacePtr<ISectionCollection>(DB(), fDoc.Document())->AddSection(kInvalidUID);
        const UID spread = SpreadAt(0);
        // The frame starts 100 points in from the left edge of page a, which runs from -600 to 0.
        fFrame = fDoc.AddFrame(
            fDoc.SpreadLayer(spread, fDoc.DocumentLayers()[0], false), {-500, 100, -400, 200});
        fMaster = fDoc.AddMasterSpread({{-600, 0, 0, 800}, {0, 0, 600, 800}});
    }
    IDataBase* DB() const { return fDoc.DataBase(); }
    UID SpreadAt(int32 index) const
    {
        return InterfacePtr<ISpreadList>(DB(), fDoc.Document())->GetSpreadUIDAt(index);
    }
    // Rounded to whole points, so tiny errors from the transforms can't upset the exact
    // comparisons.
    long Left(UID item) const
    {
        return std::lround(QueryUtils<IItemBoundsUtils>()
                               ->GetItemBounds(UIDRef(DB(), item), Transform::SpreadCoordinates(),
                                   Geometry::BoundsKind::kPath)
                               .left);
    }
    // Lists the left edges in page order, not from left to right. "0 -600" therefore says that the
    // first page now lies on the right of the second.
    std::string Places(UID spread) const
    {
        InterfacePtr<ISpread> s(DB(), spread);
        std::string out;
        for (int32 p = 0; p < s->CountPages(); ++p)
            out += (p ? " " : "") + std::to_string(Left(s->GetPageUIDAt(p)));
        return out;
    }
    ErrorCode SetBinding(int32 binding)
    {
        return RunCommand(kSetPageBindingCmdBoss, [&](ICommand& cmd) {
            auto* data = CmdUtils::DataOf<IDocSetupCmdData>(&cmd);
            data->SetTarget(UIDRef(DB(), fDoc.Document()));
            data->SetBinding(binding);
        });
    }
    int32 StoredBinding() const
    {
        InterfacePtr<IDocumentNode> node(DB(), fDoc.Document());
        return QueryPreferences<IPageSetupPrefs>(node.get())->GetBinding();
    }

    SpreadFixture fDoc;
    PageNames fNames;
    UID fFrame = kInvalidUID;
    UID fMaster = kInvalidUID;
};

// The pages swap places but keep their order. Page a goes from -600 to 0, and its frame travels
// the same 600 points, from -500 to 100, so it stays 100 points inside the page and is not itself
// reflected.
TEST_F(PageBindingTest, ANewBindingMirrorsSpreadsAndMastersWithTheirItems)
{
    // An item beside the pages is not mirrored: it only follows its spread's re-centring.
    const UID beside = fDoc.AddFrame(
        fDoc.SpreadLayer(SpreadAt(0), fDoc.DocumentLayers()[0], false), {-800, 100, -700, 200});
    const DocumentBytes before = StoredBytes(*DB());
    ASSERT_EQ(SetBinding(1), kNoError);
    EXPECT_EQ(StoredBinding(), 1);
    EXPECT_EQ(Places(SpreadAt(0)), "0 -600");
    EXPECT_EQ(Left(fFrame), 100);
    EXPECT_EQ(Left(beside), -800);
    EXPECT_EQ(Places(fMaster), "0 -600");
    // The notation is the same as before because the pages keep their order and their spreads;
    // only the geometry has changed.
    EXPECT_EQ(DescribeSpreads(DB(), fNames), "[a|b] [|c]");

    const DocumentBytes after = StoredBytes(*DB());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(StoredBytes(*DB()), after);

    // The same binding again moves nothing.
    ASSERT_EQ(SetBinding(1), kNoError);
    // Compared with the state after redo, which is the document this second run started from.
    EXPECT_EQ(StoredBytes(*DB()), after);
}

TEST_F(PageBindingTest, TheBindingInForceMovesNothingButEverySpreadAndMasterIsStillNamed)
{
    InterfacePtr<ISubject> subject(DB(), fDoc.Document());
    RecordingObserver heard(subject.get(), ISpreadList::kIID);
    const DocumentBytes before = StoredBytes(*DB());
    // Reading the binding from the document keeps the test independent of which value is the
    // default.
    ASSERT_EQ(SetBinding(StoredBinding()), kNoError);
    EXPECT_EQ(StoredBytes(*DB()), before);
    // The document's spreads first, then its master spreads, both on the spread list protocol.
    ASSERT_EQ(heard.fHeard.size(), 2u);
    EXPECT_EQ(heard.fHeard[0].change, kSetPageBindingCmdBoss);
    EXPECT_EQ(heard.fHeard[0].changed, (std::vector<UID>{SpreadAt(0), SpreadAt(1)}));
    EXPECT_EQ(heard.fHeard[1].change, kSetPageBindingCmdBoss);
    EXPECT_EQ(heard.fHeard[1].changed, (std::vector<UID>{fMaster}));
}

} // namespace
