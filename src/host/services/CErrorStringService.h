#pragma once
// The base of a plug-in's error-string service: the messages are one numbered string table
// of the plug-in's resource file, each entry under its error code.

#include "host/om/CVokUnknown.h"
#include "host/services/IErrorStringService.h"

struct StringResource;

class CErrorStringService : public CVokUnknown<IErrorStringService> {
public:
    CErrorStringService(Boss* boss, PluginID plugin, int32 stringTableID)
        : CVokUnknown<IErrorStringService>(boss)
        , fPlugin(plugin)
        , fTableID(stringTableID)
    {
    }

    PluginID GetOwnerPlugin() const override { return fPlugin; }
    bool16 HasUserErrorString(ErrorCode code) const override;
    VokString GetUserErrorString(ErrorCode code) const override;
    bool16 HasUserErrorDescription(ErrorCode code) const override;
    VokString GetUserErrorDescription(ErrorCode code) const override;

private:
    const StringResource* Find(ErrorCode code) const;

    const PluginID fPlugin;
    const int32 fTableID;
};
