// Applying masters to pages: what the pages show afterwards, the refusal of a master that
// would depend on itself, and undo.

#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/Transaction.h"
#include "host/masters/IPageMasterInfo.h"
#include "host/masters/MasterCommandIDs.h"
#include "module/interfaces/IMargins.h"
#include "module/interfaces/ISpread.h"
#include "module/interfaces/cmddata/IApplyMasterCmdData.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <array>

namespace {

using Sides = std::array<VokReal, 4>;
constexpr VokRect kLetter{0, 0, 612, 792};

class AssignMasterCmdTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        // The page starts with no master, and both it and the master's page get margins of their
        // own. The two sets of values differ on every side, so a test can tell whose margins a
        // page shows.
        fPage = fDoc->Spread(fDoc->AddSpread({kLetter}))->GetPageUIDAt(0);
        fMaster = fDoc->AddMasterSpread({kLetter});
        fMasterPage = fDoc->Spread(fMaster)->GetPageUIDAt(0);
        // Keeps a sequence open around the margin changes until SetUp returns.
        CmdUtils::AutoUndoSequencePtr building(DB());
        SetOwn(fMasterPage, {10, 20, 30, 40});
        SetOwn(fPage, {1, 2, 3, 4});
    }

    InterfacePtr<IMargins> Margins(UID page) const { return InterfacePtr<IMargins>(DB(), page); }
    void SetOwn(UID page, const Sides& s) const
    {
        Margins(page)->SetMarginValues(s[0], s[1], s[2], s[3]);
        Margins(page)->SetOverridesMaster(kTrue);
    }
    Sides Shown(UID page) const
    {
        Sides s{};
        // With kTrue as the last argument, a page that does not override its master gives the
        // master's values: 10, 20, 30, 40 for fPage once fMaster is applied with option 0.
        Margins(page)->GetMarginValues(&s[0], &s[1], &s[2], &s[3], kTrue);
        return s;
    }
    UID MasterOf(UID page) const { return InterfacePtr<IPageMasterInfo>(DB(), page)->GetMasterSpreadUID(); }

    // With secondOption 1 the pages keep their own margins, with 0 they take over the master's. An
    // invalid master means that the pages get none.
    ErrorCode Assign(const UIDList& pages, UID master, int32 secondOption = 0) const
    {
        return RunCommand(kAssignMasterCmdBoss, [&](ICommand& cmd) {
            auto* data = CmdUtils::DataOf<IApplyMasterCmdData>(&cmd);
            data->Set(master == kInvalidUID ? kInvalidUIDRef : UIDRef(DB(), master), 0);
            data->SetSecondOption(secondOption);
            cmd.SetItemList(pages);
        });
    }

    UID fPage = kInvalidUID;
    UID fMaster = kInvalidUID;
    UID fMasterPage = kInvalidUID;
};

TEST_F(AssignMasterCmdTest, PagesShowTheMasterUnlessTheyKeepTheirOwn)
{
    ASSERT_EQ(Assign(UIDList(DB(), {fPage}), fMaster, 1), kNoError);
    EXPECT_EQ(MasterOf(fPage), fMaster);
    EXPECT_TRUE(Margins(fPage)->GetOverridesMaster());
    EXPECT_EQ(Shown(fPage), (Sides{1, 2, 3, 4}));

    // The master is the same as before, so only the option changes what the page shows.
    ASSERT_EQ(Assign(UIDList(DB(), {fPage}), fMaster), kNoError);
    EXPECT_FALSE(Margins(fPage)->GetOverridesMaster());
    EXPECT_EQ(Shown(fPage), (Sides{10, 20, 30, 40}));

    // Takes back the second assignment alone. The page still has the master from the first one,
    // but shows its own margins again.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_TRUE(Margins(fPage)->GetOverridesMaster());
    EXPECT_EQ(Shown(fPage), (Sides{1, 2, 3, 4}));
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(Shown(fPage), (Sides{10, 20, 30, 40}));
}

TEST_F(AssignMasterCmdTest, ApplyingNoneKeepsWhatThePageShowedAsItsOwn)
{
    ASSERT_EQ(Assign(UIDList(DB(), {fPage}), fMaster), kNoError);
    // Without a master there is nothing left to read the margins from, so the shown 10, 20, 30, 40
    // become the page's own. The 1, 2, 3, 4 from before do not come back.
    ASSERT_EQ(Assign(UIDList(DB(), {fPage}), kInvalidUID), kNoError);
    EXPECT_EQ(MasterOf(fPage), kInvalidUID);
    EXPECT_TRUE(Margins(fPage)->GetOverridesMaster());
    EXPECT_EQ(Shown(fPage), (Sides{10, 20, 30, 40}));
}

TEST_F(AssignMasterCmdTest, RefusesAMasterThatWouldDependOnItselfAndChangesNothing)
{
    const UID other = fDoc->AddMasterSpread({kLetter});
    const UID otherPage = fDoc->Spread(other)->GetPageUIDAt(0);
    ASSERT_EQ(Assign(UIDList(DB(), {otherPage}), fMaster), kNoError);
    // Taken after the valid assignment, which makes other depend on fMaster, so the bytes can
    // differ only through the two refused commands.
    const DocumentBytes before = StoredBytes(*DB());

    // Directly, through a chain, and with a sound page listed first: inside a sequence whose
    // error the caller clears, so that no rollback hides a change.
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    EXPECT_EQ(Assign(UIDList(DB(), {fMasterPage}), fMaster), kGenericFailure);
    ErrorUtils::VokClearGlobalErrorCode();
    // The chain would be fMaster on other and other on fMaster. fPage alone could take this
    // master, so the command has to check the whole list before it changes the first page.
    EXPECT_EQ(Assign(UIDList(DB(), {fPage, fMasterPage}), other), kGenericFailure);
    ErrorUtils::VokClearGlobalErrorCode();
    CmdUtils::EndCommandSequence(sequence);
    // Compares the whole stored document, so a partial change to something that the test does not
    // name would show too.
    EXPECT_EQ(StoredBytes(*DB()), before);
    EXPECT_EQ(MasterOf(fPage), kInvalidUID);
}

} // namespace
