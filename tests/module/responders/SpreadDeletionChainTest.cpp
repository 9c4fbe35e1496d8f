// What the deletion of spreads and master spreads tells the rest of the document: each deleted
// spread's change hook, the current spread, the pages that showed a deleted master.

#include "app/document/CreateDocument.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/ISpreadChangeHook.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/sections/ISectionCmdData.h"
#include "host/sections/ISectionCollection.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PagesPerSpread.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two pages of 612 x 792 that meet at x = 0, one on each side of it.
constexpr VokRect kLeft{-612, 0, 0, 792};
constexpr VokRect kRight{0, 0, 612, 792};

/// A document of three spreads and a two-page master shown by the first spread's page, opened
/// as a stored one is, so that the delete-spread observer is attached.
class SpreadDeletionChainTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        for (int32 i = 0; i < 3; ++i)
            fSpreads.push_back(fDoc.AddSpread({kRight}));
        // The master has two pages, so a test can take one away and still have a master, then take
        // the second and empty it.
        fMaster = fDoc.AddMasterSpread({kLeft, kRight});
        // Applied before the history is cleared, so this assignment is not among the steps a test
        // counts or undoes.
        Apply(fMaster, UIDList(DB(), {FirstPage()}));
        SendDocumentOpenedSignal(DB());
        // Tests count and undo steps from here: a count of 1 after a deletion means the deletion
        // alone.
        UndoHistory::Clear();
    }
    void TearDown() override
    {
        // The error code is global and would outlast this fixture, so a test that provokes a
        // refusal must not hand it on to the next one.
        ErrorUtils::VokClearGlobalErrorCode();
        AppTest::TearDown();
    }

    IDataBase* DB() const { return fDoc.DataBase(); }
    // Looked up through the first spread at each call, so it works only while that spread exists
    // and still has a page.
    UID FirstPage() const { return fDoc.Spread(fSpreads[0])->GetPageUIDAt(0); }
    /// Held, so that it can still be asked once its object is deleted.
    InterfacePtr<ISpreadChangeHook> HookOf(UID object) const
    {
        return InterfacePtr<ISpreadChangeHook>(DB(), object);
    }
    UID Current() const
    {
        return InterfacePtr<IPersistUIDData>(DB(), fDoc.Document(), IID_ICURRENTSPREAD)->GetUID();
    }
    // Writes the field directly instead of running a command. The master deletion test calls this
    // first and still expects a single undo step, so the write must not add one.
    void MakeCurrent(UID spread) const
    {
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<IPersistUIDData>(DB(), fDoc.Document(), IID_ICURRENTSPREAD)->SetUID(spread);
    }
    // ASSERT_EQ needs a function that returns void. A failure leaves this helper only; the calling
    // test goes on.
    void Apply(UID master, const UIDList& pages) const
    {
        CmdUtils::AutoUndoSequencePtr building(DB());
        ASSERT_EQ(RunCommand(kAssignMasterCmdBoss,
                      [&](ICommand& cmd) {
                          CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                              UIDRef(DB(), master), IApplyMasterCmdData::kApplyMasterOption);
                          cmd.SetItemList(pages);
                      }),
            kNoError);
    }
    // Gives kInvalidUID for a page that shows no master, which is what the tests expect once the
    // master is deleted.
    UID MasterOf(UID page) const { return InterfacePtr<IPageMasterInfo>(DB(), page)->GetMasterSpreadUID(); }
    int32 CountMasters() const
    {
        return InterfacePtr<IDocMasterSpreads>(DB(), fDoc.Document())->CountMasterSpreads();
    }

    SpreadFixture fDoc;
    std::vector<UID> fSpreads;
    UID fMaster;
};

TEST_F(SpreadDeletionChainTest, EveryDeletedSpreadHearsItOnceAndTheCurrentSpreadStaysWhenItSurvives)
{
    MakeCurrent(fSpreads[0]);
    const InterfacePtr<ISpreadChangeHook> hooks[]
        = {HookOf(fSpreads[0]), HookOf(fSpreads[1]), HookOf(fSpreads[2])};
    ASSERT_EQ(RunCommand(kDeleteSpreadCmdBoss,
                  [&](ICommand& cmd) {
                      // The spreads are listed last first, so the outcome must not depend on their
                      // being given in document order.
                      cmd.SetItemList(UIDList(DB(), {fSpreads[2], fSpreads[1]}));
                  }),
        kNoError);
    // The surviving spread must hear nothing. A count of exactly 1 for the other two also rules
    // out a second announcement of the same deletion.
    EXPECT_EQ(hooks[0]->GetCalls().deleting, 0);
    EXPECT_EQ(hooks[1]->GetCalls().deleting, 1);
    EXPECT_EQ(hooks[2]->GetCalls().deleting, 1);
    EXPECT_EQ(Current(), fSpreads[0]);
}

