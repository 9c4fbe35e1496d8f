// Deleting and moving pages: the spreads and sides before and after, the items that go or
// travel with their pages, binding locations, refusals, undo and redo.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IHierarchy.h"
#include "host/items/IIslandSpreadData.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IItemLockData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/prefs/Preferences.h"
#include "host/sections/ISectionCollection.h"
#include "host/services/ErrorStrings.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IPageLayoutPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IMovePageData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/PageDeleteMoveIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "tests/support/AppFixture.h"
#include "tests/support/PageSideNotation.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <string>

namespace {

// A document whose pages are named by single letters, with the commands under test as methods.
// Each instance owns its own fixture, so a test can hold two documents at once.
struct Doc {
    /// The spreads, numbered as one section from the first page.
    explicit Doc(std::string_view spreads)
    {
        notation.Build(spreads);
        InterfacePtr<ISectionCollection>(db(), fixture.Document())->AddSection(kInvalidUID);
    }

    IDataBase* db() const { return fixture.DataBase(); }
    // Names stay bound to the UIDs given at building, so a deleted page can still be looked up and
    // asked about with Alive.
    UID Page(char name) const { return notation.Page(std::string(1, name)); }
    // Walks the hierarchy from the page, so it gives the spread the page is on now. The page must
    // still exist: to follow a spread through a deletion, take its UID beforehand or ask through a
    // page that survives.
    UID SpreadOf(char name) const { return InterfacePtr<IHierarchy>(db(), Page(name))->GetRootUID(); }
    // Keeps the order of the letters, so "da" lists d before a.
    UIDList Pages(std::string_view names) const
    {
        UIDList list(db());
        for (char c : names)
            list.Append(Page(c));
        return list;
    }
    int32 BindingLocation(UID spread) const
    {
        return InterfacePtr<ISpreadBindingLocation>(db(), spread)->Get();
    }
    void SetBindingLocation(char page, int32 location) const
    {
        InterfacePtr<ISpreadBindingLocation>(db(), SpreadOf(page))->Set(location);
    }
    /// A frame 10 points inside the page's left top corner.
    UID FrameOn(char page, bool locked = false)
    {
        const VokRect p = Bounds(Page(page));
        const UID spread = SpreadOf(page);
        const UID frame = fixture.AddFrame(fixture.SpreadLayer(spread, fixture.DocumentLayers()[0], false),
            {p.left + 10, p.top + 10, p.left + 30, p.top + 30});
        if (locked)
            InterfacePtr<IItemLockData>(db(), frame)->SetLocked(kTrue);
        return frame;
    }
    // Spread coordinates are only comparable within one spread, so two results may be subtracted
    // only if both items stand on the same one.
    VokRect Bounds(UID uid) const
    {
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            {db(), uid}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    }
    /// The frame's place relative to the left top corner of the page it stands on.
    VokPoint OffsetOnPage(UID frame, char page) const
    {
        // Measured against the page rather than the spread, the offset stays the same when page
        // and frame move together.
        const VokRect f = Bounds(frame);
        const VokRect p = Bounds(Page(page));
        return {f.left - p.left, f.top - p.top};
    }
    // Asks the database for the class of the UID, which works for pages, frames and spreads alike.
    bool Alive(UID uid) const { return db()->GetClass(uid) != kInvalidClass; }

    ErrorCode Delete(std::string_view pages, bool redistribute)
    {
        return RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(Pages(pages));
            CmdUtils::DataOf<IBoolData>(&cmd)->Set(redistribute ? kTrue : kFalse);
        });
    }
    // The target is named by one of its pages, and the position is an index among that spread's
    // pages. The side matters for pages arriving at the spine; see the binding location test.
    ErrorCode Move(char page, char intoSpreadOf, int32 position, int32 side = -1)
    {
        return RunCommand(kMovePageCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(Pages(std::string(1, page)));
            CmdUtils::DataOf<IMovePageData>(&cmd)->Set({db(), SpreadOf(intoSpreadOf)}, position, kTrue, -1);
            CmdUtils::DataOf<IBindingSideData>(&cmd)->Set(side);
        });
    }

    /// Undo gives back every stored byte, and redo the state after the command.
    void ExpectUndoRedo(const DocumentBytes& before) const
    {
        // The state now is taken as the command's result, so call this before anything else alters
        // the document. It ends with the command redone. A failed ASSERT leaves only this helper,
        // and the calling test goes on.
        const DocumentBytes after = StoredBytes(*db());
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(StoredBytes(*db()), before);
        ASSERT_TRUE(UndoHistory::Redo());
        EXPECT_EQ(StoredBytes(*db()), after);
    }

    SpreadFixture fixture;
    // Must be declared after the fixture, because members are initialised in order of declaration
    // and this one is built from it.
    PageSideNotation notation{fixture};
};

