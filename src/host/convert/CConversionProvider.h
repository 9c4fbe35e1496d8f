#pragma once
// The base of a plug-in's conversion provider: no steps, nothing rewritten. Its boss pairs it
// with the host's conversion service provider (kConversionServiceProviderImpl).

#include "host/convert/IConversionProvider.h"
#include "host/om/CVokUnknown.h"

class CConversionProvider : public CVokUnknown<IConversionProvider> {
public:
    CConversionProvider(PluginID plugin, Boss* boss)
        : CVokUnknown<IConversionProvider>(boss)
        , fPlugin(plugin)
    {
    }
    virtual ~CConversionProvider() = default;

    PluginID GetPluginID() const override { return fPlugin; }
    int32 CountVersionSteps() const override { return 0; }
    void GetVersionStep(int32, VersionID&, VersionID&) const override { }
    int32 AffectsImplementation(ImplementationID, ClassID, int32) const override { return 0; }
    ImplementationID RewriteImplementationData(
        ImplementationID impl, ClassID, int32, int32, IVokStream*, IVokStream*, ConversionIteration&) override
    {
        return impl;
    }

private:
    const PluginID fPlugin;
};
