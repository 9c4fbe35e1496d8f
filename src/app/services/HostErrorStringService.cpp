#include "app/services/AppServiceIDs.h"
#include "host/om/HostIDs.h"
#include "host/om/HostImplementations.h"
#include "host/services/CErrorStringService.h"

namespace {

/// The messages of the codes that the host raises itself, such as a failed request.
class HostErrorStringService final : public CErrorStringService {
public:
    explicit HostErrorStringService(Boss* boss)
        : CErrorStringService(boss, kHostPluginID, kHostErrorStringTable)
    {
    }
};

} // namespace

HOST_IMPLEMENTATION(HostErrorStringService, kHostErrorStringServiceImpl);
