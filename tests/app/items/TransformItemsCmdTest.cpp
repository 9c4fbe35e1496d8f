#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/data/IInt32ValueData.h"
#include "host/db/Transaction.h"
#include "host/items/IItemLockData.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/items/geometry/TransformCmds.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

namespace {

class TransformItemsCmdTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        SpreadFixtureTest::SetUp();
        fSpread = fDoc->AddSpread({{0, 0, 612, 792}});
        fContent = fDoc->SpreadLayer(fSpread, fDoc->DocumentLayers()[0], false);
    }

    ErrorCode Transform(std::initializer_list<UID> items, const Transform::CoordinateSpace& space,
        const Transform::TransformOrigin& origin, const ItemTransformRecord& record, int32 mode)
    {
        return RunCommand(kTransformItemsCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(fDoc->DataBase(), items));
            CmdUtils::DataOf<ITransformMatrixData>(&cmd)->SetTransform(space, origin, record, mode);
        });
    }
    ErrorCode Move(std::initializer_list<UID> items, VokReal dx, VokReal dy, int32 mode)
    {
        return Transform(items, Transform::SpreadCoordinates(), {},
            {Transform::TransformKind::kConcatenate, VokMatrix::Translation(dx, dy), 0}, mode);
    }
    ErrorCode Lock(std::initializer_list<UID> items, int32 value)
    {
        return RunCommand(kLockItemsCmdBoss, [&](ICommand& cmd) {
            cmd.SetItemList(UIDList(fDoc->DataBase(), items));
            CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(value);
        });
    }
    VokRect InSpread(UID item) const
    {
        InterfacePtr<IGeometry> g(fDoc->DataBase(), item);
        InterfacePtr<ITransform> t(fDoc->DataBase(), item);
        return g->GetPathBoundingBox(t->GetInnerToSpreadMatrix());
    }
    bool IsLocked(UID item) const { return InterfacePtr<IItemLockData>(fDoc->DataBase(), item)->IsLocked(); }

    UID fSpread;
    UID fContent;
};

TEST_F(TransformItemsCmdTest, RecordsConcatenateOrReplaceInTheirSpace)
{
    using Transform::TransformKind;
    struct Case {
        const char* what;
        Transform::CoordinateSpace space;
        Transform::TransformOrigin origin;
        ItemTransformRecord record;
        VokRect after;
    };
    // The frame is (100, 100, 200, 150) in its spread, its inner origin at its top-left.
    const Case cases[] = {
        {"move in spread coordinates", Transform::SpreadCoordinates(), {},
            {TransformKind::kConcatenate, VokMatrix::Translation(10, -20), 0}, {110, 80, 210, 130}},
        {"scale about the spread's origin", Transform::SpreadCoordinates(),
            {0, Transform::SpreadCoordinates(), 1, {}, {}, 1},
            {TransformKind::kConcatenate, VokMatrix::Scale(2, 2), 0}, {200, 200, 400, 300}},
        {"scale about the item's own origin", Transform::SpreadCoordinates(),
            {0, Transform::InnerCoordinates(), 1, {}, {}, 1},
            {TransformKind::kConcatenate, VokMatrix::Scale(2, 2), 0}, {100, 100, 300, 200}},
        {"scale about the item's centre", Transform::SpreadCoordinates(),
            {0, Transform::InnerCoordinates(), 1, {50, 25}, {}, 1},
            {TransformKind::kConcatenate, VokMatrix::Scale(2, 2), 0}, {50, 75, 250, 175}},
        {"move in inner coordinates of a scaled space", {Transform::Space::kInner, VokMatrix::Scale(2, 2)},
            {}, {TransformKind::kConcatenate, VokMatrix::Translation(10, 0), 0}, {105, 100, 205, 150}},
        {"replace everything", Transform::ParentCoordinates(), {},
            {TransformKind::kReplace, VokMatrix::Translation(7, 9), Transform::kAllParts}, {7, 9, 107, 59}},
    };
    for (const Case& c : cases) {
        const UID frame = fDoc->AddFrame(fContent, {100, 100, 200, 150});
        EXPECT_EQ(Transform({frame}, c.space, c.origin, c.record, 0), kNoError) << c.what;
        EXPECT_EQ(InSpread(frame), c.after) << c.what;
    }
}

