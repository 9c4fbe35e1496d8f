// What follows a change of page size once the transaction ends: columns re-spaced with their
// gutters kept, facing pages abutting on the spine, spread bounds and stacking brought up to
// date, and all of it taken back by one undo.

#include "app/layout/ListenerClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceOptions.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/IPageItemRefresh.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/items/geometry/IGeometry.h"
#include "host/layout/ILayoutGrid.h"
#include "host/m2m/CM2MMessageListener.h"
#include "host/m2m/M2M.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "host/om/IObjectModel.h"
#include "host/prefs/Preferences.h"
#include "host/scripting/IScript.h"
#include "host/session/ISession.h"
#include "host/subject/ISubject.h"
#include "host/subject/ListLazyNotificationData.h"
#include "host/utils/IPageStructureUtils.h"
#include "host/utils/UtilsBoss.h"
#include "module/commands/PasteboardBounds.h"
#include "module/interfaces/IColumns.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/cmddata/IPageColumnsCmdData.h"
#include "module/interfaces/ids/ListenerIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "module/interfaces/ids/PrefsIDs.h"
#include "module/interfaces/ids/SpreadCommandIDs.h"
#include "module/layoutadapt/SnapshotKeys.h"
#include "module/layoutadapt/listeners/ColumnScaling.h"
#include "module/layoutadapt/listeners/ListenerSupport.h"
#include "module/layoutadapt/listeners/PageContent.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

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

// The content of a page of (0, 0, 600, 800) with one item at (250, 300, 350, 350): united with
// the centre (300, 400) and mirrored through it, (250, 300, 350, 500), grown by its smallest
// distance to the page, 250, to meet the page left and right. A ruler guide counts for nothing.
class ListenerPartsTest : public AppTest { };

TEST_F(ListenerPartsTest, TheItemsMirroredAboutTheCentreGrowToTheNearestEdge)
{
    SpreadFixture doc;
    const UID spread = doc.AddSpread({{0, 0, 600, 800}});
    const UID layer = doc.SpreadLayer(spread, doc.DocumentLayers()[0], false);
    const UIDList items(
        doc.DataBase(), {doc.AddFrame(layer, {250, 300, 350, 350}), doc.AddGuide(layer, true, 790, 0, 600)});
    const VokRect page{0, 0, 600, 800};
    const VokPoint c = page.Center();

    const VokRect u = ItemsBoundsUnion(items, {c.x, c.y, c.x, c.y}, VokMatrix{});
    EXPECT_EQ(u, (VokRect{250, 300, 350, 400}));
    const VokRect v = MirrorRectThroughPoint(u, c);
    EXPECT_EQ(v, (VokRect{250, 400, 350, 500}));
    EXPECT_EQ(GrowToNearestEdge(Union(u, v), page), (VokRect{0, 50, 600, 750}));
    // The nearest side may be any: here the bottom, 20 away.
    EXPECT_EQ(GrowToNearestEdge({100, 300, 500, 780}, page), (VokRect{80, 280, 520, 800}));
}

/// The helper of a page's first change, as the host hands it to the page sub-listener.
class PageChangeHelper final : public IM2MMessageListener::MessageHelper {
public:
    explicit PageChangeHelper(const UIDRef& page)
        : fMessage{page, kM2MSelf, MessageOfInterface(IGeometry::kIID)}
    {
    }
    IDataBase* GetDataBase() const override { return fMessage.target.GetDataBase(); }
    IVokUnknown* QueryObject() const override { return fMessage.target.Instantiate(IID_ICONTROLLINGUNKNOWN); }
    ClassID GetClassID() const override { return GetDataBase()->GetClass(fMessage.target.GetUID()); }
    const IM2MMessageListener::Message& GetMessage() const override { return fMessage; }
    void Post(const IVokUnknown*, int32) override { }
    void PostWithID(const IVokUnknown*, int32, M2MMessageID) override { }
    bool16 IsPostedMessage() const override { return kFalse; }

private:
    IM2MMessageListener::Message fMessage;
};

