/*
 * Runs item commands against a small document and compares every stored byte before and after.
 * Tables of cases supply a function that builds the command from a fresh document. An effect case
 * is processed, checked, undone and redone; a refusal case must return its error and leave the
 * bytes as they were. The separate tests at the end cover what the tables can't express: a list
 * that stops halfway, guides that already have an owner, the utility wrapper around resizing, and
 * a command without its own undo step.
 */
#include "app/items/ItemClassIDs.h"
#include "host/base/ErrorUtils.h"
#include "host/cmd/CmdUtils.h"
#include "host/commands/CommandIDs.h"
#include "host/commands/IBoundsCmdData.h"
#include "host/commands/ICommandListData.h"
#include "host/commands/IDeletionGuard.h"
#include "host/commands/IResizeItemsCmdData.h"
#include "host/commands/IScrapItem.h"
#include "host/data/IBoolData.h"
#include "host/data/IInt32ValueData.h"
#include "host/data/ITargetRefData.h"
#include "host/items/IGuideItemData.h"
#include "host/items/IHierarchy.h"
#include "host/items/IItemBoundsUtils.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpread.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"
#include "tests/support/StoredBytes.h"

#include <functional>

namespace {

/// One spread of two pages; two frames (the first with a content frame inside) on the
/// content layer and a guide on the guide layer.
struct Doc {
    // The coordinates are the base of the numbers expected below. The frame is 100 wide and 50
    // high with its matrix at (10, 20), and the other frame is 50 by 60. In the content layer the
    // frame has index 0 and the other index 1; the guide is alone in its layer.
    Doc()
    {
        spread = fixture.AddSpread({{0, 0, 300, 400}, {300, 0, 600, 400}});
        content = fixture.SpreadLayer(spread, fixture.DocumentLayers()[0], false);
        guides = fixture.SpreadLayer(spread, fixture.DocumentLayers()[0], true);
        frame = fixture.AddFrame(content, {10, 20, 110, 70});
        inner = fixture.AddChild(frame, kFrameItemBoss);
        other = fixture.AddFrame(content, {200, 200, 250, 260});
        guide = fixture.AddGuide(guides, true, 50, 0, 600);
    }
    IDataBase* db() const { return fixture.DataBase(); }
    UIDList List(std::initializer_list<UID> uids) const { return UIDList(db(), uids); }
    UIDRef Ref(UID uid) const { return {db(), uid}; }
    // A deleted UID has no class any more, so this can be asked of objects that are gone without
    // querying an interface on them.
    bool Alive(UID uid) const { return db()->GetClass(uid) != kInvalidClass; }
    UID Parent(UID uid) const { return InterfacePtr<IHierarchy>(db(), uid)->GetParentUID(); }
    // Gives -1 when the child is not in that parent, which the deletion check relies on.
    int32 IndexIn(UID parent, UID child) const
    {
        return InterfacePtr<IHierarchy>(db(), parent)->GetChildIndex(child);
    }
    // Measured in spread coordinates, so the result depends on both the item's inner box and its
    // matrix. Cases that must tell the two apart check the matrix as well.
    VokRect SpreadBounds(UID uid) const
    {
        return QueryUtils<IItemBoundsUtils>()->GetItemBounds(
            Ref(uid), Transform::SpreadCoordinates(), Geometry::BoundsKind::kPath);
    }
    UID Owner(UID guide) const { return InterfacePtr<IGuideItemData>(db(), guide)->GetOwnerSpread(); }
    UID Page(int32 i) const { return fixture.Spread(spread)->GetPageUIDAt(i); }
    VokMatrix Matrix(UID uid) const { return InterfacePtr<ITransform>(db(), uid)->GetInnerToParentMatrix(); }

