#pragma once
// The host's hierarchy node: a parent UID and an ordered list of child UIDs, stored with the
// object. Every change marks the node (and the child whose parent changes) before it is made,
// so that undo restores the tree exactly.
//
// Stream layout, little-endian:
//   parent     UID, 4 bytes (a reference: mapped when copied between databases)
//   count      int32, 4 bytes
//   children   count UIDs, 4 bytes each (references)
// A failed stream leaves a node without parent or children.

#include "host/db/PersistUIDList.h"
#include "host/items/IHierarchy.h"
#include "host/om/CVokUnknown.h"

#include <typeinfo>

class CHierarchyNode : public CVokUnknown<IHierarchy> {
public:
    explicit CHierarchyNode(Boss* boss);
    ~CHierarchyNode() override = default;

    UID GetParentUID() const override { return fParent; }
    IHierarchy* QueryParent() const override;
    /// The topmost ancestor; the object itself when it has no parent.
    UID GetRootUID() const override;
    /// The parent's answer; kInvalidUID for an object outside any spread.
    UID GetOwningSpreadUID() const override;

    int32 GetChildCount() const override { return fChildren.Length(); }
    UID GetChildUID(int32 index) const override { return fChildren.At(index); }
    IHierarchy* QueryChild(int32 index) const override;
    int32 GetChildIndex(const IHierarchy* child) const override;
    int32 GetChildIndex(UID child) const override { return fChildren.Location(child); }

    /// Changes nothing for a nil child, an index outside -1 to the child count, a child of
    /// another database, or a child that is this node or one of its ancestors. A child that
    /// has another parent leaves it first.
    void AddChild(IHierarchy* child, int32 index = -1) override;
    /// Changes nothing when child is not one of this node's children.
    void Remove(IHierarchy* child) override;
    /// Changes nothing for an index outside 0 to the child count - 1 or a foreign child.
    void Move(int32 index, IHierarchy* child) override;
    void SetParentUID(UID parent) override;

    /// Marks the node changed and says that its children change, and that child comes in;
    /// the node and its ancestors hear the latter once the child is in.
    void PreDirtyInsertingChild(IHierarchy* child, int32 index) override;
    /// Marks the node changed and says that its children change, and that child goes out.
    void PreDirtyRemovingChild(IHierarchy* child, int32 index) override;

    void ReadWrite(IVokStream* s, ImplementationID id);

    /// The hierarchy of the object under uid, not counted, for a walk that only reads: the
    /// database's table holds the object throughout. nullptr when there is none.
    static const IHierarchy* Find(const IDataBase* db, UID uid);
    /// Whether node is of this very class, whose owning spread is its parent's answer, so that a
    /// walk up may step over it; a node of a class derived from it (a spread's) may answer for
    /// itself. False when unsure: asking the node gives the same answer.
    static bool DefersOwningSpread(const IHierarchy& node)
    {
        // The class's type information lies in the host library alone, so its address tells it;
        // were it ever found twice, the node would only be asked.
        return &typeid(node) == &typeid(CHierarchyNode);
    }

protected:
    /// Marks the node for undo without any message. recordForUndo false only marks the
    /// database modified: the change is saved but not undone.
    void PreDirtyNoMessage(ImplementationID id = kInvalidImpl, bool16 recordForUndo = kTrue);

private:
    bool IsSelfOrAncestor(UID uid) const;

    UID fParent = kInvalidUID;
    PersistUIDList fChildren;
    /// Set while a child is being added whose arrival its new ancestors are yet to hear.
    bool fAddedChildUnheard = false;
};