class PageDeleteMoveTest : public AppTest { };

// The spreads are written in brackets with the bar as the spine: letters before it lie on the
// left, letters after it on the right.
struct DeleteCase {
    const char* before;
    const char* deleting;
    bool redistribute;
    const char* after;
};

// Without redistribution the remaining pages keep to their spreads, and a spread that loses its
// last page goes too. With it, later pages move forward to fill the gaps: deleting c lets d join b
// and leaves e alone. A page left alone takes the side of its number, so after "da" page e is the
// third and lies on the right, while after "b" page c is the second and lies on the left.
TEST_F(PageDeleteMoveTest, DeletedPagesLeaveTheirSpreadsAndTheRestFollow)
{
    const DeleteCase cases[] = {
        {"[|a] [b|c] [d|e]", "a", false, "[b|c] [d|e]"},
        {"[|a] [b|c] [d|e]", "b", false, "[|a] [c|] [d|e]"},
        {"[|a] [b|c] [d|e]", "e", false, "[|a] [b|c] [d|]"},
        {"[|a] [b|c] [d|e]", "da", false, "[b|c] [|e]"},
        {"[|a] [b|c] [d|e]", "a", true, "[|b] [c|d] [e|]"},
        {"[|a] [b|c] [d|e]", "c", true, "[|a] [b|d] [e|]"},
        {"[|a] [b|c] [d|e]", "e", true, "[|a] [b|c] [d|]"},
        {"[a] [b] [c]", "b", true, "[|a] [c|]"},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(
            std::string(c.before) + " deleting " + c.deleting + (c.redistribute ? " redistributing" : ""));
        // A new document for each case, since the commands change the layout for good.
        Doc d(c.before);
        const DocumentBytes before = StoredBytes(*d.db());
        ASSERT_EQ(d.Delete(c.deleting, c.redistribute), kNoError)
            << ErrorStrings::GetErrorString(ErrorUtils::VokGetGlobalErrorCode()).GetText();
        EXPECT_EQ(d.notation.Describe(), c.after);
        for (char p : std::string_view(c.deleting))
            EXPECT_FALSE(d.Alive(d.Page(p)));
        d.ExpectUndoRedo(before);
    }
}

// The target spread is given by a page on it, and the position is the index asked for, which may
// lie beyond the end.
struct MoveCase {
    const char* before;
    char page;
    char intoSpreadOf;
    int32 position;
    const char* after;
};