// A right page placed at (0, -400) in its spread: what lies on it is captured in the page's
// own coordinates, the crop item among it, the ruler guide left out of the content.
TEST_F(ListenerPartsTest, APageIsCapturedInItsOwnCoordinatesWithItsItemsAndCropItem)
{
    SpreadFixture doc;
    const UID spread = doc.AddSpread({{-600, -400, 0, 400}, {0, -400, 600, 400}});
    const UID page = doc.Spread(spread)->GetPageUIDAt(1);
    const UID layer = doc.SpreadLayer(spread, doc.DocumentLayers()[0], false);
    const UID frame = doc.AddFrame(layer, {250, -100, 350, -50});
    const UID crop = doc.AddFrame(layer, {10, -390, 20, -380});
    const UID guide = doc.AddGuide(layer, true, 390, 0, 600);
    InterfacePtr<IScript>(doc.DataBase(), crop)->SetScriptLabel(VokString(kCropItemLabel));
    const std::vector<VokReal> edges{0, 100, 112, 212};
    InterfacePtr<IColumns>(doc.DataBase(), page)->SetColumnEdges(edges);

    // The page sub-listener makes the data at the page's first change; its stream shows what
    // it captured.
    InterfacePtr<IM2MMessageListener> listener(
        static_cast<IM2MMessageListener*>(CreateObject(kPageSizeM2MListenerBoss, IM2MMessageListener::kIID)));
    ASSERT_TRUE(listener);
    PageChangeHelper helper(UIDRef(doc.DataBase(), page));
    std::unique_ptr<IM2MMessageListener::PrivateData> data(listener->GetSubListenerCreateData(0)(helper));
    ASSERT_TRUE(data);
    IVokStream out = IVokStream::ForWriting();
    static_cast<CM2MMessageListener::myPrivateData*>(data.get())->SnapshotWrite(&out);
    IVokStream in = IVokStream::ForReading(out.GetBytes());
    int32 marker = 0, hostState = 0, count = 0;
    VokRect oldBounds, marginBox, cropRect, contentRect;
    VokMatrix oldMatrix;
    UID parent, masterPage;
    bool16 matchesMaster = kTrue;
    in.XferInt32(marker);
    in.XferInt32(hostState);
    in.XferRect(oldBounds);
    in.XferMatrix(oldMatrix);
    in.XferRect(marginBox);
    in.XferRect(cropRect);
    in.XferRect(contentRect);
    in.XferReference(parent);
    in.XferReference(masterPage);
    in.XferBool16(matchesMaster);
    std::vector<VokReal> captured;
    in.XferInt32(count);
    captured.resize(std::size_t(count));
    for (VokReal& edge : captured)
        in.XferReal(edge);
    std::vector<UID> items;
    in.XferInt32(count);
    items.resize(std::size_t(count));
    for (UID& item : items)
        in.XferReference(item);
    ASSERT_FALSE(in.Failed());

    EXPECT_EQ(oldBounds, (VokRect{0, 0, 600, 800}));
    EXPECT_EQ(oldMatrix, VokMatrix::Translation(0, -400));
    EXPECT_EQ(cropRect, (VokRect{10, 10, 20, 20}));
    // The frame, the crop item and the centre give (10, 10, 350, 400); with its mirror,
    // (10, 10, 590, 790), 10 from every side.
    EXPECT_EQ(contentRect, (VokRect{0, 0, 600, 800}));
    std::sort(items.begin(), items.end());
    std::vector<UID> expected{frame, crop, guide};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(items, expected);
    EXPECT_EQ(captured, edges);
    EXPECT_EQ(parent, InterfacePtr<IHierarchy>(doc.DataBase(), page)->GetParentUID());
    EXPECT_EQ(masterPage, kInvalidUID);
}

// While pages are re-laid, the workspace's option is off when its alternate mode is on, and
// the session's option is off; each comes back as it was.
TEST_F(ListenerPartsTest, FlagSuspendersSwitchOptionsOffForTheirLifeOnly)
{
    SpreadFixture doc;
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(doc.DataBase()));
    InterfacePtr<IWorkspaceModeData> mode(document->GetWorkspaceRef());
    InterfacePtr<IOptionFlag> option(document->GetWorkspaceRef());
    ASSERT_TRUE(mode && option);
    ASSERT_TRUE(option->GetFlag());
    {
        WorkspaceFlagSuspender suspended(document.get());
        EXPECT_TRUE(option->GetFlag()) << "the mode is off";
    }
    mode->SetModeOn(kTrue);
    {
        WorkspaceFlagSuspender suspended(document.get());
        EXPECT_FALSE(option->GetFlag());
    }
    EXPECT_TRUE(option->GetFlag());
    option->SetFlag(kFalse);
    {
        WorkspaceFlagSuspender suspended(document.get());
    }
    EXPECT_FALSE(option->GetFlag());

    InterfacePtr<ISessionOptionFlag> session(GetExecutionContextSession()->GetWorkspaceRef());
    ASSERT_TRUE(session);
    for (bool16 was : {kFalse, kTrue}) {
        session->SetFlag(was);
        {
            SessionFlagSuspender suspended(doc.DataBase());
            EXPECT_FALSE(session->GetFlag());
        }
        EXPECT_EQ(session->GetFlag(), was);
    }
    session->SetFlag(kFalse);
}

constexpr VokRect kLeftPage{-612, -396, 0, 396};
constexpr VokRect kRightPage{0, -396, 612, 396};

