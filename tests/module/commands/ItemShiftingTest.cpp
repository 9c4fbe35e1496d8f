/*
 * Checks how pages and loose items move along a spread when a page is removed or inserted, how a
 * whole spread is shifted, and where a spread's spine and reference point lie. MakeSpread and
 * Frame give the objects names, Lefts records their positions before the call, and the tests
 * compare them by name afterwards. Positions after a move are read inside the open transaction,
 * because the spread lays out its pages again when that closes. Stored bytes are compared after
 * undo.
 */
#include "module/commands/ItemShifting.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IItemLockData.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/prefs/Preferences.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <limits>
#include <map>
#include <string>

namespace {

// Marks the open sides of a region returned for inserted pages: side by side, pages make room over
// the whole height, stacked ones over the whole width.
constexpr VokReal kInf = std::numeric_limits<VokReal>::infinity();
// The tables give positions in multiples of this width, so a frame at 0.1 starts at 61.2 points
// and one at 1.1 at 673.2.
constexpr VokReal W = 612;
constexpr VokReal H = 792;

// Pages of one spread, by their left edge in units of a page width; all letter-sized.
std::vector<VokRect> PagesAt(std::initializer_list<VokReal> lefts)
{
    // The order of the list is kept as the page order, so {1, 0} puts the first page to the right
    // of the second, as in a right-to-left spread.
    std::vector<VokRect> pages;
    for (VokReal x : lefts)
        pages.push_back({x * W, 0, x * W + W, H});
    return pages;
}

// Works on one current spread, fSpread, to which Content, Guides and Frame add. A test that adds
// another spread has to store its UID there first, or its frames land in the old one. The names
// are keyed by UID value within the current document.
class ItemShiftingTest : public SpreadFixtureTest {
protected:
    /// A new document, for each case of a table.
    void Fresh()
    {
        fDoc = std::make_unique<SpreadFixture>();
        // Lefts looks up every named UID in the current document, so names from the replaced one
        // must not remain.
        fNames.clear();
    }

    /// A spread of the pages, named "p0", "p1", ... in the name table.
    InterfacePtr<ISpread> MakeSpread(const std::vector<VokRect>& pages)
    {
        fSpread = fDoc->AddSpread(pages);
        InterfacePtr<ISpread> spread = fDoc->Spread(fSpread);
        for (int32 i = 0; i < spread->CountPages(); ++i)
            Name(spread->GetPageUIDAt(i), "p" + std::to_string(i));
        return spread;
    }
    // Adds the frame to the content layer of the current spread; of two frames, the one added
    // later lies on top.
    UID Frame(const std::string& name, const VokRect& r) { return Name(fDoc->AddFrame(Content(), r), name); }
    // The last argument chooses between the content layer, here, and the guide layer, in Guides,
    // both belonging to the first document layer.
    UID Content() const { return fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], false); }
    UID Guides() const { return fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], true); }
    UID Name(UID uid, const std::string& name)
    {
        // The UID is handed back so that an object can be created and named in one expression.
        fNames[uid.Get()] = name;
        return uid;
    }
    std::string Names(const UIDList& list)
    {
        std::string out;
        for (UID u : list)
            out += (out.empty() ? "" : " ") + fNames[u.Get()];
        return out;
    }
    /// Where each named object is now: its left edge in spread coordinates, by name.
    std::map<std::string, VokReal> Lefts()
    {
        std::map<std::string, VokReal> out;
        for (const auto& [uid, name] : fNames)
            out[name] = Bounds(UID(uid)).left;
        return out;
    }
    // Applies the item's transform up to the spread to its own geometry, so a move shows whether
    // it was made on the item or on something above it.
    VokRect Bounds(UID uid) const
    {
        InterfacePtr<IGeometry> g(fDoc->DataBase(), uid);
        InterfacePtr<ITransform> t(fDoc->DataBase(), uid);
        return g->GetPathBoundingBox(t->GetInnerToSpreadMatrix());
    }
    void Lock(UID uid) { InterfacePtr<IItemLockData>(fDoc->DataBase(), uid)->SetLocked(kTrue); }
    bool IsLocked(UID uid) const { return InterfacePtr<IItemLockData>(fDoc->DataBase(), uid)->IsLocked(); }
    // The tables use 0 for left to right and 1 for right to left. The setting belongs to the
    // document and has to be made again after Fresh.
    void SetBinding(int32 binding)
    {
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(fDoc->DataBase()));
        QueryPreferences<IPageSetupPrefs>(document.get())->SetBinding(binding);
    }

    UID fSpread;
    std::map<uint32, std::string> fNames;
};

