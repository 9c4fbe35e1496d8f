// The page attribute commands (margins, columns, gutter, optional page), the column guide
// move, the colour label and the validity commands: their effect on pages, what they
// announce, their undo names and undo and redo.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/Transaction.h"
#include "host/items/IPersistUIDData.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/subject/ISubject.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IOptionalPageData.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IMoveColumnGuideCmdData.h"
#include "module/interfaces/cmddata/IPageColumnsCmdData.h"
#include "module/interfaces/cmddata/IPageMarginsCmdData.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <array>
#include <functional>
#include <limits>

namespace {

using Edges = std::vector<VokReal>;
using Sides = std::array<VokReal, 4>;

// Fixture with one spread of two 612 by 792 pages. The helpers fall into two groups: those that
// write or read page data directly through its interfaces, to arrange and check, and those that
// run a command, to act.
class PageAttributeCmdsTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fSpread = fDoc.AddSpread({{0, 0, 612, 792}, {612, 0, 1224, 792}});
        fPage = PageAt(fSpread, 0);
        fOther = PageAt(fSpread, 1);
        // Both pages start with values of their own: margins of 36 leave 612 - 72 = 540 points
        // across, which two columns of 264 around a gutter of 12 fill exactly.
        for (UID page : {fPage, fOther})
            GiveOwnColumns(page, {36, 36, 36, 36}, {0, 264, 276, 540}, 12, kColumnsAcross);
    }

    UID PageAt(UID spread, int32 i) const { return fDoc.Spread(spread)->GetPageUIDAt(i); }
    IDataBase* DB() const { return fDoc.DataBase(); }
    template <class T> InterfacePtr<T> Get(UID uid, VokIID iid = T::kIID) const
    {
        return InterfacePtr<T>(DB(), uid, iid);
    }

    // Writes the interfaces directly instead of running commands, so arranging a page adds no undo
    // step to those the tests count. Both override flags are set, so the page uses these values
    // and not its master's. The sides are in the order left, top, right, bottom.
    void GiveOwnColumns(UID page, Sides m, Edges edges, VokReal gutter, int32 direction) const
    {
        Get<IMargins>(page)->SetMarginValues(m[0], m[1], m[2], m[3]);
        Get<IMargins>(page)->SetOverridesMaster(kTrue);
        InterfacePtr<IColumns> c = Get<IColumns>(page);
        c->SetColumnEdges(edges);
        c->SetGutterWidth(gutter);
        c->SetColumnDirection(direction);
        c->SetOverridesMaster(kTrue);
    }
    // Passing kFalse reads what the page itself stores, even while it follows a master; kTrue, as
    // in the validity test, gives the values in force.
    Edges OwnEdges(UID page) const
    {
        Edges e;
        Get<IColumns>(page)->GetColumnEdges(e, kFalse);
        return e;
    }
    Sides OwnMargins(UID page) const
    {
        Sides s{};
        Get<IMargins>(page)->GetMarginValues(&s[0], &s[1], &s[2], &s[3], kFalse);
        return s;
    }
    InterfacePtr<ISubject> DocSubject() const { return Get<ISubject>(fDoc.Document()); }

    // Sets the item list before calling fill, so a test's lambda only has to supply the data its
    // command needs.
    template <class Fill> ErrorCode Run(ClassID cls, const UIDList& items, Fill&& fill)
    {
        return RunCommand(cls, [&](ICommand& cmd) {
            cmd.SetItemList(items);
            fill(cmd);
        });
    }
    // A side given as -1 keeps its present value, which lets a test change one margin at a time.
    ErrorCode SetMargins(const UIDList& items, Sides m, bool16 overrides)
    {
        return Run(kSetPageMarginsCmdBoss, items, [&](ICommand& cmd) {
            CmdUtils::DataOf<IPageMarginsCmdData>(&cmd)->Set(m[0], m[1], m[2], m[3], overrides);
        });
    }
    // The master index is written only when it is 0 or more; otherwise the command's own default
    // stays and the listed pages are the target.
    ErrorCode SetGutter(const UIDList& items, VokReal gutter, int32 master = -1)
    {
        return Run(kSetColumnGutterCmdBoss, items, [&](ICommand& cmd) {
            CmdUtils::DataOf<IColumnGutterCmdData>(&cmd)->Set(gutter);
            if (master >= 0)
                CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(master);
        });
    }
    // The item list stays empty because this command takes its page from the data, as a UIDRef
    // beside the edge index and the new position.
    ErrorCode MoveGuide(UID page, int32 index, VokReal position)
    {
        return Run(kMoveColumnGuideCmdBoss, UIDList(DB()), [&](ICommand& cmd) {
            CmdUtils::DataOf<IMoveColumnGuideCmdData>(&cmd)->Set(UIDRef(DB(), page), index, position);
        });
    }

    SpreadFixture fDoc;
    UID fSpread, fPage, fOther;
};

