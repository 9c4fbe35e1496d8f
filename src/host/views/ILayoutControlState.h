#pragma once
// The transient state of a layout view, by part (0: the state of the editing in progress),
// and the redraws it asked for.

#include "host/om/IVokUnknown.h"

class ILayoutControlState : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x1d01a};

    /// Clears the part's state; with invalidate the view asks for a redraw.
    virtual void Reset(int32 part, bool16 invalidate) = 0;
    virtual int32 GetState(int32 part) const = 0;
    virtual void SetState(int32 part, int32 value) = 0;
    virtual int32 CountRedrawRequests() const = 0;
};
