#pragma once
// What an object of a document answers when it is to be deleted: the command that does it.

#include "host/om/IVokUnknown.h"

class ICommand;

class IScrapItem : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x2c0a};

    /// A new command, unprocessed and owned by the caller, that deletes this object;
    /// nullptr when it cannot be made. withCleanup asks for the deletion of what depends on
    /// the object as well; the host's items have no such dependants.
    virtual ICommand* GetDeleteCmd(bool16 withCleanup) = 0;
};