// Columns are spaced anew only if a margin on their own axis really changes. A left margin of 56
// leaves 612 - 56 - 36 = 520 points, so each column gets (520 - 12) / 2 = 254 and the edges become
// 0, 254, 266, 520. For columns running down, a top margin of 56 leaves 700 points and columns of
// 344. Asking for the left margin already in force must leave the edges alone.
TEST_F(PageAttributeCmdsTest, MarginsReSpaceOnlyTheColumnsThatRunAcrossTheChangedSides)
{
    struct Case {
        const char* what;
        int32 direction;
        Sides asked;
        Sides margins;
        Edges edges;
    };
    // Across: the columns span 540 points between the left and right margins; down: 720
    // between top and bottom.
    const Case cases[] = {
        {"top and bottom only, across", kColumnsAcross, {-1, 10, -1, 10}, {36, 10, 36, 10},
            {0, 264, 276, 540}},
        {"a new left, across", kColumnsAcross, {56, -1, -1, -1}, {56, 36, 36, 36}, {0, 254, 266, 520}},
        {"a new left, down", kColumnsDown, {56, -1, -1, -1}, {56, 36, 36, 36}, {0, 264, 276, 540}},
        {"a new top, down", kColumnsDown, {-1, 56, -1, -1}, {36, 56, 36, 36}, {0, 344, 356, 700}},
        {"the same left, across", kColumnsAcross, {36, -1, -1, -1}, {36, 36, 36, 36}, {0, 264, 276, 540}},
    };
    // The page is reset for each case, so no case depends on the margins or direction left by the
    // one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiveOwnColumns(fPage, {36, 36, 36, 36}, {0, 264, 276, 540}, 12, c.direction);
        ASSERT_EQ(SetMargins(UIDList(DB(), {fPage}), c.asked, kTrue), kNoError);
        EXPECT_EQ(OwnMargins(fPage), c.margins);
        EXPECT_EQ(OwnEdges(fPage), c.edges);
    }
    // Values beyond the limits are stored as 0.
    ASSERT_EQ(SetMargins(UIDList(DB(), {fPage}), {-5, 20000, 12, -1}, kFalse), kNoError);
    // Only -1 means "keep": -5 and 20000 are both out of range and become 0, 12 is stored as
    // given, and the bottom keeps the 36 of the last case. The values are stored although the
    // override flag passed is kFalse.
    EXPECT_EQ(OwnMargins(fPage), (Sides{0, 0, 12, 36}));
}

