#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/services/IServiceLookup.h"
#include "host/services/ServiceIDs.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<ClassID>& DeclaredClasses()
{
    static std::vector<ClassID> classes;
    return classes;
}

/// What one provider class serves, learnt from a boss of it.
struct ProviderEntry {
    explicit ProviderEntry(ClassID c)
        : cls(c)
    {
    }

    ClassID cls;
    bool known = false;
    std::vector<ServiceID> services;
    bool isDefault = false;
    /// Kept for every caller when the provider asks for a shared instance.
    InterfacePtr<ITarvServiceProvider> shared;
};

class ServiceLookup final : public CVokUnknown<IServiceLookup> {
public:
    explicit ServiceLookup(Boss* boss)
        : CVokUnknown<IServiceLookup>(boss)
    {
    }

    int32 CountProviders(ServiceID service) const override { return int32(Providers(service).size()); }

    ITarvServiceProvider* QueryProviderAt(ServiceID service, int32 index) const override
    {
        const std::vector<ProviderEntry*> providers = Providers(service);
        if (index < 0 || std::size_t(index) >= providers.size())
            return nullptr;
        return Instance(*providers[std::size_t(index)]);
    }

    ITarvServiceProvider* QueryDefaultProvider(ServiceID service) const override
    {
        const std::vector<ProviderEntry*> providers = Providers(service);
        if (providers.empty())
            return nullptr;
        auto preferred = std::find_if(
            providers.begin(), providers.end(), [](const ProviderEntry* e) { return e->isDefault; });
        return Instance(preferred != providers.end() ? **preferred : *providers.front());
    }

    ITarvServiceProvider* QueryProviderByClass(ServiceID service, ClassID cls) const override
    {
        for (ProviderEntry* e : Providers(service))
            if (e->cls == cls)
                return Instance(*e);
        return nullptr;
    }

private:
    void Learn(ProviderEntry& e) const
    {
        if (e.known)
            return;
        InterfacePtr<ITarvServiceProvider> provider(
            static_cast<ITarvServiceProvider*>(CreateObject(e.cls, ITarvServiceProvider::kIID)));
        if (!provider) {
            // A class that can be made but provides nothing is settled; one that cannot be
            // made yet (its plug-in is not registered) is asked again next time.
            e.known = TheObjectModel().CanCreate(e.cls);
            return;
        }
        e.known = true;
        if (provider->GetInterfaceVersion() != kServiceProviderInterfaceVersion)
            return;
        if (provider->HasMultipleIDs())
            provider->GetServiceIDs(e.services);
        else
            e.services.push_back(provider->GetProvidedServiceID());
        e.isDefault = provider->IsDefaultProvider() != kFalse;
        if (provider->IsSharedInstance())
            e.shared = std::move(provider);
    }

    std::vector<ProviderEntry*> Providers(ServiceID service) const
    {
        const std::vector<ClassID>& declared = DeclaredClasses();
        for (std::size_t i = fEntries.size(); i < declared.size(); ++i)
            fEntries.emplace_back(declared[i]);
        std::vector<ProviderEntry*> out;
        for (ProviderEntry& e : fEntries) {
            Learn(e);
            if (std::find(e.services.begin(), e.services.end(), service) != e.services.end())
                out.push_back(&e);
        }
        return out;
    }

    static ITarvServiceProvider* Instance(const ProviderEntry& e)
    {
        if (e.shared) {
            e.shared->AddRef();
            return e.shared.get();
        }
        return static_cast<ITarvServiceProvider*>(CreateObject(e.cls, ITarvServiceProvider::kIID));
    }

    mutable std::vector<ProviderEntry> fEntries;
};

} // namespace

bool ServiceProviderClasses::Declare(std::initializer_list<ClassID> classes)
{
    std::vector<ClassID>& declared = DeclaredClasses();
    for (ClassID cls : classes)
        if (std::find(declared.begin(), declared.end(), cls) == declared.end())
            declared.push_back(cls);
    return true;
}

HOST_IMPLEMENTATION(ServiceLookup, kServiceLookupImpl);
