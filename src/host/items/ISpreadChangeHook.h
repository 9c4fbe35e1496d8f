#pragma once
// Told when a command has changed which pages a spread holds, so that what depends on the
// spread's masters can be brought up to date.

#include "host/om/IVokUnknown.h"

class ISpreadChangeHook : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x373d};

    virtual void SpreadChanged() = 0;
};
