#pragma once
// The data of the frame edge command; its value always applies.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IFrameEdgePrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x536};

    /// An invalid target UID means the application's preferences.
    virtual void Set(const UIDRef& target, bool16 show) = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual bool16 GetShowFrameEdges() const = 0;
};