    SpreadFixture fixture;
    UID spread, content, guides, frame, inner, other, guide;
};

/// A command of that class with the item list, given its data by fill.
InterfacePtr<ICommand> MakeCommand(
    ClassID cls, const UIDList& items, const std::function<void(ICommand&)>& fill = {})
{
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    cmd->SetItemList(items);
    // Commands that need nothing beyond the item list pass no filler, and an empty function must
    // not be called.
    if (fill)
        fill(*cmd);
    return cmd;
}

// The object itself supplies its delete command, so one helper serves a frame, a guide and a whole
// spread.
InterfacePtr<ICommand> DeleteCommandOf(const Doc& d, UID uid)
{
    InterfacePtr<IScrapItem> scrap(d.db(), uid);
    return InterfacePtr<ICommand>(scrap->GetDeleteCmd(kTrue));
}

// The rectangles are captured by value, because the returned function outlives this call's
// arguments.
std::function<void(ICommand&)> Bounds(std::vector<VokRect> rects, Transform::CoordinateSpace space)
{
    return [=](ICommand& cmd) {
        CmdUtils::DataOf<IBoundsCmdData>(&cmd)->Set(rects, space, Geometry::BoundsKind::kPath);
    };
}

// The space given here belongs to the command; the record carries its own. The two have to agree,
// or the command is refused.
std::function<void(ICommand&)> Resize(ItemResizeRecord record, Transform::TransformOrigin origin,
    Transform::CoordinateSpace space = Transform::SpreadCoordinates(), int32 options = kResizeOptionNone)
{
    return [=](ICommand& cmd) {
        CmdUtils::DataOf<IResizeItemsCmdData>(&cmd)->SetResize(
            space, Geometry::BoundsKind::kPath, origin, record, options);
    };
}

// The point is a fraction of the item's bounds: (0, 0) is the left-top corner and (1, 1) the
// right-bottom one, so the same origin fits items of different size.
Transform::TransformOrigin RelativeOrigin(VokReal fx, VokReal fy)
{
    Transform::TransformOrigin o;
    o.kind = Transform::TransformOrigin::kRelativeToBounds;
    o.point = {fx, fy};
    return o;
}

// Sizes are marked as measured in spread coordinates. A caller that resizes in another space must
// overwrite the record's space too.
ItemResizeRecord SizeRecord(int64 kind, VokReal w, VokReal h)
{
    ItemResizeRecord r;
    r.kind = kind;
    r.width = w;
    r.height = h;
    r.space = Transform::SpreadCoordinates();
    return r;
}

// The document is held by reference and so must outlive the returned function. MakeCommand runs
// the filler at once, while the case's document exists.
std::function<void(ICommand&)> ParentAt(const Doc& d, UID parent, int32 index)
{
    return [&d, parent, index](ICommand& cmd) {
        CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(d.Ref(parent));
        CmdUtils::DataOf<IInt32ValueData>(&cmd)->Set(index);
    };
}

std::function<void(ICommand&)> OwnerIs(const Doc& d, UID owner)
{
    return [&d, owner](ICommand& cmd) { CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(d.Ref(owner)); };
}

// Both functions receive the document, so a row holds no UIDs of its own and can be defined before
// any document exists.
struct EffectCase {
    const char* name;
    std::function<InterfacePtr<ICommand>(const Doc&)> make;
    std::function<void(const Doc&)> check;
};

const EffectCase kEffects[] = {
    {"delete a frame with its content", [](const Doc& d) { return DeleteCommandOf(d, d.frame); },
        [](const Doc& d) {
            EXPECT_FALSE(d.Alive(d.frame));
            EXPECT_FALSE(d.Alive(d.inner));
            EXPECT_EQ(d.IndexIn(d.content, d.frame), -1);
            // The other frame moves from index 1 to 0, so the deleted frame leaves no gap in its
            // layer.
            EXPECT_EQ(d.IndexIn(d.content, d.other), 0);
        }},
    {"delete a spread with everything in it", [](const Doc& d) { return DeleteCommandOf(d, d.spread); },
        [](const Doc& d) {
            // The deletion has to reach down through both layers to the nested content frame,
            // while the document itself stays.
            for (UID uid : {d.spread, d.content, d.guides, d.frame, d.inner, d.other, d.guide})
                EXPECT_FALSE(d.Alive(uid));
            EXPECT_TRUE(d.Alive(d.fixture.Document()));
        }},
    {"delete an item and, listed after it, its content",
        [](const Doc& d) {
            // Deleting the frame already takes the inner one with it. Meeting the inner UID again
            // later in the list must not turn into an error.
            return MakeCommand(kDeleteItemsCmdBoss, d.List({d.frame, d.inner}));
        },
        [](const Doc& d) { EXPECT_FALSE(d.Alive(d.inner)); }},
    {"a compound deletion runs its list",
        [](const Doc& d) {
            // The item list stays empty, since the work comes from the commands appended to the
            // list.
            return MakeCommand(kCompoundDeleteCmdBoss, UIDList(d.db()), [&d](ICommand& cmd) {
                auto* list = CmdUtils::DataOf<ICommandListData>(&cmd);
                list->Append(DeleteCommandOf(d, d.other).get());
                list->Append(DeleteCommandOf(d, d.guide).get());
            });
        },
        [](const Doc& d) {
            EXPECT_FALSE(d.Alive(d.other));
            EXPECT_FALSE(d.Alive(d.guide));
            EXPECT_TRUE(d.Alive(d.frame));
        }},
    {"unparent keeps the item in the database",
        [](const Doc& d) { return MakeCommand(kUnparentItemsCmdBoss, d.List({d.frame})); },
        [](const Doc& d) {
            EXPECT_TRUE(d.Alive(d.frame));
            EXPECT_EQ(d.Parent(d.frame), kInvalidUID);
            // The content frame stays attached to its parent, so the whole branch is taken out as
            // one piece.
            EXPECT_EQ(d.Parent(d.inner), d.frame);
        }},
    {"parent two items at the front of another layer, in their order",
        [](const Doc& d) {
            // The list order is the reverse of the order in the content layer, which shows that
            // the list decides. The guide, at index 0 before, is pushed to 2.
            return MakeCommand(kParentItemsCmdBoss, d.List({d.other, d.frame}), ParentAt(d, d.guides, 0));
        },
        [](const Doc& d) {
            EXPECT_EQ(d.IndexIn(d.guides, d.other), 0);
            EXPECT_EQ(d.IndexIn(d.guides, d.frame), 1);
            EXPECT_EQ(d.IndexIn(d.guides, d.guide), 2);
            // Both layers belong to the same spread, and the frame keeps its matrix when it
            // changes parent.
            EXPECT_EQ(d.Matrix(d.frame), VokMatrix::Translation(10, 20));
        }},
    {"parent within the same layer reorders",
        [](const Doc& d) {
            // The other frame starts at index 1, so index 0 is a real move.
            return MakeCommand(kParentItemsCmdBoss, d.List({d.other}), ParentAt(d, d.content, 0));
        },
        [](const Doc& d) { EXPECT_EQ(d.IndexIn(d.content, d.other), 0); }},
    {"transform bounds in spread coordinates keeps the matrix",
        [](const Doc& d) {
            // With the matrix kept at (10, 20), the inner box has to become {-10, -20, 40, 10} for
            // the bounds to read {0, 0, 50, 30} in the spread.
            return MakeCommand(kTransformBoundsCmdBoss, d.List({d.frame}),
                Bounds({{0, 0, 50, 30}}, Transform::SpreadCoordinates()));
        },
        [](const Doc& d) {
            EXPECT_EQ(d.SpreadBounds(d.frame), (VokRect{0, 0, 50, 30}));
            EXPECT_EQ(d.Matrix(d.frame), VokMatrix::Translation(10, 20));
        }},
    {"one rectangle for every item, in inner coordinates",
        [](const Doc& d) {
            return MakeCommand(kTransformBoundsCmdBoss, d.List({d.frame, d.other}),
                Bounds({{0, 0, 5, 5}}, Transform::InnerCoordinates()));
        },
        [](const Doc& d) {
            // The same inner rectangle lands in two places because each item adds its own
            // translation: (10, 20) gives {10, 20, 15, 25} and (200, 200) gives {200, 200, 205,
            // 205}.
            EXPECT_EQ(d.SpreadBounds(d.frame), (VokRect{10, 20, 15, 25}));
            EXPECT_EQ(d.SpreadBounds(d.other), (VokRect{200, 200, 205, 205}));
        }},
    {"set the size about the right-bottom corner",
        [](const Doc& d) {
            return MakeCommand(kResizeItemsCmdBoss, d.List({d.frame}),
                Resize(SizeRecord(ItemResizeRecord::kSetSize, 40, 10), RelativeOrigin(1, 1)));
        },
        [](const Doc& d) {
            // The corner (110, 70) stays fixed, so the left edge is 110 - 40 = 70 and the top edge
            // is 70 - 10 = 60.
            EXPECT_EQ(d.SpreadBounds(d.frame), (VokRect{70, 60, 110, 70}));
            EXPECT_EQ(d.Matrix(d.frame), VokMatrix::Translation(10, 20));
        }},
    {"add to the size about a point of the spread",
        [](const Doc& d) {
            Transform::TransformOrigin at;
            at.space = Transform::SpreadCoordinates();
            // The point is halfway along the frame's top edge. The width goes from 100 to 200, so
            // each side moves from 50 to 100 away from x = 60, giving -40 and 160. The height goes
            // from 50 to 25 with the top fixed at 20, giving a bottom of 45.
            at.point = {60, 20};
            return MakeCommand(kResizeItemsCmdBoss, d.List({d.frame}),
                Resize(SizeRecord(ItemResizeRecord::kAddToSize, 100, -25), at));
        },
        [](const Doc& d) {
            EXPECT_EQ(d.SpreadBounds(d.frame), (VokRect{-40, 20, 160, 45}));
        }},
    {"a shrink below zero is clamped when asked",
        [](const Doc& d) {
            // A width of 100 - 500 would be -400. With the clamp it becomes 0, so the right edge
            // meets the left one at 10 and the height stays as it was.
            return MakeCommand(kResizeItemsCmdBoss, d.List({d.frame}),
                Resize(SizeRecord(ItemResizeRecord::kAddToSize, -500, 0), RelativeOrigin(0, 0),
                    Transform::SpreadCoordinates(), kResizeOptionClampAtZero));
        },
        [](const Doc& d) {
            EXPECT_EQ(d.SpreadBounds(d.frame), (VokRect{10, 20, 10, 70}));
        }},
    {"hand a guide from its spread to a page",
        [](const Doc& d) {
            // The guide starts out owned by the spread, so naming the second page is a change of
            // owner.
            return MakeCommand(kSetGuideOwnerCmdBoss, d.List({d.guide}), OwnerIs(d, d.Page(1)));
        },
        [](const Doc& d) { EXPECT_EQ(d.Owner(d.guide), d.Page(1)); }},
};

class ItemCommandsTest : public AppTest, public ::testing::WithParamInterface<EffectCase> { };

TEST_P(ItemCommandsTest, TakesEffectAndUndoRedoRestoreEveryStoredByte)
{
    Doc d;
    // Taken before the command is even created, so a stored change made while building it would
    // count as well.
    const DocumentBytes before = StoredBytes(*d.db());
    InterfacePtr<ICommand> cmd = GetParam().make(d);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);
    GetParam().check(d);
    const DocumentBytes after = StoredBytes(*d.db());
    // Without a difference here, the undo comparison below would pass for a command that did
    // nothing.
    EXPECT_NE(after, before);

    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*d.db()), before);
    ASSERT_TRUE(UndoHistory::Redo());
    // Redo must give the same bytes, not just an equivalent document.
    EXPECT_EQ(StoredBytes(*d.db()), after);
    // The case's check runs a second time, since redone objects must also answer through their
    // interfaces.
    GetParam().check(d);
}