TEST_F(TransformItemsCmdTest, ReplacingTheScaleTwiceDoesNotCompound)
{
    const UID frame = fDoc->AddFrame(fContent, {100, 100, 200, 150});
    const ItemTransformRecord scale{Transform::TransformKind::kReplace,
        VokMatrix::Scale(3, 0.5) * VokMatrix::Rotation(30), Transform::kScalePart};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(Transform({frame}, Transform::ParentCoordinates(), {}, scale, 0), kNoError);
        // Only the scale is taken: no rotation, and the origin stays put.
        EXPECT_EQ(InterfacePtr<ITransform>(fDoc->DataBase(), frame)->GetInnerToParentMatrix(),
            (VokMatrix{3, 0, 0, 0.5, 100, 100}));
    }
}

TEST_F(TransformItemsCmdTest, LockedItemsStayUnlessPagesTravelWithTheirItems)
{
    const UID free = fDoc->AddFrame(fContent, {0, 0, 10, 10});
    const UID locked = fDoc->AddFrame(fContent, {20, 0, 30, 10});
    ASSERT_EQ(Lock({locked}, kLockItems), kNoError);

    EXPECT_EQ(Move({free, locked}, 5, 0, 0), kNoError);
    EXPECT_EQ(InSpread(free), (VokRect{5, 0, 15, 10}));
    EXPECT_EQ(InSpread(locked), (VokRect{20, 0, 30, 10}));

    // Only locked items, and they are to stay: the command fails and nothing changes.
    const int32 steps = UndoHistory::CountUndoSteps();
    EXPECT_EQ(Move({locked}, 5, 0, 0), kLockedItemsOnlyError);
    EXPECT_EQ(InSpread(locked), (VokRect{20, 0, 30, 10}));
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps);

    EXPECT_EQ(Move({free, locked}, 0, 7, kTransformMovesLockedItems), kNoError);
    EXPECT_EQ(InSpread(free), (VokRect{5, 7, 15, 17}));
    EXPECT_EQ(InSpread(locked), (VokRect{20, 7, 30, 17}));
    EXPECT_TRUE(IsLocked(locked));
    // Pages travel too; seen before their spread centres its pages on its origin again.
    const UID page = fDoc->Spread(fSpread)->GetPageUIDAt(0);
    TransactionScope step("Move a page", UndoMode::kRegular);
    EXPECT_EQ(Move({page}, 100, 0, kTransformMovesLockedItems), kNoError);
    EXPECT_EQ(InSpread(page), (VokRect{100, 0, 712, 792}));
}

TEST_F(TransformItemsCmdTest, LockingAndMovingAreUndone)
{
    const UID frame = fDoc->AddFrame(fContent, {0, 0, 10, 10});
    const UID guide = fDoc->AddGuide(fContent, true, 50, 0, 100);
    ASSERT_EQ(Lock({frame, guide}, kLockItems), kNoError);
    ASSERT_EQ(Move({frame, guide}, 3, 4, kTransformMovesLockedItems), kNoError);
    ASSERT_EQ(Lock({frame}, kUnlockItems), kNoError);
    EXPECT_FALSE(IsLocked(frame));
    EXPECT_TRUE(IsLocked(guide));

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_TRUE(IsLocked(frame));
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(InSpread(frame), (VokRect{0, 0, 10, 10}));
    EXPECT_EQ(InSpread(guide), (VokRect{0, 50, 100, 50}));
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_FALSE(IsLocked(frame));
    EXPECT_FALSE(IsLocked(guide));
    ASSERT_TRUE(UndoHistory::Redo());
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(InSpread(guide), (VokRect{3, 54, 103, 54}));
}

} // namespace
