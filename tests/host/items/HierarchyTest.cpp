/*
 * Checks the tree of items kept in a database: its parent and child links, the answers worked out
 * by walking up them, and the bytes they are stored as. The fixture hangs four frames under a
 * layer that has no parent, and the tests look objects up by UID whenever they need them. Edits
 * wrapped in a transaction are undone and redone as one step. Edits that would break the tree must
 * leave both ends of the links as they were.
 */
#include "app/items/ItemClassIDs.h"
#include "host/db/IVokStream.h"
#include "host/db/Transaction.h"
#include "host/items/IHierarchy.h"
#include "host/items/geometry/IGeometry.h"
#include "host/items/geometry/ITransform.h"
#include "host/om/Boss.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SpreadFixture.h"

#include <bit>
#include <cstring>

namespace {

// The layer is created on its own and not under a spread, so it is the root of its tree and has no
// owning spread; several tests rely on that.
class HierarchyTest : public SpreadFixtureTest {
protected:
    void SetUp() override
    {
        // The base has to run first, since the document used on the next line is not set up here.
        SpreadFixtureTest::SetUp();
        fLayer = fDoc->DataBase()->NewObject(kSpreadLayerBoss);
        for (int i = 0; i < 4; ++i)
            fItems.push_back(fDoc->AddChild(fLayer, kFrameItemBoss));
    }

    InterfacePtr<IHierarchy> Node(UID uid) const { return InterfacePtr<IHierarchy>(fDoc->DataBase(), uid); }
    std::vector<UID> Children(UID uid) const
    {
        InterfacePtr<IHierarchy> node = Node(uid);
        std::vector<UID> out;
        for (int32 i = 0; i < node->GetChildCount(); ++i)
            out.push_back(node->GetChildUID(i));
        return out;
    }
    // Finds the slot the interface's implementation occupies in its object and writes that slot
    // alone, so the bytes hold nothing of the object's other implementations.
    template <class I> IVokStream::Bytes Stored(UID uid) const
    {
        InterfacePtr<I> impl(fDoc->DataBase(), uid);
        Boss* boss = GetBoss(impl.get());
        IVokStream out = IVokStream::ForWriting();
        boss->ReadWriteSlot(boss->FindSlot(impl.get()), out);
        return out.TakeBytes();
    }
    // The same ReadWriteSlot call with a reading stream. It overwrites the live object in place,
    // and the result says whether the stream held out, not whether the object is unchanged.
    template <class I> bool Read(UID uid, IVokStream::Bytes bytes) const
    {
        InterfacePtr<I> impl(fDoc->DataBase(), uid);
        Boss* boss = GetBoss(impl.get());
        IVokStream in = IVokStream::ForReading(std::move(bytes));
        boss->ReadWriteSlot(boss->FindSlot(impl.get()), in);
        return !in.Failed();
    }

