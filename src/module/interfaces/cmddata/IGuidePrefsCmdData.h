#pragma once
// The data of the guide command. kBool16Unchanged, -1.0 and kInvalidUID leave a value as it
// is; the colour is a swatch of the target's list.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IGuidePrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x519};

    /// An invalid target UID means the application's preferences.
    virtual void Set(const UIDRef& target, bool16 inBack, bool16 shown, bool16 locked,
        const VokReal& viewThreshold, const UID& color)
        = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual bool16 GetInBack() const = 0;
    virtual bool16 GetShown() const = 0;
    virtual bool16 GetLocked() const = 0;
    virtual const VokReal* GetViewThreshold() const = 0;
    virtual UID GetColor() const = 0;
};
