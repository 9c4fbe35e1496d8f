/*
 * Checks how changes to an object reach an M2M listener, by comparing a compact text log with the
 * exact string expected. Touching the small test object inside a transaction gives the listener's
 * data a message at once, logged as "m0", and the data is processed when the transaction ends,
 * logged as "p". The listener is registered once for the suite, while each test gets a fresh
 * database and note. The log, the echo count and the watched object are globals shared by tests
 * and listener data, so SetUp must reset them before each test.
 */
#include "host/m2m/M2M.h"
#include "host/base/ErrorUtils.h"
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/m2m/CM2MMessageListener.h"
#include "host/om/CVokUnknown.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "tests/support/AppFixture.h"

#include <string>

namespace {

class INote : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x7ffc0001};
    virtual void Touch() = 0;
};

class Note final : public CVokUnknown<INote> {
public:
    explicit Note(Boss* boss)
        : CVokUnknown<INote>(boss)
    {
    }
    void Touch() override
    {
        // Nothing else in Touch announces a change, so the message the listener hears stems from
        // this call. It comes before the increment, while the old value is still there to be
        // recorded for undo.
        PreDirty();
        ++fValue;
    }
    void ReadWrite(IVokStream* s, ImplementationID) { s->XferInt32(fValue); }

private:
    int32 fValue = 0;
};

std::string gLog;
// How many more times Process touches its own object again. Each touch made there starts one
// further round.
int32 gEchoes = 0;
/// Whether processing logs, around its echo, if a touch of the watched object waits ('w') or
/// not ('-'); its own object when none is watched.
bool gLogWaiting = false;
UIDRef gWatched;

// The message carries the same number as the interface, and the listener both filters on that
// interface and lists this message. A neighbouring number is therefore a message nobody hears.
constexpr M2MMessageID kNoteMessage{INote::kIID.Get()};

char Waiting(const UIDRef& object)
{
    return M2M::IsWaiting(object, kM2MSelf, kNoteMessage) ? 'w' : '-';
}

// Logs what it hears; Process may touch its object again, which makes a further round.
class NoteData final : public CM2MMessageListener::myPrivateData {
public:
    explicit NoteData(UIDRef object)
        : fObject(object)
    {
    }
    // Writes the kind as one character, so it reads properly only for kinds 0 to 9. Kind 0 gives
    // "m0".
    void HandleMessage(IM2MMessageListener::MessageHelper& h) override
    {
        gLog += 'm';
        gLog += char('0' + h.GetMessage().kind);
    }
    ErrorCode Process() override
    {
        gLog += 'p';
        // A default UIDRef has no database, which selects the data's own object. Tests that set
        // gWatched make the data of every object report on that one instead.
        const UIDRef watched = gWatched.GetDataBase() ? gWatched : fObject;
        if (gLogWaiting)
            gLog += Waiting(watched);
        // The count is tested before it is lowered: with 2, the first two rounds touch again and
        // the third does not. Later rounds take it below zero, which has no effect.
        if (gEchoes-- > 0)
            InterfacePtr<INote>(fObject)->Touch();
        if (gLogWaiting)
            gLog += Waiting(watched);
        return kNoError;
    }

private:
    UIDRef fObject;
};

class NoteListener final : public CM2MMessageListener {
public:
    explicit NoteListener(Boss* boss)
        : CM2MMessageListener(boss)
    {
    }
    int32 CountSubListeners() const override { return 1; }
    ClassFilter GetSubListenerFilter(int32) const override
    {
        return [](const IClassInfo& c) -> bool16 { return c.HasInterface(INote::kIID); };
    }
    // Fills the first of four pairs of list and count and leaves the other three as the caller set
    // them. The message is found under kM2MSelf and not under kM2MPosted for this reason.
    MessageLists GetSubListenerMessages(int32) const override
    {
        return [](const M2MMessageID** l1, uint32* n1, const M2MMessageID**, uint32*, const M2MMessageID**,
                   uint32*, const M2MMessageID**, uint32*) {
            // Static, because the caller gets a pointer to the array and reads it after the lambda
            // has returned.
            static const M2MMessageID kList[] = {kNoteMessage};
            *l1 = kList;
            *n1 = 1;
        };
    }
    CreateData GetSubListenerCreateData(int32) const override
    {
        // Runs for the first message about an object within a transaction. The data keeps a UIDRef
        // and not a pointer, so it holds no reference to the object while it waits for its round.
        return [](MessageHelper& h) -> PrivateData* {
            InterfacePtr<IVokUnknown> object(h.QueryObject());
            return new NoteData(GetUIDRef(object.get()));
        };
    }
    SnapshotRead GetSubListenerSnapshotRead(int32) const override { return nullptr; }
};

