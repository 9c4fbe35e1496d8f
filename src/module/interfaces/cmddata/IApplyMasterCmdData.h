#pragma once
// The master spread that a command applies to the pages it creates, with the two options of
// the master-assignment command.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IApplyMasterCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x533};

    /// master kInvalidUIDRef: no master. The second option keeps its value.
    virtual void Set(const UIDRef& master, int32 option) = 0;
    /// (nil, kInvalidUID) until set.
    virtual UIDRef GetMaster() const = 0;
    /// 1 until set.
    virtual int32 GetOption() const = 0;
    /// 0 until set: applying a master clears the pages' own margins and columns. Any other
    /// value keeps them.
    virtual int32 GetSecondOption() const = 0;
    virtual void SetSecondOption(int32 option) = 0;
};
