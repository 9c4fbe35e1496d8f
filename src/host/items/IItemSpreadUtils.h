#pragma once
// The spread an item lies on (a utility interface).

#include "host/om/IVokUnknown.h"

class IHierarchy;

class IItemSpreadUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c3b};

    /// The hierarchy of the spread or master spread that holds item, counted; nullptr for an
    /// item on none.
    virtual IHierarchy* QueryOwningSpread(const IHierarchy* item) const = 0;
};