/// A document of facing pages; its spreads and masters are laid out as a document's are, each
/// spine on its spread's origin.
class ListenerTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        fSpreads = InterfacePtr<ISpreadList>(DB(), fDoc.Document());
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(DB()));
        QueryPreferences<IPageSetupPrefs>(document.get())->SetPagesPerSpread(2);
    }
    /// Margins (as for a right-hand page) and two columns with a gutter of 12 across the
    /// margin box of a letter page.
    void Furnish(UID page, VokReal left = 36, VokReal right = 36) const
    {
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<IMargins>(DB(), page)->SetMarginValues(left, 36, right, 36);
        const VokReal box = 612 - left - right;
        InterfacePtr<IColumns> columns(DB(), page);
        columns->SetColumnEdges({0, (box - 12) / 2, (box + 12) / 2, box});
        columns->SetGutterWidth(12);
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

// A right page alone, then a spread of two; margins of 36.
class PageSizeListenersTest : public ListenerTest {
protected:
    void SetUp() override
    {
        ListenerTest::SetUp();
        fDoc.AddSpread({kRightPage});
        fDoc.AddSpread({kLeftPage, kRightPage});
        for (UID page : {Page(0, 0), Page(1, 0), Page(1, 1)})
            Furnish(page);
    }
};

TEST_F(PageSizeListenersTest, ANewPageSizeRespacesColumnsAndLeavesSpreadsLaidOutAndStacked)
{
    // A letter page inside margins of 36: a margin box 540 wide, two columns and a gutter of 12.
    EXPECT_EQ(Columns(Page(1, 0)), (std::vector<VokReal>{0, 264, 276, 540}));
    const DocumentBytes before = StoredBytes(*DB());
    const VokPageSize size{800, 600};
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(DB()));
    InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
    const std::pair<const char*, std::function<ErrorCode()>> commands[] = {
        {"the page size command", [&] { return SetPageSize(size); }},
        {"the page set-up command",
            [&] {
                return RunCommand(kSetPageSetupPrefsCmdBoss, [&](ICommand& cmd) {
                    // 800 by 600 is a wide page.
                    CmdUtils::DataOf<IDocSetupCmdData>(&cmd)->Set(UIDRef(DB(), fDoc.Document()), size, 3, 2,
                        kTrue, setup->GetBinding(), setup->GetBindingOption());
                });
            }},
    };
    for (const auto& [what, run] : commands) {
        SCOPED_TRACE(what);
        ASSERT_EQ(run(), kNoError);

        // The margin box is 728 wide: the columns share 716 of it and the gutter stays 12.
        for (UID page : {Page(0, 0), Page(1, 0), Page(1, 1)}) {
            const std::vector<VokReal> edges = Columns(page);
            ASSERT_EQ(edges.size(), 4u);
            EXPECT_NEAR(edges[1], 358, 1e-9);
            EXPECT_NEAR(edges[2] - edges[1], 12, 1e-9);
            EXPECT_NEAR(edges[3], 728, 1e-9);
        }
        // Facing pages meet on the spine, which lies on the spread's origin; the first
        // spread's right page starts there.
        EXPECT_EQ(Bounds(Page(0, 0)), (VokRect{0, -300, 800, 300}));
        EXPECT_EQ(Bounds(Page(1, 0)), (VokRect{-800, -300, 0, 300}));
        EXPECT_EQ(Bounds(Page(1, 1)), (VokRect{0, -300, 800, 300}));
        ExpectSpreadsUpToDate();

        EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(StoredBytes(*DB()), before);
        UndoHistory::Clear();
    }
}

TEST_F(PageSizeListenersTest, APageThatGrowsPushesItsNeighbourAndTheSpineStaysOnTheOrigin)
{
    const UID left = Page(1, 0);
    const UID right = Page(1, 1);
    ASSERT_EQ(Bounds(left), (VokRect{-612, -396, 0, 396}));
    const DocumentBytes before = StoredBytes(*DB());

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

// Masters: what reaches the pages based on a master page that changed size.
class MasterFollowersTest : public ListenerTest {
protected:
    UID MasterPage(UID master, int32 index) const { return fDoc.Spread(master)->GetPageUIDAt(index); }
    UID PageOf(UID spread, int32 index) const { return fDoc.Spread(spread)->GetPageUIDAt(index); }
    ErrorCode Assign(UID spread, UID master) const
    {
        InterfacePtr<ISpread> pages = fDoc.Spread(spread);
        UIDList list(DB());
        for (int32 i = 0; i < pages->CountPages(); ++i)
            list.Append(pages->GetPageUIDAt(i));
        return RunCommand(kAssignMasterCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IApplyMasterCmdData>(&cmd)->Set(
                UIDRef(DB(), master), IApplyMasterCmdData::kApplyMasterNoOption);
            cmd.SetItemList(list);
        });
    }
    VokRect Own(UID page) const { return InterfacePtr<IGeometry>(DB(), page)->GetPathBoundingBox(); }
    std::array<VokReal, 4> Stored(UID page) const
    {
        std::array<VokReal, 4> m{};
        InterfacePtr<IMargins>(DB(), page)->GetMarginValues(&m[0], &m[1], &m[2], &m[3], kFalse);
        return m;
    }
    bool OwnsColumns(UID page) const { return InterfacePtr<IColumns>(DB(), page)->GetOverridesMaster(); }
    bool OwnsMargins(UID page) const { return InterfacePtr<IMargins>(DB(), page)->GetOverridesMaster(); }
};

