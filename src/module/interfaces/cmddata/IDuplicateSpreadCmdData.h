#pragma once
// What the duplicate-spread command copies: the items of the source spread onto the target
// spread, which holds as many pages.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDuplicateSpreadCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x50f};

    virtual void Set(const UIDRef& source, const UIDRef& target) = 0;
    /// (nil, kInvalidUID) until set.
    virtual const UIDRef* GetSource() const = 0;
    virtual const UIDRef* GetTarget() const = 0;
    /// True until set: the pages' margins and columns are copied too.
    virtual bool16 GetFlag() const = 0;
    virtual void SetFlag(const bool16& flag) = 0;
    /// 1 until set; the links between master items and their overrides are carried into
    /// another document only when it is 1.
    virtual const uint32* GetCount() const = 0;
    virtual void SetCount(const uint32& count) = 0;
};
