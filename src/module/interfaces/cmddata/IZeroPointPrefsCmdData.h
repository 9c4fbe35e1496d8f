#pragma once
// The data of the two zero point commands; its values always apply.

#include "host/base/Geometry.h"
#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IZeroPointPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x51d};

    /// An invalid target UID means the application's preferences.
    virtual void Set(const UIDRef& target, const VokPoint& point, bool16 locked) = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual VokPoint GetZeroPoint() const = 0;
    virtual bool16 GetZeroPointLocked() const = 0;
};
