/*
 * Tests the commands that restack, move, insert and delete spreads, reorder pages within a spread,
 * and take items off a spread or onto another, together with the choice of a replacement for a
 * deleted current spread. A Doc builds a document from bracket notation, runs a command on spreads
 * named by their pages, and describes the result in the same notation. Most checks compare the
 * stored bytes before and after: a refusal must leave them equal, and undo and redo must restore
 * them exactly. Undo checks need the command to be the latest step, so setup changes are kept out
 * of the history.
 */
#include "app/items/ItemClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/IDeletionGuard.h"
#include "host/commands/IDeletionMarkData.h"
#include "host/commands/MoveToSpreadIDs.h"
#include "host/data/IBoolListData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/data/IUIDListData.h"
#include "host/db/Transaction.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/ItemShifting.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/INewSpreadCmdData.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "module/responders/SpreadReplacement.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/PageSideNotation.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A document of spreads written in the bracket notation, and the commands run on it.
struct Doc {
    // Laid out as a document keeps its spreads, outside the undo history.
    explicit Doc(std::string_view spreads = {})
    {
        made = notation.Build(spreads);
        // The automatic sequence keeps this restacking out of the undo history, which the refusal
        // tests expect to be empty. A Doc built from no text has no spreads, and made[0] must not
        // be read then.
        CmdUtils::AutoUndoSequencePtr building(db());
        if (!made.empty())
            Restack(UIDList(db(), {made[0]}), 0);
    }

    IDataBase* db() const { return fixture.DataBase(); }
    InterfacePtr<ISpreadList> Spreads() const { return InterfacePtr<ISpreadList>(db(), fixture.Document()); }
    UID SpreadOf(const std::string& page) const
    {
        // The root of a page's hierarchy is its spread, so the answer follows the page's present
        // place. The page must still be in the document: look up a spread before deleting it.
        return InterfacePtr<IHierarchy>(db(), notation.Page(page))->GetRootUID();
    }
    UIDList SpreadsOf(const std::string& pages) const
    {
        // Each letter adds one entry and repeats are kept, so "aa" names the same spread twice.
        // The deletion tests use that to pass a duplicate.
        UIDList list(db());
        for (char c : pages)
            list.Append(SpreadOf(std::string(1, c)));
        return list;
    }
    VokRect Bounds(UID spread) const
    {
        // Pasteboard coordinates are shared by the spreads, so the top of one can be compared with
        // the bottom of another.
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            UIDRef(db(), spread), Transform::PasteboardCoordinates(), Geometry::BoundsKind::kPath);
    }
    // The point about which the spread is laid out, on the pasteboard.
    VokPoint Reference(UID spread) const
    {
        // The reference point is given in the spread's own coordinates; the spread's matrix
        // carries it to the pasteboard. For a spread laid out in its place the x is 0.
        InterfacePtr<ISpread> s(db(), spread);
        return InterfacePtr<ITransform>(db(), spread)
            ->GetInnerToParentMatrix()
            .Transform(GetSpreadReferencePoint(s.get()));
    }

    ErrorCode Run(ClassID cls, const UIDList& items, const std::function<void(ICommand&)>& fill = {})
    {
        return RunCommand(cls, [&](ICommand& cmd) {
            // The items are set before fill runs, so a fill function can add its data to a command
            // that already has its list.
            cmd.SetItemList(items);
            if (fill)
                fill(cmd);
        });
    }
    ErrorCode Restack(const UIDList& items, int32 start)
    {
        // A start of 0 or more is the index of the first spread to restack, and the spreads after
        // it follow even if the item list does not name them. With -1 the list matters: its two
        // spreads at the end of the document are the ones restacked in the test below.
        return Run(kAdjustSpreadTransformCmdBoss, items,
            [&](ICommand& cmd) { CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(start); });
    }
    ErrorCode Move(const std::string& spreads, const std::string& before)
    {
        // An empty name gives an invalid UID in this document's database, which means the end of
        // the spread list.
        const UIDRef target(db(), before.empty() ? kInvalidUID : SpreadOf(before));
        return Run(kMoveSpreadCmdBoss, SpreadsOf(spreads),
            [&](ICommand& cmd) { CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(target); });
    }
    ErrorCode Delete(const UIDList& spreads) { return Run(kDeleteSpreadCmdBoss, spreads); }
    ErrorCode Insert(int32 count, int32 position, int32 pagesPerSpread = 0, UIDList* created = nullptr)
    {
        // The command is created here and not through Run, because the new spreads are read from
        // its item list after it has run. The list is handed back whether or not the command
        // succeeded.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
        CmdUtils::DataOf<INewSpreadCmdData>(cmd.get())->Set(UIDRef(db(), fixture.Document()), count, position,
            0, pagesPerSpread, nullptr, nullptr, nullptr, kVokPageSizeDefault);
        const ErrorCode error = CmdUtils::ProcessCommand(cmd.get());
        if (created)
            *created = cmd->GetItemList();
        return error;
    }

    // The command took effect as expected, and undo and redo restore exactly.
    void ExpectUndoRedo(
        const DocumentBytes& before, const std::string& describedAfter, const char* step = nullptr)
    {
        // The step's name is read before undoing, while the command is still the latest step.
        if (step) {
            EXPECT_EQ(UndoHistory::GetUndoName().GetText(), step);
        }
        const DocumentBytes after = StoredBytes(*db());
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(StoredBytes(*db()), before);
        // The document is left in the redone state, so a caller can go on testing from the
        // command's result.
        ASSERT_TRUE(UndoHistory::Redo());
        EXPECT_EQ(StoredBytes(*db()), after);
        EXPECT_EQ(notation.Describe(), describedAfter);
    }

    // The fixture must be declared before the notation: members are initialised in the order of
    // declaration, and the notation is built from the fixture.
    SpreadFixture fixture;
    PageSideNotation notation{fixture};
    // Holds the spreads in the order they were built. Moves and deletions do not update it, so it
    // can differ from the spread list and name spreads that are gone.
    std::vector<UID> made;
};

