#pragma once
// The context an object gives to the host's item operations: an interface of its own, and a
// value the host reads from objects it hands in.

#include "host/items/ItemInterfaceIDs.h"
#include "host/om/IVokUnknown.h"

class IItemContext : public IVokUnknown {
public:
    static constexpr VokIID kIID = IID_IITEMCONTEXT;

    /// A counted reference; nullptr when the object has no such interface.
    virtual IVokUnknown* QueryContextInterface() const = 0;
    /// 0 for nullptr or an object without IContextValueData.
    virtual int32 GetContextValue(const IVokUnknown* object) const = 0;
};