// The side with fewer entries moves, its pages and items counted together, and a tie moves the
// right side. In the first case p0 and a stand against p2 and c, so the right side moves by -W. In
// the second p0 alone stands against p2, c and d, so p0 moves by W.
TEST_F(ItemShiftingTest, RemovingAPageClosesTheGapFromTheSmallerSide)
{
    struct Case {
        const char* what;
        std::vector<VokRect> pages;
        int32 remove;
        // Frames: name and left edge in page widths; all 100 by 100 at y = 100.
        std::vector<std::pair<const char*, VokReal>> frames;
        // The expected list starts with the removed page, followed by the items that go with it.
        const char* out;
        VokReal dx;
        // Everything not named here must stay where it was, including the removed page and its
        // items.
        std::vector<const char*> moving;
    };
    // A frame across a page edge goes with the page holding more of it. The frame at 1.95 covers
    // 1193.4 to 1293.4 and the edge is at 1224, so 69.4 of its 100 points are on the last page and
    // it goes; at 1.9 only 38.8 are, and it stays.
    const Case cases[] = {
        {"middle page, a tie: the right side moves", PagesAt({0, 1, 2}), 1,
            {{"a", 0.1}, {"b", 1.1}, {"c", 2.1}}, "p1 b", -W, {"p2", "c"}},
        {"middle page, fewer on the left", PagesAt({0, 1, 2}), 1, {{"b", 1.1}, {"c", 2.1}, {"d", 2.5}},
            "p1 b", W, {"p0"}},
        {"pasteboard items join their side", PagesAt({0, 1, 2}), 1,
            {{"left", -1}, {"a", 0.1}, {"a2", 0.5}, {"b", 1.1}, {"right", 3.5}, {"c", 2.1}}, "p1 b", -W,
            {"p2", "c", "right"}},
        {"last page, nothing beyond it", PagesAt({0, 1, 2}), 2, {{"a", 0.1}, {"c", 2.1}}, "p2 c", 0, {}},
        {"last page, an item beyond it", PagesAt({0, 1, 2}), 2, {{"a", 0.1}, {"right", 3.5}}, "p2", -W,
            {"right"}},
        {"first page, an item before it", PagesAt({0, 1}), 0, {{"left", -1}, {"b", 1.1}}, "p0", W, {"left"}},
        {"last page, frames across its edge go with the page they overlap most", PagesAt({0, 1, 2}), 2,
            {{"stays", 1.9}, {"goes", 1.95}}, "p2 goes", 0, {}},
        {"first page, frames across its edge go with the page they overlap most", PagesAt({0, 1}), 0,
            {{"goes", 0.9}, {"stays", 0.95}}, "p0 goes", 0, {}},
        {"the only page takes the items on no page", PagesAt({0}), 0, {{"a", 0.1}, {"off", 2}, {"b", 0.5}},
            "p0 b off a", 0, {}},
    };
    for (const Case& c : cases) {
        Fresh();
        InterfacePtr<ISpread> spread = MakeSpread(c.pages);
        for (const auto& [name, x] : c.frames)
            Frame(name, {x * W, 100, x * W + 100, 200});
        // Taken after the frames are added and before the transaction, so it holds the positions
        // the moves are measured from.
        const auto before = Lefts();

        // Seen as the page command that calls it leaves the spread, before the spread lays its
        // pages out again.
        TransactionScope step("Remove a page", UndoMode::kRegular);
        UIDList out(fDoc->DataBase());
        // Collects the page and its items and moves the others; it does not delete anything, so
        // the removed objects can still be measured below.
        ShiftItemsForRemovedPage(spread.get(), c.remove, &out);
        EXPECT_EQ(Names(out), c.out) << c.what;
        std::map<std::string, VokReal> expected = before;
        for (const char* name : c.moving)
            expected[name] += c.dx;
        for (const auto& [name, left] : Lefts())
            EXPECT_NEAR(left, expected[name], 1e-6) << c.what << ": " << name;
    }
}

TEST_F(ItemShiftingTest, TheRemovedPageListsEachLayerTopDown)
{
    InterfacePtr<ISpread> spread = MakeSpread(PagesAt({0, 1, 2}));
    // The two frames overlap and "low" is added first, so listing from the top must name "high"
    // before it.
    Frame("low", {W + 10, 10, W + 50, 50});
    Frame("high", {W + 20, 20, W + 60, 60});
    // A horizontal guide at 300 across the middle page. It is in the guide layer, whose items
    // follow those of the content layer in the list.
    Name(fDoc->AddGuide(Guides(), true, 300, W, 2 * W), "guide");
    TransactionScope step("Remove a page", UndoMode::kRegular);
    UIDList out(fDoc->DataBase());
    ShiftItemsForRemovedPage(spread.get(), 1, &out);
    EXPECT_EQ(Names(out), "p1 high low guide");
}

