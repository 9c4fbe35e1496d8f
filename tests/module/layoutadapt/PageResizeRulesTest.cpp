// A page resized by the page size command: the model's listeners run the page's layout rule
// at the end of the command, and one undo takes all of it back.

#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/TransformCmds.h"
#include "host/prefs/Preferences.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ILayoutConstraints.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ILayoutSnapshotData.h"
#include "module/interfaces/IPageSetupPrefs.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IDocSetupCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageAttributeCmdIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <utility>
#include <vector>

namespace {

using Policy = ILayoutObject::LayoutPolicy;

class PageResizeRulesTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        InterfacePtr<IDocumentNode> document(QueryDocumentNode(DB()));
        InterfacePtr<IPageSetupPrefs> setup = QueryPreferences<IPageSetupPrefs>(document.get());
        {
            CmdUtils::AutoUndoSequencePtr building(DB());
            setup->SetPageSize({600, 800});
            setup->SetWideOrientation(kFalse);
        }
        // One page, centred on its spread's origin as a document's are.
        fSpread = fDoc.AddSpread({{-300, -400, 300, 400}});
        fPage = fDoc.Spread(fSpread)->GetPageUIDAt(0);
        fLayer = fDoc.SpreadLayer(fSpread, fDoc.DocumentLayers().front(), false);
    }
    IDataBase* DB() const { return fDoc.DataBase(); }
    VokRect InSpread(UID item) const
    {
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            UIDRef(DB(), item), Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    }
    /// From the page's left-top corner, wherever the page lies in its spread.
    VokRect OnPage(UID item) const
    {
        const VokPoint corner = InSpread(fPage).LeftTop();
        const VokRect r = InSpread(item);
        return {r.left - corner.x, r.top - corner.y, r.right - corner.x, r.bottom - corner.y};
    }
    UID Frame(const VokRect& onPage)
    {
        const VokPoint corner = InSpread(fPage).LeftTop();
        return fDoc.AddFrame(fLayer,
            {onPage.left + corner.x, onPage.top + corner.y, onPage.right + corner.x,
                onPage.bottom + corner.y});
    }
    ErrorCode SetSize(const VokPageSize& size)
    {
        return RunCommand(kSetPageSizeCmdBoss, [&](ICommand& cmd) {
            CmdUtils::DataOf<IDocSetupCmdData>(&cmd)->Set(
                UIDRef(DB(), fDoc.Document()), size, 0, 0, kFalse, 0, kFalse);
        });
    }

    SpreadFixture fDoc;
    UID fSpread, fPage, fLayer;
};

TEST_F(PageResizeRulesTest, TheNewSizeRunsThePagesRuleAndOneUndoTakesItBack)
{
    struct Case {
        const char* what;
        int32 policy;
        VokPageSize size;
        VokRect after;
    };
    const Case cases[] = {
        // Pinned to both sides horizontally: the frame keeps its margins and stretches.
        {"object-based", Policy::kLayoutPolicyObjectBased, {900, 800}, {100, 100, 500, 200}},
        // The items' content, mirrored about the page's centre, reaches to 100 from each edge
        // and so spans the page: everything scales by 1.5 with it.
        {"scale", Policy::kLayoutPolicyScale, {900, 1200}, {150, 150, 300, 300}},
    };
    for (const Case& c : cases) {
        InterfacePtr<ILayoutObject>(DB(), fPage)->SetLayoutPolicy(c.policy);
        const UID frame = Frame({100, 100, 200, 200});
        InterfacePtr<ILayoutConstraints>(DB(), frame)
            ->SetHorizontalConstraint(kLayoutConstraintPinStart | kLayoutConstraintPinEnd);
        const VokRect pageBefore = InSpread(fPage), frameBefore = InSpread(frame);

        ASSERT_EQ(SetSize(c.size), kNoError) << c.what;
        EXPECT_EQ(InSpread(fPage).Width(), c.size.width) << c.what;
        EXPECT_EQ(OnPage(frame), c.after) << c.what;

        ASSERT_TRUE(UndoHistory::Undo()) << c.what;
        EXPECT_EQ(InSpread(fPage), pageBefore) << c.what;
        EXPECT_EQ(InSpread(frame), frameBefore) << c.what;
    }
}

