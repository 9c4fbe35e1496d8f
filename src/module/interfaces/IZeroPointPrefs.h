#pragma once
// The origin of the rulers, as an offset from the top-left corner of a spread's pages, and
// whether it is locked. Saved with the document but never undone.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

class IZeroPointPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x51c};

    virtual void SetZeroPoint(const VokPoint& point) = 0;
    virtual VokPoint GetZeroPoint() const = 0;
    virtual void SetZeroPointLocked(bool16 locked) = 0;
    virtual bool16 GetZeroPointLocked() const = 0;
};
