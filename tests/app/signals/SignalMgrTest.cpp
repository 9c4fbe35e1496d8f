/*
 * Checks that a signal manager calls the responders registered for a signal in order, stops at the
 * first error and tells the earlier ones to take back their work. Test responders write each call
 * to a shared log, since the manager and not the test invokes them. A test picks the failing
 * responder through a global, sends a signal through a fresh manager, and compares the log and the
 * number still pending. A last test covers the ownership of the command held by the document
 * signal data.
 */
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/data/ITargetRefData.h"
#include "host/signals/CResponder.h"
#include "host/signals/IDocSignalData.h"
#include "host/signals/ISignalMgr.h"
#include "host/signals/SignalIDs.h"
#include "module/interfaces/ids/SpreadStructureIDs.h"
#include "tests/support/AppFixture.h"
#include "tests/support/TestResponder.h"

#include <string>
#include <vector>

namespace {

constexpr ServiceID kTestSignal{0x7f0801};
constexpr ServiceID kOtherSignal{0x7f0802};
constexpr int32 kSharedState = 0x7f08;

// Both globals are the only channel between a test and its responders, so they must be reset
// before each send whose log is compared.
std::vector<std::string> gLog;
int gFailing = 0;

/// Logs each call; responder gFailing sets an error. The first leaves a state for the others.
template <int N> class TestResponder final : public CResponder {
public:
    explicit TestResponder(Boss* boss)
        : CResponder(boss)
    {
    }
    // The entry is written before the state and the error are set. Responder 1 therefore logs
    // "1@7" without its own state, responder 2 logs "2@7+5", and a failing responder still appears
    // in the log.
    void Respond(ISignalMgr* mgr) override
    {
        InterfacePtr<ITargetRefData> target(mgr, ITargetRefData::kIID);
        std::string entry = std::to_string(N) + "@" + std::to_string(target ? target->GetUID().Get() : 0);
        if (mgr->QueryIDState(kSharedState) != 0)
            entry += "+" + std::to_string(mgr->QueryIDState(kSharedState));
        gLog.push_back(entry);
        if (N == 1)
            mgr->SetIDState(kSharedState, 5);
        // Respond returns nothing, so a failure travels through the global error code.
        if (N == gFailing)
            ErrorUtils::VokSetGlobalErrorCode(0x7f08);
    }
    void SignalFailed(ISignalMgr*) override { gLog.push_back("undo " + std::to_string(N)); }
};

template <int N> void DefineResponder(std::initializer_list<ServiceID> signals)
{
    // N keeps the numbers apart: responder 2 gets 0x7f0800 + 2 = 0x7f0802.
    DeclareResponder<TestResponder<N>>(uint32(0x7f0800 + N), signals);
}

class SignalMgrTest : public AppTest {
protected:
    // Runs once for the whole suite, so the responders are not declared again before each test.
    static void SetUpTestSuite()
    {
        DefineResponder<1>({kTestSignal});
        DefineResponder<2>({kOtherSignal, kTestSignal});
        DefineResponder<3>({kTestSignal});
    }
    void SetUp() override
    {
        AppTest::SetUp();
        gLog.clear();
        gFailing = 0;
    }
    void TearDown() override
    {
        // Keeps the error of a failing responder from reaching the next test.
        ErrorUtils::VokClearGlobalErrorCode();
        AppTest::TearDown();
    }

