#pragma once
// The surface a drawing goes to: the part of it to redraw, and whether the drawing was broken off.

#include "host/om/IVokUnknown.h"
#include "host/platform/Region.h"

class IDrawSurface : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1609};

    /// A copy of the region being redrawn, in window pixels, which the caller owns; nullptr when the
    /// whole surface is redrawn.
    virtual Platform::RegionPtr CopyUpdateRegion() const = 0;
    /// nullptr redraws the whole surface.
    virtual void SetUpdateRegion(Platform::RegionPtr region) = 0;

    /// Polled by long drawings, which stop early when it answers true.
    virtual bool16 IsDrawAborted() const = 0;
    virtual void SetDrawAborted(bool16 aborted) = 0;
};
