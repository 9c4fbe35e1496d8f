#pragma once
// Answered by ports that draw on the screen, so that a drawing can tell them from print and export.
// It has no operations: what it says is that it is there.

#include "host/om/IVokUnknown.h"

class IScreenPort : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1606};
};
