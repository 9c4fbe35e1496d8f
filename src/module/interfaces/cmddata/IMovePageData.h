#pragma once
// Where a moved page goes.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IMovePageData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x505};

    /// position -1, or any value outside 0 to the target's page count: after the last page.
    /// reserved is -1 for every caller.
    virtual void Set(const UIDRef& targetSpread, int32 position, bool16 announce, int32 reserved) = 0;
    virtual const UIDRef* GetTargetSpread() const = 0;
    virtual int32 GetPosition() const = 0;
    virtual int32 GetReserved() const = 0;
    /// True: the private move announces the move itself.
    virtual bool16 GetAnnounce() const = 0;
};