constexpr ImplementationID kNoteImpl{0x7ffc0001};
constexpr ImplementationID kNoteListenerImpl{0x7ffc0002};
constexpr ClassID kNoteBoss{0x7ffc0001};
constexpr ClassID kNoteListenerBoss{0x7ffc0002};
constexpr PluginID kTestPlugin{0x7ffc};

class M2MTest : public AppTest {
protected:
    // Order matters: implementations come first, then the classes that name them, then the
    // listener object made from its class.
    static void SetUpTestSuite()
    {
        IObjectModel& m = TheObjectModel();
        m.AddImplementation(kTestPlugin, kNoteImpl, &CreateInPlace<Note>, &DestroyInPlace<Note>,
            &SizeOfImplementation<Note>, &ReadWriteImplementation<Note>, nullptr, nullptr);
        m.AddImplementation(kTestPlugin, kNoteListenerImpl, &CreateInPlace<NoteListener>,
            &DestroyInPlace<NoteListener>, &SizeOfImplementation<NoteListener>, nullptr, nullptr, nullptr);
        const BossEntry note[] = {{INote::kIID, kNoteImpl}};
        m.AddClass(kNoteBoss, kInvalidClass, note);
        const BossEntry listener[] = {{IM2MMessageListener::kIID, kNoteListenerImpl}};
        m.AddClass(kNoteListenerBoss, kInvalidClass, listener);
        sListener.reset(CreateObject(kNoteListenerBoss, IM2MMessageListener::kIID));
        M2M::AddListener(sListener.get());
    }
    // The application's own listeners stay for the tests that follow.
    static void TearDownTestSuite()
    {
        // Must come before the reset, after which sListener has no pointer left to hand over.
        M2M::RemoveListener(sListener.get());
        sListener.reset();
    }

    void SetUp() override
    {
        AppTest::SetUp();
        gLog.clear();
        gEchoes = 0;
        gLogWaiting = false;
        gWatched = UIDRef();
        fDataBase = CreateDataBase("m2m");
        // Made outside any transaction. The log was cleared before this, yet the expected strings
        // begin with the test's own first touch, so making the note must log nothing.
        fNote = fDataBase->NewObject(kNoteBoss);
    }
    void TearDown() override
    {
        // The undo steps refer to the database, so the history lets go of it while it still
        // exists.
        UndoHistory::ForgetDataBase(fDataBase.get());
        fDataBase.reset();
        AppTest::TearDown();
    }
    void Touch() const { InterfacePtr<INote>(fDataBase.get(), fNote)->Touch(); }

    static inline InterfacePtr<IVokUnknown> sListener;
    std::unique_ptr<IDataBase> fDataBase;
    UID fNote;
};

TEST_F(M2MTest, DataIsMadeOnceHearsEveryMessageAndIsProcessedAtTheEnd)
{
    {
        TransactionScope step("Touch", UndoMode::kRegular);
        Touch();
        Touch();
        EXPECT_EQ(gLog, "m0m0");
    }
    // The scope's destructor ends the transaction and so adds the "p". Two messages with a single
    // "p" show that both went to the same data; one data per message would give two.
    EXPECT_EQ(gLog, "m0m0p");
}

