// The provider halves of the conversion-provider and validator bosses, and the lookups the
// document converter and the open make through them.

#include "host/convert/ConversionServices.h"

#include "host/convert/ConversionIDs.h"
#include "host/om/HostImplementations.h"
#include "host/services/CServiceProvider.h"
#include "host/services/IServiceLookup.h"
#include "host/session/ISession.h"

namespace {

class ConversionServiceProvider final : public CServiceProvider {
public:
    explicit ConversionServiceProvider(Boss* boss)
        : CServiceProvider(boss)
    {
    }
    void GetProviderName(VokString& out) const override { out = VokString("ConversionProvider"); }
    ServiceID GetProvidedServiceID() const override { return kConversionProviderService; }
};

class ValidatorServiceProvider final : public CServiceProvider {
public:
    explicit ValidatorServiceProvider(Boss* boss)
        : CServiceProvider(boss)
    {
    }
    void GetProviderName(VokString& out) const override { out = VokString("DocumentValidator"); }
    ServiceID GetProvidedServiceID() const override { return kDocumentValidatorService; }
};

template <class I> std::vector<InterfacePtr<I>> ProvidersOf(ServiceID service)
{
    std::vector<InterfacePtr<I>> found;
    InterfacePtr<IServiceLookup> lookup(GetExecutionContextSession());
    if (!lookup)
        return found;
    for (int32 i = 0; i < lookup->CountProviders(service); ++i) {
        InterfacePtr<ITarvServiceProvider> provider(lookup->QueryProviderAt(service, i));
        InterfacePtr<I> wanted(provider);
        if (wanted)
            found.push_back(std::move(wanted));
    }
    return found;
}

} // namespace

HOST_IMPLEMENTATION(ConversionServiceProvider, kConversionServiceProviderImpl);
HOST_IMPLEMENTATION(ValidatorServiceProvider, kValidatorServiceProviderImpl);

std::vector<InterfacePtr<IConversionProvider>> ConversionServices::QueryConversionProviders()
{
    return ProvidersOf<IConversionProvider>(kConversionProviderService);
}

int32 ConversionServices::ValidateOpenedDocument(IDataBase* db)
{
    int32 problems = 0;
    for (const InterfacePtr<IValidator>& validator : ProvidersOf<IValidator>(kDocumentValidatorService))
        problems += validator->ValidateOpened(db);
    return problems;
}
