#pragma once
// The window area of a view, in pixels.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

class IViewCommandData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x601};

    virtual VokRect GetViewportRect() const = 0;
    virtual void SetViewportRect(const VokRect& pixels) = 0;
};