TEST_F(MasterFollowersTest, AResizedMasterPageCarriesThePagesOnItThroughAChainOfMasters)
{
    const UID first = fDoc.AddMasterSpread({kLeftPage, kRightPage});
    const UID second = fDoc.AddMasterSpread({kLeftPage, kRightPage});
    const UID spread = fDoc.AddSpread({kLeftPage, kRightPage});
    for (int32 i = 0; i < 2; ++i)
        Furnish(MasterPage(first, i));
    ASSERT_EQ(Assign(second, first), kNoError);
    ASSERT_EQ(Assign(spread, second), kNoError);
    const DocumentBytes before = StoredBytes(*DB());

    ASSERT_EQ(ResizePage(MasterPage(first, 1), {0, -396, 700, 396}), kNoError);

    for (UID page : {MasterPage(second, 1), PageOf(spread, 1)}) {
        EXPECT_DOUBLE_EQ(Own(page).Width(), 700) << page.Get();
        EXPECT_DOUBLE_EQ(Own(page).Height(), 792) << page.Get();
    }
    // The left pages stay; the grown right page starts on the spine, and the columns it takes
    // from the masters fill its new margin box.
    EXPECT_DOUBLE_EQ(Own(PageOf(spread, 0)).Width(), 612);
    EXPECT_EQ(Bounds(PageOf(spread, 1)), (VokRect{0, -396, 700, 396}));
    EXPECT_FALSE(OwnsColumns(PageOf(spread, 1)));
    EXPECT_NEAR(Columns(PageOf(spread, 1)).back(), 628, 1e-9);

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*DB()), before);
}

TEST_F(MasterFollowersTest, APageThatNoLongerFitsItsMasterTakesTheColumnsAndMarginsItShowedAsItsOwn)
{
    const UID master = fDoc.AddMasterSpread({kLeftPage, kRightPage});
    const UID spread = fDoc.AddSpread({kLeftPage, kRightPage});
    for (int32 i = 0; i < 2; ++i)
        Furnish(MasterPage(master, i), 20, 50);
    ASSERT_EQ(Assign(spread, master), kNoError);
    const UID left = PageOf(spread, 0);
    ASSERT_FALSE(OwnsMargins(left));

    // The left page, whose outside margin is 50, loses 100 on its outside.
    ASSERT_EQ(ResizePage(left, {-512, -396, 0, 396}), kNoError);

    EXPECT_TRUE(OwnsColumns(left));
    EXPECT_TRUE(OwnsMargins(left));
    EXPECT_EQ(Stored(left), (std::array<VokReal, 4>{20, 36, 50, 36}));
    const std::vector<VokReal> edges = Columns(left);
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_NEAR(edges[3], 442, 1e-9);
    EXPECT_NEAR(edges[2] - edges[1], 12, 1e-9);
    // The right page still shows its master.
    EXPECT_FALSE(OwnsColumns(PageOf(spread, 1)));
    EXPECT_FALSE(OwnsMargins(PageOf(spread, 1)));
    // So with the layout grid: the left page's grid no longer follows the master's.
    EXPECT_TRUE(InterfacePtr<ILayoutGridData>(DB(), left)->GetGridFlag());
    EXPECT_FALSE(InterfacePtr<ILayoutGridData>(DB(), PageOf(spread, 1))->GetGridFlag());
    EXPECT_GT(InterfacePtr<ILayoutGridRefresh>(DB(), left)->CountRefreshes(), 0);
}