TEST_F(M2MTest, WhatProcessingCausesIsAFurtherRoundAndRunawayRoundsFail)
{
    gEchoes = 2;
    {
        TransactionScope step("Touch", UndoMode::kRegular);
        Touch();
    }
    // Round one processes and touches (2 left), round two does the same (1 left), round three
    // finds 0 and stops: three pairs of "m0" and "p".
    EXPECT_EQ(gLog, "m0pm0pm0p");

    // Far more rounds than are allowed. The transaction fails, so the single undo step counted
    // below is the one from the first scope.
    gEchoes = 1000;
    {
        TransactionScope step("Touch", UndoMode::kRegular);
        Touch();
    }
    EXPECT_EQ(ErrorUtils::VokGetGlobalErrorCode(), kMessageRoundsExhaustedError);
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
}

// A message waits once data for its object is made, until the round that processes it begins;
// one that no sub-listener hears never waits, nor anything outside a transaction.
TEST_F(M2MTest, AMessageWaitsFromItsDataUntilItsRoundIsProcessed)
{
    const UIDRef note(fDataBase.get(), fNote);
    gEchoes = 1;
    gLogWaiting = true;
    {
        TransactionScope step("Touch", UndoMode::kRegular);
        gLog += Waiting(note);
        Touch();
        gLog += Waiting(note);
        // The first query has a number that is in no list; the second has the right number but
        // asks under another kind. Both must be false although data for the note is waiting.
        EXPECT_FALSE(M2M::IsWaiting(note, kM2MSelf, M2MMessageID{kNoteMessage.Get() + 1}));
        EXPECT_FALSE(M2M::IsWaiting(note, kM2MPosted, kNoteMessage));
    }
    // Read in order: "-" before the touch, "m0" and "w" after it; then "p", "-" as its round has
    // begun, the echo's "m0" and "w" for the next round; then "p" and "--", as no echo is left.
    EXPECT_EQ(gLog, "-m0wp-m0wp--");
    EXPECT_EQ(Waiting(note), '-');

    // Data of the round under way waits until it is processed.
    const UIDRef second(fDataBase.get(), fDataBase->NewObject(kNoteBoss));
    gLog.clear();
    gWatched = second;
    {
        TransactionScope step("Touch both", UndoMode::kRegular);
        Touch();
        InterfacePtr<INote>(second)->Touch();
    }
    // Both data report on the second object. While the first is processed the second still waits,
    // hence "pww"; once its own turn comes it no longer does, hence "p--".
    EXPECT_EQ(gLog, "m0m0pwwp--");
}

TEST_F(M2MTest, AFailingTransactionDropsItsDataAndUndoSendsNothing)
{
    {
        TransactionScope step("Fail", UndoMode::kRegular);
        Touch();
        // The error is set after the message was delivered, so "m0" is logged, but the scope ends
        // in failure and no "p" follows.
        ErrorUtils::VokSetGlobalErrorCode(kGenericFailure);
    }
    EXPECT_EQ(gLog, "m0");
    {
        TransactionScope step("Touch", UndoMode::kRegular);
        Touch();
    }
    // Cleared so that the empty string below speaks for the undo alone, which changes the note
    // back without a message.
    gLog.clear();
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(gLog, "");
}

TEST_F(M2MTest, ARemovedListenerHearsNothingMoreAndDropsWhatItCollected)
{
    {
        TransactionScope step("Touch", UndoMode::kRegular);
        Touch();
        // Removed in mid-transaction: the second touch is not heard, and the data already made for
        // the first is dropped without a "p".
        M2M::RemoveListener(sListener.get());
        Touch();
    }
    EXPECT_EQ(gLog, "m0");
    // The listener serves the whole suite, so it has to be put back for the other tests. The log
    // is not cleared here, hence the leading "m0" in the last string.
    M2M::AddListener(sListener.get());
    {
        TransactionScope step("Touch", UndoMode::kRegular);
        Touch();
    }
    EXPECT_EQ(gLog, "m0m0p");
}

} // namespace