TEST_F(PageResizeRulesTest, PagesOnOneSideOfTheSpineEachScaleTheirOwnItems)
{
    // Both pages after the spine: the first grows over where the second was before that one
    // is resized, and the second's frame must still be taken for the second's.
    const UID spread = fDoc.AddSpread({{0, -400, 600, 400}, {600, -400, 1200, 400}});
    const UID layer = fDoc.SpreadLayer(spread, fDoc.DocumentLayers().front(), false);
    std::vector<std::pair<UID, UID>> frames; // page, frame
    for (int32 i = 0; i < 2; ++i) {
        const UID page = fDoc.Spread(spread)->GetPageUIDAt(i);
        InterfacePtr<ILayoutObject>(DB(), page)->SetLayoutPolicy(Policy::kLayoutPolicyScale);
        const VokPoint corner = InSpread(page).LeftTop();
        frames.emplace_back(
            page, fDoc.AddFrame(layer, {corner.x + 100, corner.y + 100, corner.x + 200, corner.y + 200}));
    }
    ASSERT_EQ(SetSize({900, 1200}), kNoError);
    for (const auto& [page, frame] : frames) {
        const VokPoint corner = InSpread(page).LeftTop();
        const VokRect r = InSpread(frame);
        EXPECT_EQ((VokRect{r.left - corner.x, r.top - corner.y, r.right - corner.x, r.bottom - corner.y}),
            (VokRect{150, 150, 300, 300}))
            << "the frame of page " << page.Get();
    }
}

TEST_F(PageResizeRulesTest, AnItemBesideThePagesLeavesTheRuleAloneWithThePagesItems)
{
    // The page size command keeps items beside the pages in place against them; the items on
    // a page whose rule lays them out are the rule's alone, and are not moved twice.
    InterfacePtr<ILayoutObject>(DB(), fPage)->SetLayoutPolicy(Policy::kLayoutPolicyScale);
    const UID frame = Frame({100, 100, 200, 200});
    const UID beside = Frame({700, 100, 750, 150});
    ASSERT_EQ(SetSize({900, 1200}), kNoError);
    EXPECT_EQ(OnPage(frame), (VokRect{150, 150, 300, 300}));
    EXPECT_EQ(OnPage(beside).left - InSpread(fPage).Width(), 100);
}

TEST_F(PageResizeRulesTest, ReturningToASnapshotsSizeRestoresIt)
{
    using Mode = ILayoutSnapshotData::LayoutSnapshotBlendingMode;
    InterfacePtr<ILayoutObject>(DB(), fPage)->SetLayoutPolicy(Policy::kLayoutPolicyObjectBased);
    const UID frame = Frame({100, 100, 200, 200});
    ASSERT_EQ(
        RunCommand(kSnapshotLayoutCmdBoss, [&](ICommand& cmd) { cmd.SetItemList(UIDList(DB(), {fPage})); }),
        kNoError);
    for (int32 mode :
        {Mode::kSnapshotBlendingNearest, Mode::kSnapshotBlendingLinear, Mode::kSnapshotBlendingFull}) {
        InterfacePtr<ILayoutSnapshotData>(DB(), fPage)->SetBlendingMode(mode);
        ASSERT_EQ(SetSize({900, 700}), kNoError) << "mode " << mode;
        // Moved at the other size: the snapshot, not the way back, puts it in place again.
        ASSERT_EQ(RunCommand(kTransformItemsCmdBoss,
                      [&](ICommand& cmd) {
                          cmd.SetItemList(UIDList(DB(), {frame}));
                          CmdUtils::DataOf<ITransformMatrixData>(&cmd)->SetTransform(
                              Transform::SpreadCoordinates(), {},
                              {Transform::TransformKind::kConcatenate, VokMatrix::Translation(50, 70), 0}, 0);
                      }),
            kNoError);
        ASSERT_EQ(SetSize({600, 800}), kNoError) << "mode " << mode;
        EXPECT_EQ(OnPage(frame), (VokRect{100, 100, 200, 200})) << "mode " << mode;
    }
}

} // namespace
