// What follows a change of page size once the transaction ends: columns re-spaced with their
// gutters kept, facing pages abutting on the spine, spread bounds and stacking brought up to
// date, and all of it taken back by one undo.

#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IGeometry.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/prefs/Preferences.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/PasteboardBounds.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IDocSetupCmdData.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/layoutadapt/listeners/ColumnScaling.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

namespace {

TEST(ColumnScalingTest, ColumnWidthsScaleAndGuttersKeepTheirWidth)
{
    struct Case {
        const char* what;
        std::vector<VokReal> edges;
        VokReal scale;
        std::vector<VokReal> scaled;
        bool uneven;
        VokReal widths, gutters;
    };
    const Case cases[] = {
        {"two columns, a gutter of 12", {0, 100, 112, 212}, 2.06, {0, 206, 218, 424}, false, 200, 12},
        {"unequal columns stay unequal", {0, 50, 60, 210}, 0.5, {0, 25, 35, 110}, true, 200, 10},
        {"one column", {0, 300}, 1.5, {0, 450}, false, 300, 0},
        {"no columns", {}, 2, {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        VokReal widths = -1, gutters = -1;
        EXPECT_EQ(bool(ColumnsAreUneven(c.edges, &widths, &gutters)), c.uneven) << c.what;
        EXPECT_DOUBLE_EQ(widths, c.widths) << c.what;
        EXPECT_DOUBLE_EQ(gutters, c.gutters) << c.what;
        std::vector<VokReal> edges = c.edges;
        ScaleColumnWidths(edges, c.scale);
        ASSERT_EQ(edges.size(), c.scaled.size()) << c.what;
        for (std::size_t i = 0; i < edges.size(); ++i)
            EXPECT_NEAR(edges[i], c.scaled[i], 1e-9) << c.what << " edge " << i;
    }
}

// Facing letter pages laid out as a document's are: a right page alone, then a spread of two,
// each spine on its spread's origin; margins of 36 and two columns with a gutter of 12.
class PageSizeListenersTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fDoc.AddSpread({{0, -396, 612, 396}});
        fDoc.AddSpread({{-612, -396, 0, 396}, {0, -396, 612, 396}});
        fSpreads = InterfacePtr<ISpreadList>(DB(), fDoc.Document());
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(DB()));
        QueryPreferences<IPageSetupPrefs>(document.get())->SetPagesPerSpread(2);
        for (UID page : {Page(0, 0), Page(1, 0), Page(1, 1)}) {
            InterfacePtr<IMargins>(DB(), page)->SetMarginValues(36, 36, 36, 36);
            InterfacePtr<IColumns> columns(DB(), page);
            columns->SetColumnEdges({0, 264, 276, 540});
            columns->SetGutterWidth(12);
        }
    }

    IDataBase* DB() const { return fDoc.DataBase(); }
    InterfacePtr<ISpread> Spread(int32 index) const { return {DB(), fSpreads->GetSpreadUIDAt(index)}; }
    UID Page(int32 spread, int32 index) const { return Spread(spread)->GetPageUIDAt(index); }
    VokRect Bounds(UID object, const Transform::CoordinateSpace& space = Transform::SpreadCoordinates()) const
    {
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            UIDRef(DB(), object), space, Geometry::BoundsKind::kPath);
    }
    std::vector<VokReal> Columns(UID page) const
    {
        std::vector<VokReal> edges;
        InterfacePtr<IColumns>(DB(), page)->GetColumnEdges(edges, kTrue);
        return edges;
    }

    ErrorCode SetPageSize(const VokPageSize& size) const
    {
        return RunCommand(kSetPageSizeCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IDocSetupCmdData>(&cmd)->Set(
                UIDRef(DB(), fDoc.Document()), size, 0, 0, kFalse, 0, kFalse);
        });
    }
    /// Gives one page new bounds in its spread, as dragging its edge would.
    ErrorCode ResizePage(UID page, const VokRect& inSpread) const
    {
        return RunCommand(kTransformBoundsCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(DB(), {page}));
            CmdUtils::DataOf<IBoundsCmdData>(&cmd)->Set(
                {inSpread}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
        });
    }

    /// Each spread's stored bounds are those its pasteboard gives, and the spreads are stacked
    /// from the first, centred on the pasteboard's vertical axis, the gap between them.
    void ExpectSpreadsUpToDate() const
    {
        for (int32 i = 0; i < fSpreads->CountSpreads(); ++i) {
            InterfacePtr<ISpread> spread = Spread(i);
            EXPECT_EQ(InterfacePtr<IGeometry>(spread.get(), IGeometry::kIID)->GetPathBoundingBox(),
                CalcSpreadPasteboardBounds(spread.get()))
                << "spread " << i;
            if (i == 0)
                continue;
            const VokRect above = Bounds(fSpreads->GetSpreadUIDAt(i - 1), Transform::PasteboardCoordinates());
            const VokRect here = Bounds(fSpreads->GetSpreadUIDAt(i), Transform::PasteboardCoordinates());
            EXPECT_NEAR(here.top - above.bottom, kSpreadStackingGap, 1e-9) << "spread " << i;
        }
    }

    SpreadFixture fDoc;
    InterfacePtr<ISpreadList> fSpreads;
};

TEST_F(PageSizeListenersTest, ANewPageSizeRespacesColumnsAndLeavesSpreadsLaidOutAndStacked)
{
    // A letter page inside margins of 36: a margin box 540 wide, two columns and a gutter of 12.
    EXPECT_EQ(Columns(Page(1, 0)), (std::vector<VokReal>{0, 264, 276, 540}));
    const StoredDocument before = StoredBytes(*DB());

    ASSERT_EQ(SetPageSize({800, 600}), kNoError);

    // The margin box is 728 wide: the columns share 716 of it and the gutter stays 12.
    for (UID page : {Page(0, 0), Page(1, 0), Page(1, 1)}) {
        const std::vector<VokReal> edges = Columns(page);
        ASSERT_EQ(edges.size(), 4u);
        EXPECT_NEAR(edges[1], 358, 1e-9);
        EXPECT_NEAR(edges[2] - edges[1], 12, 1e-9);
        EXPECT_NEAR(edges[3], 728, 1e-9);
    }
    // Facing pages meet on the spine, which lies on the spread's origin; the first spread's
    // right page starts there.
    EXPECT_EQ(Bounds(Page(0, 0)), (VokRect{0, -300, 800, 300}));
    EXPECT_EQ(Bounds(Page(1, 0)), (VokRect{-800, -300, 0, 300}));
    EXPECT_EQ(Bounds(Page(1, 1)), (VokRect{0, -300, 800, 300}));
    ExpectSpreadsUpToDate();

    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
}

TEST_F(PageSizeListenersTest, APageThatGrowsPushesItsNeighbourAndTheSpineStaysOnTheOrigin)
{
    const UID left = Page(1, 0);
    const UID right = Page(1, 1);
    ASSERT_EQ(Bounds(left), (VokRect{-612, -396, 0, 396}));
    const StoredDocument before = StoredBytes(*DB());

    // The left page grows 88 to the right, over its neighbour.
    ASSERT_EQ(ResizePage(left, {-612, -396, 88, 396}), kNoError);

    EXPECT_EQ(Bounds(left), (VokRect{-700, -396, 0, 396}));
    EXPECT_EQ(Bounds(right), (VokRect{0, -396, 612, 396}));
    // Only the grown page's columns follow its margin box.
    EXPECT_NEAR(Columns(left).back(), 628, 1e-9);
    EXPECT_NEAR(Columns(right).back(), 540, 1e-9);
    ExpectSpreadsUpToDate();

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
}

} // namespace
