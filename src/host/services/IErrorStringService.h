#pragma once
// Turns the error codes that one plug-in raises into messages for the user. Its boss also
// carries an ITarvServiceProvider serving kErrorStringService.

#include "host/base/VokString.h"
#include "host/om/IVokUnknown.h"

class IErrorStringService : public IVokUnknown {
public:
    static constexpr VokIID kIID{0x122};

    /// The plug-in whose codes the service knows.
    virtual PluginID GetOwnerPlugin() const = 0;
    virtual bool16 HasUserErrorString(ErrorCode code) const = 0;
    /// The message of the code; empty when the service does not know it.
    virtual VokString GetUserErrorString(ErrorCode code) const = 0;
    virtual bool16 HasUserErrorDescription(ErrorCode code) const = 0;
    /// What the user can do about it; empty when there is no description.
    virtual VokString GetUserErrorDescription(ErrorCode code) const = 0;
};