// A page based on a master page without lying on it, as a stored document may hold one, takes
// columns fitted to its own margin box when the master page changes size, and the master's
// margins as its own, as they are stored and not as a left-hand page shows them.
TEST_F(MasterFollowersTest, APageOfAnotherSizeKeepsColumnsThatFitItWhenItsMasterPageChanges)
{
    const UID master = fDoc.AddMasterSpread({kLeftPage, kRightPage});
    const UID spread = fDoc.AddSpread({{-500, -396, 0, 396}, kRightPage});
    for (int32 i = 0; i < 2; ++i)
        Furnish(MasterPage(master, i), 20, 50);
    const UID narrow = PageOf(spread, 0);
    ASSERT_TRUE(InterfacePtr<IPageMasterInfo>(DB(), narrow)->SetMasterSpreadUID(master));

    ASSERT_EQ(ResizePage(MasterPage(master, 0), {-700, -396, 0, 396}), kNoError);

    // The master page's margin box grew to 630; the narrow page's is 430.
    EXPECT_NEAR(Columns(MasterPage(master, 0)).back(), 630, 1e-9);
    EXPECT_DOUBLE_EQ(Own(narrow).Width(), 500);
    EXPECT_TRUE(OwnsColumns(narrow));
    const std::vector<VokReal> edges = Columns(narrow);
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_NEAR(edges[3], 430, 1e-9);
    EXPECT_NEAR(edges[2] - edges[1], 12, 1e-9);
    EXPECT_TRUE(OwnsMargins(narrow));
    EXPECT_EQ(Stored(narrow), (std::array<VokReal, 4>{20, 36, 50, 36}));
}

// Columns without width give no scale to follow a new margin box: they are spread evenly.
TEST_F(PageSizeListenersTest, ColumnsWithoutWidthAreSpreadEvenlyOverTheNewMarginBox)
{
    const UID page = Page(0, 0);
    {
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<IColumns>(DB(), page)->SetColumnEdges({0, 0, 12, 12});
    }
    ASSERT_EQ(ResizePage(page, {0, -396, 700, 396}), kNoError);
    EXPECT_EQ(Columns(page), (std::vector<VokReal>{0, 308, 320, 628}));
}

// Columns that the same change sets to span the new margin box are what the page shows
// afterwards, uneven as they were set, not the old columns stretched to the new box.
TEST_F(PageSizeListenersTest, ColumnsSetWithTheNewSizeAreKeptWhenTheySpanTheNewMarginBox)
{
    const UID page = Page(0, 0);
    const std::vector<VokReal> set{0, 400, 412, 628};
    {
        CmdUtils::AutoUndoSequencePtr change(DB());
        ASSERT_EQ(ResizePage(page, {0, -396, 700, 396}), kNoError);
        ASSERT_EQ(RunCommand(kSetPageColumnsCmdBoss,
                      [&](ICommand& cmd) {
                          cmd.SetItemList(UIDList(DB(), {page}));
                          CmdUtils::DataOf<IPageColumnsCmdData>(&cmd)->Set(set, 0, kTrue, kTrue);
                      }),
            kNoError);
    }
    EXPECT_EQ(Columns(page), set);
}

TEST_F(PageSizeListenersTest, PageGuidesThatNoLongerMeetTheirPageGoToTheSpread)
{
    const UID page = Page(1, 1);
    const UID guides = fDoc.SpreadLayer(fSpreads->GetSpreadUIDAt(1), fDoc.DocumentLayers()[0], true);
    const UID outside = fDoc.AddGuide(guides, true, 300, 10, 600);
    const UID onTheEdge = fDoc.AddGuide(guides, true, 200, 10, 600);
    {
        CmdUtils::AutoUndoSequencePtr building(DB());
        for (UID guide : {outside, onTheEdge})
            InterfacePtr<IGuideItemData>(DB(), guide)->SetOwnerSpread(page);
    }

    ASSERT_EQ(ResizePage(page, {0, -396, 612, 200}), kNoError);

    EXPECT_EQ(InterfacePtr<IGuideItemData>(DB(), outside)->GetOwnerSpread(), fSpreads->GetSpreadUIDAt(1));
    EXPECT_EQ(InterfacePtr<IGuideItemData>(DB(), onTheEdge)->GetOwnerSpread(), page);
}

TEST_F(PageSizeListenersTest, BetweenSuspendAndResumeSpreadsKeepTheirPagesWhereTheyAre)
{
    const UID left = Page(1, 0);
    const UID right = Page(1, 1);
    {
        // Suspended twice, resumed once.
        TransactionScope step("Suspended", UndoMode::kRegular);
        M2M::Send(UIDRef(DB(), left), kM2MSuspendMessage);
        M2M::Send(UIDRef(DB(), left), kM2MSuspendMessage);
        ASSERT_EQ(ResizePage(left, {-612, -396, 88, 396}), kNoError);
    }
    EXPECT_EQ(Bounds(right), kRightPage);
    {
        // Once resumed, a change has the spread arrange its pages again.
        TransactionScope step("Resumed", UndoMode::kRegular);
        M2M::Send(UIDRef(DB(), left), kM2MResumeMessage);
        ASSERT_EQ(ResizePage(left, {-612, -396, 100, 396}), kNoError);
    }
    EXPECT_EQ(Bounds(left), (VokRect{-712, -396, 0, 396}));
    EXPECT_EQ(Bounds(right), kRightPage);
}

