#pragma once
// The module's one plug-in object, handed to the host by GetPlugIn.

#include "host/om/IPlugIn.h"

class PlugIn final : public IPlugIn {
public:
    bool IsLoadable() const override { return true; }
    bool SupportsHostVersion() const override { return true; }
    bool NeedsRestartToUnload() const override { return false; }
    bool CanUnload() const override { return true; }
    void Terminate() override { }

    PluginID GetPluginIdentity() const override { return fPluginID; }
    void SetPluginIdentity(const PluginID& id) override { fPluginID = id; }
    QivFile* GetResourceLocation(QivFile* out) const override;
    /// Hands every registration record, head first, to the session's object model;
    /// nothing when there is no session or no object model.
    void RegisterWithHost(const PluginID& plugin) override;

private:
    PluginID fPluginID = kInvalidPlugin;
};
