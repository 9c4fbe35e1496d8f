/*
 * Declares how a string is replaced whole and read back by reference, without a copy.
 */
#pragma once
// One string on a boss.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class IStringValueData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1007};

    virtual void Set(const VokString& value) = 0;
    virtual const VokString& Get() const = 0;
};