TEST_F(ItemShiftingTest, InsertingPagesOpensRoomFromTheSmallerSide)
{
    // For a page inserted between two others, the side with fewer entries moves and a tie moves
    // the side after it. With p0 against p1 and b, p0 moves by -W. At either end only the items
    // beyond the last page on that side move.
    struct Case {
        const char* what;
        int32 binding;
        std::vector<VokRect> pages;
        int32 at;
        std::vector<std::pair<const char*, VokReal>> frames;
        // The horizontal edges give a direction and not just an extent: the first is where the new
        // pages begin, the second where they grow to. At the start of a left-to-right spread it
        // runs from 0 to -W, so left is greater than right.
        VokRect region;
        VokReal dx;
        std::vector<const char*> moving;
    };
    // Unlike on removal, touching the page is enough to stay: the frame at -0.1 covers -61.2 to
    // 38.8, mostly outside the first page, and still does not move.
    const Case cases[] = {
        {"at the end: what lies beyond moves on", 0, PagesAt({0, 1}), 2,
            {{"a", 0.1}, {"left", -1}, {"right", 2.5}}, {2 * W, -kInf, 3 * W, kInf}, W, {"right"}},
        {"at the start", 0, PagesAt({0, 1}), 0, {{"a", 0.1}, {"left", -1}, {"right", 2.5}},
            {0, -kInf, -W, kInf}, -W, {"left"}},
        {"at the start, a frame across the first page's edge stays", 0, PagesAt({0, 1}), 0,
            {{"edge", -0.1}, {"left", -1}}, {0, -kInf, -W, kInf}, -W, {"left"}},
        {"at the end, a frame across the last page's edge stays", 0, PagesAt({0, 1}), 2,
            {{"edge", 1.9}, {"right", 2.5}}, {2 * W, -kInf, 3 * W, kInf}, W, {"right"}},
        {"in the middle, a tie: the after side moves", 0, PagesAt({0, 1}), 1, {}, {W, -kInf, 2 * W, kInf}, W,
            {"p1"}},
        {"in the middle, fewer before", 0, PagesAt({0, 1}), 1, {{"b", 1.1}}, {W, -kInf, 0, kInf}, -W, {"p0"}},
        {"right to left, at the start", 1, PagesAt({1, 0}), 0, {{"left", -1}, {"right", 2.5}},
            {2 * W, -kInf, 3 * W, kInf}, W, {"right"}},
        {"overlapping pages: beside them, nothing moves", 0, PagesAt({0, 0.5}), 1, {{"right", 2.5}},
            {1.5 * W, -kInf, 2.5 * W + 72, kInf}, 0, {}},
    };
    for (const Case& c : cases) {
        Fresh();
        // Set after Fresh, which replaced the document, and before the pages are added.
        SetBinding(c.binding);
        InterfacePtr<ISpread> spread = MakeSpread(c.pages);
        for (const auto& [name, x] : c.frames)
            Frame(name, {x * W, 100, x * W + 100, 200});
        const auto before = Lefts();

        TransactionScope step("Insert pages", UndoMode::kRegular);
        // The size is that of the entering page; its width gives the distance W by which the
        // moving side makes room.
        EXPECT_EQ(ShiftItemsForInsertedPages(spread.get(), c.at, {W, H}), c.region) << c.what;
        std::map<std::string, VokReal> expected = before;
        for (const char* name : c.moving)
            expected[name] += c.dx;
        for (const auto& [name, left] : Lefts())
            EXPECT_NEAR(left, expected[name], 1e-6) << c.what << ": " << name;
    }
}

