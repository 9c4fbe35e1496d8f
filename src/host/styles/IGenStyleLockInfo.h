#pragma once
// Which changes a style of a list refuses. CGenStyleLockInfo holds the flags; the delete and
// name locks are stored with the style, the edit lock is not.

#include "host/om/IVokUnknown.h"

class IGenStyleLockInfo : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xbc05};
    enum Flag : int32 { kEditLock = 0, kDeleteLock = 1, kNameLock = 2 };

    virtual bool16 IsEditLocked() const = 0;
    virtual void SetEditLocked(bool16 locked) = 0;
    virtual bool16 IsDeleteLocked() const = 0;
    virtual void SetDeleteLocked(bool16 locked) = 0;
    virtual bool16 IsNameLocked() const = 0;
    virtual void SetNameLocked(bool16 locked) = 0;
    virtual bool16 GetFlag(Flag flag) const = 0;
};
