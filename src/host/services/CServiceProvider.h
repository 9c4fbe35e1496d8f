#pragma once
// The base of service providers: one service, a shared instance, not the default.

#include "host/om/CVokUnknown.h"
#include "host/services/ITarvServiceProvider.h"

class CServiceProvider : public CVokUnknown<ITarvServiceProvider> {
public:
    explicit CServiceProvider(Boss* boss)
        : CVokUnknown<ITarvServiceProvider>(boss)
    {
    }

    bool16 IsDefaultProvider() const override { return kFalse; }
    bool16 IsSharedInstance() const override { return kTrue; }
    bool16 HasMultipleIDs() const override { return kFalse; }
    void GetServiceIDs(std::vector<ServiceID>& out) const override { out.push_back(GetProvidedServiceID()); }
    int32 GetInterfaceVersion() const override { return kServiceProviderInterfaceVersion; }
};
