/*
 * Checks the command that sets the island flag on spreads: which spreads it marks, whom it
 * notifies and how it undoes. SetUp builds three document spreads from their text form and adds a
 * master spread, which the text does not show and which is therefore checked through its own flag.
 * The tests compare the text form, the notifications and the stored bytes before and after the
 * command.
 */
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/items/IIslandSpreadData.h"
#include "host/sections/ISectionCollection.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

namespace {

class IslandSpreadTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fNames = BuildSpreads(fDoc, "[|a] [b|c] [d|e]");
        InterfacePtr<ISectionCollection>(fDoc.DataBase(), fDoc.Document())->AddSection(kInvalidUID);
        fMaster = fDoc.AddMasterSpread({{-600, 0, 0, 800}, {0, 0, 600, 800}});
    }

    UID SpreadAt(int32 index) const
    {
        return InterfacePtr<ISpreadList>(fDoc.DataBase(), fDoc.Document())->GetSpreadUIDAt(index);
    }
    // Spreads are given by UID rather than index so that the master spread can be listed too;
    // their order is kept.
    ErrorCode SetIsland(std::initializer_list<UID> spreads, bool16 island)
    {
        return RunCommand(kSetIslandSpreadCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(island);
            cmd.SetItemList(UIDList(fDoc.DataBase(), spreads));
        });
    }
    std::string Spreads() const { return DescribeSpreads(fDoc.DataBase(), fNames); }

    SpreadFixture fDoc;
    PageNames fNames;
    UID fMaster = kInvalidUID;
};

TEST_F(IslandSpreadTest, SettingTheFlagMovesNothingAndNamesTheDocumentsSpreads)
{
    InterfacePtr<ISubject> subject(fDoc.DataBase(), fDoc.Document());
    RecordingObserver heard(subject.get(), ISpreadList::kIID);
    const DocumentBytes before = StoredBytes(*fDoc.DataBase());

    // The master spread stands between two document spreads and the indices run backwards, so the
    // notification shows both what is left out and which order is used.
    ASSERT_EQ(SetIsland({SpreadAt(2), fMaster, SpreadAt(0)}, kTrue), kNoError);
    // The star marks an island spread; the page and spine positions are the same as before.
    EXPECT_EQ(Spreads(), "[|a]* [b|c] [d|e]*");
    EXPECT_TRUE(InterfacePtr<IIslandSpreadData>(fDoc.DataBase(), fMaster)->Get());
    ASSERT_EQ(heard.fHeard.size(), 1u);
    EXPECT_EQ(heard.fHeard[0].change, kSetIslandSpreadCmdBoss);
    // The master spread gets the flag but is not named here, and the others keep the order of the
    // item list.
    EXPECT_EQ(heard.fHeard[0].changed, (std::vector<UID>{SpreadAt(2), SpreadAt(0)}));
    EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "Toggle Island Spread");

    const DocumentBytes after = StoredBytes(*fDoc.DataBase());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*fDoc.DataBase()), before);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(StoredBytes(*fDoc.DataBase()), after);
}

TEST_F(IslandSpreadTest, AnEmptyListDoesNothing)
{
    InterfacePtr<ISubject> subject(fDoc.DataBase(), fDoc.Document());
    RecordingObserver heard(subject.get(), ISpreadList::kIID);
    const DocumentBytes before = StoredBytes(*fDoc.DataBase());
    // With no spreads the command succeeds without a notification, a changed byte or an undo step.
    EXPECT_EQ(SetIsland({}, kFalse), kNoError);
    EXPECT_TRUE(heard.fHeard.empty());
    EXPECT_EQ(StoredBytes(*fDoc.DataBase()), before);
    EXPECT_FALSE(UndoHistory::CanUndo());
}

} // namespace
