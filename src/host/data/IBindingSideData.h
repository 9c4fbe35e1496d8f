#pragma once
// The side of the spine on which pages go when they land exactly at a spread's binding
// location: kBindingSideLeft, kBindingSideRight, or kBindingSideUnset (taken as the right).

#include "host/om/IVokUnknown.h"

inline constexpr int32 kBindingSideLeft = 0;
inline constexpr int32 kBindingSideUnset = -1;
inline constexpr int32 kBindingSideRight = -2;

class IBindingSideData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x543};

    virtual void Set(int32 side) = 0;
    /// kBindingSideUnset until set.
    virtual int32 Get() const = 0;
};
