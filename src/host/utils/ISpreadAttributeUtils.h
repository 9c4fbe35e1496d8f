#pragma once
// Three values the host keeps for each spread: a class and two numbers. Plug-ins move them
// from one spread to another; what they mean is the host's.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ISpreadAttributeUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x20509};

    /// The spread's values; the outputs stay as they were for an object that keeps none.
    virtual void GetSpreadAttributes(
        const UIDRef& spread, ClassID& cls, int32& first, int32& second) const = 0;
    /// Gives every listed spread the values; objects that keep none are passed over.
    virtual void SetSpreadAttributes(
        const UIDList& spreads, ClassID cls, int32 first, int32 second) const = 0;
};