TEST_F(ItemShiftingTest, StackedPagesMoveDownAndASpreadWithoutPagesOpensEverywhere)
{
    // With one page above the other the room opens downwards, and the region is open to the left
    // and right instead.
    InterfacePtr<ISpread> spread = MakeSpread({{0, 0, W, H}, {0, H, W, 2 * H}});
    // Items within a page's height above or below it lie on it.
    Frame("top", {0, 0, 100, 100});
    const UID below = Frame("below", {0, 2.5 * H, 100, 2.5 * H + 100});
    const UID right = Frame("right", {2 * W, 0, 2 * W + 100, 100});
    TransactionScope step("Insert pages", UndoMode::kRegular);
    EXPECT_EQ(ShiftItemsForInsertedPages(spread.get(), 1, {W, H}), (VokRect{-kInf, H, kInf, 2 * H}));
    // The second page goes from H to 2 * H and the frame below it from 2.5 * H to 3.5 * H. The
    // frame to the right, level with the first page, stays.
    EXPECT_EQ(Bounds(spread->GetPageUIDAt(1)).top, 2 * H);
    EXPECT_EQ(Bounds(below).top, 3.5 * H);
    EXPECT_EQ(Bounds(right).top, 0);

    // Without pages there is no edge to measure from: the region is open on every side and the
    // loose frame keeps its place.
    fSpread = fDoc->AddSpread({});
    InterfacePtr<ISpread> empty = fDoc->Spread(fSpread);
    const UID off = fDoc->AddFrame(Content(), {0, 0, 10, 10});
    const VokRect everywhere = ShiftItemsForInsertedPages(empty.get(), 0, {W, H});
    EXPECT_EQ(everywhere, (VokRect{-kInf, -kInf, kInf, kInf}));
    // The entering page still gets a finite place.
    EXPECT_EQ(everywhere.Center(), (VokPoint{0, 0}));
    EXPECT_EQ(Bounds(off), (VokRect{0, 0, 10, 10}));
}

TEST_F(ItemShiftingTest, ShiftingASpreadMovesPagesAndLockedItemsAndIsUndoneExactly)
{
    InterfacePtr<ISpread> spread = MakeSpread(PagesAt({0, 1}));
    const UID locked = Frame("locked", {10, 10, 50, 50});
    Lock(locked);
    // A vertical guide at x = 700 that runs from -100 to 900, so a shift of 40 down puts its top
    // at -60.
    const UID guide = Name(fDoc->AddGuide(Guides(), false, 700, -100, 900), "guide");
    const auto before = Lefts();

    // Below the tolerance nothing moves at all; at it, everything does.
    {
        TransactionScope step("Nothing", UndoMode::kRegular);
        ShiftSpreadItems({fDoc->DataBase(), fSpread}, {0.9e-8, -0.9e-8});
    }
    // A step in which nothing moved leaves no entry in the undo history, although a transaction
    // was opened.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 0);
    {
        TransactionScope step("Tiny", UndoMode::kRegular);
        // Reaching the tolerance in one direction is enough; the other may be 0.
        ShiftSpreadItems({fDoc->DataBase(), fSpread}, {1e-8, 0});
    }
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    ASSERT_TRUE(UndoHistory::Undo());
    // Taken after the tiny shift is undone, as the state the larger shift must return to.
    const DocumentBytes stored = StoredBytes(*fDoc->DataBase());
    {
        // Seen before the spread centres its pages on its origin again.
        TransactionScope step("Shift", UndoMode::kRegular);
        ShiftSpreadItems({fDoc->DataBase(), fSpread}, {30, 40});
        for (const auto& [name, left] : Lefts())
            EXPECT_NEAR(left, before.at(name) + 30, 1e-6) << name;
        EXPECT_NEAR(Bounds(guide).top, -60, 1e-6);
        // The locked frame moves with the rest by (30, 40), from (10, 10) to (40, 50), and is
        // still locked while the transaction is open.
        EXPECT_EQ(Bounds(locked), (VokRect{40, 50, 80, 90}));
        EXPECT_TRUE(IsLocked(locked));
    }
    // Read after the transaction has closed and the pages are centred again, because redo returns
    // to this state and not to the one seen inside.
    const VokRect shifted = Bounds(locked);

    ASSERT_TRUE(UndoHistory::Undo());
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole document's bytes.
    EXPECT_TRUE(StoredBytes(*fDoc->DataBase()) == stored);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(Bounds(locked), shifted);
}

