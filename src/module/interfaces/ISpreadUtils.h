#pragma once
// The spread utilities, on the host's utility boss.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

class ISpread;

class ISpreadUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x548};

    /// The index of the page at the spread's spine, from where its pages lie about the
    /// spread's origin and the document's page set-up.
    virtual int32 ComputeBindingLocation(const ISpread* spread) const = 0;
};
