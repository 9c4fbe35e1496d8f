#pragma once
// The data of the margin preferences command. Every command sets all four margins.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IMarginPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x51f};

    /// An invalid target UID means the application's preferences; colorIndex -1 keeps the colour.
    virtual void Set(const UIDRef& target, const VokReal& left, const VokReal& top, const VokReal& right,
        const VokReal& bottom, const int32& colorIndex)
        = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual void GetMargins(VokReal* left, VokReal* top, VokReal* right, VokReal* bottom) const = 0;
    virtual const int32* GetColorIndex() const = 0;
    /// True makes every side take the top margin.
    virtual void SetShown(bool16 shown) = 0;
    virtual bool16 GetShown() const = 0;
};
