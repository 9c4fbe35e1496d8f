/*
 * Checks how changes to database objects are grouped into steps, undone, redone and rolled back.
 * Changes are made either directly through an interface, usually inside a TransactionScope, or by
 * a small command that CmdUtils processes. In both cases the setter calls PreDirty before it
 * writes, which lets the open step record the old value. The expectations lean on three numbers: 7
 * is the value of an untouched object, -1 means the object is absent, and other values tell which
 * edit is in force. Each test has its own database, which the undo history must forget before it
 * is destroyed.
 */
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/cmd/Command.h"
#include "host/cmd/FailureInjection.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "host/om/IObjectModel.h"
#include "tests/support/AppFixture.h"

namespace {

class ITestValue : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7fff0001};
    virtual int32 Get() const = 0;
    virtual void Set(int32 v) = 0;
};

class TestValue final : public CVokUnknown<ITestValue> {
public:
    explicit TestValue(Boss* boss)
        : CVokUnknown<ITestValue>(boss)
    {
    }
    int32 Get() const override { return fValue; }
    void Set(int32 v) override
    {
        // Has to precede the assignment: what a step restores is the value found at this moment,
        // and afterwards it would be gone.
        PreDirty();
        fValue = v;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferInt32(fValue); }

private:
    // A start value other than zero lets a test tell a restored object from a zeroed one, and from
    // the -1 reported for a missing one.
    int32 fValue = 7;
};

// Sets the value of its target; fails with the code in fFail.
class TestSetCmd final : public Command {
public:
    explicit TestSetCmd(Boss* boss)
        : Command(boss)
    {
    }
    // Writes first and fails afterwards, so a failing run has already changed its target and the
    // rollback has something to take back.
    void Execute() override
    {
        InterfacePtr<ITestValue> value(GetTarget());
        value->Set(fValue);
        if (fFail != kNoError)
            ErrorUtils::VokSetGlobalErrorCode(fFail);
    }
    // Only counts, so a test can see whether notification was reached: 0 after a failed run, 1
    // after a good one.
    void DoNotify() override { ++fNotified; }
    VokString CreateName() override { return "Set Value"; }

    int32 fValue = 0;
    ErrorCode fFail = kNoError;
    int32 fNotified = 0;
};

constexpr ImplementationID kTestValueImpl{0x7fff0001};
constexpr ImplementationID kTestSetCmdImpl{0x7fff0002};
constexpr ClassID kTestObjectBoss{0x7fff0001};
constexpr ClassID kTestSetCmdBoss{0x7fff0002};
// A boss with more slots than a word has bits, each one a value under an interface of its own.
constexpr ClassID kWideTestBoss{0x7fff0003};
constexpr int32 kWideSlots = 70;
// Gives slot 0 the ID 0x7fff1000 and slot 69 the ID 0x7fff1045, clear of the plain ITestValue ID,
// which ends in 0001.
constexpr VokIID WideIID(int32 slot)
{
    return VokIID{0x7fff1000u + uint32(slot)};
}

class TransactionTest : public AppTest {
protected:
    static void SetUpTestSuite()
    {
        IObjectModel& model = TheObjectModel();
        model.AddImplementation(kHostTestPlugin, kTestValueImpl, &CreateInPlace<TestValue>,
            &DestroyInPlace<TestValue>, &SizeOfImplementation<TestValue>, &ReadWriteImplementation<TestValue>,
            nullptr, nullptr);
        model.AddImplementation(kHostTestPlugin, kTestSetCmdImpl, &CreateInPlace<TestSetCmd>,
            &DestroyInPlace<TestSetCmd>, &SizeOfImplementation<TestSetCmd>, nullptr, nullptr, nullptr);
        const BossEntry object[] = {{ITestValue::kIID, kTestValueImpl}};
        model.AddClass(kTestObjectBoss, kInvalidClass, object);
        const BossEntry command[] = {{ICommand::kIID, kTestSetCmdImpl}};
        model.AddClass(kTestSetCmdBoss, kInvalidClass, command);
        // All the entries share one implementation and differ in the interface ID alone, so each
        // slot of the boss holds a separate TestValue.
        std::vector<BossEntry> wide;
        for (int32 slot = 0; slot < kWideSlots; ++slot)
            wide.push_back({WideIID(slot), kTestValueImpl});
        model.AddClass(kWideTestBoss, kInvalidClass, wide);
    }

    void SetUp() override
    {
        AppTest::SetUp();
        fDataBase = CreateDataBase("test");
    }
    void TearDown() override
    {
        UndoHistory::ForgetDataBase(fDataBase.get());
        fDataBase.reset();
        AppTest::TearDown();
    }

