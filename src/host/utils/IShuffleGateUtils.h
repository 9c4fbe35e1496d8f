#pragma once
// The host's gate on redistributing pages. While it is set, only documents that enable the
// feature, under locales that offer it, have their pages redistributed.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

class IShuffleGateUtils : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1b409};

    virtual bool16 IsGateSet() const = 0;
};

/// On a document's root: whether the document takes part in a gated feature.
class IDocFeatureGateData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xab0e};

    virtual bool16 IsEnabled() const = 0;
    /// Held while the document is open, not stored; true for a new or opened document.
    virtual void SetEnabled(bool16 enabled) = 0;
};
