// The data the page commands carry: what a new command boss starts with, and copies that
// belong to the data.

#include "host/cmd/CmdUtils.h"
#include "host/data/IBindingSideData.h"
#include "host/data/IBoolData.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "module/interfaces/cmddata/IPageCmdData.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/PageCommandIDs.h"
#include "tests/support/AppFixture.h"

namespace {

using PageCommandDataTest = AppTest;

// Creates page commands without running them and reads their data: first the values both command
// bosses start with, then what `Set` keeps of the vectors handed to it. Optional geometry is
// reported as a null pointer when it was not given, so callers must test the pointer before
// reading the vector.
TEST_F(PageCommandDataTest, NewCommandsStartWithNothingRequested)
{
    for (ClassID cls : {kNewPageCmdBoss, kPrivateNewPageCmdBoss}) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
        ASSERT_TRUE(cmd);
        auto* page = CmdUtils::DataOf<IPageCmdData>(cmd.get());
        EXPECT_EQ(page->GetSpread(), kInvalidUIDRef);
        EXPECT_EQ(page->GetPageCount(), 0);
        EXPECT_EQ(page->GetPosition(), 0);
        EXPECT_EQ(page->GetPageBounds(), nullptr);
        EXPECT_EQ(page->GetPageTransforms(), nullptr);
        EXPECT_EQ(page->GetPageSize(), VokPageSize(PageSizeKind(1)));

        auto* master = CmdUtils::DataOf<IApplyMasterCmdData>(cmd.get());
        EXPECT_EQ(master->GetMaster(), kInvalidUIDRef);
        EXPECT_EQ(master->GetOption(), 1);
        EXPECT_EQ(master->GetSecondOption(), 0);
        // `Set` replaces the master and the option but leaves the second option alone, so a 5
        // stored earlier survives it.
        master->SetSecondOption(5);
        master->Set(kInvalidUIDRef, 3);
        EXPECT_EQ(master->GetSecondOption(), 5);
        EXPECT_EQ(master->GetOption(), 3);

        EXPECT_EQ(CmdUtils::DataOf<IBindingSideData>(cmd.get())->Get(), kBindingSideUnset);
        EXPECT_FALSE(CmdUtils::DataOf<IBoolData>(cmd.get())->Get());
        EXPECT_EQ(CmdUtils::DataOf<ISetLayoutPolicyCmdData>(cmd.get())->GetLayoutPolicy(), 0);
    }
}

// The caller may change or drop its vectors once `Set` has returned.
TEST_F(PageCommandDataTest, KeepsCopiesOfTheCallersVectors)
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kPrivateNewPageCmdBoss));
    auto* data = CmdUtils::DataOf<IPageCmdData>(cmd.get());
    std::vector<VokRect> bounds{{0, 0, 100, 200}};
    std::vector<VokMatrix> transforms{VokMatrix::Translation(5, 6)};
    data->Set(kInvalidUIDRef, 1, -1, &bounds, &transforms, VokPageSize(300, 400));
    // Had the data kept pointers, the checks below would find the 1 by 1 rectangle and no
    // transform.
    bounds[0] = {0, 0, 1, 1};
    transforms.clear();
    ASSERT_NE(data->GetPageBounds(), nullptr);
    EXPECT_EQ(data->GetPageBounds()->at(0), (VokRect{0, 0, 100, 200}));
    ASSERT_EQ(data->GetPageTransforms()->size(), 1u);
    // The -1 is stored as given and not turned into an index here.
    EXPECT_EQ(data->GetPosition(), -1);
    EXPECT_EQ(data->GetPageSize(), VokPageSize(300, 400));

    // A second `Set` with null vectors must drop the copies of the first, or old geometry would
    // reach the next insertion.
    data->Set(kInvalidUIDRef, 2, 0, nullptr, nullptr, kVokPageSizeNeighbor);
    EXPECT_EQ(data->GetPageBounds(), nullptr);
    EXPECT_EQ(data->GetPageTransforms(), nullptr);
    EXPECT_EQ(data->GetPageSize(), kVokPageSizeNeighbor);
}

} // namespace
