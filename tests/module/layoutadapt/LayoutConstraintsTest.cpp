/*
 * Checks that a frame keeps one three-bit constraint value for each direction, both packed into
 * one stored byte, and that a command can set, clear, toggle, reset and undo them. In a value 4 is
 * pin start, 2 is fixed size and 1 is pin end. The fixture holds one frame with its constraints;
 * Run sends the command to it with data filled in by the test, and Stored shows the raw byte.
 * Setters and command never leave all three flags set, while a byte read from a stream is taken
 * over unchanged.
 */
#include "app/items/ItemClassIDs.h"
#include "host/cmd/CmdUtils.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/om/Boss.h"
#include "host/om/InterfacePtr.h"
#include "module/interfaces/ILayoutConstraints.h"
#include "module/interfaces/cmddata/ISetLayoutConstraintsCmdData.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <functional>

namespace {

using Data = ISetLayoutConstraintsCmdData;

class LayoutConstraintsTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        const UID spread = fDoc->AddSpread({{0, 0, 612, 792}});
        fFrame
            = fDoc->AddFrame(fDoc->SpreadLayer(spread, fDoc->DocumentLayers()[0], false), {10, 10, 60, 60});
        fConstraints = InterfacePtr<ILayoutConstraints>(fDoc->DataBase(), fFrame);
        ASSERT_TRUE(fConstraints);
    }
    void TearDown() override
    {
        // The interface belongs to an object of the fixture's document, so it is released before
        // the fixture is torn down.
        fConstraints = {};
        SpreadFixtureTest::TearDown();
    }

    /// Runs the command on the frame, with data filled by fill.
    ErrorCode Run(const std::function<void(Data&)>& fill) const
    {
        return RunCommand(kSetLayoutConstraintsCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(fDoc->DataBase(), {fFrame}));
            fill(*InterfacePtr<Data>(&cmd));
        });
    }

    // Writes just the slot of this interface, by the same call that reads it. The horizontal value
    // takes the high four bits and the vertical value the low four.
    IVokStream::Bytes Stored() const
    {
        Boss* boss = GetBoss(fConstraints.get());
        IVokStream out = IVokStream::ForWriting();
        boss->ReadWriteSlot(boss->FindSlot(fConstraints.get()), out);
        return out.TakeBytes();
    }

    UID fFrame;
    InterfacePtr<ILayoutConstraints> fConstraints;
};

TEST_F(LayoutConstraintsTest, SettersKeepThreeBitsAndNeverAllThree)
{
    EXPECT_EQ(fConstraints->GetHorizontalConstraint(), kLayoutConstraintFixedSize);
    EXPECT_EQ(fConstraints->GetVerticalConstraint(), kLayoutConstraintFixedSize);
    EXPECT_EQ(Stored(), IVokStream::Bytes{0x22});

    // 7 would be all three flags. Pin end gives way, which leaves 4 + 2 = 6.
    fConstraints->SetHorizontalConstraint(7);
    EXPECT_EQ(fConstraints->GetHorizontalConstraint(), 6);
    fConstraints->SetVerticalConstraint(0x0f);
    EXPECT_EQ(fConstraints->GetVerticalConstraint(), 6);
    // 9 is 1001 in binary; the fourth bit is dropped and pin end remains.
    fConstraints->SetVerticalConstraint(9);
    EXPECT_EQ(fConstraints->GetVerticalConstraint(), 1);
    EXPECT_EQ(Stored(), IVokStream::Bytes{0x61});

    // A reset goes back to fixed size, the value a new frame starts with, and not to zero.
    fConstraints->ResetVerticalConstraint();
    EXPECT_EQ(fConstraints->GetVerticalConstraint(), 2);
    EXPECT_EQ(fConstraints->GetHorizontalConstraint(), 6);
}