using SpreadCommandsTest = AppTest;

// Spreads of different sizes scattered over the pasteboard.
struct Scattered : Doc {
    Scattered()
        : Doc("[a] [bc] [def]")
    {
        // These offsets replace the places that the base constructor has just given the spreads.
        // Without them a restack would have nothing to move, and the tests could not tell it from
        // a command that does nothing.
        const VokPoint offsets[] = {{300, -40}, {-75, 900}, {12, 5}};
        for (std::size_t i = 0; i < made.size(); ++i)
            InterfacePtr<ITransform>(db(), made[i])
                ->SetInnerToParentMatrix(VokMatrix::Translation(offsets[i].x, offsets[i].y));
    }
};

TEST_F(SpreadCommandsTest, RestackingCentresSpreadsOnTheOriginAndStacksThemWithTheGap)
{
    Scattered d;
    ASSERT_EQ(d.Restack(UIDList(d.db(), {d.made[0]}), 0), kNoError);

    EXPECT_EQ(d.Reference(d.made[0]), (VokPoint{0, 0}));
    for (std::size_t i = 1; i < d.made.size(); ++i) {
        EXPECT_NEAR(d.Reference(d.made[i]).x, 0, kRealTolerance) << i;
        EXPECT_NEAR(
            d.Bounds(d.made[i]).top - d.Bounds(d.made[i - 1]).bottom, kSpreadStackingGap, kRealTolerance)
            << i;
    }
    // Spreads already in their places are not moved again.
    const DocumentBytes stacked = StoredBytes(*d.db());
    // A second run must give the same bytes, so a spread that is already within reach of its place
    // must not be written again with a slightly different rounding.
    ASSERT_EQ(d.Restack(UIDList(d.db(), {d.made[0]}), 0), kNoError);
    EXPECT_EQ(StoredBytes(*d.db()), stacked);
}

TEST_F(SpreadCommandsTest, RestackingFromMinusOneMovesOnlyTheLastSpreadsOfTheItemList)
{
    Scattered d;
    const VokMatrix first = InterfacePtr<ITransform>(d.db(), d.made[0])->GetInnerToParentMatrix();
    // Seen before the document restacks all its spreads at the end of the transaction.
    TransactionScope step("Restack", UndoMode::kRegular);
    // The first spread is not in the list and keeps its offset of (300, -40). The second is still
    // stacked under it, so its top is measured from a spread that was itself not moved.
    ASSERT_EQ(d.Restack(UIDList(d.db(), {d.made[1], d.made[2]}), -1), kNoError);

    EXPECT_EQ(InterfacePtr<ITransform>(d.db(), d.made[0])->GetInnerToParentMatrix(), first);
    EXPECT_NEAR(d.Bounds(d.made[1]).top - d.Bounds(d.made[0]).bottom, kSpreadStackingGap, kRealTolerance);
    EXPECT_NEAR(d.Reference(d.made[2]).x, 0, kRealTolerance);
}

