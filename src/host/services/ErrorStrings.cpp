#include "host/services/ErrorStrings.h"

#include "host/om/HostImplementations.h"
#include "host/om/InterfacePtr.h"
#include "host/resources/StringResources.h"
#include "host/services/CErrorStringService.h"
#include "host/services/CServiceProvider.h"
#include "host/services/IServiceLookup.h"
#include "host/services/ServiceIDs.h"

const StringResource* CErrorStringService::Find(ErrorCode code) const
{
    return PluginResources::FindString(fPlugin, fTableID, code);
}

bool16 CErrorStringService::HasUserErrorString(ErrorCode code) const
{
    const StringResource* entry = Find(code);
    return entry && !entry->text.empty() ? kTrue : kFalse;
}

VokString CErrorStringService::GetUserErrorString(ErrorCode code) const
{
    const StringResource* entry = Find(code);
    return entry ? VokString(entry->text) : VokString();
}

bool16 CErrorStringService::HasUserErrorDescription(ErrorCode code) const
{
    const StringResource* entry = Find(code);
    return entry && !entry->description.empty() ? kTrue : kFalse;
}

VokString CErrorStringService::GetUserErrorDescription(ErrorCode code) const
{
    const StringResource* entry = Find(code);
    return entry ? VokString(entry->description) : VokString();
}

namespace {

/// The provider half of every error-string service boss.
class ErrorStringServiceProvider final : public CServiceProvider {
public:
    explicit ErrorStringServiceProvider(Boss* boss)
        : CServiceProvider(boss)
    {
    }
    void GetProviderName(VokString& out) const override { out = VokString("ErrorStringService"); }
    ServiceID GetProvidedServiceID() const override { return kErrorStringService; }
};

/// The error-string service that knows the code; empty when none does.
InterfacePtr<IErrorStringService> ServiceFor(ErrorCode code)
{
    for (InterfacePtr<IErrorStringService>& service :
        QueryServiceProviders<IErrorStringService>(kErrorStringService))
        if (service->HasUserErrorString(code))
            return std::move(service);
    return {};
}

} // namespace

HOST_IMPLEMENTATION(ErrorStringServiceProvider, kErrorStringServiceProviderImpl);

PluginID ErrorStrings::FindOwner(ErrorCode code)
{
    InterfacePtr<IErrorStringService> service = ServiceFor(code);
    return service ? service->GetOwnerPlugin() : kInvalidPlugin;
}

VokString ErrorStrings::GetErrorString(ErrorCode code)
{
    InterfacePtr<IErrorStringService> service = ServiceFor(code);
    return service ? service->GetUserErrorString(code) : VokString();
}

VokString ErrorStrings::GetErrorDescription(ErrorCode code)
{
    InterfacePtr<IErrorStringService> service = ServiceFor(code);
    return service ? service->GetUserErrorDescription(code) : VokString();
}