TEST_F(LayoutConstraintsTest, AByteReadIsStoredAsItIs)
{
    Boss* boss = GetBoss(fConstraints.get());
    // Both halves hold values that the setters would not store. The getters leave out the top bit
    // of each half and give 7, but the bit survives in the byte written back.
    IVokStream in = IVokStream::ForReading({0xff});
    boss->ReadWriteSlot(boss->FindSlot(fConstraints.get()), in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(fConstraints->GetHorizontalConstraint(), 7);
    EXPECT_EQ(fConstraints->GetVerticalConstraint(), 7);
    EXPECT_EQ(Stored(), IVokStream::Bytes{0xff});
}

TEST_F(LayoutConstraintsTest, TheCommandSetsTogglesAndResetsEachDirection)
{
    struct Case {
        const char* what;
        // The values held before the command runs.
        uint8 horizontal, vertical;
        std::function<void(Data&)> fill;
        uint8 wantHorizontal, wantVertical;
    };
    const Case cases[] = {
        {"toggling pin end of pin start and fixed size gives up fixed size", 6, 6,
            [](Data& d) {
                // 6 with pin end switched on would be 7. Here the flag just toggled on is kept and
                // fixed size goes, leaving 5, whereas the plain setter turns 7 into 6.
                d.SetHorizontalFlags(Data::kKeepFlag, Data::kKeepFlag, Data::kToggleFlag);
                d.SetVerticalFlags(Data::kKeepFlag, Data::kKeepFlag, Data::kToggleFlag);
            },
            5, 5},
        {"toggling fixed size of both pins gives up pin end", 5, 5,
            [](Data& d) { d.SetVerticalFlags(Data::kKeepFlag, Data::kToggleFlag, Data::kKeepFlag); }, 5, 6},
        {"setting all three stores pin start and fixed size", 0, 0,
            [](Data& d) { d.SetHorizontalFlags(Data::kSetFlag, Data::kSetFlag, Data::kSetFlag); }, 6, 0},
        {"set and clear replace the masked flags only", 1, 4,
            [](Data& d) {
                // Pin start is added to the pin end already held: 4 + 1 = 5.
                d.SetHorizontalFlags(Data::kSetFlag, Data::kKeepFlag, Data::kKeepFlag);
                // Pin start is cleared from 4 and fixed size is set, which leaves 2.
                d.SetVerticalFlags(Data::kClearFlag, Data::kSetFlag, Data::kKeepFlag);
            },
            5, 2},
        {"a reset after flags drops them", 1, 4,
            [](Data& d) {
                d.SetVerticalFlags(Data::kSetFlag, Data::kToggleFlag, Data::kSetFlag);
                // The last call wins: the result is the fixed size of a reset, with nothing of the
                // flags set above.
                d.ResetVerticalConstraint();
            },
            1, 2},
        {"flags after a reset cancel it", 1, 4,
            [](Data& d) {
                d.ResetVerticalConstraint();
                // Pin end is added to the 4 held before, giving 5. Had the reset still counted,
                // the result would be 2 + 1 = 3.
                d.SetVerticalFlags(Data::kKeepFlag, Data::kKeepFlag, Data::kSetFlag);
            },
            1, 5},
        {"a horizontal reset leaves the vertical direction", 1, 4,
            [](Data& d) { d.ResetHorizontalConstraint(); }, 2, 4},
    };
    for (const Case& c : cases) {
        fConstraints->SetHorizontalConstraint(c.horizontal);
        fConstraints->SetVerticalConstraint(c.vertical);
        EXPECT_EQ(Run(c.fill), kNoError) << c.what;
        EXPECT_EQ(fConstraints->GetHorizontalConstraint(), c.wantHorizontal) << c.what;
        EXPECT_EQ(fConstraints->GetVerticalConstraint(), c.wantVertical) << c.what;
    }
}

TEST_F(LayoutConstraintsTest, TheCommandIsUndone)
{
    // Starting from fixed size, this sets 4 and 1 and clears 2, so undo must lead from 5 back to
    // 2.
    ASSERT_EQ(Run([](Data& d) { d.SetHorizontalFlags(Data::kSetFlag, Data::kClearFlag, Data::kSetFlag); }),
        kNoError);
    EXPECT_EQ(fConstraints->GetHorizontalConstraint(), 5);
    VokString name = UndoHistory::GetUndoName();
    name.Translate();
    EXPECT_EQ(name.GetText(), "Set Layout Constraints");
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(fConstraints->GetHorizontalConstraint(), 2);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(fConstraints->GetHorizontalConstraint(), 5);
}

TEST_F(LayoutConstraintsTest, CopyFromTakesAllThreeBytes)
{
    InterfacePtr<ICommand> a(CmdUtils::CreateCommand(kSetLayoutConstraintsCmdBoss));
    InterfacePtr<ICommand> b(CmdUtils::CreateCommand(kSetLayoutConstraintsCmdBoss));
    InterfacePtr<Data> from(a), to(b);
    from->SetHorizontalFlags(Data::kSetFlag, Data::kToggleFlag, Data::kClearFlag);
    from->ResetVerticalConstraint();
    to->CopyFrom(from.get());
    EXPECT_EQ(to->GetMask(), from->GetMask());
    EXPECT_EQ(to->GetValues(), from->GetValues());
    EXPECT_EQ(to->GetToggles(), from->GetToggles());
    // The bytes are laid out like the stored one, with horizontal pin start at 0x40, fixed size at
    // 0x20 and pin end at 0x10. Set and clear both enter the mask, and set also enters the values.
    // A toggle enters the toggles alone. The vertical reset is the 0x08.
    EXPECT_EQ(from->GetMask(), 0x40 | 0x10 | 0x08);
    EXPECT_EQ(from->GetValues(), 0x40);
    EXPECT_EQ(from->GetToggles(), 0x20);
}

} // namespace
