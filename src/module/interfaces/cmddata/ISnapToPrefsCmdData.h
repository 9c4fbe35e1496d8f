#pragma once
// The data of the snap-to command; every value applies.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ISnapToPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x523};

    /// An invalid target UID means the application's preferences.
    virtual void Set(const UIDRef& target, bool16 snapToGuides, bool16 snapToGrid, const VokReal& snapZone)
        = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual bool16 GetSnapToGuides() const = 0;
    virtual bool16 GetSnapToGrid() const = 0;
    virtual const VokReal* GetSnapZone() const = 0;
};
