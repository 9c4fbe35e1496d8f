// The command that makes the pages of an insertion: given places and sizes, several target
// spreads, and the colour label and announcement of master pages.

#include "host/cmd/CmdUtils.h"
#include "host/data/IUIDListData.h"
#include "host/db/Transaction.h"
#include "host/document/IDocumentNode.h"
#include "host/items/IPaperColorData.h"
#include "host/items/IPersistUIDData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/masters/IDocMasterSpreads.h"
#include "host/subject/ISubject.h"
#include "host/swatches/ISwatchColors.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/ISpreadList.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "module/interfaces/ids/SpreadIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/ChangeRecorder.h"
#include "tests/support/SpreadFixture.h"

namespace {

// Runs the command that makes the pages directly and inspects the result while the surrounding
// transaction is still open. The target spreads come from a UID list, not from the page data,
// whose spread stays invalid. One test gives bounds and transforms and uses two ordinary spreads;
// the other gives neither and uses a master spread, where the label and the change notices differ.
constexpr VokRect kRight{0, 0, 612, 792};

class PrivateInsertPagesTest : public SpreadFixtureTest { };

// Two pages are asked for at position 1 in each of two spreads. The position applies to the first
// spread only; in the second the pages start at 0.
TEST_F(PrivateInsertPagesTest, GivenPlacesAreTakenAndFurtherSpreadsFillFromTheirStart)
{
    const UID first = fDoc->AddSpread({kRight, {612, 0, 1224, 792}});
    const UID second = fDoc->AddSpread({kRight});
    // The frame lies on the second page, right of where the new pages go, so it would be moved if
    // the command made room for them.
    const UID frame
        = fDoc->AddFrame(fDoc->SpreadLayer(first, fDoc->DocumentLayers()[0], false), {700, 10, 800, 90});
    // One entry for each new page of a spread. The first rectangle is empty and the second is 100
    // by 200, to show both ways of getting a size.
    const std::vector<VokRect> bounds{{}, {0, 0, 100, 200}};
    const std::vector<VokMatrix> transforms{
        VokMatrix::Translation(-1000, 0), VokMatrix::Translation(-2000, 0)};

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPrivateInsertPagesInSpreadCmdBoss));
    CmdUtils::DataOf<IPageCmdData>(cmd.get())->Set(
        kInvalidUIDRef, 2, 1, &bounds, &transforms, VokPageSize(400, 600));
    CmdUtils::DataOf<IUIDListData>(cmd.get())->Set(UIDList(DB(), {first, second}));
    // Seen as the command leaves them, before the spreads lay their pages out again.
    TransactionScope step("Insert pages", UndoMode::kRegular);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);

    const UIDList& made = cmd->GetItemList();
    // Two pages for each of two spreads, listed spread by spread. The assertion also guards the
    // indexing below.
    ASSERT_EQ(made.Length(), 4);
    EXPECT_EQ(fDoc->Spread(first)->GetPageUIDAt(1), made[0]);
    EXPECT_EQ(fDoc->Spread(first)->GetPageUIDAt(2), made[1]);
    EXPECT_EQ(fDoc->Spread(second)->GetPageUIDAt(0), made[2]);
    EXPECT_EQ(fDoc->Spread(second)->GetPageUIDAt(1), made[3]);
    // An empty rectangle stands for the page size asked for.
    EXPECT_EQ(InterfacePtr<IGeometry>(DB(), made[0])->GetPathBoundingBox(), (VokRect{0, 0, 400, 600}));
    EXPECT_EQ(InterfacePtr<IGeometry>(DB(), made[1])->GetPathBoundingBox(), (VokRect{0, 0, 100, 200}));
    EXPECT_EQ(
        InterfacePtr<ITransform>(DB(), made[1])->GetInnerToParentMatrix(), VokMatrix::Translation(-2000, 0));
    // With places given nothing makes room: the frame right of the pages stays.
    EXPECT_EQ(
        InterfacePtr<ITransform>(DB(), frame)->GetInnerToParentMatrix(), VokMatrix::Translation(700, 10));
    InterfacePtr<IPersistUIDData> label(DB(), made[0], IID_IPAGECOLORLABEL);
    EXPECT_EQ(label->GetUID(), UID{1});
    // Every new page is shown in the document's paper swatch.
    InterfacePtr<IDocumentNode> document(QueryDocumentNode(DB()));
    InterfacePtr<IWorkspaceSwatchData> swatches(document->GetWorkspaceRef(), IWorkspaceSwatchData::kIID);
    // Without this check the loop below could pass by comparing one invalid UID with another.
    ASSERT_NE(swatches->GetReservedSwatchA(), kInvalidUID);
    for (int32 i = 0; i < made.Length(); ++i)
        EXPECT_EQ(
            InterfacePtr<IPaperColorData>(DB(), made[i])->GetPaperColorUID(), swatches->GetReservedSwatchA());
}

// A new page in a master spread must copy the label of the page already there and be announced to
// those who watch master spreads, not to those who watch the spread list.
TEST_F(PrivateInsertPagesTest, MasterPagesTakeTheMastersLabelAndAreAnnouncedAsMasterChanges)
{
    const UID master = fDoc->AddMasterSpread({kRight});
    const UID labelColor{7};
    {
        // The label is set before the observers are attached, so their records hold only what the
        // insertion announces.
        CmdUtils::AutoUndoSequencePtr building(DB());
        InterfacePtr<IPersistUIDData>(DB(), fDoc->Spread(master)->GetPageUIDAt(0), IID_IPAGECOLORLABEL)
            ->SetUID(labelColor);
    }
    InterfacePtr<ISubject> subject(DB(), fDoc->Document());
    // One observer for each protocol on the same document subject, which tells the two kinds of
    // notice apart.
    RecordingObserver masters(subject.get(), IDocMasterSpreads::kIID);
    RecordingObserver spreads(subject.get(), ISpreadList::kIID);

    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPrivateInsertPagesInSpreadCmdBoss));
    CmdUtils::DataOf<IPageCmdData>(cmd.get())->Set(
        kInvalidUIDRef, 1, 1, nullptr, nullptr, kVokPageSizeDefault);
    CmdUtils::DataOf<IUIDListData>(cmd.get())->Set(UIDList(DB(), {master}));
    TransactionScope step("Insert pages", UndoMode::kRegular);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);

    const UID page = cmd->GetItemList().First();
    EXPECT_EQ(InterfacePtr<IPersistUIDData>(DB(), page, IID_IPAGECOLORLABEL)->GetUID(), labelColor);
    // Exactly one notice, and it names the public `kNewPageCmdBoss` although the private command
    // was run.
    EXPECT_EQ(masters.Changes(), std::vector<ClassID>{kNewPageCmdBoss});
    EXPECT_TRUE(spreads.fHeard.empty());
    // The page set-up's size, beside the master page.
    EXPECT_EQ(InterfacePtr<IGeometry>(DB(), page)->GetPathBoundingBox(), (VokRect{0, 0, 612, 792}));
    // No transforms were given, so the command places the page itself: the old page spans 0 to 612
    // and the new one starts at 612.
    EXPECT_EQ(InterfacePtr<ITransform>(DB(), page)->GetInnerToParentMatrix(), VokMatrix::Translation(612, 0));
}

} // namespace