// A position past the last page means the end: b moved to 5 in its own spread of two becomes the
// second page, and c moved to 5 on the spread of d and e becomes the third. A spread emptied by
// the move disappears, as when a leaves the first one.
TEST_F(PageDeleteMoveTest, AMovedPageTakesItsIndexInTheTargetSpread)
{
    const MoveCase cases[] = {
        {"[|a] [b|c] [d|e]", 'a', 'd', 1, "[b|c] [d|ae]"},
        {"[|a] [b|c] [d|e]", 'e', 'a', 0, "[e|a] [b|c] [|d]"},
        {"[|a] [b|c] [d|e]", 'b', 'b', 5, "[|a] [c|b] [d|e]"},
        {"[|a] [b|c] [d|e]", 'c', 'e', 5, "[|a] [b|] [d|ec]"},
        {"[|a] [b|c] [d|e]", 'd', 'a', 1, "[a|d] [b|c] [|e]"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " moving " + c.page + " to " + std::to_string(c.position)
            + " of " + c.intoSpreadOf);
        Doc d(c.before);
        const DocumentBytes before = StoredBytes(*d.db());
        ASSERT_EQ(d.Move(c.page, c.intoSpreadOf, c.position), kNoError)
            << ErrorStrings::GetErrorString(ErrorUtils::VokGetGlobalErrorCode()).GetText();
        EXPECT_EQ(d.notation.Describe(), c.after);
        // The moved page lies beside its new neighbours, on their line.
        InterfacePtr<ISpread> target(d.db(), d.SpreadOf(c.page));
        // Starts at 1 because each page is compared with the one before it: their edges must touch
        // and their centres must be level.
        for (int32 i = 1; i < target->CountPages(); ++i) {
            const VokRect left = d.Bounds(target->GetPageUIDAt(i - 1));
            const VokRect right = d.Bounds(target->GetPageUIDAt(i));
            EXPECT_NEAR(left.right, right.left, 1e-6) << "page " << i;
            EXPECT_NEAR(left.Center().y, right.Center().y, 1e-6) << "page " << i;
        }
        d.ExpectUndoRedo(before);
    }
}

TEST_F(PageDeleteMoveTest, ItemsTravelWithTheirPageLockedOnesToo)
{
    Doc d("[|a] [b|c] [d|e]");
    // Both frames are put at the same place on page c, so the one offset measured here serves for
    // both.
    const UID free = d.FrameOn('c');
    const UID locked = d.FrameOn('c', true);
    const VokPoint offset = d.OffsetOnPage(free, 'c');
    const DocumentBytes before = StoredBytes(*d.db());

    ASSERT_EQ(d.Move('c', 'e', 2), kNoError);

    EXPECT_EQ(d.SpreadOf('c'), d.SpreadOf('e'));
    for (UID frame : {free, locked}) {
        EXPECT_EQ(InterfacePtr<IHierarchy>(d.db(), frame)->GetOwningSpreadUID(), d.SpreadOf('c'));
        EXPECT_EQ(d.OffsetOnPage(frame, 'c'), offset);
    }
    // The lock doesn't hold the frame back, but it must still be set after the move.
    EXPECT_TRUE(InterfacePtr<IItemLockData>(d.db(), locked)->IsLocked());
    d.ExpectUndoRedo(before);
}

// Page a is alone, so its spread goes when it leaves and the frames beside it need a new home.
// They go to the target spread and keep their distance from the outermost pages there: 50 points
// on the right and 40 on the left.
TEST_F(PageDeleteMoveTest, ItemsBesideALonePageEndUpBeyondTheTargetsPagesAtTheirDistance)
{
    Doc d("[|a] [b|c]");
    // Taken before the move, because afterwards page a leads to the target spread instead.
    const UID source = d.SpreadOf('a');
    const VokRect page = d.Bounds(d.Page('a'));
    const UID layer = d.fixture.SpreadLayer(source, d.fixture.DocumentLayers()[0], false);
    const UID right = d.fixture.AddFrame(layer, {page.right + 50, page.top, page.right + 70, page.top + 20});
    const UID left = d.fixture.AddFrame(layer, {page.left - 60, page.top, page.left - 40, page.top + 20});
    const DocumentBytes before = StoredBytes(*d.db());

    ASSERT_EQ(d.Move('a', 'b', 2), kNoError);

    EXPECT_FALSE(d.Alive(source));
    const UID target = d.SpreadOf('b');
    // The bounds cover all three pages, including the one that has just arrived, so they are the
    // right edges to measure from.
    const VokRect pages = d.fixture.Spread(target)->GetAllPagesBounds(Transform::SpreadCoordinates());
    for (UID frame : {left, right})
        EXPECT_EQ(InterfacePtr<IHierarchy>(d.db(), frame)->GetOwningSpreadUID(), target);
    EXPECT_NEAR(d.Bounds(right).left - pages.right, 50, 1e-6);
    EXPECT_NEAR(pages.left - d.Bounds(left).right, 40, 1e-6);
    d.ExpectUndoRedo(before);
}

