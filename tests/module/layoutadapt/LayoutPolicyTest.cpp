// The layout policy command, its announcements and undo, and which pages a master page's
// change reaches through chains of masters.

#include "app/items/ItemClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/document/IWorkspaceNode.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/session/ISession.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/layoutadapt/MasterPropagation.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"

namespace {

// Serves both as a page size and as the master rectangle that pages are matched against.
constexpr VokRect kLetter{0, 0, 612, 792};

// Builds pages on spreads and master spreads, then runs the policy command or the propagation
// functions on them. Since results are compared as ordered lists of UIDs, the order in which a
// test adds its pages matters.
class LayoutPolicyTest : public SpreadFixtureTest {
protected:
    int32 Policy(UID page) const { return InterfacePtr<ILayoutObject>(DB(), page)->GetLayoutPolicy(); }
    void SetPolicy(UID page, int32 policy)
    {
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<ILayoutObject>(DB(), page)->SetLayoutPolicy(policy);
    }
    ErrorCode RunPolicyCommand(const UIDList& items, int32 policy)
    {
        return RunCommand(kSetLayoutPolicyCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(items);
            CmdUtils::DataOf<ISetLayoutPolicyCmdData>(&cmd)->SetLayoutPolicy(policy);
        });
    }
    /// The page at the end of the spread, of the given size, based on page 0 of master.
    UID BasedPage(
        UID spread, UID master, const VokRect& bounds, const VokMatrix& overlay = {}, int32 policy = 5)
    {
        const UID page = fDoc->AddPage(spread, bounds);
        // Lives to the end of the method, so the changes below fall within one sequence.
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<IPageMasterInfo> info(DB(), page);
        // An expectation and not an assertion, because a fatal assertion cannot be used in a
        // method that returns a value.
        EXPECT_TRUE(info->SetMasterSpreadUID(master));
        info->SetMasterOverlayMatrix(overlay);
        // With the default of 5 a page follows its master in the propagation test; a page given
        // kLayoutPolicyScale is left out there.
        InterfacePtr<ILayoutObject>(DB(), page)->SetLayoutPolicy(policy);
        return page;
    }
    InterfacePtr<IDocumentNode> Document() const { return {DB(), fDoc->Document()}; }
};

TEST_F(LayoutPolicyTest, TheCommandSetsPagesWithAPolicyAndAnnouncesEveryListedUID)
{
    const UID spread = fDoc->AddSpread({kLetter, {612, 0, 1224, 792}});
    const UID first = fDoc->Spread(spread)->GetPageUIDAt(0);
    const UID second = fDoc->Spread(spread)->GetPageUIDAt(1);
    // A frame has no layout policy: it is passed over, not refused.
    const UID frame = fDoc->AddFrame(fDoc->SpreadLayer(spread, fDoc->DocumentLayers()[0], false), kLetter);
    // The frame stands between the pages, so the test also shows that the command goes on after an
    // item it passes over.
    const UIDList items(DB(), {first, frame, second});

    InterfacePtr<ISubject> document(DB(), fDoc->Document());
    // Both observers have to be in place before the command runs, or they would miss its
    // announcement.
    RecordingObserver onDocument(document.get(), ILayoutObject::kIID);
    InterfacePtr<IWorkspaceNode> workspace(GetExecutionContextSession()->QueryActiveWorkspace());
    InterfacePtr<ISubject> workspaceSubject(workspace, ISubject::kIID);
    ASSERT_TRUE(workspaceSubject);
    RecordingObserver onWorkspace(workspaceSubject.get(), kLayoutPolicyWorkspaceProtocol);

    EXPECT_EQ(RunPolicyCommand(items, ILayoutObject::kLayoutPolicyScale), kNoError);
    EXPECT_EQ(Policy(first), ILayoutObject::kLayoutPolicyScale);
    EXPECT_EQ(Policy(second), ILayoutObject::kLayoutPolicyScale);
    ASSERT_EQ(onDocument.Changes(), std::vector<ClassID>{kSetLayoutPolicyCmdBoss});
    // The document hears the list as it was given, in the same order and with the frame, although
    // the frame was not changed.
    EXPECT_EQ(onDocument.fHeard[0].added, (std::vector<UID>{first, frame, second}));
    ASSERT_EQ(onWorkspace.Changes(), std::vector<ClassID>{kSetLayoutPolicyCmdBoss});
    // The workspace hears of the change but is given no UIDs.
    EXPECT_FALSE(onWorkspace.fHeard[0].added);

    // One undo step under the command's name; undo and redo restore both pages.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    VokString name = UndoHistory::GetUndoName();
    name.Translate();
    EXPECT_EQ(name.GetText(), "Set Layout Policy");
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Policy(first), ILayoutObject::kLayoutPolicyOff);
    EXPECT_EQ(Policy(second), ILayoutObject::kLayoutPolicyOff);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(Policy(second), ILayoutObject::kLayoutPolicyScale);

    // -1 leaves every policy as it is.
    EXPECT_EQ(RunPolicyCommand(items, ILayoutObject::kLayoutPolicyUnchanged), kNoError);
    EXPECT_EQ(Policy(first), ILayoutObject::kLayoutPolicyScale);
}

