#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {
/// Leads the stored policy; written as it is and not checked when read.
constexpr int32 kLayoutObjectStreamMarker = 0x0B1CF1B1;
} // namespace

/// The layout policy of a page or master page.
class LayoutObject final : public CVokUnknown<ILayoutObject> {
public:
    explicit LayoutObject(Boss* boss)
        : CVokUnknown<ILayoutObject>(boss)
    {
    }

    LayoutPolicy GetLayoutPolicy() const override { return LayoutPolicy(fPolicy); }

    void SetLayoutPolicy(int32 policy) override
    {
        if (policy == kLayoutPolicyUnchanged || policy == fPolicy)
            return;
        PreDirty(kInvalidImpl, true);
        fPolicy = policy;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 marker = kLayoutObjectStreamMarker;
        s->XferInt32(marker);
        s->XferInt32(fPolicy);
    }

private:
    int32 fPolicy = kLayoutPolicyOff;
};

REGISTER_PERSIST_IMPLEMENTATION(LayoutObject, kLayoutObjectImpl);
