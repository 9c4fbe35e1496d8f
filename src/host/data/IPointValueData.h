#pragma once
// One point on a boss, in points.

#include "host/base/Geometry.h"
#include "host/om/IVokUnknown.h"

class IPointValueData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1016};

    virtual void Set(const VokPoint& value) = 0;
    virtual const VokPoint& Get() const = 0;
};
