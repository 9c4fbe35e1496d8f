/*
 * Runs the page shuffling command on documents written in bracket notation and reads the resulting
 * spreads back in the same notation. Letters name pages, a bar marks the spine and a star an
 * island spread. Build comes first in a test, since the helpers for running the command and
 * describing the spreads work on the document and page names it leaves. Stored bytes taken around
 * the command show what undo and redo restore.
 */
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IIslandSpreadData.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/sections/ISectionInfo.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IShuffleCmdData.h"
#include "module/interfaces/ids/ShuffleCommandIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/BindingLocationNotation.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <gtest/gtest.h>

namespace {

class ShufflePagesCmdTest : public SpreadFixtureTest {
protected:
    void Build(const std::string& spreads, int32 pagesPerSpread, bool withSections = true)
    {
        fDoc = std::make_unique<SpreadFixture>();
        InterfacePtr<IDocumentNode> node(DB(), fDoc->Document());
        QueryPreferences<IPageSetupPrefs>(node.get())->SetPagesPerSpread(pagesPerSpread);
        fNames = BuildSpreads(*fDoc, spreads);
        // Pages are numbered from the sections, and a document without one gets no plan. The first
        // test below turns this off to get that case.
        if (withSections)
            InterfacePtr<ISectionCollection>(DB(), fDoc->Document())->AddSection(kInvalidUID);
    }
    UID SpreadAt(int32 index) const
    {
        return InterfacePtr<ISpreadList>(DB(), fDoc->Document())->GetSpreadUIDAt(index);
    }
    int32 SpreadCount() const { return InterfacePtr<ISpreadList>(DB(), fDoc->Document())->CountSpreads(); }
    std::string Spreads() const { return DescribeSpreads(DB(), fNames); }

    ErrorCode Shuffle(int32 start, int32 end, int32 pagesPerSpread = kDocumentPagesPerSpread)
    {
        // The indexes become UIDs while the command is being filled in, so they mean places in the
        // list before any page moves.
        return RunCommand(kShufflePagesCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IShuffleCmdData>(&cmd)->Set(
                UIDRef(DB(), SpreadAt(start)), UIDRef(DB(), SpreadAt(end)), pagesPerSpread);
        });
    }

    PageNames fNames;
};

TEST_F(ShufflePagesCmdTest, ADocumentWithoutSectionsKeepsItsSpreadsAndHearsOfThemUpToTheFollower)
{
    Build("[a|bc] [d] [e|f]", 2, false);
    InterfacePtr<ISubject> subject(DB(), fDoc->Document());
    RecordingObserver heard(subject.get(), ISpreadList::kIID);
    const DocumentBytes before = StoredBytes(*DB());

    // The end spread is [d], so the announced list stops before its follower [e|f]. The
    // announcement goes out although nothing is stored.
    ASSERT_EQ(Shuffle(0, 1), kNoError);
    EXPECT_EQ(Spreads(), "[a|bc] [d] [e|f]");
    EXPECT_EQ(StoredBytes(*DB()), before);
    ASSERT_EQ(heard.fHeard.size(), 1u);
    EXPECT_EQ(heard.fHeard[0].change, kShufflePagesCmdBoss);
    EXPECT_EQ(heard.fHeard[0].changed, (std::vector<UID>{SpreadAt(0), SpreadAt(1)}));
}

} // namespace

namespace {

TEST_F(ShufflePagesCmdTest, SpreadsThatHoldTheirPlannedPagesTakeTheirPlannedSpines)
{
    Build("[ab] [cd] [e|]", 2);
    InterfacePtr<ISectionCollection> sections(DB(), fDoc->Document());
    InterfacePtr<ISectionInfo> first(sections->QuerySectionAt(0));
    first->SetContinuesNumbering(kFalse);
    // Page a becomes number 2, and even pages lie left of the spine: 2|3, 4|5, then 6 alone on the
    // left. The page counts already fit, so just the spines change.
    first->SetStartNumber(2);
    const DocumentBytes before = StoredBytes(*DB());
    ASSERT_EQ(Shuffle(0, 2), kNoError);
    EXPECT_EQ(Spreads(), "[a|b] [c|d] [e|]");
    const DocumentBytes after = StoredBytes(*DB());
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(StoredBytes(*DB()), after);
}

TEST_F(ShufflePagesCmdTest, ClearingAnIslandRedistributesFromTheSpreadBefore)
{
    Build("[|a] [b|c] [de]* [f|g]", 2);
    // The shuffle is not run directly here; clearing the flag has to bring it about. Page d is the
    // fourth page and goes left of the spine, e right of it.
    ASSERT_EQ(RunCommand(kSetIslandSpreadCmdBoss,
                  [&](ICommand& cmd) {
                      CmdUtils::DataOf<IBoolData>(&cmd)->Set(kFalse);
                      cmd.SetItemList(UIDList(DB(), {SpreadAt(2)}));
                  }),
        kNoError);
    EXPECT_EQ(Spreads(), "[|a] [b|c] [d|e] [f|g]");
}

TEST_F(ShufflePagesCmdTest, PagesMoveBetweenSpreadsUntilEachHoldsItsPlannedPages)
{
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        // The surplus goes to the front of the next spread, and from the last one onto a new spread.
        {"[a|bc] [d|e]", "[|a] [b|c] [d|e]"},
        // A spread short of pages takes them from the front of the next; one so emptied goes.
        {"[|a] [b] [c|d] [e|]", "[|a] [b|c] [d|e]"},
        // An island spread takes no pages: the surplus before it gets a spread of its own.
        {"[|a] [bcd] [e|f]*", "[|a] [b|c] [d|] [e|f]*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Build(c.before, 2);
        const DocumentBytes before = StoredBytes(*DB());
        // In the first case b and c go to the front of [d|e], whose d and e then overflow onto a
        // new last spread. In the second, b is joined by c, d by e, and the emptied last spread
        // goes.
        ASSERT_EQ(Shuffle(0, SpreadCount() - 1), kNoError);
        EXPECT_EQ(Spreads(), c.after);
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(StoredBytes(*DB()), before);
    }

    // More surplus than a spread holds goes onto a new spread even when a next spread exists,
    // which keeps its place after the new one.
    Build("[a|bcd] [e|f]", 2);
    const UID next = SpreadAt(1);
    // The surplus b, c, d is three pages where a spread holds two, so a new spread takes them. It
    // keeps b and c and hands d to the old next spread, which hands on f and ends at index 2.
    ASSERT_EQ(Shuffle(0, 1), kNoError);
    EXPECT_EQ(Spreads(), "[|a] [b|c] [d|e] [f|]");
    EXPECT_EQ(SpreadAt(2), next);
}

} // namespace
