#pragma once
// One integer on a boss, most often a command option.

#include "host/om/IVokUnknown.h"

class IInt32ValueData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1002};

    virtual void Set(int32 value) = 0;
    virtual int32 Get() const = 0;
};
