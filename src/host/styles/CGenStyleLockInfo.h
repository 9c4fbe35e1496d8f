#pragma once
// The base of a style's lock information: three flags, each a setter that marks its object
// dirty before it stores. A derived class stores them (its ReadWrite).

#include "host/om/CVokUnknown.h"
#include "host/styles/IGenStyleLockInfo.h"

class CGenStyleLockInfo : public CVokUnknown<IGenStyleLockInfo> {
public:
    explicit CGenStyleLockInfo(Boss* boss)
        : CVokUnknown<IGenStyleLockInfo>(boss)
    {
    }
    ~CGenStyleLockInfo() override = default;

    bool16 IsEditLocked() const override { return fEditLocked; }
    void SetEditLocked(bool16 locked) override { Store(fEditLocked, locked); }
    bool16 IsDeleteLocked() const override { return fDeleteLocked; }
    void SetDeleteLocked(bool16 locked) override { Store(fDeleteLocked, locked); }
    bool16 IsNameLocked() const override { return fNameLocked; }
    void SetNameLocked(bool16 locked) override { Store(fNameLocked, locked); }
    bool16 GetFlag(Flag flag) const override
    {
        return flag == kEditLock ? fEditLocked : flag == kDeleteLock ? fDeleteLocked : fNameLocked;
    }

protected:
    // The stored flags come first.
    bool16 fDeleteLocked = kFalse;
    bool16 fNameLocked = kFalse;
    bool16 fEditLocked = kFalse;

private:
    void Store(bool16& flag, bool16 value)
    {
        const bool16 v = value ? kTrue : kFalse;
        if (flag == v)
            return;
        PreDirty();
        flag = v;
    }
};
