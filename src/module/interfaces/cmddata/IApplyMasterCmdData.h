#pragma once
// The master spread that a command applies to the pages it creates, with the two options of
// the master-assignment command.

#include "host/db/UIDRef.h"
#include "host/om/IVokUnknown.h"

class IApplyMasterCmdData : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x533};

    /// The option Set takes, which the commands hand on to the master-assignment command:
    /// kApplyMasterOption or kApplyMasterNoOption.
    static constexpr int32 kApplyMasterOption = 1;
    static constexpr int32 kApplyMasterNoOption = 0;
    /// The second option: applying a master clears the pages' own margins and columns, or
    /// keeps them (any value but kClearOwnMarginsAndColumns).
    static constexpr int32 kClearOwnMarginsAndColumns = 0;
    static constexpr int32 kKeepOwnMarginsAndColumns = 1;

    /// master kInvalidUIDRef: no master. The second option keeps its value.
    virtual void Set(const UIDRef& master, int32 option) = 0;
    /// (nil, kInvalidUID) until set.
    virtual UIDRef GetMaster() const = 0;
    /// kApplyMasterOption until set.
    virtual int32 GetOption() const = 0;
    /// kClearOwnMarginsAndColumns until set.
    virtual int32 GetSecondOption() const = 0;
    virtual void SetSecondOption(int32 option) = 0;
};
