#pragma once
// The data of the auto text frame command; its value always applies.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IAutoTextFramePrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x539};

    /// An invalid target UID means the application's preferences.
    virtual void Set(const UIDRef& target, bool16 masterTextFrame) = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual bool16 GetMasterTextFrame() const = 0;
};