    // Gives -1 when no object answers for the UID, so a failed expectation prints a number instead
    // of following a null pointer.
    int32 ValueOf(UID uid) const
    {
        InterfacePtr<ITestValue> value(fDataBase.get(), uid);
        return value ? value->Get() : -1;
    }
    // Unlike ValueOf, this does not check the pointer: the UID must name an existing object.
    // Outside a step the change cannot be undone, which the tests use to prepare their objects.
    void Set(UID uid, int32 v) const { InterfacePtr<ITestValue>(fDataBase.get(), uid)->Set(v); }
    int32 WideValueOf(UID uid, int32 slot) const
    {
        InterfacePtr<ITestValue> value(fDataBase.get(), uid, WideIID(slot));
        return value ? value->Get() : -1;
    }
    void SetWide(UID uid, int32 slot, int32 v) const
    {
        InterfacePtr<ITestValue>(fDataBase.get(), uid, WideIID(slot))->Set(v);
    }

    // Runs one command from creation to result. The cast holds because the command class is
    // registered with TestSetCmd as its ICommand. Fields and target must be set before
    // ProcessCommand, and the notification count is read from the same object afterwards. A null
    // notified means the count is not wanted; if processing throws, it is left unwritten.
    ErrorCode RunSet(UID uid, int32 v, ErrorCode fail = kNoError, int32* notified = nullptr)
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTestSetCmdBoss));
        auto* impl = static_cast<TestSetCmd*>(cmd.get());
        impl->fValue = v;
        impl->fFail = fail;
        cmd->SetTarget({fDataBase.get(), uid});
        const ErrorCode error = CmdUtils::ProcessCommand(cmd.get());
        if (notified)
            *notified = impl->fNotified;
        return error;
    }

    static constexpr PluginID kHostTestPlugin{0x7fff};
    std::unique_ptr<IDataBase> fDataBase;
};

TEST_F(TransactionTest, UndoAndRedoRestoreChangedCreatedAndDeletedObjects)
{
    // Both objects are made before any step is open, so undoing the edit cannot remove them.
    const UID kept = fDataBase->NewObject(kTestObjectBoss);
    const UID doomed = fDataBase->NewObject(kTestObjectBoss);
    Set(doomed, 5);
    UID born;
    {
        TransactionScope step("Edit", UndoMode::kRegular);
        // Two writes in one step: undo has to go back to 7, the value before the step, and not to
        // the 1 in between.
        Set(kept, 1);
        Set(kept, 2);
        born = fDataBase->NewObject(kTestObjectBoss);
        Set(born, 3);
        fDataBase->DeleteObject(doomed);
    }
    EXPECT_EQ(ValueOf(kept), 2);
    EXPECT_EQ(ValueOf(born), 3);
    EXPECT_FALSE(fDataBase->IsValidUID(doomed));

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(ValueOf(kept), 7);
    EXPECT_FALSE(fDataBase->IsValidUID(born));
    // The deleted object returns with the 5 it held at deletion, not with the 7 of a new one.
    EXPECT_EQ(ValueOf(doomed), 5);

    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(ValueOf(kept), 2);
    EXPECT_EQ(ValueOf(born), 3);
    EXPECT_FALSE(fDataBase->IsValidUID(doomed));
    EXPECT_FALSE(UndoHistory::CanRedo());
    // The step keeps what it restores from: a second round gives the same.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(ValueOf(kept), 7);
    EXPECT_EQ(ValueOf(doomed), 5);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(ValueOf(kept), 2);
    EXPECT_EQ(ValueOf(born), 3);
    // UIDs are never reused.
    EXPECT_GT(fDataBase->NewObject(kTestObjectBoss).Get(), born.Get());
}