INSTANTIATE_TEST_SUITE_P(Commands, ItemCommandsTest, ::testing::ValuesIn(kEffects),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The generic failure is the default, so a row names an error only when it expects a more specific
// one.
struct RefusalCase {
    const char* name;
    std::function<InterfacePtr<ICommand>(const Doc&)> make;
    ErrorCode error = kGenericFailure;
};

// Several rows put a good item ahead of the bad one. A command that changed items one by one
// before finding the fault would then leave a trace in the bytes.
const RefusalCase kRefusals[] = {
    {"delete a UID that names nothing, after a real item",
        [](const Doc& d) {
            return MakeCommand(kDeleteItemsCmdBoss, d.List({d.frame, UID{9999}}));
        }},
    {"delete the document",
        [](const Doc& d) {
            return MakeCommand(kDeleteItemsCmdBoss, d.List({d.other, d.fixture.Document()}));
        }},
    {"delete an item whose content may not be deleted",
        [](const Doc& d) {
            // This writes to the document while the command is being built. The block sits on the
            // content, not on the listed frame, so the command has to look below the items it is
            // given.
            InterfacePtr<IDeletionGuard>(d.db(), d.inner)->SetDeletionBlocked(kTrue);
            return MakeCommand(kDeleteItemsCmdBoss, d.List({d.other, d.frame}));
        },
        kDeletionBlockedError},
    {"parent an item under its own content",
        [](const Doc& d) {
            // The target is a child of the frame being moved, so accepting it would make a loop in
            // the hierarchy.
            return MakeCommand(kParentItemsCmdBoss, d.List({d.other, d.frame}), ParentAt(d, d.inner, -1));
        }},
    {"parent at an index past the children that stay",
        [](const Doc& d) {
            // The layer has two children, but the frame being moved does not count. One child
            // stays, which makes 0 and 1 the valid indexes.
            return MakeCommand(kParentItemsCmdBoss, d.List({d.frame}), ParentAt(d, d.content, 2));
        }},
    {"parent under an object of another database",
        [](const Doc& d) {
            // The reference has no database, so it can't match the one the frame lives in.
            return MakeCommand(kParentItemsCmdBoss, d.List({d.frame}),
                [](ICommand& cmd) { CmdUtils::DataOf<ITargetRefData>(&cmd)->Set(UIDRef(nullptr, UID{5})); });
        }},
    {"transform bounds with neither one rectangle nor one for each item",
        [](const Doc& d) {
            // Two rectangles for three items can be neither shared nor paired off.
            return MakeCommand(kTransformBoundsCmdBoss, d.List({d.frame, d.other, d.guide}),
                Bounds({{0, 0, 1, 1}, {0, 0, 2, 2}}, Transform::InnerCoordinates()));
        }},
    {"transform bounds to an inside-out rectangle",
        [](const Doc& d) {
            // The second rectangle has its left edge at 5 and its right at 0. The first is valid,
            // and still the first frame must stay unchanged.
            return MakeCommand(kTransformBoundsCmdBoss, d.List({d.frame, d.other}),
                Bounds({{0, 0, 5, 5}, {5, 0, 0, 5}}, Transform::InnerCoordinates()));
        }},
    {"resize below zero",
        [](const Doc& d) {
            // The other frame is 50 wide and would end at -10, while the first frame would end at
            // a valid 40. One bad item refuses the whole command, as no clamp is asked for here.
            return MakeCommand(kResizeItemsCmdBoss, d.List({d.other, d.frame}),
                Resize(SizeRecord(ItemResizeRecord::kAddToSize, -60, 0), RelativeOrigin(0, 0)));
        }},
    {"resize with sizes measured in another space",
        [](const Doc& d) {
            // SizeRecord marks the sizes as spread coordinates, while the command is told to work
            // in inner ones.
            return MakeCommand(kResizeItemsCmdBoss, d.List({d.frame}),
                Resize(SizeRecord(ItemResizeRecord::kSetSize, 5, 5), RelativeOrigin(0, 0),
                    Transform::InnerCoordinates()));
        }},
    {"resize with a record kind the host does not know",
        [](const Doc& d) {
            return MakeCommand(
                kResizeItemsCmdBoss, d.List({d.frame}), Resize(SizeRecord(7, 5, 5), RelativeOrigin(0, 0)));
        }},
    {"give a frame a guide owner",
        [](const Doc& d) {
            // The guide could take the page as its owner, but the frame listed with it is no
            // guide, so neither is changed.
            return MakeCommand(kSetGuideOwnerCmdBoss, d.List({d.guide, d.frame}), OwnerIs(d, d.Page(0)));
        }},
};

class RefusedItemCommandsTest : public AppTest, public ::testing::WithParamInterface<RefusalCase> { };

// Run inside a sequence whose error the caller clears, so that no rollback hides a change.
TEST_P(RefusedItemCommandsTest, FailsAndChangesNothing)
{
    Doc d;
    InterfacePtr<ICommand> cmd = GetParam().make(d);
    // Taken after the command is built, because one case blocks a deletion in the document while
    // building. That write belongs to the set-up and must not count as a change.
    const DocumentBytes before = StoredBytes(*d.db());
    const int32 steps = UndoHistory::CountUndoSteps();
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), GetParam().error) << GetParam().name;
    // Has to come before the sequence ends; an error still set at that point would make the
    // sequence roll back.
    ErrorUtils::VokClearGlobalErrorCode();
    CmdUtils::EndCommandSequence(sequence);
    EXPECT_EQ(StoredBytes(*d.db()), before) << GetParam().name;
    // A sequence in which nothing changed must not leave an empty undo step behind.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), steps);
}

