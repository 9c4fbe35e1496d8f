#pragma once
// The spread that a command takes pages or items from.

#include "host/base/IDs.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

inline constexpr ImplementationID kSourceSpreadDataImpl{0x108b1};

class ISourceSpreadData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x542};

    virtual void Set(const UIDRef& spread) = 0;
    /// The null reference until set.
    virtual UIDRef GetRef() const = 0;
};
