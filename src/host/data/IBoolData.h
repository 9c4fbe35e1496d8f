#pragma once
// A flag on a boss: command options, and the show and lock flags of a workspace.

#include "host/om/IVokUnknown.h"

class IBoolData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1003};

    virtual void Set(bool16 value) = 0;
    virtual bool16 Get() const = 0;
};