TEST_F(SpreadCommandsTest, RestackingAnnouncesTheRestackedSpreadsAndTouchesNothingOutsideTheList)
{
    Scattered d;
    InterfacePtr<ISubject> subject(d.db(), d.fixture.Document());
    {
        // What the command announces, before the document restacks all its spreads.
        TransactionScope step("Restack", UndoMode::kRegular);
        RecordingObserver heard(subject.get(), ISpreadList::kIID);
        // The list names the spread at index 0 while the start is 1; the start decides. The
        // spreads restacked are announced together, in one lazy notification.
        ASSERT_EQ(d.Restack(UIDList(d.db(), {d.made[0]}), 1), kNoError);
        ASSERT_EQ(heard.fHeard.size(), 1u);
        EXPECT_EQ(heard.fHeard[0].change, kAdjustSpreadTransformCmdBoss);
        EXPECT_TRUE(heard.fHeard[0].lazy);
    }
    // Three spreads have the indexes 0 to 2. So 3 is just past the end, 7 far past it and -2 below
    // the special value -1. Such a start is no error: the command succeeds, announces nothing and
    // changes nothing.
    for (int32 start : {3, 7, -2}) {
        const DocumentBytes before = StoredBytes(*d.db());
        RecordingObserver heard(subject.get(), ISpreadList::kIID);
        EXPECT_EQ(d.Restack(UIDList(d.db(), {d.made[0]}), start), kNoError);
        EXPECT_TRUE(heard.fHeard.empty()) << start;
        EXPECT_EQ(StoredBytes(*d.db()), before) << start;
    }
}

struct MoveCase {
    const char* before;
    const char* moving; // a page of each spread to move
    const char* target; // a page of the spread in front of which they go; "" the end
    const char* after;
};

TEST_F(SpreadCommandsTest, MovingSpreadsKeepsTheirOrderRestacksAndUndoes)
{
    // The first case names c before a, yet they arrive as a, c: the document's order counts, not
    // the list's. In the fifth, the target c is itself moving, and the spreads stay where they
    // are. In the results a page alone on its spread is on the right if it is an odd page of the
    // document and on the left if even: in the second case c becomes page 2 and goes left.
    const MoveCase cases[] = {
        {"[|a] [b|] [|c] [d|]", "ca", "d", "[|b] [a|] [|c] [d|]"},
        {"[|a] [b|] [|c]", "b", "", "[|a] [c|] [|b]"},
        {"[|a] [b|] [|c]", "c", "a", "[|c] [a|] [|b]"},
        {"[|a] [b|] [|c]", "b", "b", "[|a] [b|] [|c]"},
        {"[|a] [b|] [|c] [d|]", "bc", "c", "[|a] [b|] [|c] [d|]"},
        {"[|a] [b|c] [d|]", "a", "", "[b|c] [|d] [a|]"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " moving " + c.moving);
        Doc d(c.before);
        const DocumentBytes before = StoredBytes(*d.db());
        ASSERT_EQ(d.Move(c.moving, c.target), kNoError);
        EXPECT_EQ(d.notation.Describe(), c.after);
        for (int32 i = 0; i < d.Spreads()->CountSpreads(); ++i)
            EXPECT_NEAR(d.Reference(d.Spreads()->GetSpreadUIDAt(i)).x, 0, kRealTolerance);
        // This holds for the fourth and fifth cases. There is no step to undo, so the check of
        // undo and redo must be skipped.
        if (std::string(c.after) == c.before) {
            // Spreads moved to where they stand: nothing changed, so there is no step.
            EXPECT_EQ(StoredBytes(*d.db()), before);
            EXPECT_NE(UndoHistory::GetUndoName().GetText(), "Move Spreads");
            continue;
        }
        d.ExpectUndoRedo(before, c.after, "Move Spreads");
    }
}

} // namespace