/// Hears, on the document, the spread layers announced as changed, one list per announcement.
class ChangedLayersObserver final : public IObserver {
public:
    explicit ChangedLayersObserver(ISubject* document)
        : fDocument(document)
    {
        fDocument->AttachObserver(this, kSpreadLayersProtocol);
    }
    ~ChangedLayersObserver() override { fDocument->DetachObserver(this, kSpreadLayersProtocol); }
    IVokUnknown* QueryInterface(VokIID iid) const override
    {
        return iid == IObserver::kIID ? const_cast<ChangedLayersObserver*>(this) : nullptr;
    }
    void AddRef() const override { }
    void Release() const override { }
    void Update(ClassID change, ISubject*, VokIID, void*) override
    {
        EXPECT_EQ(change, kSpreadLayersChangedChange);
    }
    void LazyUpdate(ISubject*, VokIID, const LazyNotificationData* data) override
    {
        const auto* list = dynamic_cast<const ListLazyNotificationData<UID>*>(data);
        ASSERT_TRUE(list);
        fHeard.push_back(list->GetChanged());
    }

    std::vector<std::vector<UID>> fHeard;

private:
    ISubject* fDocument;
};

TEST_F(PageSizeListenersTest, ItemsComingAndGoingAnnounceEachChangedSpreadLayerOnce)
{
    const UID spread = fSpreads->GetSpreadUIDAt(1);
    const UID content = fDoc.SpreadLayer(spread, fDoc.PagesLayer(), false);
    const UID guides = fDoc.SpreadLayer(spread, fDoc.PagesLayer(), true);
    InterfacePtr<ISubject> document(DB(), fDoc.Document());
    RecordingObserver pages(document.get(), kSpreadPagesProtocol);
    {
        ChangedLayersObserver heard(document.get());
        {
            CmdUtils::AutoUndoSequencePtr step(DB());
            fDoc.AddFrame(guides, {0, 0, 10, 10});
            fDoc.AddFrame(content, {0, 0, 10, 10});
            fDoc.AddFrame(content, {20, 20, 30, 30});
        }
        ASSERT_EQ(heard.fHeard.size(), 1u);
        std::vector<UID> expected{content, guides};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard.fHeard[0], expected);
    }
    EXPECT_TRUE(pages.fHeard.empty());

    // A new page is announced as a change of the spread's pages, except while the hierarchy
    // listener is suspended; its layer is announced all the same.
    for (const bool suspended : {true, false}) {
        ChangedLayersObserver heard(document.get());
        pages.fHeard.clear();
        {
            CmdUtils::AutoUndoSequencePtr step(DB());
            if (suspended)
                M2M::Send(UIDRef(DB(), Page(1, 0)), kM2MSuspendMessage);
            fDoc.AddPage(spread, {612, -396, 1224, 396});
        }
        if (suspended) {
            CmdUtils::AutoUndoSequencePtr step(DB());
            M2M::Send(UIDRef(DB(), Page(1, 0)), kM2MResumeMessage);
        }
        ASSERT_EQ(heard.fHeard.size(), 1u) << suspended;
        EXPECT_EQ(heard.fHeard[0], std::vector<UID>{content}) << suspended;
        EXPECT_EQ(pages.fHeard.size(), suspended ? 0u : 1u) << suspended;
    }
}

// A spread restacks the document only when it no longer stands in its place: a frame on its
// page leaves every spread where it was, one out on the pasteboard below pushes the next down.
TEST_F(PageSizeListenersTest, OnlyAnItemThatGrowsASpreadMovesTheSpreadsAfterIt)
{
    const UID first = fSpreads->GetSpreadUIDAt(0);
    const UID content = fDoc.SpreadLayer(first, fDoc.PagesLayer(), false);
    // The fixture's spreads stacked, as a document keeps them.
    ASSERT_EQ(RunCommand(kAdjustSpreadTransformCmdBoss,
                  [&](ICommand& cmd) {
                      cmd.SetItemList(UIDList(DB()));
                      CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(0);
                  }),
        kNoError);
    const VokRect secondBefore = Bounds(fSpreads->GetSpreadUIDAt(1), Transform::PasteboardCoordinates());
    InterfacePtr<ISubject> document(DB(), fDoc.Document());
    RecordingObserver restacks(document.get(), ISpreadList::kIID);
    {
        CmdUtils::AutoUndoSequencePtr step(DB());
        fDoc.AddFrame(content, {100, -100, 200, 0});
    }
    EXPECT_EQ(restacks.Count(kAdjustSpreadTransformCmdBoss), 0);
    EXPECT_EQ(Bounds(fSpreads->GetSpreadUIDAt(1), Transform::PasteboardCoordinates()), secondBefore);
    ExpectSpreadsUpToDate();

    {
        CmdUtils::AutoUndoSequencePtr step(DB());
        fDoc.AddFrame(content, {100, 1500, 200, 1600});
    }
    EXPECT_GT(restacks.Count(kAdjustSpreadTransformCmdBoss), 0);
    EXPECT_GT(
        Bounds(fSpreads->GetSpreadUIDAt(1), Transform::PasteboardCoordinates()).top, secondBefore.top + 500);
    ExpectSpreadsUpToDate();
}