TEST_F(LayoutPolicyTest, CollectsThePagesThatShowTheMasterPageAsItIs)
{
    const UID master = fDoc->AddMasterSpread({kLetter});
    const UID otherMaster = fDoc->AddMasterSpread({kLetter});
    // Starts without pages; BasedPage adds them one after the other at the end.
    const UID spread = fDoc->AddSpread({});

    struct Case {
        const char* what;
        VokRect bounds;
        VokMatrix overlay;
        UID basedOn;
        bool collected;
    };
    // A page is collected if its overlay takes the master rectangle of 612 by 792 to the page's
    // own box. Scale(2, 2) gives 1224 by 1584, and the quarter turn sends (x, y) to (792 - y, x),
    // which gives 792 by 612.
    const Case cases[] = {
        {"the same size", kLetter, {}, master, true},
        {"twice the size, scaled by its overlay", {0, 0, 1224, 1584}, VokMatrix::Scale(2, 2), master, true},
        {"a quarter turn keeps boxes", {0, 0, 792, 612}, {0, 1, -1, 0, 792, 0}, master, true},
        {"another size", {0, 0, 500, 792}, {}, master, false},
        {"moved by its overlay", kLetter, VokMatrix::Translation(10, 20), master, false},
        {"a turn that does not keep boxes", kLetter, VokMatrix::Rotation(30), master, false},
        {"based on another master", kLetter, {}, otherMaster, false},
    };
    // Runs parallel to cases: pages[i] is the page built from cases[i].
    std::vector<UID> pages;
    for (const Case& c : cases)
        pages.push_back(BasedPage(spread, c.basedOn, c.bounds, c.overlay));
    // A page of a master based on the master counts too; the master's own page does not.
    const UID onMaster = BasedPage(otherMaster, master, kLetter);

    UIDList found(DB());
    // Receives the pages based on the master page whether or not they fit, so it also holds those
    // of another size or with a moving overlay.
    UIDList based(DB());
    std::vector<VokMatrix> matrices;
    InterfacePtr<IDocumentNode> document = Document();
    CollectDependentPages(document.get(), master, 0, kLetter, found, matrices, {}, &based);

    UIDList expected(DB());
    UIDList expectedBased(DB());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].collected)
            expected.Append(pages[i]);
        // Of the seven cases, this leaves out the one on the other master.
        if (cases[i].basedOn == master)
            expectedBased.Append(pages[i]);
        EXPECT_EQ(found.Contains(pages[i]), cases[i].collected) << cases[i].what;
    }
    // Appended last, because pages on ordinary spreads are found before those on master spreads.
    expected.Append(onMaster);
    expectedBased.Append(onMaster);
    EXPECT_EQ(found.UIDs(), expected.UIDs());
    EXPECT_EQ(based.UIDs(), expectedBased.UIDs());
    // The three matching cases and the page on the other master. The matrices run parallel to the
    // pages found, so index 1 belongs to the page of twice the size.
    ASSERT_EQ(matrices.size(), 4u);
    EXPECT_EQ(matrices[1], VokMatrix::Scale(2, 2));

    // The given matrix comes first: through a master page shown at twice its size, the pages
    // of half the master rectangle are the ones collected above.
    UIDList throughScale(DB());
    // Emptied together with the start of a new page list, so that the two stay parallel.
    matrices.clear();
    // Scaled by two, 306 by 396 becomes the 612 by 792 of the first search, so the same pages fit.
    // The list of based pages is optional and is left out here.
    CollectDependentPagesInSpread(fDoc->Spread(spread).get(), master, 0, {0, 0, 306, 396}, throughScale,
        matrices, VokMatrix::Scale(2, 2), nullptr);
    // The page on the other master is missing, since this call searches one spread only.
    EXPECT_EQ(throughScale.UIDs(), (std::vector<UID>{pages[0], pages[1], pages[2]}));
    // The given scale of 2 and the page's own overlay of 2 multiply to 4.
    EXPECT_EQ(matrices[1], VokMatrix::Scale(4, 4));
}