TEST_F(SpreadDeletionChainTest, DeletingTheMasterLeavesItsPagesWithoutOneAndMovesTheCurrentSpreadOff)
{
    // Making the master current forces the deletion to choose another current spread; with an
    // ordinary spread current there would be nothing to move.
    MakeCurrent(fMaster);
    // Taken after the master became current, so the undo below has to bring that back too, besides
    // the master and its page assignment.
    const DocumentBytes before = StoredBytes(*DB());
    ASSERT_EQ(RunCommand(kDeleteMasterSpreadCmdBoss,
                  [&](ICommand& cmd) { cmd.SetItemList(UIDList(DB(), {fMaster})); }),
        kNoError);
    EXPECT_EQ(CountMasters(), 0);
    // The object itself must be gone from the database, not just its entry in the list of masters.
    EXPECT_EQ(DB()->GetClass(fMaster), kInvalidClass);
    EXPECT_EQ(MasterOf(FirstPage()), kInvalidUID);
    // With no master spread left, the document's first spread becomes current.
    EXPECT_EQ(Current(), fSpreads[0]);
    // Clearing the page's master and moving the current spread belong to the same step as the
    // deletion, so one undo reverses all three.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
    EXPECT_EQ(MasterOf(FirstPage()), fMaster);
}

TEST_F(SpreadDeletionChainTest, AMasterDeletionOfAnythingButTheDocumentsMastersIsRefusedUntouched)
{
    const DocumentBytes before = StoredBytes(*DB());
    // In turn: an ordinary spread, the same master named twice, and an empty list. The second
    // shows that a valid master does not save a list that repeats it.
    for (const UIDList& list :
        {UIDList(DB(), {fSpreads[0]}), UIDList(DB(), {fMaster, fMaster}), UIDList(DB())}) {
        // Each case starts without the error that the refusal before it may have left behind.
        ErrorUtils::VokClearGlobalErrorCode();
        EXPECT_EQ(RunCommand(kDeleteMasterSpreadCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(list); }),
            kGenericFailure);
        EXPECT_EQ(StoredBytes(*DB()), before);
    }
}

TEST_F(SpreadDeletionChainTest, AMasterLosingItsLastPageGoesAndOneLosingSomePagesRefreshesItsDependents)
{
    InterfacePtr<ISpread> master = fDoc.Spread(fMaster);
    // Fetched while the master exists, because the second deletion below removes it and its count
    // is read afterwards.
    const InterfacePtr<ISpreadChangeHook> masterHook = HookOf(fMaster);
    const auto deletePage = [&](UID page) {
        return RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(DB(), {page}));
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
        });
    };
    ASSERT_EQ(deletePage(master->GetPageUIDAt(0)), kNoError);
    EXPECT_EQ(CountMasters(), 1);
    // The page still shows the master, which has one page left, so it is told to refresh and keeps
    // its assignment.
    EXPECT_EQ(HookOf(FirstPage())->GetCalls().refreshed, 1);
    EXPECT_EQ(MasterOf(FirstPage()), fMaster);

    // Index 0 now names what was the second page: the master goes from 2 pages to 1 with the first
    // call and from 1 to 0 here.
    ASSERT_EQ(deletePage(master->GetPageUIDAt(0)), kNoError);
    EXPECT_EQ(CountMasters(), 0);
    EXPECT_EQ(MasterOf(FirstPage()), kInvalidUID);
    // The master hears of its deletion even though the command named only a page.
    EXPECT_EQ(masterHook->GetCalls().deleting, 1);
}