TEST_F(PageSizeListenersTest, WhatAPageListenerKeepsStreamsBackAsItWasAndRefusesBadCounts)
{
    InterfacePtr<IM2MMessageListener> listener(
        static_cast<IM2MMessageListener*>(CreateObject(kPageSizeM2MListenerBoss, IM2MMessageListener::kIID)));
    ASSERT_TRUE(listener);
    // Pages, spreads and pages layers; a sub-listener it does not have is the pages'.
    EXPECT_EQ(listener->CountSubListeners(), 3);
    EXPECT_EQ(listener->GetSubListenerCreateData(5), listener->GetSubListenerCreateData(0));
    EXPECT_EQ(listener->GetSubListenerSnapshotRead(-1), listener->GetSubListenerSnapshotRead(0));
    EXPECT_NE(listener->GetSubListenerCreateData(1), listener->GetSubListenerCreateData(0));
    const UIDRef page(DB(), Page(0, 0));

    // The fields in their order, with n column edges and m items.
    auto fields = [](int32 n, int32 m, int32 edgesGiven, int32 itemsGiven) {
        IVokStream s = IVokStream::ForWriting();
        VokRect r{1, 2, 3, 4};
        VokMatrix mx{1, 0, 0, 1, 5, 6};
        UID uid{7};
        bool16 flag = kTrue;
        VokReal real = 8.5;
        s.XferRect(r);
        s.XferMatrix(mx);
        for (int i = 0; i < 3; ++i)
            s.XferRect(r);
        s.XferReference(uid);
        s.XferReference(uid);
        s.XferBool16(flag);
        s.XferInt32(n);
        for (int32 i = 0; i < edgesGiven; ++i)
            s.XferReal(real);
        s.XferInt32(m);
        for (int32 i = 0; i < itemsGiven; ++i)
            s.XferReference(uid);
        s.XferReal(real);
        return s.TakeBytes();
    };
    const IVokStream::Bytes good = fields(4, 2, 4, 2);
    IVokStream in = IVokStream::ForReading(good);
    std::unique_ptr<IM2MMessageListener::PrivateData> data(
        listener->GetSubListenerSnapshotRead(0)(page, &in));
    ASSERT_TRUE(data);
    EXPECT_FALSE(in.Failed());
    IVokStream out = IVokStream::ForWriting();
    static_cast<CM2MMessageListener::myPrivateData*>(data.get())->SnapshotWrite(&out);
    const IVokStream::Bytes& written = out.GetBytes();
    // Between the two markers and the host's field.
    ASSERT_EQ(written.size(), good.size() + 12);
    EXPECT_EQ(IVokStream::Bytes(written.begin() + 8, written.end() - 4), good);

    for (const IVokStream::Bytes& bad : {fields(-2, 0, 0, 0), fields(1000, 0, 2, 0), fields(0, 500, 0, 1)}) {
        IVokStream s = IVokStream::ForReading(bad);
        std::unique_ptr<IM2MMessageListener::PrivateData> read(
            listener->GetSubListenerSnapshotRead(0)(page, &s));
        EXPECT_TRUE(s.Failed());
    }
}

TEST_F(PageSizeListenersTest, WhatASpreadHierarchyListenerKeepsStreamsBackAndRefusesBadCounts)
{
    InterfacePtr<IM2MMessageListener> listener(static_cast<IM2MMessageListener*>(
        CreateObject(kSpreadHierarchyM2MListenerBoss, IM2MMessageListener::kIID)));
    ASSERT_TRUE(listener);
    const UIDRef spread(DB(), fSpreads->GetSpreadUIDAt(0));
    auto fields = [](int32 count, int32 given) {
        IVokStream s = IVokStream::ForWriting();
        s.XferInt32(count);
        for (int32 i = 0; i < given; ++i) {
            UID layer{uint32(10 + i)};
            s.XferReference(layer);
        }
        bool16 layers = kTrue, pages = kFalse;
        s.XferBool16(layers);
        s.XferBool16(pages);
        return s.TakeBytes();
    };
    const IVokStream::Bytes good = fields(2, 2);
    IVokStream in = IVokStream::ForReading(good);
    std::unique_ptr<IM2MMessageListener::PrivateData> data(
        listener->GetSubListenerSnapshotRead(0)(spread, &in));
    IVokStream out = IVokStream::ForWriting();
    static_cast<CM2MMessageListener::myPrivateData*>(data.get())->SnapshotWrite(&out);
    EXPECT_EQ(IVokStream::Bytes(out.GetBytes().begin() + 8, out.GetBytes().end() - 4), good);

    for (const IVokStream::Bytes& bad : {fields(-1, 0), fields(100, 1)}) {
        IVokStream s = IVokStream::ForReading(bad);
        std::unique_ptr<IM2MMessageListener::PrivateData> read(
            listener->GetSubListenerSnapshotRead(0)(spread, &s));
        EXPECT_TRUE(s.Failed());
    }
}