TEST_F(ItemShiftingTest, LockedItemsFollowARemovedPageAndStayLocked)
{
    InterfacePtr<ISpread> spread = MakeSpread(PagesAt({0, 1, 2}));
    const UID a = Frame("a", {10, 10, 50, 50});
    const UID c = Frame("c", {2 * W + 10, 10, 2 * W + 50, 50});
    // Tips the count: p0 and a are two entries, and p2, c and c2 are three, so the left side
    // moves. Without this frame it would be a tie and the right side would move.
    Frame("c2", {2 * W + 60, 10, 2 * W + 90, 50});
    Lock(c);
    const DocumentBytes stored = StoredBytes(*fDoc->DataBase());
    {
        TransactionScope step("Remove", UndoMode::kRegular);
        UIDList out(fDoc->DataBase());
        ShiftItemsForRemovedPage(spread.get(), 1, &out);
        // The left side had fewer entries and moved right.
        EXPECT_NEAR(Bounds(a).left, W + 10, 1e-6);
        EXPECT_NEAR(Bounds(c).left, 2 * W + 10, 1e-6);
    }
    EXPECT_TRUE(IsLocked(c));
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_TRUE(StoredBytes(*fDoc->DataBase()) == stored);

    // A locked item on the pasteboard beyond the last page makes room for a new page.
    fSpread = fDoc->AddSpread(PagesAt({0, 1}));
    spread = fDoc->Spread(fSpread);
    const UID beyond = Frame("beyond", {3 * W, 100, 3 * W + 100, 200});
    Lock(beyond);
    const int32 steps = UndoHistory::CountUndoSteps();
    {
        TransactionScope step("Insert", UndoMode::kRegular);
        ShiftItemsForInsertedPages(spread.get(), 2, {W, H});
        // The last page ends at 2 * W, so this frame lies wholly beyond it and moves one page
        // width, from 3 * W to 4 * W, despite its lock.
        EXPECT_NEAR(Bounds(beyond).left, 4 * W, 1e-6);
    }
    // Moving a locked item adds no step of its own: the whole insertion is one undo step, and the
    // lock holds before and after undoing it.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps + 1);
    EXPECT_TRUE(IsLocked(beyond));
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_NEAR(Bounds(beyond).left, 3 * W, 1e-6);
    EXPECT_TRUE(IsLocked(beyond));
}

} // namespace

namespace {

TEST_F(ItemShiftingTest, ASpreadIsLaidOutAboutItsSpineOrItsPagesCentre)
{
    // The stored location is the index of the page at whose leading edge the spine lies: the left
    // edge, or the right edge when reading right to left. Here -1 stands for none stored, and a
    // location past the last page gives the right edge of that page, W + 400.
    struct Case {
        const char* what;
        int32 pagesPerSpread;
        int32 binding;
        int32 location;
        VokPoint spine;
        // With facing pages the reference point lies on the spine; with single pages it is the
        // middle of all pages, (612 + 400) / 2 = 506, even though the spine is still at W.
        VokReal referenceX;
    };
    // Two pages, the second narrower: the pages' centre (506) is not on the spine.
    const Case cases[] = {
        {"facing pages, no location stored: the spread utilities find the spine", 2, 0, -1, {W, 0}, W},
        {"facing pages: the spine before the page at the location", 2, 0, 1, {W, 0}, W},
        {"the spine before the first page", 2, 0, 0, {0, 0}, 0},
        {"a location past the last page: the last page's right edge", 2, 0, 7, {W + 400, 0}, W + 400},
        {"right to left: the right edge of the page at the location", 2, 1, 1, {W + 400, 0}, W + 400},
        {"single pages: the pages' centre", 1, 0, 1, {W, 0}, (W + 400) / 2},
    };
    for (const Case& c : cases) {
        Fresh();
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(fDoc->DataBase()));
        QueryPreferences<IPageSetupPrefs>(document.get())->SetPagesPerSpread(c.pagesPerSpread);
        SetBinding(c.binding);
        InterfacePtr<ISpread> spread = MakeSpread({{0, 0, W, H}, {W, 0, W + 400, H}});
        // Written directly once the spread exists, so that each case sets its own location,
        // including -1.
        InterfacePtr<ISpreadBindingLocation>(spread.get(), ISpreadBindingLocation::kIID)->Set(c.location);
        EXPECT_EQ(GetSpreadBindingPoint(spread.get()), c.spine) << c.what;
        // Only x depends on the case. The reference point is half-way down the pages, whereas the
        // spine point is at their top.
        EXPECT_EQ(GetSpreadReferencePoint(spread.get()), (VokPoint{c.referenceX, H / 2})) << c.what;
    }
    fSpread = fDoc->AddSpread({});
    // Without pages the reference point falls back to the origin, and so does the spine point when
    // there is no spread at all.
    EXPECT_EQ(GetSpreadReferencePoint(fDoc->Spread(fSpread).get()), (VokPoint{0, 0}));
    EXPECT_EQ(GetSpreadBindingPoint(nullptr), (VokPoint{0, 0}));
}

} // namespace
