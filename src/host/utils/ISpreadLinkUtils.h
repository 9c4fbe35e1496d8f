#pragma once
// The object a spread is linked to, in the spread's own document; what the link means is the
// host's.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ISpreadLinkUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1408};

    /// The linked object; kInvalidUIDRef when the spread has none or keeps no link. With
    /// followChain, a linked spread's own link is followed to its end.
    virtual void GetLinkedObject(UIDRef& linked, const UIDRef& spread, bool16 followChain) const = 0;
    /// Links the spread to the object; error 1 for an object of another database or a spread
    /// that keeps no link. kInvalidUIDRef clears the link.
    virtual void SetLinkedObject(const UIDRef& spread, const UIDRef& object) const = 0;
};
