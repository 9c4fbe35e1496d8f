// Giving spreads a number of pages: pages beyond it go, missing ones are appended under the
// layout policy of the spread's last page, and one undo gives the spreads back.

#include "app/shuffle/ShuffleIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/IDeletionGuard.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/Transaction.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PageSideNotation.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <memory>
#include <vector>

namespace {

class SetPagesPerSpreadCmdTest : public SpreadFixtureTest {
protected:
    // All the spreads go to one command as its item list, with the count as its only other data.
    // The error code is returned unchecked, so a test can expect a refusal as well as success.
    ErrorCode SetPagesPerSpread(const std::vector<UID>& spreads, int32 count)
    {
        return RunCommand(kSetPagesPerSpreadCmdBoss, [&](ICommand& cmd) {
            UIDList list(DB());
            for (UID spread : spreads)
                list.Append(spread);
            cmd.SetItemList(list);
            CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(count);
        });
    }

    // The index counts from 0 along the spread, so after a spread grows from one page to two,
    // index 1 is the new page.
    int32 PolicyOf(UID spread, int32 index) const
    {
        return InterfacePtr<ILayoutObject>(DB(), fDoc->Spread(spread)->GetPageUIDAt(index))
            ->GetLayoutPolicy();
    }
};

TEST_F(SetPagesPerSpreadCmdTest, SpreadsGainOrLosePagesAtTheirEnd)
{
    struct Case {
        const char* before;
        int32 count;
        const char* after;
    };
    // The bar parts left-hand from right-hand pages, and N is a page the command added. In the
    // first case "a" moves to the left side to make room for its new neighbour; in the fourth, "a"
    // is left alone and moves to the right. The empty spread still gains a page, although it has
    // no last page to follow.
    const Case kCases[] = {
        {"[|a] [b|]", 2, "[a|N] [b|N]"},
        {"[a|b] [c|d]", 1, "[|a] [c|]"},
        {"[a|bc]", 2, "[a|b]"},
        {"[a|bc]", 1, "[|a]"},
        {"[]", 1, "[|N]"},
        {"[a|b]", 2, "[a|b]"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.before << " to " << c.count);
        fDoc = std::make_unique<SpreadFixture>();
        // The notation works on the fixture it is given, so it is made anew each time the fixture
        // is replaced.
        PageSideNotation notation(*fDoc);
        const std::vector<UID> spreads = notation.Build(c.before);
        ASSERT_EQ(SetPagesPerSpread(spreads, c.count), kNoError);
        EXPECT_EQ(notation.Describe(), c.after);
    }

    // A count below zero names no page to keep: refused, nothing changes.
    fDoc = std::make_unique<SpreadFixture>();
    PageSideNotation notation(*fDoc);
    const std::vector<UID> spreads = notation.Build("[a|b]");
    const DocumentBytes before = StoredBytes(*DB());
    EXPECT_EQ(SetPagesPerSpread(spreads, -1), kGenericFailure);
    EXPECT_EQ(StoredBytes(*DB()), before);

    // A spread whose pages cannot go fails the step: the spread after it does not change either.
    fDoc = std::make_unique<SpreadFixture>();
    PageSideNotation blocked(*fDoc);
    const std::vector<UID> two = blocked.Build("[a|bc] [d|]");
    {
        // The sequence closes with this block, so the block on "c" is already part of the bytes
        // taken below.
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<IDeletionGuard>(DB(), blocked.Page("c"))->SetDeletionBlocked(kTrue);
    }
    const DocumentBytes unchanged = StoredBytes(*DB());
    // A count of 2 must remove "c", the third page. The second spread would have gained a page, so
    // its "[d|]" shows that it was not touched.
    EXPECT_EQ(SetPagesPerSpread(two, 2), kDeletionBlockedError);
    EXPECT_EQ(StoredBytes(*DB()), unchanged);
    EXPECT_EQ(blocked.Describe(), "[a|bc] [d|]");
}

TEST_F(SetPagesPerSpreadCmdTest, NewPagesTakeTheLastPagesLayoutPolicyAndUndoGivesTheSpreadsBack)
{
    PageSideNotation notation(*fDoc);
    const std::vector<UID> spreads = notation.Build("[|a] [b|]");
    {
        CmdUtils::AutoUndoSequencePtr building(DB());
        // Only "a" gets the scale policy, so the two new pages must differ: one scales, the other
        // has the policy off.
        InterfacePtr<ILayoutObject>(DB(), notation.Page("a"))
            ->SetLayoutPolicy(ILayoutObject::kLayoutPolicyScale);
    }
    const DocumentBytes single = StoredBytes(*DB());

    ASSERT_EQ(SetPagesPerSpread(spreads, 2), kNoError);
    EXPECT_EQ(notation.Describe(), "[a|N] [b|N]");
    EXPECT_EQ(PolicyOf(spreads[0], 1), ILayoutObject::kLayoutPolicyScale);
    EXPECT_EQ(PolicyOf(spreads[1], 1), ILayoutObject::kLayoutPolicyOff);
    EXPECT_EQ(UndoHistory::GetUndoName().GetText(), "change master attributes");
    const DocumentBytes doubled = StoredBytes(*DB());

    ASSERT_EQ(SetPagesPerSpread(spreads, 1), kNoError);
    EXPECT_EQ(notation.Describe(), "[|a] [b|]");

    // The first undo takes back the shrinking and the second the growing. The single redo then
    // repeats only the growing.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), doubled);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), single);
    EXPECT_EQ(notation.Describe(), "[|a] [b|]");
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(StoredBytes(*DB()), doubled);
}

} // namespace