TEST_F(SpreadDeletionChainTest, ASectionGoesWithItsFirstPageOrWithTheSpreadThatHoldsIt)
{
    InterfacePtr<ISectionCollection> sections(DB(), fDoc.Document());
    // Finds the page through its spread at the moment of the call, so it may be used only for a
    // spread that still has its page.
    const auto pageOf
        = [&](int32 spread) { return fDoc.Spread(fSpreads[std::size_t(spread)])->GetPageUIDAt(0); };
    {
        CmdUtils::AutoUndoSequencePtr building(DB());
        // This section is added without a page. The two below start at pages of the second and
        // third spreads, which makes 3 in all; those two go with their pages and this one remains.
        sections->AddSection(kInvalidUID);
        ASSERT_NE(sections->AddSection(pageOf(1)), kInvalidUID);
        ASSERT_NE(sections->AddSection(pageOf(2)), kInvalidUID);
    }
    const DocumentBytes before = StoredBytes(*DB());
    // The first way a section goes: its starting page is deleted, and the count falls from 3 to 2.
    // The spread deletion below is the second way, from 2 to 1.
    ASSERT_EQ(
        RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(DB(), {pageOf(1)})); }),
        kNoError);
    EXPECT_EQ(sections->CountSections(), 2);
    ASSERT_EQ(RunCommand(kDeleteSpreadCmdBoss,
                  [&](ICommand& cmd) { cmd.SetItemList(UIDList(DB(), {fSpreads[2]})); }),
        kNoError);
    EXPECT_EQ(sections->CountSections(), 1);

    // Two commands made two steps. The first undo brings back the third spread, the second the
    // deleted page, each with its section.
    ASSERT_TRUE(UndoHistory::Undo());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
    EXPECT_EQ(sections->CountSections(), 3);
}

TEST_F(AppTest, DeletingTheSpreadThatStartsASectionRemovesTheSectionAndRegroupsThePages)
{
    NewDocOptionValues options;
    options.pageCount = 7;
    std::unique_ptr<IDataBase> db = CreateDocument(options);
    ASSERT_TRUE(db);
    ASSERT_EQ(PagesPerSpread(db.get()), "1 2 2 2");
    InterfacePtr<ISpreadList> spreads(db.get(), db->GetRootUID());
    // The first two spreads hold 1 + 2 = 3 pages, so the third holds pages four and five, and
    // index 1 is the fifth.
    InterfacePtr<ISpread> third(db.get(), spreads->GetSpreadUIDAt(2));
    const UID fifth = third->GetPageUIDAt(1);

    // A section numbered from 2 at the fifth page starts a spread of its own: the fourth page
    // stays alone before it.
    ASSERT_EQ(RunCommand(kSectionCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<ISectionCmdData>(&cmd)->Set(UIDRef(db.get(), db->GetRootUID()), fifth,
                          2, VokString(), VokString(), NumberingStyle::kArabic, kFalse, 0);
                  }),
        kNoError);
    // The shuffle runs from the first spread to the last, so all seven pages are shared out again:
    // 1, then 2 and 3, then 4 alone, then 5 and 6, then 7.
    ASSERT_EQ(RunCommand(kShufflePagesCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<IShuffleCmdData>(&cmd)->Set(
                          UIDRef(db.get(), spreads->GetSpreadUIDAt(0)),
                          UIDRef(db.get(), spreads->GetSpreadUIDAt(spreads->CountSpreads() - 1)), -1);
                  }),
        kNoError);
    ASSERT_EQ(PagesPerSpread(db.get()), "1 2 1 2 1");
    InterfacePtr<ISectionCollection> sections(db.get(), db->GetRootUID());
    // The new document already had one section; the one just made is the second.
    ASSERT_EQ(sections->CountSections(), 2);
    const DocumentBytes before = StoredBytes(*db);

    // Its section goes while the spread is announced, so the pages after it pair up again.
    ASSERT_EQ(RunCommand(kDeleteSpreadCmdBoss,
                  [&](ICommand& cmd) { cmd.SetItemList(UIDList(db.get(), {spreads->GetSpreadUIDAt(3)})); }),
        kNoError);
    EXPECT_EQ(sections->CountSections(), 1);
    // Pages 1, 2, 3, 4 and 7 remain. Without the section, the seventh joins the fourth, giving 1,
    // 2 and 2. No shuffle is requested here; the deletion does the regrouping itself.
    EXPECT_EQ(PagesPerSpread(db.get()), "1 2 2");

    // One undo restores the spread, the section and the old grouping, so all of it has to stay
    // within the deletion's step.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*db), before);
    EXPECT_EQ(PagesPerSpread(db.get()), "1 2 1 2 1");
}

} // namespace
