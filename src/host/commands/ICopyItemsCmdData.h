#pragma once
// What the copy-items command copies, and where to.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class ICommand;

class ICopyItemsCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0xf01};

    /// Gives command (the copy command of this data) the items as its item list and keeps the
    /// parent that receives the copies: a spread layer of this or another document. mode is
    /// kept for the caller; 0 copies as they stand.
    virtual void Set(ICommand* command, const UIDList* items, const UIDRef* targetParent, int32 mode) = 0;
    virtual UIDRef GetTargetParent() const = 0;
    virtual int32 GetMode() const = 0;
};