namespace {

TEST_F(SpreadCommandsTest, RefusedMovesLeaveTheDocumentAsItWas)
{
    // A page is an object of the document that the spread list does not hold.
    Doc d("[|a] [b|] [|c]");
    const UIDRef stranger(d.db(), d.notation.Page("b"));
    const DocumentBytes before = StoredBytes(*d.db());
    const std::function<void(ICommand&)> toStranger
        = [&](ICommand& cmd) { CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(stranger); };

    // The page is tried in both roles, first as the spread to move and then as the target, since
    // each needs its own check.
    EXPECT_EQ(d.Run(kMoveSpreadCmdBoss, UIDList(stranger)), kGenericFailure);
    EXPECT_EQ(d.Run(kMoveSpreadCmdBoss, d.SpreadsOf("a"), toStranger), kGenericFailure);
    // A spread of another document, though this one has a spread of the same UID.
    Doc other("[|x] [y|] [|z]");
    const UIDRef elsewhere(other.db(), other.made[2]);
    // This guards the premise of the next check. With the same UID and class in both documents,
    // only the database tells the target from a spread of this document, so looking up the UID
    // alone would find a match.
    ASSERT_EQ(d.db()->GetClass(elsewhere.GetUID()), other.db()->GetClass(elsewhere.GetUID()));
    EXPECT_EQ(d.Run(kMoveSpreadCmdBoss, d.SpreadsOf("a"),
                  [&](ICommand& cmd) { CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(elsewhere); }),
        kGenericFailure);
    EXPECT_EQ(StoredBytes(*d.db()), before);
    EXPECT_FALSE(UndoHistory::CanUndo());
}

struct InsertCase {
    const char* before;
    int32 count;
    int32 position;
    const char* after;
};

TEST_F(SpreadCommandsTest, InsertingSpreadsPutsThemTogetherAtThePositionAndUndoes)
{
    // A position is an index from 0 up to the number of spreads; with three spreads, 3 puts the
    // new one at the end, as -1 does. The new spreads are written [] because Insert asks for 0
    // pages on each.
    const InsertCase cases[] = {
        {"[|a] [b|] [|c]", 2, 1, "[|a] [] [] [b|] [|c]"},
        {"[|a] [b|] [|c]", 1, 0, "[] [|a] [b|] [|c]"},
        {"[|a] [b|] [|c]", 2, -1, "[|a] [b|] [|c] [] []"},
        {"[|a] [b|] [|c]", 1, 3, "[|a] [b|] [|c] []"},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " at " + std::to_string(c.position));
        Doc d(c.before);
        const DocumentBytes before = StoredBytes(*d.db());
        UIDList created;
        ASSERT_EQ(d.Insert(c.count, c.position, 0, &created), kNoError);
        EXPECT_EQ(d.notation.Describe(), c.after);
        ASSERT_EQ(created.Length(), c.count);
        // For -1 the place follows from the new count: with 5 spreads of which 2 are new, the
        // first new one is at 5 - 2 = 3. The created list must have the same order as the spread
        // list.
        const int32 first = c.position == -1 ? d.Spreads()->CountSpreads() - c.count : c.position;
        for (int32 i = 0; i < c.count; ++i)
            EXPECT_EQ(d.Spreads()->GetSpreadUIDAt(first + i), created[i]);
        // Each new spread has the pages' content layer and its document layers' pairs.
        InterfacePtr<IHierarchy> node(d.db(), created[0]);
        EXPECT_EQ(node->GetChildCount(), InterfacePtr<IHierarchy>(d.db(), d.made.at(0))->GetChildCount());
        for (int32 i = 1; i < d.Spreads()->CountSpreads(); ++i) {
            const UID above = d.Spreads()->GetSpreadUIDAt(i - 1);
            const UID below = d.Spreads()->GetSpreadUIDAt(i);
            EXPECT_NEAR(d.Bounds(below).top - d.Bounds(above).bottom, kSpreadStackingGap, kRealTolerance)
                << i;
        }
        d.ExpectUndoRedo(before, c.after, "Insert Spreads");
    }
}

TEST_F(SpreadCommandsTest, TheOptionMakesNewSpreadsIslandSpreads)
{
    Doc d("[|a]");
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
    // The 1 after the position is the option that makes the new spreads islands. Insert passes 0
    // there, so this test fills in the command itself. The spread that was there before must not
    // change.
    CmdUtils::DataOf<INewSpreadCmdData>(cmd.get())->Set(
        UIDRef(d.db(), d.fixture.Document()), 2, -1, 1, 0, nullptr, nullptr, nullptr, kVokPageSizeDefault);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);
    for (UID spread : cmd->GetItemList())
        EXPECT_TRUE(InterfacePtr<IIslandSpreadData>(d.db(), spread)->Get());
    EXPECT_FALSE(InterfacePtr<IIslandSpreadData>(d.db(), d.made[0])->Get());
}

TEST_F(SpreadCommandsTest, NewSpreadsTakeTheScaleOfTheirNeighbour)
{
    Doc d("[|a] [b|]");
    {
        CmdUtils::AutoUndoSequencePtr building(d.db());
        InterfacePtr<ITransform>(d.db(), d.made[0])->SetInnerToParentMatrix(VokMatrix::Scale(2, 3));
    }
    UIDList created;
    // The new spread goes between one scaled by 2 and 3 and one without scaling. It takes 2 and 3,
    // so the neighbour that counts here is the spread before it.
    ASSERT_EQ(d.Insert(1, 1, 0, &created), kNoError);
    const VokMatrix m = InterfacePtr<ITransform>(d.db(), created[0])->GetInnerToParentMatrix();
    EXPECT_NEAR(m.a, 2, kRealTolerance);
    EXPECT_NEAR(m.d, 3, kRealTolerance);
}

