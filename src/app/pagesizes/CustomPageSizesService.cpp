// The provider half of a custom page-size list: it is found among all page-size lists, so
// that a size from the user's file can be chosen by name, and among the custom ones.

#include "app/resources/FormatsClassIDs.h"
#include "host/om/HostImplementations.h"
#include "host/pagesizes/PageSizeIDs.h"
#include "host/services/CServiceProvider.h"

namespace {

class CustomPageSizesService final : public CServiceProvider {
public:
    explicit CustomPageSizesService(Boss* boss)
        : CServiceProvider(boss)
    {
    }
    void GetProviderName(VokString& out) const override { out = VokString("CustomPageSizes"); }
    ServiceID GetProvidedServiceID() const override { return kCustomPageSizeListsService; }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(std::vector<ServiceID>& out) const override
    {
        out.push_back(kPageSizeListsService);
        out.push_back(kCustomPageSizeListsService);
    }
};

} // namespace

HOST_IMPLEMENTATION(CustomPageSizesService, kCustomPageSizesServiceImpl);