TEST_F(PageDeleteMoveTest, TheItemsOfADeletedPageGoWithIt)
{
    Doc d("[|a] [b|c] [d|e]");
    const UID free = d.FrameOn('b');
    const UID locked = d.FrameOn('b', true);
    // A frame on the neighbouring page of the same spread, to show that the deletion takes the
    // page's items and not the whole spread's.
    const UID stays = d.FrameOn('c');

    ASSERT_EQ(d.Delete("b", false), kNoError);

    EXPECT_FALSE(d.Alive(free));
    EXPECT_FALSE(d.Alive(locked));
    EXPECT_TRUE(d.Alive(stays));
}

// The location is an index in page order: 2 in a spread of three lies in front of the third page.
// Deleting a page ahead of it lowers it by one, so deleting a gives 1, while deleting c behind it
// leaves 2.
TEST_F(PageDeleteMoveTest, BindingLocationsStayInFrontOfTheSamePages)
{
    struct Case {
        const char* before;
        int32 location;
        std::string_view deleting;
        int32 after;
    };
    const Case deletions[] = {
        {"[a|bc]", 2, "a", 1},
        {"[a|bc]", 2, "c", 2},
    };
    for (const Case& c : deletions) {
        SCOPED_TRACE(std::string(c.before) + " deleting " + std::string(c.deleting));
        Doc d(c.before);
        d.SetBindingLocation('a', c.location);
        // Page b survives both deletions, but the UID is taken first so that the same spread is
        // examined before and after.
        const UID spread = d.SpreadOf('b');
        ASSERT_EQ(d.Delete(c.deleting, false), kNoError);
        EXPECT_EQ(d.BindingLocation(spread), c.after);
    }

    // A page moved in from another spread at the spine goes behind it only for side 0.
    struct MoveCase {
        int32 position;
        int32 side;
        int32 after;
    };
    // With a before the spine and b after it, c at index 1 could go to either side. Side 0 gives
    // a, c, spine, b, so the location is 2; side -2 gives a, spine, c, b, and it stays 1. At index
    // 0 the page is clearly ahead of the spine and the location rises to 2; at index 2 it is
    // clearly past it and the location stays 1.
    const MoveCase moves[] = {{1, 0, 2}, {1, -2, 1}, {0, -2, 2}, {2, 0, 1}};
    for (const MoveCase& m : moves) {
        SCOPED_TRACE(std::to_string(m.position) + " side " + std::to_string(m.side));
        Doc d("[a|b] [c|d]");
        // Both locations are set explicitly, so the expected numbers don't depend on what building
        // the spreads stored.
        d.SetBindingLocation('a', 1);
        d.SetBindingLocation('c', 1);
        ASSERT_EQ(d.Move('c', 'a', m.position, m.side), kNoError);
        EXPECT_EQ(d.BindingLocation(d.SpreadOf('a')), m.after);
    }
}

// The first spread already holds ten pages, the limit named in the message. The move must be
// refused before anything is written: the bytes are unchanged and there is nothing to undo.
TEST_F(PageDeleteMoveTest, WithoutShufflingAFullSpreadRefusesAnotherPage)
{
    Doc d("[abcdefghij] [k]");
    InterfacePtr<IDocumentNode> document(d.db(), d.fixture.Document());
    QueryPreferences<IPageLayoutPrefs>(document.get())->SetAllowPageShuffle(kFalse);
    const DocumentBytes before = StoredBytes(*d.db());

    EXPECT_EQ(d.Move('k', 'a', 0), kCantExceedSpreadPageLimitError);

    EXPECT_EQ(StoredBytes(*d.db()), before);
    EXPECT_FALSE(UndoHistory::CanUndo());
    EXPECT_EQ(ErrorUtils::VokGetGlobalErrorString().GetText(), "A spread can have at most 10 pages.");
}

