#include "host/services/CErrorStringService.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// The messages of the module's own error codes, from its resource file's error table.
class SpreadErrorStringService final : public CErrorStringService {
public:
    explicit SpreadErrorStringService(Boss* boss)
        : CErrorStringService(boss, kPageModelPluginID, kPageModelErrorStringTable)
    {
    }
};

REGISTER_IMPLEMENTATION(SpreadErrorStringService, kSpreadErrorStringServiceImpl);