TEST_F(LayoutPolicyTest, PropagationFollowsChainsOfMastersThatFollowTheirMaster)
{
    // A <- B <- C: master B's page is based on A's, master C's on B's, and pages on each.
    const UID a = fDoc->AddMasterSpread({kLetter});
    // Masters B and C start empty, so that the page added to each becomes its page 0, the one
    // BasedPage refers to.
    const UID b = fDoc->AddMasterSpread({});
    const UID c = fDoc->AddMasterSpread({});
    const UID spread = fDoc->AddSpread({});
    const UID bPage = BasedPage(b, a, kLetter);
    const UID cPage = BasedPage(c, b, {0, 0, 1224, 1584}, VokMatrix::Scale(2, 2));
    const UID onA = BasedPage(spread, a, kLetter);
    const UID onB = BasedPage(spread, b, kLetter);
    // Needs no overlay, because the page of master C is already this large.
    const UID onC = BasedPage(spread, c, {0, 0, 1224, 1584});
    const UID ownPolicy = BasedPage(spread, a, kLetter, {}, ILayoutObject::kLayoutPolicyScale);

    struct Case {
        const char* what;
        // The list handed in and the list expected afterwards, which includes the given pages that
        // stay.
        std::vector<UID> given;
        std::vector<UID> after;
    };
    // A page on an ordinary spread has no dependents, so onA stays alone. The page of master B
    // brings in onB and cPage, and cPage in turn brings in onC. Within one master, the page on the
    // spread comes before the page on a master. Pages that do not follow their master are removed.
    const Case cases[] = {
        {"no page follows its master", {ownPolicy}, {}},
        {"a page on a spread adds nothing", {onA}, {onA}},
        {"the chain to its end", {bPage}, {bPage, onB, cPage, onC}},
        {"pages without a policy go", {bPage, fDoc->DataBase()->NewObject(kFrameItemBoss)},
            {bPage, onB, cPage, onC}},
        {"what the master page's change reaches", {onA, ownPolicy, bPage}, {onA, bPage, onB, cPage, onC}},
    };
    InterfacePtr<IDocumentNode> document = Document();
    for (const Case& k : cases) {
        UIDList pages(DB());
        for (UID uid : k.given)
            pages.Append(uid);
        // One identity matrix for each given page. The call grows and shrinks both lists together,
        // so their sizes must agree before and after.
        std::vector<VokMatrix> matrices(k.given.size());
        // The result is the number of pages left in the list, zero if none follows its master.
        const int32 left = PropagateMasterChange(document.get(), kLetter, pages, matrices);
        EXPECT_EQ(pages.UIDs(), k.after) << k.what;
        EXPECT_EQ(left, int32(k.after.size())) << k.what;
        EXPECT_EQ(matrices.size(), k.after.size()) << k.what;
    }

    // The matrices compose down the chain: C's page shows B's twice as large.
    UIDList pages(DB(), {bPage});
    std::vector<VokMatrix> matrices{VokMatrix{}};
    PropagateMasterChange(document.get(), kLetter, pages, matrices);
    // An assertion, because the matrices below are read by position: cPage at 2 and onC at 3.
    ASSERT_EQ(pages.Location(onC), 3);
    EXPECT_EQ(matrices[2], VokMatrix::Scale(2, 2));
    // The page on C has no overlay of its own and so carries on the scale that cPage brought in.
    EXPECT_EQ(matrices[3], VokMatrix::Scale(2, 2));
}

} // namespace
