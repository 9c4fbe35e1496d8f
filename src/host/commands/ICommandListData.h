#pragma once
// The commands that a compound command runs, in order.

#include "host/om/IVokUnknown.h"

class ICommand;

class ICommandListData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x100f};

    /// Keeps a counted reference; nullptr is not added.
    virtual void Append(ICommand* cmd) = 0;
    virtual int32 Length() const = 0;
    /// Not counted; nullptr outside 0 to Length() - 1.
    virtual ICommand* GetCommand(int32 index) const = 0;
};
