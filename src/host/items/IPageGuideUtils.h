#pragma once
// The ruler guides of a page, split by the axis along which they divide it.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IPageGuideUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x3309};

    /// Appends the guides that belong to the page (its page guides, in any layer of its
    /// spread): horizontal ones, which divide it from top to bottom, to horizontal, and
    /// vertical ones to vertical. Each list runs from pageRect's start edge (its top or left,
    /// in spread coordinates) to its end edge; guides at one position keep their stacking
    /// order.
    virtual void CollectPageGuides(
        const UIDRef& page, const VokRect& pageRect, UIDList& horizontal, UIDList& vertical) const = 0;
};
