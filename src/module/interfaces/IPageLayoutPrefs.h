#pragma once
// Whether pages may move between spreads to keep the spreads regular.

#include "host/om/IVokUnknown.h"

class IPageLayoutPrefs : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x53a};

    virtual void SetAllowPageShuffle(bool16 allow) = 0;
    virtual bool16 GetAllowPageShuffle() const = 0;
    /// A working switch, not stored: switching shuffling on by command redistributes the spreads.
    virtual void SetReshuffleSpreads(bool16 reshuffle) = 0;
    virtual bool16 GetReshuffleSpreads() const = 0;
};
