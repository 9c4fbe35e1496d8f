// What the host keeps of the changes to a spread or page that a view would act on: this host
// has no view to redraw, so it counts them, for whoever asks.

#include "app/spreads/SetupImplIDs.h"
#include "host/items/ISpreadChangeHook.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

class SpreadChangeHook final : public CVokUnknown<ISpreadChangeHook> {
public:
    explicit SpreadChangeHook(Boss* boss)
        : CVokUnknown<ISpreadChangeHook>(boss)
    {
    }
    void SpreadChanged() override { ++fCalls.changed; }
    void SpreadDeleting() override { ++fCalls.deleting; }
    void Refresh() override { ++fCalls.refreshed; }
    Calls GetCalls() const override { return fCalls; }

private:
    Calls fCalls;
};

} // namespace

HOST_IMPLEMENTATION(SpreadChangeHook, kSpreadChangeHookImpl);