TEST_F(SpreadCommandsTest, RefusedInsertionsLeaveTheDocumentAsItWas)
{
    struct Refused {
        int32 count;
        int32 position;
    };
    // With three spreads the last valid position is 3, so 4 is the first one refused; -2 lies
    // below the special value -1. A negative count is refused even at a valid position.
    const Refused cases[] = {{-1, 0}, {1, 4}, {1, -2}, {2, 100}};
    Doc d("[|a] [b|] [|c]");
    const DocumentBytes before = StoredBytes(*d.db());
    for (const Refused& c : cases) {
        EXPECT_EQ(d.Insert(c.count, c.position), kGenericFailure) << c.count << " at " << c.position;
        EXPECT_EQ(StoredBytes(*d.db()), before) << c.count << " at " << c.position;
    }
    // Spread transforms that a saved document could not hold.
    for (const VokMatrix& m :
        {VokMatrix::Scale(std::numeric_limits<VokReal>::quiet_NaN(), 1), VokMatrix::Scale(2, 0)}) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewSpreadCmdBoss));
        // The command is given the address of this vector, which therefore has to live until the
        // command has run. A scale of NaN or of 0 leaves a matrix without a usable inverse.
        const std::vector<VokMatrix> transforms{m};
        CmdUtils::DataOf<INewSpreadCmdData>(cmd.get())->Set(UIDRef(d.db(), d.fixture.Document()), 1, -1, 0, 0,
            nullptr, nullptr, &transforms, kVokPageSizeDefault);
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kGenericFailure);
        EXPECT_EQ(StoredBytes(*d.db()), before);
    }
    EXPECT_FALSE(UndoHistory::CanUndo());
}

struct DeleteCase {
    const char* before;
    const char* deleting; // a page of each spread to delete
    const char* after;
};

TEST_F(SpreadCommandsTest, DeletingSpreadsTakesTheirPagesAndRestacksTheRest)
{
    // The order of the list does not matter, as "ed" and "da" show. The pages left behind take the
    // side of their new number: with b's spread gone, d is page 2 and moves to the left; with d
    // and a gone, e is page 3 and moves to the right.
    const DeleteCase cases[] = {
        {"[|a] [b|c] [|d]", "a", "[b|c] [|d]"},
        {"[|a] [b|c] [|d]", "b", "[|a] [d|]"},
        {"[|a] [b|c] [|d]", "d", "[|a] [b|c]"},
        {"[|a] [b|c] [|d] [e|]", "ed", "[|a] [b|c]"},
        {"[|a] [b|c] [|d] [e|]", "da", "[b|c] [|e]"},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " deleting " + c.deleting);
        Doc d(c.before);
        const DocumentBytes before = StoredBytes(*d.db());
        // The spreads and the page are looked up before the deletion, since afterwards the letters
        // no longer lead to them. An invalid class for the UID then shows that the object itself
        // is gone, not just its entry in the list.
        const UIDList doomed = d.SpreadsOf(c.deleting);
        const UID page = d.notation.Page(std::string(1, c.deleting[0]));
        ASSERT_EQ(d.Delete(doomed), kNoError);
        EXPECT_EQ(d.notation.Describe(), c.after);
        for (UID spread : doomed)
            EXPECT_EQ(d.db()->GetClass(spread), kInvalidClass);
        EXPECT_EQ(d.db()->GetClass(page), kInvalidClass);
        // When the first spread is deleted, the next one has to move up to the origin; the gaps
        // below are then measured from there.
        EXPECT_EQ(d.Reference(d.Spreads()->GetSpreadUIDAt(0)), (VokPoint{0, 0}));
        for (int32 i = 1; i < d.Spreads()->CountSpreads(); ++i) {
            const UID above = d.Spreads()->GetSpreadUIDAt(i - 1);
            const UID below = d.Spreads()->GetSpreadUIDAt(i);
            EXPECT_NEAR(d.Bounds(below).top - d.Bounds(above).bottom, kSpreadStackingGap, kRealTolerance)
                << i;
        }
        d.ExpectUndoRedo(before, c.after, "Remove Spreads");
    }
}

