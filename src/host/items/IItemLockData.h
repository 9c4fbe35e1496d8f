#pragma once
// Whether a page item is locked in place.

#include "host/om/IVokUnknown.h"

class IItemLockData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c19};

    virtual bool16 IsLocked() const = 0;
    virtual void SetLocked(bool16 locked) = 0;
};
