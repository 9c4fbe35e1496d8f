#include "host/services/CServiceProvider.h"
#include "module/interfaces/ids/PageSizeIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// Files the boss of a page-size list under kPageSizeListsService, so that every list,
/// built-in or custom, is found by enumerating that service's providers.
class PageSizesService final : public CServiceProvider {
public:
    explicit PageSizesService(Boss* boss)
        : CServiceProvider(boss)
    {
    }

    void GetProviderName(VokString& out) const override { out = VokString(); }
    ServiceID GetProvidedServiceID() const override { return kPageSizeListsService; }
};

REGISTER_IMPLEMENTATION(PageSizesService, kPageSizesServiceImpl);