TEST_F(SpreadCommandsTest, RefusedDeletionsLeaveTheDocumentAsItWas)
{
    Doc d("[|a] [b|c] [|d]");
    {
        CmdUtils::AutoUndoSequencePtr building(d.db());
        // The spread of d refuses deletion and that of b already carries a deletion mark, so each
        // can give its own error code.
        InterfacePtr<IDeletionGuard>(d.db(), d.SpreadOf("d"))->SetDeletionBlocked(kTrue);
        InterfacePtr<IDeletionMarkData>(d.db(), d.SpreadOf("b"))->Set(kTrue);
    }
    struct Refused {
        UIDList spreads;
        ErrorCode error;
    };
    // The first case names all the spreads and gives the generic error, although b and d would
    // each give another: a document must keep a spread. A spread named twice gets the error of one
    // already marked. In "ad" and "ab" the valid spread comes first, so a refusal may come after
    // it has been marked; the last deletion below fails if that mark stays.
    const Refused cases[] = {
        {d.SpreadsOf("abd"), kGenericFailure},
        {d.SpreadsOf("aa"), kPageOrSpreadDeletePendingError},
        {UIDList(d.db(), {d.notation.Page("a")}), kGenericFailure},
        {UIDList(d.db(), {d.SpreadOf("a"), kInvalidUID}), kGenericFailure},
        {d.SpreadsOf("ad"), kDeletionBlockedError},
        {d.SpreadsOf("ab"), kPageOrSpreadDeletePendingError},
    };
    const DocumentBytes before = StoredBytes(*d.db());
    for (const Refused& c : cases) {
        EXPECT_EQ(d.Delete(c.spreads), c.error);
        EXPECT_EQ(StoredBytes(*d.db()), before);
    }
    EXPECT_FALSE(UndoHistory::CanUndo());
    // The refusals took back the marks they had set.
    EXPECT_EQ(d.Delete(d.SpreadsOf("a")), kNoError);
}

} // namespace

namespace {

TEST_F(SpreadCommandsTest, APageMovesToAnotherIndexAmongItsSpreadsPages)
{
    struct Case {
        const char* page;
        int32 index;
        const char* after;
    };
    // The index is the page's place in the result: b to 2 gives c, d, b. The three pages have
    // indexes 0 to 2, so 3 and -1 are out of range; they leave the order alone and still count as
    // success.
    const Case cases[] = {
        {"d", 0, "dbc"},
        {"b", 2, "cdb"},
        {"c", 1, "bcd"},
        {"b", 3, "bcd"},
        {"b", -1, "bcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " to " + std::to_string(c.index));
        Doc d("[b|cd]");
        InterfacePtr<ISubject> subject(d.db(), d.fixture.Document());
        RecordingObserver heard(subject.get(), kHierarchyProtocol);
        const DocumentBytes before = StoredBytes(*d.db());
        ASSERT_EQ(d.Run(kPrivateMovePageInHierarchyCmdBoss, UIDList(d.db()),
                      [&](ICommand& cmd) {
                          // The page travels as the target reference, and the item list stays
                          // empty.
                          CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(
                              UIDRef(d.db(), d.notation.Page(c.page)));
                          CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(c.index);
                      }),
            kNoError);
        // Only the order changes here; the move-page command that runs this one sets the sides.
        std::string order;
        InterfacePtr<ISpread> spread(d.db(), d.made[0]);
        for (int32 i = 0; i < spread->CountPages(); ++i)
            for (char name : std::string("bcd"))
                if (d.notation.Page(std::string(1, name)) == spread->GetPageUIDAt(i))
                    order += name;
        EXPECT_EQ(order, c.after);
        // Announced also when the page stays where it is.
        ASSERT_EQ(heard.fHeard.size(), 1u);
        EXPECT_EQ(heard.fHeard[0].change, kPrivateMovePageInHierarchyCmdBoss);
        if (std::string(c.after) == "bcd") {
            EXPECT_EQ(StoredBytes(*d.db()), before);
        }
    }
}

TEST_F(SpreadCommandsTest, RemovingItemsRecordsEachItemsLayerGuideFlagAndParent)
{
    Doc d("[|a]");
    const UID layer = d.fixture.DocumentLayers()[0];
    const UID content = d.fixture.SpreadLayer(d.made[0], layer, false);
    const UID guides = d.fixture.SpreadLayer(d.made[0], layer, true);
    const UID frame = d.fixture.AddFrame(content, {10, 10, 50, 50});
    const UID guide = d.fixture.AddGuide(guides, true, 20, 0, 100);
    const UID inner = d.fixture.AddChild(frame, kFrameItemBoss);

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPrivateRemoveItemsFromSpreadCmdBoss));
    // The inner frame is listed before the frame that holds it, and both are removed. What is
    // recorded must be the state before the removal: the inner frame's parent is still the frame,
    // and its layer is found through that frame.
    cmd->SetItemList(UIDList(d.db(), {guide, inner, frame}));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);

    // The three recorded lists run parallel to the item list, one entry for each item. The layer
    // is the document layer, not the spread's layer for it; the flag is what tells the guide's
    // layer from the content layer of the same document layer.
    EXPECT_EQ(CmdUtils::DataOf<IUIDListData>(cmd.get())->GetList(), UIDList(d.db(), {layer, layer, layer}));
    EXPECT_EQ(
        CmdUtils::DataOf<IBoolListData>(cmd.get())->Get(), (std::vector<bool16>{kTrue, kFalse, kFalse}));
    EXPECT_EQ(CmdUtils::DataOf<IUIDListData>(cmd.get(), IID_IITEMPARENTSDATA)->GetList(),
        UIDList(d.db(), {guides, frame, content}));
    for (UID item : {guide, inner, frame})
        EXPECT_EQ(InterfacePtr<IHierarchy>(d.db(), item)->GetParentUID(), kInvalidUID);
}

