#pragma once
// The parent and children of an object: a spread's layers, a layer's items, an item's content.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IHierarchy : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c04};

    virtual UID GetParentUID() const = 0;
    /// A counted reference to the parent's hierarchy; nullptr at a root.
    virtual IHierarchy* QueryParent() const = 0;
    virtual UID GetRootUID() const = 0;
    /// The spread that holds the object; a spread answers itself.
    virtual UID GetOwningSpreadUID() const = 0;

    virtual int32 GetChildCount() const = 0;
    /// kInvalidUID outside 0 to GetChildCount() - 1.
    virtual UID GetChildUID(int32 index) const = 0;
    /// A counted reference; nullptr outside the children.
    virtual IHierarchy* QueryChild(int32 index) const = 0;
    /// -1 when child is not one of this object's children.
    virtual int32 GetChildIndex(const IHierarchy* child) const = 0;
    virtual int32 GetChildIndex(UID child) const = 0;

    /// Adds child before index (-1: at the end) and makes this its parent.
    virtual void AddChild(IHierarchy* child, int32 index = -1) = 0;
    virtual void Remove(IHierarchy* child) = 0;
    /// Moves an existing child to index among the children.
    virtual void Move(int32 index, IHierarchy* child) = 0;
    virtual void SetParentUID(UID parent) = 0;

    /// Called before a child goes in or out, so that the node can mark itself changed.
    virtual void PreDirtyInsertingChild(IHierarchy* child, int32 index) = 0;
    virtual void PreDirtyRemovingChild(IHierarchy* child, int32 index) = 0;
};
