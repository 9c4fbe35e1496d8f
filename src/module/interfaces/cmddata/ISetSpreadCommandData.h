#pragma once
// How the set-spread command shows its spread in a layout view: the two flags are handed to
// ILayoutControl::SetSpread (scroll into view, keep the scale).

#include "host/base/Types.h"
#include "host/om/IVokUnknown.h"

class ISetSpreadCommandData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x54f};

    virtual void Set(bool16 first, bool16 second) = 0;
    /// True on a new command.
    virtual bool16 GetFirstFlag() const = 0;
    /// False on a new command.
    virtual bool16 GetSecondFlag() const = 0;
};
