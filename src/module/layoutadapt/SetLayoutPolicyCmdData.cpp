#include "host/om/CVokUnknown.h"
#include "module/interfaces/cmddata/ISetLayoutPolicyCmdData.h"
#include "module/interfaces/ids/LayoutAdaptIDs.h"
#include "module/plugin/ImplementationRegistration.h"

/// Carries a layout policy from command to command; it checks nothing.
class SetLayoutPolicyCmdData final : public CVokUnknown<ISetLayoutPolicyCmdData> {
public:
    explicit SetLayoutPolicyCmdData(Boss* boss)
        : CVokUnknown<ISetLayoutPolicyCmdData>(boss)
    {
    }

    void SetLayoutPolicy(int32 policy) override { fPolicy = policy; }
    int32 GetLayoutPolicy() const override { return fPolicy; }

private:
    int32 fPolicy = 0;
};

REGISTER_IMPLEMENTATION(SetLayoutPolicyCmdData, kSetLayoutPolicyCmdDataImpl);