TEST_F(MasterFollowersTest, MasterItemsAreRefreshedWhenASpineMovesOrAMasterGainsAPage)
{
    const UID master = fDoc.AddMasterSpread({kLeftPage, kRightPage});
    const UID spread = fDoc.AddSpread({kLeftPage, kRightPage});
    const UID other = fDoc.AddSpread({kRightPage});
    ASSERT_EQ(Assign(spread, master), kNoError);
    InterfacePtr<ISubject> spreadSubject(DB(), spread);
    InterfacePtr<ISubject> otherSubject(DB(), other);
    {
        // Each page of a spread whose spine moves.
        RecordingObserver heard(otherSubject.get(), IPageMasterInfo::kIID);
        {
            CmdUtils::AutoUndoSequencePtr step(DB());
            InterfacePtr<ISpreadBindingLocation>(DB(), other)->Set(0);
        }
        EXPECT_EQ(heard.Count(kPageItemsRefreshedMessage), 1);
    }
    {
        // Each page based on a master that gains a page.
        RecordingObserver heard(spreadSubject.get(), IPageMasterInfo::kIID);
        RecordingObserver unrelated(otherSubject.get(), IPageMasterInfo::kIID);
        {
            CmdUtils::AutoUndoSequencePtr step(DB());
            fDoc.AddPage(master, {612, -396, 1224, 396});
        }
        EXPECT_EQ(heard.Count(kPageItemsRefreshedMessage), 2);
        EXPECT_EQ(unrelated.Count(kPageItemsRefreshedMessage), 0);
    }
}

// How a spread lays out its pages after one of them changed size: its pages are put side by
// side, in the direction of the binding, so that none overlaps another; every spread is then
// moved so that its pages are centred on its origin, or, for facing pages, so that the spine
// is on it.
TEST_F(ListenerPartsTest, ASpreadArrangesItsPagesByItsBindingAndCentresThem)
{
    struct Case {
        const char* what;
        int32 pagesPerSpread;
        int32 binding;
        std::vector<VokRect> pages;
        int32 resized;
        VokRect resizedTo;
        std::vector<VokRect> after;
    };
    const Case cases[] = {
        {"one page a spread: centred, nothing pushed", 1, kLeftToRightBinding, {{0, 0, 612, 792}}, 0,
            {0, 0, 700, 792}, {{-350, -396, 350, 396}}},
        // The grown page, -306..406, pushes the next one by 100 to 406..1018; the pages,
        // -306..1018, are then centred by -356.
        {"three pages a spread: the grown page pushes its neighbour", 3, kLeftToRightBinding,
            {{-306, -396, 306, 396}, {306, -396, 918, 396}}, 0, {-306, -396, 406, 396},
            {{-662, -396, 50, 396}, {50, -396, 662, 396}}},
        {"facing pages, right to left: the page after goes to the left", 2, kRightToLeftBinding,
            {{0, -396, 612, 396}, {-612, -396, 0, 396}}, 0, {-100, -396, 612, 396},
            {{0, -396, 712, 396}, {-612, -396, 0, 396}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpreadFixture doc;
        const UID spread = doc.AddSpread(c.pages);
        {
            CmdUtils::AutoUndoSequencePtr building(doc.DataBase());
            InterfacePtr<IDocumentNode> document(QueryDocumentNode(doc.DataBase()));
            InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
            setup->SetPagesPerSpread(c.pagesPerSpread);
            setup->SetBinding(c.binding);
        }
        auto page = [&](std::size_t i) {
            return UIDRef(doc.DataBase(), doc.Spread(spread)->GetPageUIDAt(int32(i)));
        };
        ASSERT_EQ(RunCommand(kTransformBoundsCmdBoss,
                      [&](ICommand& cmd) {
                          cmd.SetItemList(UIDList(page(std::size_t(c.resized))));
                          CmdUtils::DataOf<IBoundsCmdData>(&cmd)->Set(
                              {c.resizedTo}, Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
                      }),
            kNoError);
        for (std::size_t i = 0; i < c.after.size(); ++i)
            EXPECT_EQ(QueryUtils<IItemBoundsUtils>()->GetItemBounds(
                          page(i), Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath),
                c.after[i])
                << "page " << i;
        UndoHistory::ForgetDataBase(doc.DataBase());
    }
}

} // namespace
