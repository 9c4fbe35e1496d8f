#pragma once
// A value that an object gives to an item context.

#include "host/om/IVokUnknown.h"

class IContextValueData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1d00c};

    /// The value in the given context; nullptr asks for the object's own.
    virtual int32 GetValue(const IVokUnknown* context) const = 0;
    virtual void SetValue(int32 value) = 0;
};
