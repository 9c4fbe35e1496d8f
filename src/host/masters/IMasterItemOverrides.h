#pragma once
// On a master page item: the items that override it on the pages showing its master, each
// with the page it lies on.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IMasterItemOverrides : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x140d};

    virtual int32 CountOverrides() const = 0;
    /// Leaves both out-values alone outside 0 to CountOverrides() - 1.
    virtual void GetOverride(UID& overrideItem, int32 index, UID& page) const = 0;
    /// An item listed already keeps its place and takes the new page.
    virtual void AddOverride(UID overrideItem, UID page) = 0;
    /// Nothing when the item is not listed.
    virtual void RemoveOverride(UID overrideItem) = 0;
};
