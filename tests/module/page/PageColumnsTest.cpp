/*
 * Checks a page's column settings: even spacing, lookup by position, refusal of bad values,
 * inheritance from master pages, the stored byte order and undo. Each test starts with a fresh
 * page in a spread of its own and works through that page's IColumns. Getters take a flag that
 * chooses between the page's own values and those of the page found by following its masters, so
 * many checks read with kFalse to see what was really stored.
 */
#include "host/db/Transaction.h"
#include "host/items/geometry/IGeometry.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ISpread.h"
#include "tests/module/page/PageFixture.h"

#include <limits>
#include <vector>

namespace {

using Edges = std::vector<VokReal>;

class PageColumnsTest : public PageDocTest {
protected:
    void SetUp() override
    {
        PageDocTest::SetUp();
        fPage = NewPage();
        fSpread = NewSpread({fPage});
        // Taken once and shared by the tests; the columns belong to fPage, so changes made through
        // this pointer are changes to that page.
        fColumns = Get<IColumns>(fPage);
        ASSERT_TRUE(fColumns);
    }
    void TearDown() override
    {
        // Released before the base class resets the database that holds the page.
        fColumns = {};
        PageDocTest::TearDown();
    }

    UID fPage;
    UID fSpread;
    InterfacePtr<IColumns> fColumns;
};

TEST_F(PageColumnsTest, ANewPageHasOneColumnOfTheDefaultGutter)
{
    Edges edges;
    fColumns->GetColumnEdges(edges, kTrue);
    // The column exists but has no width until its edges are set or spaced. No master is applied,
    // so following masters ends at the page's own values.
    EXPECT_EQ(edges, (Edges{0, 0}));
    EXPECT_EQ(fColumns->GetGutterWidth(kTrue), 12.0);
    EXPECT_EQ(fColumns->GetColumnDirection(kTrue), kColumnsAcross);
}

TEST_F(PageColumnsTest, SpacingEvenlyFitsTheColumnsInsideTheMargins)
{
    struct Case {
        VokReal width;
        VokRect margins;
        int32 columns;
        VokReal gutter;
        int32 direction;
        Edges edges;
    };
    // First case: 612 - 72 = 540 less two gutters of 12 leaves 516, or 172 for each of three
    // columns. Second: five columns would leave 50 - 48 = 2 points, 0.4 each, while four leave 50
    // - 36 = 14, 3.5 each. Last: 720 - 20 = 700, 350 for each of two.
    const Case cases[] = {
        {612, {36, 36, 36, 36}, 3, 12, kColumnsAcross, {0, 172, 184, 356, 368, 540}},
        // Ten columns do not fit 50 points with 12-point gutters; four of 3.5 do.
        {122, {36, 36, 36, 36}, 10, 12, kColumnsAcross, {0, 3.5, 15.5, 19, 31, 34.5, 46.5, 50}},
        // A page too small for even one column still gets one, a point wide.
        {60, {36, 36, 36, 36}, 2, 12, kColumnsAcross, {0, 1}},
        // Down the page the height counts: 792 - 72 = 720 for two columns.
        {612, {36, 36, 36, 36}, 2, 20, kColumnsDown, {0, 350, 370, 720}},
    };
    for (const Case& c : cases) {
        // The cases share one page, so each sets everything the spacing depends on and inherits
        // nothing from the case before.
        Get<IGeometry>(fPage)->SetPathBoundingBox({0, 0, c.width, 792});
        Get<IMargins>(fPage)->SetMarginValues(
            c.margins.left, c.margins.top, c.margins.right, c.margins.bottom);
        // The zeros only state how many columns are wanted, two edges for each; the spacing
        // replaces their values.
        fColumns->SetColumnEdges(Edges(std::size_t(2 * c.columns), 0.0));
        fColumns->SetGutterWidth(c.gutter);
        fColumns->SetColumnDirection(c.direction);
        // Set beforehand so that the last check shows spacing evenly clears the flag.
        fColumns->SetCustomColumns(kTrue);
        fColumns->SpaceColumnsEvenly();
        Edges edges;
        fColumns->GetColumnEdges(edges, kFalse);
        EXPECT_EQ(edges, c.edges) << c.width << " " << c.columns;
        EXPECT_FALSE(fColumns->HasCustomColumns(kFalse));
    }
}

TEST_F(PageColumnsTest, NearestEdgeAndColumnBounds)
{
    fColumns->SetColumnEdges({0, 100, 112, 212});
    // Position 105 is 5 from edge 1 and 7 from edge 2. 106 lies exactly between 100 and 112 and
    // goes to the later edge. Positions beyond either end give the first or the last edge.
    const std::pair<VokReal, int32> nearest[] = {{105, 1}, {107, 2}, {106, 2}, {-50, 0}, {500, 3}};
    for (auto [position, edge] : nearest)
        EXPECT_EQ(fColumns->FindNearestEdge(position), edge) << position;

    InterfacePtr<IGeometry> page = Get<IGeometry>(fPage);
    const VokRect margins{10, 20, 30, 40};
    VokRect out;
    // Edges count from the margin: 112 and 212 plus the left margin of 10 give 122 and 222, and
    // the height runs from 20 to 792 - 40 = 752. The margins passed in are used, not the page's
    // own.
    EXPECT_EQ(fColumns->GetColumnBounds(out, page.get(), 1, margins), (VokRect{122, 20, 222, 752}));
    fColumns->SetColumnDirection(kColumnsDown);
    // Laid down the page, the same edges count from the top margin, 0 + 20 to 100 + 20, and the
    // column spans 10 to 612 - 30 = 582.
    EXPECT_EQ(fColumns->GetColumnBounds(out, page.get(), 0, margins), (VokRect{10, 20, 582, 120}));
    // With two columns, -1 and 2 are the nearest indices outside the range; they give an empty
    // rectangle.
    for (int32 missing : {-1, 2})
        EXPECT_EQ(fColumns->GetColumnBounds(out, page.get(), missing, margins), kZeroRect);
}

TEST_F(PageColumnsTest, OnlyDirectionOneLaysColumnsDown)
{
    // A value that is not a known direction is neither kept nor ignored: it is stored as across.
    for (auto [asked, stored] : {std::pair{1, kColumnsDown}, {2, kColumnsAcross}, {-1, kColumnsAcross}}) {
        fColumns->SetColumnDirection(asked);
        EXPECT_EQ(fColumns->GetColumnDirection(kFalse), stored) << asked;
    }
}

TEST_F(PageColumnsTest, IndicesOutsideTheEdgesChangeNothing)
{
    fColumns->SetColumnEdges({0, 100, 112});
    Edges edges;
    fColumns->GetColumnEdges(edges, kFalse);
    EXPECT_EQ(edges, (Edges{0, 100})) << "an unpaired edge is dropped";
    // Two edges are left, so 2 is the first index past the end. The list must not grow to make
    // room for any of these.
    for (int32 index : {-1, 2, 1 << 30})
        fColumns->SetColumnEdge(index, 7);
    fColumns->GetColumnEdges(edges, kFalse);
    EXPECT_EQ(edges, (Edges{0, 100}));
    // Index 1 is the last valid one, which shows that the calls above were refused for their
    // index.
    fColumns->SetColumnEdge(1, 90);
    fColumns->GetColumnEdges(edges, kFalse);
    EXPECT_EQ(edges, (Edges{0, 90}));

    // What could not be stored and read back is refused.
    const VokReal nan = std::numeric_limits<VokReal>::quiet_NaN();
    // One bad value refuses the whole list: the edges stay at 0 and 90 instead of taking the good
    // part. The infinite gutter likewise leaves 12.
    fColumns->SetColumnEdges({0, nan});
    fColumns->SetColumnEdge(0, nan);
    fColumns->SetGutterWidth(std::numeric_limits<VokReal>::infinity());
    fColumns->GetColumnEdges(edges, kFalse);
    EXPECT_EQ(edges, (Edges{0, 90}));
    EXPECT_EQ(fColumns->GetGutterWidth(kFalse), 12.0);
}

TEST_F(PageColumnsTest, APageThatDoesNotOverrideShowsItsMastersAlongTheChain)
{
    // page -> master B -> master A. B's page overrides nothing, so A's columns show through.
    const UID aPage = NewPage();
    const UID a = NewMasterSpread({aPage});
    const UID bPage = NewPage();
    const UID b = NewMasterSpread({bPage});
    ASSERT_TRUE(ApplyMaster(bPage, a));
    ASSERT_TRUE(ApplyMaster(fPage, b));
    // A's four settings all differ from a new page's, so a value read from the wrong page in the
    // chain shows up.
    Get<IColumns>(aPage)->SetColumnEdges({0, 50, 60, 110});
    Get<IColumns>(aPage)->SetGutterWidth(10);
    Get<IColumns>(aPage)->SetColumnDirection(kColumnsDown);
    Get<IColumns>(aPage)->SetCustomColumns(kTrue);
    fColumns->SetColumnEdges({0, 300});

    // Reads everything in one call and holds it against the single getters, so the two ways of
    // asking cannot drift apart.
    auto settings = [&](bool16 followMaster) {
        Edges edges;
        VokReal gutter = 0;
        int32 direction = -1;
        bool16 custom = kFalse;
        bool16 overrides = kTrue;
        fColumns->GetColumnSettings(followMaster, &edges, &gutter, &direction, &custom, &overrides);
        // This flag tells of the page itself even when the other values come from a master.
        EXPECT_EQ(overrides, fColumns->GetOverridesMaster());
        EXPECT_EQ(fColumns->CountColumns(followMaster), int32(edges.size() / 2));
        EXPECT_EQ(fColumns->GetGutterWidth(followMaster), gutter);
        EXPECT_EQ(fColumns->GetColumnDirection(followMaster), direction);
        EXPECT_EQ(fColumns->HasCustomColumns(followMaster), custom);
        return std::tuple{edges, gutter, direction, custom};
    };
    EXPECT_EQ(settings(kTrue), std::tuple(Edges{0, 50, 60, 110}, 10.0, int32(kColumnsDown), bool16(kTrue)));
    EXPECT_EQ(settings(kFalse), std::tuple(Edges{0, 300}, 12.0, int32(kColumnsAcross), bool16(kFalse)));

    // The host finds the same owner, for columns and for margins.
    InterfacePtr<IPageStructureUtils> utils = QueryUtils<IPageStructureUtils>();
    ASSERT_TRUE(utils);
    InterfacePtr<ISpread> spread = Get<ISpread>(fSpread);
    EXPECT_EQ(GetUID(InterfacePtr<IColumns>(utils->QueryColumnsOwnerPage(0, spread.get())).get()), aPage);
    EXPECT_EQ(GetUID(InterfacePtr<IMargins>(utils->QueryMarginsOwnerPage(0, spread.get())).get()), aPage);
    // The spread has one page, so index 1 has no owner.
    EXPECT_FALSE(InterfacePtr<IColumns>(utils->QueryColumnsOwnerPage(1, spread.get())));

    // A page in between that overrides stops the chain there.
    Get<IColumns>(bPage)->SetOverridesMaster(kTrue);
    // B still has its one default column, which now hides A's two.
    EXPECT_EQ(fColumns->CountColumns(kTrue), 1);
    EXPECT_EQ(GetUID(InterfacePtr<IColumns>(utils->QueryColumnsOwnerPage(0, spread.get())).get()), bPage);
    fColumns->SetOverridesMaster(kTrue);
    // Once the page itself overrides, following the masters ends at once and both ways of asking
    // agree.
    EXPECT_EQ(settings(kTrue), settings(kFalse));
}

TEST_F(PageColumnsTest, StreamsTheEdgesGutterAndFlagsInOrder)
{
    fColumns->SetColumnEdges({0, 100.5, 112, 212});
    fColumns->SetGutterWidth(12);
    fColumns->SetOverridesMaster(kTrue);
    fColumns->SetColumnDirection(kColumnsDown);
    // The leading number counts edges, not columns: two columns give 4. The gutter follows the
    // edges, and the flags take two bytes each.
    const auto expected = StreamBytes{}
                              .Int32(4)
                              .Real(0)
                              .Real(100.5)
                              .Real(112)
                              .Real(212)
                              .Real(12)
                              .Bool16(kTrue)
                              .Bool16(kFalse)
                              .Bool16(kTrue)
                              .bytes;
    EXPECT_EQ(Stored(fColumns.get()), expected);

    // Loading into another page and storing again must give the same bytes, which shows that
    // reading and writing agree.
    InterfacePtr<IColumns> other = Get<IColumns>(NewPage());
    ASSERT_TRUE(Load(other.get(), expected));
    EXPECT_EQ(Stored(other.get()), expected);
}

TEST_F(PageColumnsTest, ABadEdgeCountFailsTheStream)
{
    // A valid remainder, so that in the cases built with withCount only the count or the number of
    // edges can be wrong.
    const auto tail = StreamBytes{}.Real(12).Bool16(0).Bool16(0).Bool16(0).bytes;
    auto withCount = [&](int32 count, int32 edges) {
        StreamBytes s;
        s.Int32(count);
        for (int32 i = 0; i < edges; ++i)
            s.Real(i);
        s.bytes.insert(s.bytes.end(), tail.begin(), tail.end());
        return s.bytes;
    };
    // The third claims about a million edges but holds two. The last claims four and ends after
    // two bytes, less than a single edge.
    const std::pair<const char*, IVokStream::Bytes> cases[] = {
        {"negative", withCount(-2, 0)},
        {"odd", withCount(3, 3)},
        {"longer than the stream", withCount(1 << 20, 2)},
        {"cut short", IVokStream::Bytes{4, 0, 0, 0, 1, 2}},
    };
    for (const auto& [what, bytes] : cases) {
        // Refilled each time, so a count of 0 afterwards proves that a failed load drops the old
        // edges too.
        fColumns->SetColumnEdges({0, 100});
        EXPECT_FALSE(Load(fColumns.get(), bytes)) << what;
        EXPECT_EQ(fColumns->CountColumns(kFalse), 0) << what;
    }
    // The same tail with a matching count loads, so the failures above came from the count.
    EXPECT_TRUE(Load(fColumns.get(), withCount(2, 2)));
    EXPECT_EQ(fColumns->CountColumns(kFalse), 1);
}

TEST_F(PageColumnsTest, UndoRestoresTheColumns)
{
    // Set outside the step, so this is the state a single undo has to return to.
    fColumns->SetColumnEdges({0, 100});
    {
        TransactionScope step("Columns", UndoMode::kRegular);
        fColumns->SetColumnEdges({0, 40, 50, 90});
        fColumns->SetGutterWidth(10);
        fColumns->SetOverridesMaster(kTrue);
    }
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(fColumns->CountColumns(kFalse), 1);
    EXPECT_EQ(fColumns->GetGutterWidth(kFalse), 12.0);
    EXPECT_FALSE(fColumns->GetOverridesMaster());
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(fColumns->CountColumns(kFalse), 2);
    EXPECT_EQ(fColumns->GetGutterWidth(kFalse), 10.0);
}

} // namespace