INSTANTIATE_TEST_SUITE_P(Commands, RefusedItemCommandsTest, ::testing::ValuesIn(kRefusals),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The first failing command ends the list; the outermost transaction then takes all back.
TEST_F(RefusedItemCommandsTest, CompoundDeletionStopsAtTheFirstFailure)
{
    Doc d;
    const DocumentBytes before = StoredBytes(*d.db());
    // Kept outside the list so that its state can still be read after the compound command has
    // failed.
    InterfacePtr<ICommand> last = DeleteCommandOf(d, d.guide);
    InterfacePtr<ICommand> cmd = MakeCommand(kCompoundDeleteCmdBoss, UIDList(d.db()), [&](ICommand& c) {
        auto* list = CmdUtils::DataOf<ICommandListData>(&c);
        list->Append(DeleteCommandOf(d, d.other).get());
        list->Append(MakeCommand(kDeleteItemsCmdBoss, d.List({UID{9999}})).get());
        list->Append(last.get());
    });
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kGenericFailure);
    // Shows that the list stopped at the second command and did not go on to the third.
    EXPECT_EQ(last->GetCommandState(), ICommand::State::kNotRun);
    // The first deletion did run, so equal bytes here mean that it was rolled back.
    EXPECT_EQ(StoredBytes(*d.db()), before);
    EXPECT_FALSE(UndoHistory::CanUndo());
}

