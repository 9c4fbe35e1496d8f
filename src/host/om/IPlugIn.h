#pragma once
// What the host asks of a loaded plug-in module.

#include "host/base/IDs.h"
#include "host/base/QivFile.h"

class IPlugIn {
public:
    virtual ~IPlugIn() = default;

    virtual bool IsLoadable() const = 0;
    virtual bool SupportsHostVersion() const = 0;
    virtual bool NeedsRestartToUnload() const = 0;
    virtual bool CanUnload() const = 0;
    virtual void Terminate() = 0;

    virtual PluginID GetPluginIdentity() const = 0;
    virtual void SetPluginIdentity(const PluginID& id) = 0;
    /// Copies the plug-in's resource file into out and answers out.
    virtual QivFile* GetResourceLocation(QivFile* out) const = 0;
    /// Hands every implementation of the plug-in to the session's object model.
    virtual void RegisterWithHost(const PluginID& plugin) = 0;
};

/// The one function a plug-in module exports.
using GetPlugInFn = IPlugIn* (*)();
inline constexpr const char* kGetPlugInSymbol = "GetPlugIn";
