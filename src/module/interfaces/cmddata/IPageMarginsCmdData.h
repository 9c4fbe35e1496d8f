#pragma once
// The new margins that the page-margins command gives each of its pages. A side of
// kMarginUnchanged (IMargins.h) keeps that side.

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

class IPageMarginsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x510};

    virtual void Set(const VokReal left, const VokReal top, const VokReal right, const VokReal bottom,
        bool16 overridesMaster)
        = 0;
    /// nullptr outputs are skipped.
    virtual void GetMargins(VokReal* left, VokReal* top, VokReal* right, VokReal* bottom) const = 0;
    virtual bool16 GetOverridesMaster() const = 0;
};