class ItemUtilsTest : public AppTest { };

TEST_F(ItemUtilsTest, OnlyUnownedGuidesTakeTheOwnerWhenAsked)
{
    Doc d;
    const UID loose = d.fixture.AddGuide(d.guides, false, 10, 0, 400);
    // Set straight on the data interface, to have one guide without an owner beside the one that
    // the spread owns.
    InterfacePtr<IGuideItemData>(d.db(), loose)->SetOwnerSpread(kInvalidUID);
    InterfacePtr<ICommand> cmd
        = MakeCommand(kSetGuideOwnerCmdBoss, d.List({d.guide, loose}), [&](ICommand& c) {
              // The filler is called directly, so the command gets both the owner and the flag
              // that limits it to guides without one.
              OwnerIs(d, d.Page(0))(c);
              CmdUtils::DataOf<IBoolData>(&c)->Set(kTrue);
          });
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);
    // The guide already had an owner and keeps it, yet its presence in the list is no error.
    EXPECT_EQ(d.Owner(d.guide), d.spread);
    EXPECT_EQ(d.Owner(loose), d.Page(0));
}

// A page resized as the page-size change does it: about a point of its inner coordinates.
TEST_F(ItemUtilsTest, ItemBoundsUtilsResizesThroughTheCommand)
{
    Doc d;
    Transform::TransformOrigin at;
    at.point = {150, 200};
    ItemResizeRecord size = SizeRecord(ItemResizeRecord::kSetSize, 200, 100);
    // The record must name the same space as the command, so the helper's spread coordinates are
    // replaced.
    size.space = Transform::InnerCoordinates();
    const UIDList page = d.List({d.Page(0)});
    ASSERT_EQ(QueryUtils<IItemBoundsUtils>()->ResizeItems(
                  page, Transform::InnerCoordinates(), Geometry::BoundsKind::kPath, at, size),
        kNoError);
    // The origin is the centre of the 300 by 400 page. Half of the new size on each side gives 150
    // - 100 = 50 to 250 across and 200 - 50 = 150 to 250 down.
    EXPECT_EQ(InterfacePtr<IGeometry>(d.db(), d.Page(0))->GetPathBoundingBox(), (VokRect{50, 150, 250, 250}));
    // The utility changes the page through a command, so the resize can be undone in one step.
    EXPECT_EQ(UndoHistory::CountUndoSteps(), 1);
}

// A spread deletion runs its compound deletion without an undo step of its own, inside its own
// transaction: the deletion is still part of that transaction's step.
TEST_F(ItemUtilsTest, ACompoundDeletionWithoutItsOwnStepIsUndoneWithItsSequence)
{
    Doc d;
    const DocumentBytes before = StoredBytes(*d.db());
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    InterfacePtr<ICommand> cmd = MakeCommand(kCompoundDeleteCmdBoss, UIDList(d.db()), [&](ICommand& c) {
        CmdUtils::DataOf<ICommandListData>(&c)->Append(DeleteCommandOf(d, d.spread).get());
    });
    // The command adds no step by itself. Its changes must still be recorded, or the undo below
    // could not bring the spread back.
    cmd->SetUndoability(UndoMode::kNoStep);
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()), kNoError);
    CmdUtils::EndCommandSequence(sequence);
    EXPECT_FALSE(d.Alive(d.guide));
    // The single step comes from the enclosing sequence, so it exists only once that sequence has
    // ended.
    ASSERT_EQ(UndoHistory::CountUndoSteps(), 1);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(StoredBytes(*d.db()), before);
}

} // namespace
