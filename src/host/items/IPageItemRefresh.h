#pragma once
// Refreshing what an object shows after something it depends on changed: a page re-reads
// what it shows of its master when its master information changed.

#include "host/base/IDs.h"
#include "host/base/Types.h"
#include "host/om/HostInterfaceIDs.h"
#include "host/om/IVokUnknown.h"

/// Announced on a spread's subject when one of its pages refreshed its items.
inline constexpr ClassID kPageItemsRefreshedMessage{0x10002};

class IPageItemRefresh : public IVokUnknown {
public:
    static constexpr VokIID kIID = IID_IPAGEITEMREFRESH;

    /// changed is the interface that changed (which names it); deep refreshes the items of
    /// everything the object holds too.
    virtual void Refresh(const IVokUnknown* changed, VokIID which, bool16 deep) = 0;
};