TEST_F(SpreadCommandsTest, RemovingNoItemsRecordsNothingAndAnnouncesNothing)
{
    Doc d("[|a]");
    InterfacePtr<ISubject> subject(d.db(), d.fixture.Document());
    RecordingObserver heard(subject.get(), kHierarchyProtocol);
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPrivateRemoveItemsFromSpreadCmdBoss));
    cmd->SetItemList(UIDList(d.db()));
    // An empty list is no error. The command succeeds, but observers must not hear of a change
    // that did not happen.
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);
    EXPECT_TRUE(CmdUtils::DataOf<IUIDListData>(cmd.get())->GetList().IsEmpty());
    EXPECT_TRUE(CmdUtils::DataOf<IBoolListData>(cmd.get())->Get().empty());
    EXPECT_TRUE(heard.fHeard.empty());
}

} // namespace

namespace {

TEST_F(SpreadCommandsTest, TheNearestSurvivingSpreadReplacesADeletedCurrentSpread)
{
    struct Case {
        const char* current; // a page of the current spread
        const char* deleted; // a page of each deleted spread
        const char* replacement; // "" for none
    };
    // On equal distance the later spread wins: with c deleted, b and d are both one away and d is
    // chosen; with b, c and d deleted, a and e are both two away and e is chosen. Earlier spreads
    // are taken when no later one is left.
    const Case cases[] = {
        {"c", "c", "d"},
        {"e", "e", "d"},
        {"c", "cde", "b"},
        {"c", "bcd", "e"},
        {"a", "abcde", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " of " + c.deleted);
        Doc d("[|a] [b|] [|c] [d|] [|e]");
        // With no survivor the result is an invalid UID. The empty name is tested first because it
        // names no page to look up.
        const UID expected = *c.replacement ? d.SpreadOf(c.replacement) : kInvalidUID;
        EXPECT_EQ(
            FindReplacementSpread(*d.Spreads(), d.SpreadOf(c.current), d.SpreadsOf(c.deleted)), expected);
    }
}

TEST_F(SpreadCommandsTest, TheDocumentsFirstSpreadReplacesTheLastMasterSpread)
{
    Doc d("[|a] [b|]");
    const UID first = d.fixture.AddMasterSpread({{0, 0, 100, 100}});
    const UID second = d.fixture.AddMasterSpread({{0, 0, 100, 100}});
    InterfacePtr<IDocMasterSpreads> masters(d.db(), d.fixture.Document());
    // A surviving master spread is preferred. When both are deleted, the result comes from the
    // document's ordinary spreads instead, so there is still a spread to show.
    EXPECT_EQ(FindReplacementMasterSpread(*masters, *d.Spreads(), second, UIDList(d.db(), {second})), first);
    EXPECT_EQ(FindReplacementMasterSpread(*masters, *d.Spreads(), first, UIDList(d.db(), {first, second})),
        d.made[0]);
}

} // namespace

