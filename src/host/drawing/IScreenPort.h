#pragma once
// Answered by ports that draw on the screen, so that a drawing can tell them from print and export.

#include "host/om/IVokUnknown.h"

class IScreenPort : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1606};

    /// Device pixels per point at zoom 1.
    virtual VokReal GetPixelsPerPoint() const = 0;
};