// A page that shows its master's columns can't have them re-spaced in place, since that would
// alter the master. The command has to copy them to the page first and then fit the copy to the
// new margins.
TEST_F(PageAttributeCmdsTest, MarginsMakeTheColumnsOfAPageThatFollowsItsMasterItsOwn)
{
    const UID master = fDoc.AddMasterSpread({{0, 0, 612, 792}});
    const UID masterPage = PageAt(master, 0);
    // The gutter of 20 differs from the page's own stored 12, so the result shows which of the two
    // the copy was taken from.
    GiveOwnColumns(masterPage, {36, 36, 36, 36}, {0, 260, 280, 540}, 20, kColumnsAcross);
    ASSERT_TRUE(Get<IPageMasterInfo>(fPage)->SetMasterSpreadUID(master));
    // Only the columns follow the master; the margins stay the page's own. The right margin is
    // therefore still 36, and the new width is 612 - 72 - 36 = 504.
    Get<IColumns>(fPage)->SetOverridesMaster(kFalse);

    ASSERT_EQ(SetMargins(UIDList(DB(), {fPage}), {72, -1, -1, -1}, kTrue), kNoError);
    InterfacePtr<IColumns> columns = Get<IColumns>(fPage);
    EXPECT_TRUE(columns->GetOverridesMaster());
    EXPECT_EQ(columns->GetGutterWidth(kFalse), 20);
    // 504 points inside the new margins: two columns of 242 around a gutter of 20.
    EXPECT_EQ(OwnEdges(fPage), (Edges{0, 242, 262, 504}));
    // The master's edges must come through untouched, because other pages may be showing them.
    EXPECT_EQ(OwnEdges(masterPage), (Edges{0, 260, 280, 540}));
}