// An object made in a step is taken out by its undo as it stands; every later step that
// changes it, and a rollback, still records what it had.
TEST_F(TransactionTest, AnObjectMadeInOneStepIsRecordedByTheStepsThatChangeItLater)
{
    const UID other = fDataBase->NewObject(kTestObjectBoss);
    UID born;
    {
        TransactionScope step("Make", UndoMode::kRegular);
        born = fDataBase->NewObject(kTestObjectBoss);
        Set(born, 3);
        Set(born, 4);
    }
    // Creation left the object at 4. This command is a step of its own and must record that 4,
    // although the object's making is also still in the history.
    EXPECT_EQ(RunSet(born, 5), kNoError);
    {
        // A step joined to the one before: undo and redo take both back and forth, each object
        // to its own bytes.
        TransactionScope joined("Join", UndoMode::kWithPrevious);
        Set(born, 6);
        Set(other, 8);
    }
    // The command writes 9 and then fails. Rolling back gives 6, the value when it started, and
    // not an older recorded 4 or 5.
    EXPECT_EQ(RunSet(born, 9, kGenericFailure), kGenericFailure);
    ErrorUtils::VokClearGlobalErrorCode();
    EXPECT_EQ(ValueOf(born), 6);
    // Three edits succeeded but make two steps: "Make", and the command together with the scope
    // that joined it.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 2);

    // Takes back the joined pair at once: born passes from 6 over 5 to 4, and other from 8 to 7.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(ValueOf(born), 4);
    EXPECT_EQ(ValueOf(other), 7);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_FALSE(fDataBase->IsValidUID(born));
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(ValueOf(born), 4);
    // Redoing the pair must apply its two parts in their original order, since the other order
    // would leave born at 5.
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(ValueOf(born), 6);
    EXPECT_EQ(ValueOf(other), 8);
}

TEST_F(TransactionTest, EverySlotOfABossIsRecordedOncePerStep)
{
    const UID uid = fDataBase->NewObject(kWideTestBoss);
    // Chosen around the edge of a 64-bit word: 63 is the last bit of the first word, 64 the first
    // of the second, and 0 and 69 are the ends of the range.
    const int32 slots[] = {0, 1, 63, 64, 69};
    {
        TransactionScope step("Edit", UndoMode::kRegular);
        for (int32 slot : slots) {
            // Slot 63 becomes 163 and then 263 in the same step. Only its value before the first
            // write may be recorded, or undo would bring back 163 instead of 7.
            SetWide(uid, slot, 100 + slot);
            SetWide(uid, slot, 200 + slot);
        }
    }
    {
        TransactionScope step("Edit again", UndoMode::kRegular);
        for (int32 slot : slots)
            SetWide(uid, slot, 300 + slot);
    }
    // Undoes "Edit again" alone: slot 63 falls from 363 to 263, the last value of the step before.
    ASSERT_TRUE(UndoHistory::Undo());
    for (int32 slot : slots)
        EXPECT_EQ(WideValueOf(uid, slot), 200 + slot) << "slot " << slot;
    ASSERT_TRUE(UndoHistory::Undo());
    // Goes over all the slots and not just the changed ones, so a record put back into the wrong
    // slot shows up too.
    for (int32 slot = 0; slot < kWideSlots; ++slot)
        EXPECT_EQ(WideValueOf(uid, slot), 7) << "slot " << slot;
    ASSERT_TRUE(UndoHistory::Redo());
    ASSERT_TRUE(UndoHistory::Redo());
    for (int32 slot : slots)
        EXPECT_EQ(WideValueOf(uid, slot), 300 + slot) << "slot " << slot;
}

TEST_F(TransactionTest, AFailedCommandRollsEverythingBackAndAddsNoStep)
{
    const UID uid = fDataBase->NewObject(kTestObjectBoss);
    // Starts at -1 so that the 0 expected below must have been written by RunSet.
    int32 notified = -1;
    EXPECT_EQ(RunSet(uid, 9, kGenericFailure, &notified), kGenericFailure);
    EXPECT_EQ(ValueOf(uid), 7);
    EXPECT_EQ(notified, 0);
    EXPECT_FALSE(UndoHistory::CanUndo());

    EXPECT_EQ(RunSet(uid, 9, kNoError, &notified), kNoError);
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(ValueOf(uid), 9);
    // The command ran outside any sequence, so the step takes the name the command itself
    // supplies.
    EXPECT_EQ(UndoHistory::GetUndoName(), VokString("Set Value"));
}

TEST_F(TransactionTest, InnerCommandsJoinTheOuterStepAndAnExceptionRollsItBack)
{
    const UID uid = fDataBase->NewObject(kTestObjectBoss);
    {
        ICommandSequence* seq = CmdUtils::BeginCommandSequence();
        seq->SetName("Two Sets");
        // Inside the open sequence the two commands add no steps of their own, so one undo later
        // leads from 2 straight to 7.
        RunSet(uid, 1);
        RunSet(uid, 2);
        CmdUtils::EndCommandSequence(seq);
    }
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
    EXPECT_EQ(UndoHistory::GetUndoName(), VokString("Two Sets"));

    // The scope's destructor runs while the exception unwinds and rolls back the 3. No step is
    // added either: the undo that follows still takes back "Two Sets".
    EXPECT_THROW(
        {
            TransactionScope step("Throw", UndoMode::kRegular);
            Set(uid, 3);
            throw std::bad_alloc();
        },
        std::bad_alloc);
    EXPECT_EQ(ValueOf(uid), 2);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(ValueOf(uid), 7);
}

