/*
 * Checks the layout policy of a single object: its starting value, which values it accepts, how a
 * change is marked and undone, and its stored form. The object belongs to a class defined here
 * with that one interface and lives in a database of its own, so modified flag and undo steps
 * reflect the policy alone. Changes go through the interface, while ReadWrite moves the stored
 * bytes directly.
 */
#include "host/db/IDataBase.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/om/Boss.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "tests/support/AppFixture.h"

namespace {

/// A boss with nothing but a layout policy, so that nothing else of a page takes part.
constexpr ClassID kLayoutOnlyBoss{0x7f0201};

class LayoutObjectTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The object model can still hold the class from an earlier test, so it is added only if
        // it is not yet defined.
        if (!TheObjectModel().IsClassDefined(kLayoutOnlyBoss)) {
            const BossEntry entries[] = {{ILayoutObject::kIID, kLayoutObjectImpl}};
            TheObjectModel().AddClass(kLayoutOnlyBoss, kInvalidClass, entries);
        }
        fDataBase = CreateDataBase("layout");
        fUID = fDataBase->NewObject(kLayoutOnlyBoss);
        fPolicy = InterfacePtr<ILayoutObject>(fDataBase.get(), fUID);
        ASSERT_TRUE(fPolicy);
    }
    void TearDown() override
    {
        // The order matters: the undo history lets go of the database first, then the interface is
        // released, and only then is the database destroyed.
        UndoHistory::ForgetDataBase(fDataBase.get());
        fPolicy = {};
        fDataBase.reset();
        AppTest::TearDown();
    }

    // The stream decides the direction: one made for writing receives the policy, one made for
    // reading replaces it.
    void ReadWrite(IVokStream& s) const
    {
        Boss* boss = fDataBase->FindBoss(fUID);
        boss->ReadWriteSlot(boss->FindSlot(fPolicy.get()), s);
    }

    std::unique_ptr<IDataBase> fDataBase;
    UID fUID;
    InterfacePtr<ILayoutObject> fPolicy;
};

TEST_F(LayoutObjectTest, PagesCarryALayoutPolicyThatStartsOff)
{
    EXPECT_TRUE(TheObjectModel().ClassHasInterface(kPageObjectBoss, ILayoutObject::kIID));
    EXPECT_EQ(fPolicy->GetLayoutPolicy(), ILayoutObject::kLayoutPolicyOff);
}

TEST_F(LayoutObjectTest, OnlyANewValueIsStoredAndUndone)
{
    struct Case {
        // The value in place before, the value passed to the setter, and the value expected
        // afterwards.
        int32 held;
        int32 set;
        int32 after;
    };
    const Case cases[] = {
        {0, -1, 0},
        {0, 0, 0},
        {0, 3, 3},
        {3, 3, 3},
        {3, -1, 3},
        {4, 5, 5},
        {5, 0, 0},
        // Values outside the enumeration change nothing: no file could give them back.
        {0, 7, 0},
        {2, -2, 2},
    };
    for (const Case& c : cases) {
        fPolicy->SetLayoutPolicy(c.held);
        // Clears the mark that putting the held value in place may have left, so that the flag
        // speaks for the tested store alone.
        fDataBase->SetModified(false);
        const int32 steps = UndoHistory::CountUndoSteps();
        {
            // The inner block closes the step before the counts are compared. A step in which
            // nothing changed must not be counted.
            TransactionScope step("Set Layout Policy", UndoMode::kRegular);
            fPolicy->SetLayoutPolicy(c.set);
        }
        EXPECT_EQ(fPolicy->GetLayoutPolicy(), c.after) << c.held << " <- " << c.set;
        const bool changed = c.after != c.held;
        EXPECT_EQ(fDataBase->IsModified(), changed) << c.held << " <- " << c.set;
        EXPECT_EQ(UndoHistory::CountUndoSteps(), steps + (changed ? 1 : 0)) << c.held << " <- " << c.set;
        // Without a change there is no step of this round to undo.
        if (!changed)
            continue;
        // The object was marked before the store, so undo finds the value held before.
        ASSERT_TRUE(UndoHistory::Undo());
        EXPECT_EQ(fPolicy->GetLayoutPolicy(), c.held) << c.held << " <- " << c.set;
        ASSERT_TRUE(UndoHistory::Redo());
        EXPECT_EQ(fPolicy->GetLayoutPolicy(), c.after) << c.held << " <- " << c.set;
    }
}

TEST_F(LayoutObjectTest, StoresAMarkerThenThePolicy)
{
    fPolicy->SetLayoutPolicy(ILayoutObject::kLayoutPolicyGuideBased);
    IVokStream out = IVokStream::ForWriting();
    ReadWrite(out);
    // Four marker bytes, then the policy as a 32-bit number with its lowest byte first: guide
    // based is 4, hence 4, 0, 0, 0.
    EXPECT_EQ(out.TakeBytes(), (IVokStream::Bytes{0xB1, 0xF1, 0x1C, 0x0B, 4, 0, 0, 0}));

    // The marker is not checked when read.
    IVokStream in = IVokStream::ForReading({0, 0, 0, 0, 3, 0, 0, 0});
    ReadWrite(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(fPolicy->GetLayoutPolicy(), ILayoutObject::kLayoutPolicyScale);

    // The marker is complete but just one of the policy's four bytes follows, so the read must
    // fail.
    IVokStream shortStream = IVokStream::ForReading({0xB1, 0xF1, 0x1C, 0x0B, 1});
    ReadWrite(shortStream);
    EXPECT_TRUE(shortStream.Failed());
}

} // namespace
