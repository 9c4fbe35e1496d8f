/*
 * Keeps a spread's binding location as one stored integer, which reads kBindingLocationUnset until
 * it is set.
 */
#include "app/spreads/SpreadDataIDs.h"
#include "host/db/IVokStream.h"
#include "host/items/ISpreadBindingLocation.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

class SpreadBindingLocation final : public CVokUnknown<ISpreadBindingLocation> {
public:
    explicit SpreadBindingLocation(Boss* boss)
        : CVokUnknown<ISpreadBindingLocation>(boss)
    {
    }

    int32 Get() const override { return fLocation; }
    void Set(int32 location) override
    {
        // Setting the value already held returns before PreDirty, so it does not count as a change
        // to the spread.
        if (location == fLocation)
            return;
        PreDirty();
        fLocation = location;
    }

    void ReadWrite(IVokStream* s, ImplementationID) { s->XferInt32(fLocation); }

private:
    int32 fLocation = kBindingLocationUnset;
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(SpreadBindingLocation, kSpreadBindingLocationImpl);
