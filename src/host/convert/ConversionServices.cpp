// The provider halves of the conversion-provider and validator bosses, and the lookups the
// document converter and the open make through them.

#include "host/convert/ConversionServices.h"

#include "host/convert/ConversionIDs.h"
#include "host/om/HostImplementations.h"
#include "host/services/CServiceProvider.h"
#include "host/services/IServiceLookup.h"

namespace {

// Only names the service; the conversion steps come from the IConversionProvider on the same boss.
class ConversionServiceProvider final : public CServiceProvider {
public:
    explicit ConversionServiceProvider(Boss* boss)
        : CServiceProvider(boss)
    {
    }
    void GetProviderName(VokString& out) const override { out = VokString("ConversionProvider"); }
    // Must stay the ID that QueryConversionProviders asks for, or the lookup no longer finds these
    // bosses.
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

} // namespace

HOST_IMPLEMENTATION(ConversionServiceProvider, kConversionServiceProviderImpl);
HOST_IMPLEMENTATION(ValidatorServiceProvider, kValidatorServiceProviderImpl);

std::vector<InterfacePtr<IConversionProvider>> ConversionServices::QueryConversionProviders()
{
    return QueryServiceProviders<IConversionProvider>(kConversionProviderService);
}

int32 ConversionServices::ValidateOpenedDocument(IDataBase* db)
{
    int32 problems = 0;
    // Runs through all validators, whatever the earlier ones found, and adds up their counts: 2, 0
    // and 3 give 5, and no validators give 0. The list of counted pointers lives until the loop
    // ends, so each validator stays alive during its check.
    for (const InterfacePtr<IValidator>& validator :
        QueryServiceProviders<IValidator>(kDocumentValidatorService))
        problems += validator->ValidateOpened(db);
    return problems;
}