namespace {

TEST_F(SpreadCommandsTest, ItemsMoveOntoTheTargetsLayersOfTheirDocumentLayersInStackingOrder)
{
    Doc d("[|a] [b|]");
    const UID layer = d.fixture.DocumentLayers()[0];
    const auto layerOf = [&](UID spread, bool guide) { return d.fixture.SpreadLayer(spread, layer, guide); };
    const UID lower = d.fixture.AddFrame(layerOf(d.made[0], false), {10, 10, 50, 50});
    const UID upper = d.fixture.AddFrame(layerOf(d.made[0], false), {20, 20, 60, 60});
    const UID guide = d.fixture.AddGuide(layerOf(d.made[0], true), true, 30, 0, 100);
    const DocumentBytes before = StoredBytes(*d.db());

    const auto moveTo = [&](const UIDRef& target) {
        // The items are listed from top to bottom with the guide between them. The target still
        // receives lower first and upper second, so their stacking order decides and not the list.
        // The guide goes to the guide layer belonging to the same document layer.
        return d.Run(kMoveToSpreadCmdBoss, UIDList(d.db(), {upper, guide, lower}),
            [&](ICommand& cmd) { CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(target); });
    };
    ASSERT_EQ(moveTo(UIDRef(d.db(), d.made[1])), kNoError);
    InterfacePtr<IHierarchy> content(d.db(), layerOf(d.made[1], false));
    ASSERT_EQ(content->GetChildCount(), 2);
    EXPECT_EQ(content->GetChildUID(0), lower);
    EXPECT_EQ(content->GetChildUID(1), upper);
    EXPECT_EQ(InterfacePtr<IHierarchy>(d.db(), guide)->GetParentUID(), layerOf(d.made[1], true));
    d.ExpectUndoRedo(before, "[|a] [b|]");

    // Already there, a target of another document, or no spread at all.
    Doc other("[|x]");
    const DocumentBytes moved = StoredBytes(*d.db());
    // Redo has left the items on this spread, so the move has nothing to do. It succeeds and must
    // not write anything.
    EXPECT_EQ(moveTo(UIDRef(d.db(), d.made[1])), kNoError);
    EXPECT_EQ(moveTo(UIDRef(other.db(), other.made[0])), kGenericFailure);
    EXPECT_EQ(moveTo(UIDRef(d.db(), d.notation.Page("a"))), kGenericFailure);
    EXPECT_EQ(StoredBytes(*d.db()), moved);

    // A frame's content goes only with its frame.
    const UID inner = d.fixture.AddChild(upper, kFrameItemBoss);
    // Taken after the inner frame is added, so that the addition does not count as a change. In
    // the move below, lower could go by itself, but inner is refused without its frame upper, and
    // then neither may move.
    const DocumentBytes holding = StoredBytes(*d.db());
    EXPECT_EQ(
        d.Run(kMoveToSpreadCmdBoss, UIDList(d.db(), {lower, inner}),
            [&](ICommand& cmd) { CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(UIDRef(d.db(), d.made[0])); }),
        kCantMoveItemsToSpreadError);
    EXPECT_EQ(StoredBytes(*d.db()), holding);

    // A page goes to another spread only through the page commands.
    EXPECT_EQ(
        d.Run(kMoveToSpreadCmdBoss, UIDList(d.db(), {d.notation.Page("a")}),
            [&](ICommand& cmd) { CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(UIDRef(d.db(), d.made[1])); }),
        kCantMoveItemsToSpreadError);
    EXPECT_EQ(StoredBytes(*d.db()), holding);
    EXPECT_EQ(d.notation.Describe(), "[|a] [b|]");
}

} // namespace

namespace {

// The document's observer of spread deletions, attached as a new document attaches it.
class AttachedObserver {
public:
    // Attaches in the constructor and detaches in the destructor, both in automatic undo sequences
    // so that the deletion stays the latest step. It keeps a reference to the Doc and must
    // therefore be declared after it, so that it is destroyed while the document still exists.
    // Copying is ruled out because each copy would detach the same observer again.
    explicit AttachedObserver(Doc& d)
        : fDoc(d)
        , fSubject(d.db(), d.fixture.Document())
        , fObserver(d.db(), d.fixture.Document(), IID_IDELETESPREADOBSERVER)
    {
        CmdUtils::AutoUndoSequencePtr building(fDoc.db());
        fSubject->AttachObserver(fObserver.get(), ISpreadList::kIID);
    }
    ~AttachedObserver()
    {
        CmdUtils::AutoUndoSequencePtr building(fDoc.db());
        fSubject->DetachObserver(fObserver.get(), ISpreadList::kIID);
    }
    AttachedObserver(const AttachedObserver&) = delete;
    AttachedObserver& operator=(const AttachedObserver&) = delete;

private:
    Doc& fDoc;
    InterfacePtr<ISubject> fSubject;
    InterfacePtr<IObserver> fObserver;
};

TEST_F(SpreadCommandsTest, DeletingTheCurrentSpreadMakesTheNearestSurvivorCurrent)
{
    struct Case {
        const char* current;
        const char* deleted;
        const char* after; // a page of the spread then current
    };
    const Case cases[] = {
        {"c", "c", "d"},
        {"e", "e", "d"},
        {"c", "cde", "b"},
        {"a", "b", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " of " + c.deleted);
        Doc d("[|a] [b|] [|c] [d|] [|e]");
        AttachedObserver observer(d);
        InterfacePtr<IPersistUIDData> current(d.db(), d.fixture.Document(), IID_ICURRENTSPREAD);
        {
            CmdUtils::AutoUndoSequencePtr building(d.db());
            // The current spread is set outside the history, so the single undo below reverses the
            // deletion and not this choice.
            current->SetUID(d.SpreadOf(c.current));
        }
        const UIDList doomed = d.SpreadsOf(c.deleted);
        ASSERT_EQ(d.Delete(doomed), kNoError);
        EXPECT_EQ(current->GetUID(), d.SpreadOf(c.after));
        // One undo has to bring back both the deleted spreads and the earlier current spread. That
        // works only if the observer's change belongs to the same step as the deletion.
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(current->GetUID(), d.SpreadOf(c.current));
    }
}

} // namespace