    UID fLayer;
    std::vector<UID> fItems;
};

// Little-endian bytes of values, as the stream writes them.
void Put(IVokStream::Bytes& out, uint32 v)
{
    // Lowest byte first: 1000, which is 0x3E8, becomes E8 03 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8(v >> (8 * i)));
}
void Put(IVokStream::Bytes& out, double v)
{
    // Takes the bit pattern and not a converted number: 1.0 is 0x3FF0000000000000, written as six
    // zero bytes, then F0 and 3F.
    const auto bits = std::bit_cast<uint64>(v);
    for (int i = 0; i < 8; ++i)
        out.push_back(uint8(bits >> (8 * i)));
}

TEST_F(HierarchyTest, UndoAndRedoRestoreChildrenAndParentsExactly)
{
    const std::vector<UID> before = Children(fLayer);
    // Made before the step, so undoing the step leaves it standing and its children can still be
    // read.
    const UID other = fDoc->DataBase()->NewObject(kSpreadLayerBoss);
    {
        TransactionScope step("Rearrange", UndoMode::kRegular);
        InterfacePtr<IHierarchy> layer = Node(fLayer);
        // From 0 1 2 3 the move gives 3 0 1 2, the removal 3 0 2, and the adoption by the other
        // layer 3 0. AddChild takes the item from its former parent by itself.
        layer->Move(0, Node(fItems[3]).get());
        layer->Remove(Node(fItems[1]).get());
        Node(other)->AddChild(Node(fItems[2]).get());
    }
    const std::vector<UID> after = Children(fLayer);
    EXPECT_EQ(after, (std::vector<UID>{fItems[3], fItems[0]}));
    EXPECT_EQ(Node(fItems[1])->GetParentUID(), kInvalidUID);
    EXPECT_EQ(Node(fItems[2])->GetParentUID(), other);

    // A single undo must reverse the three edits, because the scope closed them into one step.
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(Children(fLayer), before);
    EXPECT_TRUE(Children(other).empty());
    for (UID item : fItems)
        EXPECT_EQ(Node(item)->GetParentUID(), fLayer);

    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(Children(fLayer), after);
    EXPECT_EQ(Children(other), (std::vector<UID>{fItems[2]}));
    EXPECT_EQ(Node(fItems[2])->GetParentUID(), other);
}

TEST_F(HierarchyTest, IndicesOutsideTheChildrenTouchNothing)
{
    InterfacePtr<IHierarchy> layer = Node(fLayer);
    // With four children the valid indices are 0 to 3, so 4 is the first one past the end and -1
    // the first before the start.
    for (int32 index : {-2, -1, 4, 5, 1 << 30}) {
        EXPECT_EQ(layer->GetChildUID(index), kInvalidUID) << index;
        EXPECT_FALSE(InterfacePtr<IHierarchy>(layer->QueryChild(index))) << index;
    }
    const std::vector<UID> before = Children(fLayer);
    const UID loose = fDoc->DataBase()->NewObject(kFrameItemBoss);
    // The edits are plain function pointers, so the lambdas capture nothing and get the layer, a
    // parentless item and the first child as arguments.
    struct Case {
        const char* what;
        void (*edit)(IHierarchy& layer, IHierarchy& loose, IHierarchy& first);
    };
    const Case cases[] = {
        {"add before -2", [](IHierarchy& l, IHierarchy& x, IHierarchy&) { l.AddChild(&x, -2); }},
        {"add past the end", [](IHierarchy& l, IHierarchy& x, IHierarchy&) { l.AddChild(&x, 5); }},
        {"add nothing", [](IHierarchy& l, IHierarchy&, IHierarchy&) { l.AddChild(nullptr, 0); }},
        {"move to -1", [](IHierarchy& l, IHierarchy&, IHierarchy& f) { l.Move(-1, &f); }},
        {"move to the count", [](IHierarchy& l, IHierarchy&, IHierarchy& f) { l.Move(4, &f); }},
        {"move a stranger", [](IHierarchy& l, IHierarchy& x, IHierarchy&) { l.Move(0, &x); }},
        {"remove a stranger", [](IHierarchy& l, IHierarchy& x, IHierarchy&) { l.Remove(&x); }},
        {"adopt an ancestor", [](IHierarchy& l, IHierarchy&, IHierarchy& f) { f.AddChild(&l); }},
        {"adopt itself", [](IHierarchy& l, IHierarchy&, IHierarchy&) { l.AddChild(&l); }},
    };
    for (const Case& c : cases) {
        // The temporary pointers from Node live until the end of the full expression, which covers
        // the whole edit.
        c.edit(*layer, *Node(loose), *Node(fItems[0]));
        EXPECT_EQ(Children(fLayer), before) << c.what;
        EXPECT_EQ(Node(loose)->GetParentUID(), kInvalidUID) << c.what;
        // Catches a cycle: had the first child adopted the layer, the layer would now have a
        // parent.
        EXPECT_EQ(layer->GetParentUID(), kInvalidUID) << c.what;
    }
}

TEST_F(HierarchyTest, WalksUpReachEveryAncestorAndNoOneElse)
{
    const UID deep = fDoc->AddChild(fItems[0], kFrameItemBoss);
    EXPECT_EQ(Node(deep)->GetRootUID(), fLayer);
    EXPECT_EQ(Node(fItems[0])->GetRootUID(), fLayer);
    // A node without a parent is its own root, not an invalid UID.
    EXPECT_EQ(Node(fLayer)->GetRootUID(), fLayer);
    EXPECT_EQ(Node(fItems[0])->GetChildIndex(Node(deep).get()), 0);
    // Just direct children count, so a grandchild gets -1 like a stranger.
    EXPECT_EQ(Node(fLayer)->GetChildIndex(Node(deep).get()), -1);
    EXPECT_EQ(Node(fLayer)->GetChildIndex(Node(fItems[2]).get()), 2);

    // The grandparent and the parent cannot come under the node; a sibling of its parent can.
    const std::vector<UID> before = Children(fLayer);
    Node(deep)->AddChild(Node(fLayer).get());
    Node(deep)->AddChild(Node(fItems[0]).get());
    EXPECT_EQ(Children(fLayer), before);
    EXPECT_TRUE(Children(deep).empty());
    // Afterwards the chain upward is second item, deep, first item, layer, so the root is still
    // the layer.
    Node(deep)->AddChild(Node(fItems[1]).get());
    EXPECT_EQ(Children(deep), std::vector<UID>{fItems[1]});
    EXPECT_EQ(Node(fItems[1])->GetRootUID(), fLayer);
}

TEST_F(HierarchyTest, TheOwningSpreadAndTheMatrixToItFollowEveryAncestor)
{
    const UID first = fDoc->AddSpread({{0, 0, 612, 792}});
    const UID second = fDoc->AddSpread({{0, 0, 612, 792}});
    const UID layer = fDoc->SpreadLayer(first, fDoc->DocumentLayers()[0], false);
    const UID otherLayer = fDoc->SpreadLayer(second, fDoc->DocumentLayers()[0], false);
    // A frame two deep in frames, each moved within its parent.
    const UID outer = fDoc->AddFrame(layer, {100, 200, 300, 400});
    const UID middle = fDoc->AddChild(outer, kFrameItemBoss);
    const UID inner = fDoc->AddChild(middle, kFrameItemBoss);
    InterfacePtr<ITransform>(fDoc->DataBase(), middle)
        ->SetInnerToParentMatrix(VokMatrix::Translation(10, 20));
    InterfacePtr<ITransform>(fDoc->DataBase(), inner)->SetInnerToParentMatrix(VokMatrix::Scale(2, 2));
    // Looks the node up afresh on each use, so the same lambda serves before and after the moves,
    // undo and redo.
    auto owner = [&](UID uid) { return Node(uid)->GetOwningSpreadUID(); };
    auto toSpread
        = [&](UID uid) { return InterfacePtr<ITransform>(fDoc->DataBase(), uid)->GetInnerToSpreadMatrix(); };

    for (UID uid : {first, layer, outer, middle, inner})
        EXPECT_EQ(owner(uid), first) << uid.Get();
    EXPECT_EQ(owner(fLayer), kInvalidUID);
    EXPECT_EQ(owner(fItems[0]), kInvalidUID);
    // The inner frame doubles, the middle one adds 10, 20 and the outer one 100, 200. A point at
    // 1, 1 goes to 2, 2 and then to 112, 222.
    const VokMatrix placed = VokMatrix::Scale(2, 2) * VokMatrix::Translation(110, 220);
    EXPECT_EQ(toSpread(inner), placed);
    EXPECT_EQ(toSpread(first), VokMatrix{});

    // Carried to the other spread, the frames below answer it; undo and redo, which read the
    // parent links back, carry the answers with them.
    {
        TransactionScope step("Carry", UndoMode::kRegular);
        Node(otherLayer)->AddChild(Node(outer).get());
    }
    for (UID uid : {outer, middle, inner})
        EXPECT_EQ(owner(uid), second) << uid.Get();
    // The carry changes the owner but no matrix: the outer frame keeps its own 100, 200 under the
    // new layer.
    EXPECT_EQ(toSpread(inner), placed);
    ASSERT_TRUE(UndoHistory::Undo());
    EXPECT_EQ(owner(inner), first);
    ASSERT_TRUE(UndoHistory::Redo());
    EXPECT_EQ(owner(inner), second);

    // Taken out of the tree, a frame and what it holds belong to no spread and keep only their
    // own matrices.
    {
        TransactionScope step("Take out", UndoMode::kRegular);
        Node(otherLayer)->Remove(Node(outer).get());
    }
    EXPECT_EQ(owner(inner), kInvalidUID);
    EXPECT_EQ(toSpread(inner), placed);
    EXPECT_EQ(toSpread(middle), VokMatrix::Translation(110, 220));
}

TEST_F(HierarchyTest, StreamLayouts)
{
    // Parent, count, children: 4 bytes each.
    IVokStream::Bytes node;
    // The layer has no parent, which is stored as 0.
    Put(node, 0u);
    Put(node, 4u);
    for (UID item : fItems)
        Put(node, item.Get());
    EXPECT_EQ(Stored<IHierarchy>(fLayer), node);
    IVokStream::Bytes child;
    Put(child, fLayer.Get());
    Put(child, 0u);
    EXPECT_EQ(Stored<IHierarchy>(fItems[0]), child);

    // Left, top, right, bottom as doubles.
    const UID frame = fDoc->AddFrame(fLayer, VokRect{10, 20, 110, 70});
    IVokStream::Bytes rect;
    for (double v : {0.0, 0.0, 100.0, 50.0})
        Put(rect, v);
    // The rectangle is stored relative to the frame's own corner: {10, 20, 110, 70} becomes {0, 0,
    // 100, 50}, and the 10, 20 goes into the matrix checked below.
    EXPECT_EQ(Stored<IGeometry>(frame), rect);

    // a, b, c, d, tx, ty as doubles.
    IVokStream::Bytes matrix;
    for (double v : {1.0, 0.0, 0.0, 1.0, 10.0, 20.0})
        Put(matrix, v);
    EXPECT_EQ(Stored<ITransform>(frame), matrix);

    // A stream that runs out keeps the geometry and transform, and empties the node.
    EXPECT_FALSE(Read<IGeometry>(frame, {1, 2, 3}));
    EXPECT_EQ(
        InterfacePtr<IGeometry>(fDoc->DataBase(), frame)->GetPathBoundingBox(), (VokRect{0, 0, 100, 50}));
    EXPECT_FALSE(Read<ITransform>(frame, {1, 2, 3}));
    EXPECT_EQ(InterfacePtr<ITransform>(fDoc->DataBase(), frame)->GetInnerToParentMatrix(),
        VokMatrix::Translation(10, 20));
    IVokStream::Bytes tooMany;
    Put(tooMany, 0u);
    // Claims 1000 children with no bytes behind the count.
    Put(tooMany, 1000u);
    EXPECT_FALSE(Read<IHierarchy>(fLayer, tooMany));
    // The layer really loses its children here, so this check stands last in the test.
    EXPECT_EQ(Node(fLayer)->GetChildCount(), 0);
}

} // namespace
