// The session's record of copies between documents: a record belongs to the two databases it
// was made for, and a database made later, even at the address of a closed one, finds none.

#include "host/db/IDataBase.h"
#include "host/masters/IDuplicationState.h"
#include "host/om/InterfacePtr.h"
#include "host/session/ISession.h"
#include "tests/support/AppFixture.h"

namespace {

/// Stands for a database at one address; Reopen gives it the serial number of a database
/// made later in its place. The state asks a database for nothing else.
class DataBaseAtOneAddress final : public IDataBase {
public:
    explicit DataBaseAtOneAddress(uint64 serial)
        : fSerial(serial)
    {
    }
    void Reopen(uint64 serial) { fSerial = serial; }

    uint64 GetSerialNumber() const override { return fSerial; }
    const std::string& GetName() const override { return fName; }
    UID GetRootUID() const override { return kInvalidUID; }
    void SetRootUID(UID) override { }
    ClassID GetClass(UID) const override { return kInvalidClass; }
    UID NewObject(ClassID) override { return kInvalidUID; }
    void DeleteObject(UID) override { }
    void ForEachObject(const std::function<void(UID, Boss&)>&) const override { }
    int32 CountObjects() const override { return 0; }
    UID GetNextUID() const override { return kInvalidUID; }
    void PreDirty(Boss&, int32, bool) override { }
    bool IsModified() const override { return false; }
    void SetModified(bool) override { }
    Boss* RestoreObject(UID, ClassID) override { return nullptr; }
    void SetNextUID(UID) override { }
    Boss* Unlink(UID) override { return nullptr; }
    void Relink(UID, Boss*) override { }
    void DisableChangeMonitor(bool) override { }
    bool IsChangeMonitorDisabled() const override { return false; }

private:
    uint64 fSerial;
    std::string fName;
};

class DuplicationStateTest : public AppTest { };

TEST_F(DuplicationStateTest, ACopyIsFoundOnlyBetweenItsOwnTwoDatabases)
{
    InterfacePtr<IDuplicationState> state(GetExecutionContextSession(), IDuplicationState::kIID);
    ASSERT_TRUE(state);
    // Serial numbers far above those of the run's real databases.
    constexpr uint64 kFar = uint64(1) << 60;
    DataBaseAtOneAddress source(kFar + 1);
    DataBaseAtOneAddress target(kFar + 2);
    state->RecordCopy(&source, &target, UID(5), UID(7));

    EXPECT_EQ(state->FindCopy(&source, &target, UID(5)), UID(7));
    EXPECT_EQ(state->FindCopy(&target, &source, UID(5)), kInvalidUID);
    EXPECT_EQ(state->FindCopy(&source, &target, UID(6)), kInvalidUID);

    // The source closes and a new document takes its address: it has copied nothing yet.
    source.Reopen(kFar + 3);
    EXPECT_EQ(state->FindCopy(&source, &target, UID(5)), kInvalidUID);
    target.Reopen(kFar + 4);
    source.Reopen(kFar + 1);
    EXPECT_EQ(state->FindCopy(&source, &target, UID(5)), kInvalidUID);
}

TEST_F(DuplicationStateTest, EveryDatabaseOfTheRunHasASerialNumberOfItsOwn)
{
    std::unique_ptr<IDataBase> first = CreateDataBase("first");
    const uint64 closed = first->GetSerialNumber();
    first.reset();
    std::unique_ptr<IDataBase> second = CreateDataBase("second");
    std::unique_ptr<IDataBase> third = CreateDataBase("third");
    EXPECT_GT(second->GetSerialNumber(), closed);
    EXPECT_GT(third->GetSerialNumber(), second->GetSerialNumber());
}

} // namespace
