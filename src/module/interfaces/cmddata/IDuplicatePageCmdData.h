#pragma once
// What the duplicate-page command copies: the items on the source page onto the first page of
// the target spread.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IDuplicatePageCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x546};

    virtual void Set(const UIDRef& sourcePage, const UIDRef& targetSpread) = 0;
    /// (nil, kInvalidUID) until set.
    virtual const UIDRef* GetSource() const = 0;
    virtual const UIDRef* GetTarget() const = 0;
};
