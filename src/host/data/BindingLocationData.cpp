#include "host/data/DataImplIDs.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

/// The binding location a command hands on to the spreads it makes; a command's data, so it
/// is neither stored nor undone.
class BindingLocationData final : public CVokUnknown<ISpreadBindingLocation> {
public:
    explicit BindingLocationData(Boss* boss)
        : CVokUnknown<ISpreadBindingLocation>(boss)
    {
    }
    int32 Get() const override { return fLocation; }
    void Set(int32 location) override { fLocation = location; }

private:
    int32 fLocation = kBindingLocationUnset;
};

} // namespace

HOST_IMPLEMENTATION(BindingLocationData, kBindingLocationDataImpl);
