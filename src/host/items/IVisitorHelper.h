#pragma once
// The host's hierarchy walks: a handler visits objects through their visitor helpers, which
// tell it what kind of object each is and lead it to their children.

#include "host/db/UIDRef.h"
#include "host/items/ItemInterfaceIDs.h"
#include "host/om/CVokUnknown.h"

class IVisitorHelper;

/// What a walk does with each kind of object. Answers: 0 goes on, anything else stops.
class IBaseHandler {
public:
    virtual ~IBaseHandler() = default;
    virtual int32 HandleSpread(IVisitorHelper* spread) = 0;
    virtual int32 HandlePage(IVisitorHelper* page) = 0;
    virtual int32 HandleItem(IVisitorHelper* item) = 0;
};

class IVisitorHelper : public IVokUnknown {
public:
    static constexpr VokIID kIID = IID_IVISITORHELPER;

    /// Hands this object to the handler as what it is; 0 for a nil handler.
    virtual int32 AcceptVisitor(IBaseHandler* visitor) = 0;
    /// The UIDs of the object's children, in order, appended to out.
    virtual void CollectChildren(UIDList& out) const = 0;
    /// A counted reference to the child's helper; nullptr outside the children.
    virtual IVisitorHelper* QueryChild(int32 index) const = 0;
};

/// Reaches the children through the object's IHierarchy; an item is handed over as an item.
class HierarchyVisitorHelperImpl : public CVokUnknown<IVisitorHelper> {
public:
    explicit HierarchyVisitorHelperImpl(Boss* boss)
        : CVokUnknown<IVisitorHelper>(boss)
    {
    }
    ~HierarchyVisitorHelperImpl() override = default;

    int32 AcceptVisitor(IBaseHandler* visitor) override { return visitor ? visitor->HandleItem(this) : 0; }
    void CollectChildren(UIDList& out) const override;
    IVisitorHelper* QueryChild(int32 index) const override;
};
