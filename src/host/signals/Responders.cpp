// The responder base, the table of which signals each responder class answers, and the
// provider half that serves them.

#include "host/om/HostImplementations.h"
#include "host/services/CServiceProvider.h"
#include "host/services/IServiceLookup.h"
#include "host/signals/CResponder.h"
#include "host/signals/SignalIDs.h"

#include <unordered_map>

namespace {

std::unordered_map<ClassID, std::vector<ServiceID>>& Table()
{
    static std::unordered_map<ClassID, std::vector<ServiceID>> table;
    return table;
}

class ResponderServiceProvider final : public CServiceProvider {
public:
    explicit ResponderServiceProvider(Boss* boss)
        : CServiceProvider(boss)
    {
    }
    void GetProviderName(VokString& out) const override { out = VokString("Responder"); }
    ServiceID GetProvidedServiceID() const override
    {
        const std::vector<ServiceID>& signals = ResponderServices::SignalsOf(::GetClass(this));
        return signals.empty() ? kInvalidService : signals.front();
    }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(std::vector<ServiceID>& out) const override
    {
        const std::vector<ServiceID>& signals = ResponderServices::SignalsOf(::GetClass(this));
        out.insert(out.end(), signals.begin(), signals.end());
    }
    // A responder may keep state during one signal: each signal gets boss of its own.
    bool16 IsSharedInstance() const override { return kFalse; }
};

} // namespace

ServiceID CResponder::GetResponderService() const
{
    const std::vector<ServiceID>& signals = ResponderServices::SignalsOf(::GetClass(this));
    return signals.empty() ? kInvalidService : signals.front();
}

bool ResponderServices::Declare(ClassID responder, std::initializer_list<ServiceID> signals)
{
    std::vector<ServiceID>& entry = Table()[responder];
    for (ServiceID s : signals)
        if (std::find(entry.begin(), entry.end(), s) == entry.end())
            entry.push_back(s);
    return ServiceProviderClasses::Declare({responder});
}

const std::vector<ServiceID>& ResponderServices::SignalsOf(ClassID responder)
{
    static const std::vector<ServiceID> kNone;
    auto it = Table().find(responder);
    return it == Table().end() ? kNone : it->second;
}

HOST_IMPLEMENTATION(ResponderServiceProvider, kResponderServiceProviderImpl);