// Runs each command through the same sequence: do, compare the stored bytes, check what was
// announced, undo, redo. A new page attribute command can be covered by adding a row.
TEST_F(PageAttributeCmdsTest, EachCommandAnnouncesOnTheDocumentAndIsOneUndoStep)
{
    // The protocol is the one the observer listens on, and the change is the class ID that each
    // notification must carry.
    struct Case {
        const char* name;
        VokIID protocol;
        ClassID change;
        std::function<ErrorCode()> run;
    };
    const UIDList both(DB(), {fPage, fOther});
    // The rows share the two pages and are not reset between runs. Redo leaves each command's
    // result in place, so a row must ask for values that differ from what the earlier rows left,
    // or the check that the bytes changed fails.
    const Case cases[] = {
        {"Set Page Margins", IMargins::kIID, kSetPageMarginsCmdBoss,
            [&] {
                return SetMargins(both, {50, 50, 50, 50}, kTrue);
            }},
        {"Set Page Columns", IColumns::kIID, kSetPageColumnsCmdBoss,
            [&] {
                return Run(kSetPageColumnsCmdBoss, both, [](ICommand& cmd) {
                    CmdUtils::DataOf<IPageColumnsCmdData>(&cmd)->Set(
                        {0, 100, 110, 200, 210, 300}, kColumnsDown, kTrue, kTrue);
                });
            }},
        {"Set Column Gutter", IColumns::kIID, kSetColumnGutterCmdBoss, [&] { return SetGutter(both, 30); }},
        {"OptionalPageCmdName", IOptionalPageData::kIID, kSetOptionalPageCmdBoss,
            [&] {
                return Run(kSetOptionalPageCmdBoss, both,
                    [](ICommand& cmd) { CmdUtils::DataOf<IOptionalPageData>(&cmd)->Set(kTrue); });
            }},
        {"PageColorLabelCmdName", IID_IPAGECOLORLABEL, kSetPageColorLabelCmdBoss,
            [&] {
                return Run(kSetPageColorLabelCmdBoss, both, [](ICommand& cmd) {
                    CmdUtils::DataOf<IPersistUIDData>(&cmd, IID_IPAGECOLORLABEL)->SetUID(UID(7));
                });
            }},
        {"Move Column Guide", IColumns::kIID, kMoveColumnGuideCmdBoss,
            [&] { return MoveGuide(fPage, 1, 200); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the history first makes the count of 1 below belong to this command alone.
        UndoHistory::Clear();
        const DocumentBytes before = StoredBytes(*DB());
        // The observer lives for one pass of the loop, so it hears nothing from the other rows.
        RecordingObserver heard(DocSubject().get(), c.protocol);
        ASSERT_EQ(c.run(), kNoError);
        const DocumentBytes after = StoredBytes(*DB());
        EXPECT_NE(after, before);
        ASSERT_FALSE(heard.fHeard.empty());
        // The number of notifications is left open, since moving a guide announces twice; only
        // their origin is fixed.
        for (const auto& h : heard.fHeard)
            EXPECT_EQ(h.change, c.change);
        EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
        EXPECT_EQ(UndoHistory::GetUndoName().GetText(), c.name);
        // Comparing all stored bytes catches leftovers that a check of single values would miss,
        // both after undo and after redo.
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(StoredBytes(*DB()), before);
        ASSERT_TRUE(UndoHistory::Redo());
        EXPECT_EQ(StoredBytes(*DB()), after);
    }
}

TEST_F(PageAttributeCmdsTest, TheOptionalFlagReachesEveryListedPage)
{
    // The spread's UID between the two pages is not a page. The command must carry on past it, or
    // fOther would miss the flag.
    ASSERT_EQ(Run(kSetOptionalPageCmdBoss, UIDList(DB(), {fPage, fSpread, fOther}),
                  [](ICommand& cmd) { CmdUtils::DataOf<IOptionalPageData>(&cmd)->Set(kTrue); }),
        kNoError);
    EXPECT_TRUE(Get<IOptionalPageData>(fPage)->Get());
    EXPECT_TRUE(Get<IOptionalPageData>(fOther)->Get());
}

// Custom columns keep their places and only the gap grows, evenly about its centre: 100 to 112 has
// its centre at 106, so a gutter of 16 runs from 98 to 114. Other columns are spaced anew over the
// whole 540 points, giving (540 - 16) / 2 = 262 each.
TEST_F(PageAttributeCmdsTest, GutterChangesWidenCustomColumnsInPlaceAndReSpaceOthers)
{
    struct Case {
        const char* what;
        bool custom;
        VokReal gutter;
        Edges edges;
    };
    // The last row holds uneven edges that are not marked custom. They survive because an
    // unchanged gutter must not trigger any re-spacing.
    const Case cases[] = {
        {"custom, 12 to 16", true, 16, {0, 98, 114, 200}},
        {"custom, unchanged", true, 12, {0, 100, 112, 200}},
        {"even, 12 to 16", false, 16, {0, 262, 278, 540}},
        {"even, unchanged", false, 12, {0, 100, 112, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiveOwnColumns(fPage, {36, 36, 36, 36}, {0, 100, 112, 200}, 12, kColumnsAcross);
        // Set in every pass, since the flag decides which of the two rules applies and
        // GiveOwnColumns does not touch it.
        Get<IColumns>(fPage)->SetCustomColumns(c.custom);
        ASSERT_EQ(SetGutter(UIDList(DB(), {fPage}), c.gutter), kNoError);
        EXPECT_EQ(OwnEdges(fPage), c.edges);
        EXPECT_EQ(Get<IColumns>(fPage)->GetGutterWidth(kFalse), c.gutter);
    }
}

// The index counts master spreads from 0. A valid index takes the place of the item list rather
// than adding to it.
TEST_F(PageAttributeCmdsTest, AMasterIndexTargetsThePagesOfThatMasterSpread)
{
    const UID master = fDoc.AddMasterSpread({{0, 0, 612, 792}, {612, 0, 1224, 792}});
    for (int32 i = 0; i < 2; ++i)
        GiveOwnColumns(PageAt(master, i), {36, 36, 36, 36}, {0, 264, 276, 540}, 12, kColumnsAcross);

    // An index equal to the number of master spreads changes nothing, and is no error.
    const DocumentBytes before = StoredBytes(*DB());
    // There is one master spread, so 1 is the first index past the end.
    ASSERT_EQ(SetGutter(UIDList(DB()), 20, 1), kNoError);
    EXPECT_EQ(StoredBytes(*DB()), before);

    // A document page is listed on purpose: with index 0 set, the master's pages get the gutter of
    // 20 and the listed page must keep its 12.
    ASSERT_EQ(SetGutter(UIDList(DB(), {fPage}), 20, 0), kNoError);
    for (int32 i = 0; i < 2; ++i)
        EXPECT_EQ(Get<IColumns>(PageAt(master, i))->GetGutterWidth(kFalse), 20);
    EXPECT_EQ(Get<IColumns>(fPage)->GetGutterWidth(kFalse), 12);

    // The columns command follows the same rule, here with an empty list, so the index alone is
    // enough to find the pages.
    ASSERT_EQ(
        Run(kSetPageColumnsCmdBoss, UIDList(DB()),
            [](ICommand& cmd) {
                CmdUtils::DataOf<IPageColumnsCmdData>(&cmd)->Set({0, 540}, kColumnsAcross, kTrue, kFalse);
                CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(0);
            }),
        kNoError);
    EXPECT_EQ(OwnEdges(PageAt(master, 1)), (Edges{0, 540}));
    EXPECT_EQ(OwnEdges(fPage), (Edges{0, 264, 276, 540}));
}

// Edges 1 and 2 bound the gutter and move as a pair, 12 points apart: edge 1 moved to 90 takes
// edge 2 to 102, and edge 2 moved to 130 takes edge 1 to 118. The outer edges 0 and 3 have no
// partner and move alone.
TEST_F(PageAttributeCmdsTest, MovingAGuideKeepsTheGutterAndMakesTheColumnsCustom)
{
    struct Case {
        int32 index;
        VokReal position;
        Edges edges;
    };
    const Case cases[] = {
        {1, 90, {0, 90, 102, 200}},
        {2, 130, {0, 118, 130, 200}},
        {0, 5, {5, 100, 112, 200}},
        {3, 190, {0, 100, 112, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        GiveOwnColumns(fPage, {36, 36, 36, 36}, {0, 100, 112, 200}, 12, kColumnsAcross);
        // The previous case left the columns custom; without this reset the check below would pass
        // even if the command never set the flag.
        Get<IColumns>(fPage)->SetCustomColumns(kFalse);
        // Created after the page has been arranged, so that only the command's own notifications
        // are counted.
        RecordingObserver heard(DocSubject().get(), IColumns::kIID);
        ASSERT_EQ(MoveGuide(fPage, c.index, c.position), kNoError);
        EXPECT_EQ(OwnEdges(fPage), c.edges);
        EXPECT_TRUE(Get<IColumns>(fPage)->HasCustomColumns(kFalse));
        // Once before the edges change and once after.
        ASSERT_EQ(heard.fHeard.size(), 2u);
        EXPECT_EQ(heard.fHeard[1].change, kMoveColumnGuideCmdBoss);
    }
}

// With four edges the valid indexes are 0 to 3, so -1 and 4 are the nearest refusals on either
// side. NaN needs a row of its own because every ordered comparison with it is false, so a simple
// range test can let it pass.
TEST_F(PageAttributeCmdsTest, AGuideIndexOutsideTheEdgesOrABadPositionIsRefusedAndChangesNothing)
{
    struct Case {
        int32 index;
        VokReal position;
    };
    const Case cases[] = {{-1, 50}, {4, 50}, {1000, 50}, {1, std::numeric_limits<VokReal>::quiet_NaN()},
        {2, std::numeric_limits<VokReal>::infinity()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const DocumentBytes before = StoredBytes(*DB());
        RecordingObserver heard(DocSubject().get(), IColumns::kIID);
        EXPECT_EQ(MoveGuide(fPage, c.index, c.position), kGenericFailure);
        EXPECT_EQ(StoredBytes(*DB()), before);
        // The refusal has to come before the first notification, otherwise observers would hear of
        // a change that never happens.
        EXPECT_TRUE(heard.fHeard.empty());
        EXPECT_EQ(UndoHistory::CountUndoSteps(), 0);
    }
}

// What a listed item covers depends on its kind. A page of an ordinary spread stands for itself, a
// spread for all its pages, and a page of a master spread for every page of that spread.
TEST_F(PageAttributeCmdsTest, AColourLabelGivenToASpreadLabelsItsPages)
{
    const UID second = fDoc.AddSpread({{0, 0, 612, 792}, {612, 0, 1224, 792}});
    // The interface is the general UID holder, so the ID has to be named to reach the colour
    // label.
    auto label = [&](UID page) { return Get<IPersistUIDData>(page, IID_IPAGECOLORLABEL)->GetUID(); };
    auto setLabel = [&](const UIDList& items, UID uid) {
        return Run(kSetPageColorLabelCmdBoss, items, [&](ICommand& cmd) {
            CmdUtils::DataOf<IPersistUIDData>(&cmd, IID_IPAGECOLORLABEL)->SetUID(uid);
        });
    };

    ASSERT_EQ(setLabel(UIDList(DB(), {fOther, second}), UID(9)), kNoError);
    EXPECT_EQ(label(fOther), UID(9));
    EXPECT_EQ(label(PageAt(second, 0)), UID(9));
    EXPECT_EQ(label(PageAt(second, 1)), UID(9));
    // fPage shares a spread with the listed fOther, which shows that the label does not spread to
    // neighbours on document pages.
    EXPECT_NE(label(fPage), UID(9));

    // On a master spread the pages of a listed page's spread are labelled.
    const UID master = fDoc.AddMasterSpread({{0, 0, 612, 792}, {612, 0, 1224, 792}});
    // Only the second page is listed, yet the first must get the label as well.
    ASSERT_EQ(setLabel(UIDList(DB(), {PageAt(master, 1)}), UID(4)), kNoError);
    EXPECT_EQ(label(PageAt(master, 0)), UID(4));
    EXPECT_EQ(label(PageAt(master, 1)), UID(4));

    // An empty list changes and announces nothing.
    RecordingObserver heard(DocSubject().get(), IID_IPAGECOLORLABEL);
    const DocumentBytes before = StoredBytes(*DB());
    ASSERT_EQ(setLabel(UIDList(DB()), UID(5)), kNoError);
    EXPECT_EQ(StoredBytes(*DB()), before);
    EXPECT_TRUE(heard.fHeard.empty());
}

// The flag switches between two stored sets of values without erasing either: kFalse makes the
// page follow its master, kTrue makes it use its own again.
TEST_F(PageAttributeCmdsTest, ValidityCommandsChooseBetweenOwnAndMasterValues)
{
    const UID master = fDoc.AddMasterSpread({{0, 0, 612, 792}});
    // Margins of 20 leave 612 - 40 = 572 points, filled by one column. The page's own two columns
    // can't be mistaken for it.
    GiveOwnColumns(PageAt(master, 0), {20, 20, 20, 20}, {0, 572}, 12, kColumnsAcross);
    ASSERT_TRUE(Get<IPageMasterInfo>(fPage)->SetMasterSpreadUID(master));

    auto run = [&](ClassID cls, bool withFlag, bool16 flag) {
        return Run(cls, UIDList(DB(), {fPage}), [&](ICommand& cmd) {
            if (withFlag)
                CmdUtils::DataOf<IBoolData>(&cmd)->Set(flag);
        });
    };
    ASSERT_EQ(run(kSetPageColumnsValidCmdBoss, true, kFalse), kNoError);
    ASSERT_EQ(run(kSetPageMarginsValidCmdBoss, true, kFalse), kNoError);
    EXPECT_FALSE(Get<IColumns>(fPage)->GetOverridesMaster());
    EXPECT_FALSE(Get<IMargins>(fPage)->GetOverridesMaster());
    Edges shown;
    // Read with kTrue, the edges come from the master, because the page no longer overrides them.
    Get<IColumns>(fPage)->GetColumnEdges(shown, kTrue);
    EXPECT_EQ(shown, (Edges{0, 572}));

    // Only the columns are switched back. The margins must still follow the master, as each
    // command controls a flag of its own.
    ASSERT_EQ(run(kSetPageColumnsValidCmdBoss, true, kTrue), kNoError);
    EXPECT_TRUE(Get<IColumns>(fPage)->GetOverridesMaster());
    EXPECT_FALSE(Get<IMargins>(fPage)->GetOverridesMaster());
}

} // namespace