// Here the document's shuffle setting is left alone and only the spread is marked as an island,
// which is enough to bring the limit back.
TEST_F(PageDeleteMoveTest, AnIslandSpreadKeepsItsLimitWhileShufflingIsAllowed)
{
    Doc d("[abcdefghij] [k]");
    InterfacePtr<IIslandSpreadData>(d.db(), d.SpreadOf('a'))->Set(kTrue);
    const DocumentBytes before = StoredBytes(*d.db());

    EXPECT_EQ(d.Move('k', 'a', 3), kCantExceedSpreadPageLimitError);
    EXPECT_EQ(StoredBytes(*d.db()), before);

    // Within its own spread a page may always move.
    ASSERT_EQ(d.Move('a', 'a', 9), kNoError);
    EXPECT_EQ(d.fixture.Spread(d.SpreadOf('a'))->GetPageUIDAt(9), d.Page('a'));
}

// The same command serves master pages. The remaining page moves up to index 0, and the document's
// own spreads must not be rearranged.
TEST_F(PageDeleteMoveTest, MasterPagesAreDeletedFromTheirMasterSpread)
{
    Doc d("[|a] [b|c]");
    const UID master = d.fixture.AddMasterSpread({{-100, -50, 0, 50}, {0, -50, 100, 50}});
    const UID left = d.fixture.Spread(master)->GetPageUIDAt(0);
    const UID right = d.fixture.Spread(master)->GetPageUIDAt(1);
    const DocumentBytes before = StoredBytes(*d.db());

    // Run without the Delete helper, which finds pages by letter; master pages have no letter in
    // the notation.
    ASSERT_EQ(
        RunCommand(kDeletePageCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(d.db(), {left})); }),
        kNoError);

    EXPECT_FALSE(d.Alive(left));
    EXPECT_EQ(d.fixture.Spread(master)->CountPages(), 1);
    EXPECT_EQ(d.fixture.Spread(master)->GetPageUIDAt(0), right);
    EXPECT_EQ(d.notation.Describe(), "[|a] [b|c]");
    d.ExpectUndoRedo(before);
}

// Three refusals: an item that is not a page, a spread in place of a page, and a proper page whose
// target lies in another database.
TEST_F(PageDeleteMoveTest, OnlyAPageMovesAndOnlyWithinItsDocument)
{
    Doc d("[|a] [b|c]");
    Doc other("[|x] [y|z]");
    const UID frame = d.FrameOn('b');
    struct Case {
        UID item;
        UIDRef target;
    };
    const Case cases[] = {
        {frame, {d.db(), d.SpreadOf('b')}},
        {d.SpreadOf('a'), {d.db(), d.SpreadOf('b')}},
        {d.Page('b'), {other.db(), other.SpreadOf('y')}},
    };
    // Taken once for all cases, as no refusal may change either document. A change made by one
    // case would also show up in those after it.
    const DocumentBytes before = StoredBytes(*d.db());
    const DocumentBytes otherBefore = StoredBytes(*other.db());
    for (const Case& c : cases) {
        // Built by hand because Move accepts only page letters and targets within its own
        // document.
        EXPECT_EQ(RunCommand(kMovePageCmdBoss,
                      [&](ICommand& cmd) {
                          cmd.SetItemList(UIDList(d.db(), {c.item}));
                          CmdUtils::DataOf<IMovePageData>(&cmd)->Set(c.target, 0, kTrue, -1);
                      }),
            kGenericFailure);
        EXPECT_EQ(StoredBytes(*d.db()), before);
        EXPECT_EQ(StoredBytes(*other.db()), otherBefore);
    }
    EXPECT_FALSE(UndoHistory::CanUndo());
}

// An empty item list counts as success and not as an error. No target is set either, so the
// command must finish without needing one.
TEST_F(PageDeleteMoveTest, NoPageToMoveDoesNothing)
{
    Doc d("[|a] [b|c]");
    const DocumentBytes before = StoredBytes(*d.db());
    EXPECT_EQ(
        RunCommand(kMovePageCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(d.db())); }), kNoError);
    EXPECT_EQ(StoredBytes(*d.db()), before);
    EXPECT_FALSE(UndoHistory::CanUndo());
}

} // namespace
