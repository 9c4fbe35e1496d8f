#include "host/db/IVokStream.h"
#include "host/om/CVokUnknown.h"
#include "module/interfaces/ILayoutObject.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/plugin/ImplementationRegistration.h"

namespace {
/// Leads the stored policy; written as it is and not checked when read. A policy that is none
/// of ILayoutObject's fails the stream.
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
        if (!IsLayoutPolicy(policy) || policy == fPolicy)
            return;
        PreDirty(kInvalidImpl, true);
        fPolicy = policy;
    }

    void ReadWrite(IVokStream* s, ImplementationID)
    {
        int32 marker = kLayoutObjectStreamMarker;
        s->XferInt32(marker);
        int32 policy = fPolicy;
        s->XferInt32(policy);
        // A file gives only a policy that the policy command could have set.
        if (s->IsReading() && !s->Failed() && !IsLayoutPolicy(policy))
            s->Fail();
        if (!s->Failed())
            fPolicy = policy;
    }

private:
    int32 fPolicy = kLayoutPolicyOff;
};

REGISTER_PERSIST_IMPLEMENTATION(LayoutObject, kLayoutObjectImpl);
