#include "host/items/IContextValueData.h"
#include "host/items/ItemIDs.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {
/// One value, the same in every context; not stored.
class CContextValueData final : public CVokUnknown<IContextValueData> {
public:
    explicit CContextValueData(Boss* boss)
        : CVokUnknown<IContextValueData>(boss)
    {
    }
    int32 GetValue(const IVokUnknown*) const override { return fValue; }
    void SetValue(int32 value) override { fValue = value; }

private:
    int32 fValue = 0;
};
} // namespace

HOST_IMPLEMENTATION(CContextValueData, kContextValueDataImpl);