    /// Sends the signal the way every sender does, about the object UID 7; answers what is
    /// still pending afterwards.
    static int32 Send(ServiceID signal)
    {
        InterfacePtr<ISignalMgr> mgr(
            static_cast<ISignalMgr*>(CreateObject(kSpreadStructureSignalMgrBoss, ISignalMgr::kIID)));
        InterfacePtr<ITargetRefData>(mgr, ITargetRefData::kIID)->Set(UIDRef(nullptr, UID{7}));
        mgr->SetSignal(signal);
        // The signal has to be set first, because it decides which responders are collected.
        mgr->CollectResponders();
        while (mgr->CountPendingResponders() > 0)
            if (mgr->CallNextResponder() != kNoError)
                break;
        // Read before EndSignal, which leaves nothing pending.
        const int32 pending = mgr->CountPendingResponders();
        mgr->EndSignal();
        EXPECT_EQ(mgr->CountPendingResponders(), 0);
        return pending;
    }
};

TEST_F(SignalMgrTest, CallsRespondersInOrderUntilOneFails)
{
    struct Case {
        int failing;
        std::vector<std::string> log;
        int32 pending;
    };
    // With responder 2 failing, 3 is never called and stays pending, and only 1 is undone. The
    // failing responder gets no undo itself, and the earlier ones are undone in reverse, as the
    // last case shows.
    const Case cases[] = {
        {0, {"1@7", "2@7+5", "3@7+5"}, 0},
        {2, {"1@7", "2@7+5", "undo 1"}, 1},
        {1, {"1@7"}, 2},
        {3, {"1@7", "2@7+5", "3@7+5", "undo 2", "undo 1"}, 0},
    };
    for (const Case& c : cases) {
        gLog.clear();
        gFailing = c.failing;
        ErrorUtils::VokClearGlobalErrorCode();
        EXPECT_EQ(Send(kTestSignal), c.pending) << "failing " << c.failing;
        EXPECT_EQ(gLog, c.log) << "failing " << c.failing;
    }
}

TEST_F(SignalMgrTest, SendEndsTheSignalAndAnswersTheErrorOfTheResponderThatFailed)
{
    struct Case {
        int failing;
        ErrorCode error;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {0, kNoError, {"1@7", "2@7+5", "3@7+5"}},
        {2, 0x7f08, {"1@7", "2@7+5", "undo 1"}},
    };
    for (const Case& c : cases) {
        gLog.clear();
        gFailing = c.failing;
        ErrorUtils::VokClearGlobalErrorCode();
        InterfacePtr<ISignalMgr> mgr(
            static_cast<ISignalMgr*>(CreateObject(kSpreadStructureSignalMgrBoss, ISignalMgr::kIID)));
        InterfacePtr<ITargetRefData>(mgr, ITargetRefData::kIID)->Set(UIDRef(nullptr, UID{7}));
        // The manager's own Send covers collecting, calling and ending in one call, and returns
        // the code the responder set.
        EXPECT_EQ(mgr->Send(kTestSignal), c.error) << "failing " << c.failing;
        EXPECT_EQ(gLog, c.log) << "failing " << c.failing;
        EXPECT_EQ(mgr->CountPendingResponders(), 0);
    }
}

TEST_F(SignalMgrTest, ReachesOnlyTheRespondersOfTheSignal)
{
    EXPECT_EQ(Send(kOtherSignal), 0);
    // Responder 1 does not listen to this signal, so no shared state is left and the entry has no
    // "+5".
    EXPECT_EQ(gLog, (std::vector<std::string>{"2@7"}));
    gLog.clear();
    EXPECT_EQ(Send(ServiceID{0x7f08ff}), 0);
    EXPECT_TRUE(gLog.empty());
}

// The signal's object lives as long as the data, whoever else lets it go.
TEST_F(SignalMgrTest, DocumentSignalDataHoldsItsObject)
{
    InterfacePtr<IDocSignalData> data(
        static_cast<IDocSignalData*>(CreateObject(kDocSetupSignalMgrBoss, IDocSignalData::kIID)));
    ASSERT_TRUE(data);
    {
        // The block drops the test's own reference, so the reads below rely on the one that data
        // holds.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteItemsCmdBoss));
        data->Set(cmd.get(), QivFile(), UIDRef(nullptr, UID{3}), 2);
    }
    EXPECT_EQ(GetClass(data->GetOptions()), kDeleteItemsCmdBoss);
    EXPECT_EQ(data->GetDocumentRef().GetUID(), UID{3});
    EXPECT_EQ(data->GetUIFlags(), 2);
    // Passing null replaces the held command, so the options read back as null.
    data->Set(nullptr, QivFile(), UIDRef(), 0);
    EXPECT_EQ(data->GetOptions(), nullptr);
}

} // namespace
