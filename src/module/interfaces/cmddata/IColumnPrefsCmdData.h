#pragma once
// The data of the column preferences command.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IColumnPrefsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x521};

    /// An invalid target UID means the application's preferences; colorIndex -1 keeps the
    /// colour and guidesLocked kBool16Unchanged keeps the flag.
    virtual void Set(const UIDRef& target, int32 columnCount, const VokReal& gutter, int32 direction,
        int32 colorIndex, bool16 guidesLocked)
        = 0;
    virtual const UIDRef* GetTarget() const = 0;
    virtual int32 GetColumnCount() const = 0;
    virtual VokReal GetGutter() const = 0;
    virtual bool16 GetDirection() const = 0;
    virtual int32 GetColorIndex() const = 0;
    virtual bool16 GetGuidesLocked() const = 0;
};