TEST_F(TransactionTest, AnExceptionFromAnInnerCommandRollsBackLikeAnErrorAndEndsTheSequencesItSkipped)
{
    const UID uid = fDataBase->NewObject(kTestObjectBoss);
    // Out of every level: the work before it goes with its own.
    CmdUtils::FailureInjection::Arm(2, CmdUtils::FailureInjection::Way::kException);
    // The exception passes through the scope, whose destructor must undo the work of both
    // commands. The value ends at 7, not at the 2 of the first command.
    EXPECT_THROW(
        {
            TransactionScope step("Two Sets", UndoMode::kRegular);
            RunSet(uid, 2);
            RunSet(uid, 3);
        },
        CmdUtils::FailureInjection::InjectedFailure);
    EXPECT_TRUE(CmdUtils::FailureInjection::Disarm());
    EXPECT_FALSE(Transaction::IsOpen());
    EXPECT_EQ(ValueOf(uid), 7);

    // Caught inside an outer sequence, past the end of an inner one: ending the outer sequence
    // ends the inner one, and the error that the catcher sets rolls both back.
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    RunSet(uid, 4);
    try {
        // The returned sequence is dropped, so nothing here can end it directly. That is left to
        // the call that ends the outer one.
        CmdUtils::BeginCommandSequence();
        CmdUtils::FailureInjection::Arm(1, CmdUtils::FailureInjection::Way::kException);
        RunSet(uid, 5);
    } catch (const CmdUtils::FailureInjection::InjectedFailure&) {
        ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
    }
    EXPECT_TRUE(CmdUtils::FailureInjection::Disarm());
    EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kGenericFailure);
    EXPECT_FALSE(Transaction::IsOpen());
    EXPECT_EQ(ValueOf(uid), 7);
    EXPECT_FALSE(UndoHistory::CanUndo());
    ErrorUtils::VokClearGlobalErrorCode();
    // Shows that no sequence was left open: a command that found one would join it, and the count
    // below would not be 1.
    EXPECT_EQ(RunSet(uid, 6), kNoError);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
}

TEST_F(TransactionTest, WorkWithoutAStepOfItsOwnKeepsTheRedoHistoryAndAnEarlierError)
{
    const UID uid = fDataBase->NewObject(kTestObjectBoss);
    RunSet(uid, 1);
    // Leaves one step to redo and none to undo, the state that the quiet work below must not
    // disturb.
    ASSERT_TRUE(UndoHistory::Undo());
    // Set before the sequence opens. The sequence must not take this error for its own failure,
    // which would roll back the 4, nor clear it on the way out.
    ErrorUtils::VokSetGlobalErrorCode(0x501);
    {
        CmdUtils::AutoUndoSequencePtr quiet(fDataBase.get());
        Set(uid, 4);
    }
    EXPECT_EQ(ValueOf(uid), 4);
    EXPECT_EQ(ErrorUtils::VokGetGlobalErrorCode(), 0x501);
    EXPECT_TRUE(UndoHistory::CanRedo());
    EXPECT_FALSE(UndoHistory::CanUndo());
}

TEST_F(TransactionTest, ChangesWhileTheMonitorIsDisabledAreNotUndone)
{
    const UID uid = fDataBase->NewObject(kTestObjectBoss);
    {
        TransactionScope step("Edit", UndoMode::kRegular);
        // Declared after the scope and therefore destroyed before it, so the monitor is on again
        // when the step ends. The step has recorded nothing by then and leaves nothing to undo,
        // yet the database counts as modified.
        DBChangesMonitorDisabler quiet(fDataBase.get());
        Set(uid, 8);
    }
    EXPECT_FALSE(UndoHistory::CanUndo());
    EXPECT_EQ(ValueOf(uid), 8);
    EXPECT_TRUE(fDataBase->IsModified());
}

TEST_F(TransactionTest, ADeletedObjectStaysAliveWhileReferenced)
{
    const UID uid = fDataBase->NewObject(kTestObjectBoss);
    // The reference has to be taken before the deletion, as the UID leads nowhere afterwards. It
    // is a local, so it is released before TearDown destroys the database.
    InterfacePtr<ITestValue> held(fDataBase.get(), uid);
    fDataBase->DeleteObject(uid);
    EXPECT_FALSE(fDataBase->IsValidUID(uid));
    EXPECT_EQ(held->Get(), 7);
}

} // namespace
