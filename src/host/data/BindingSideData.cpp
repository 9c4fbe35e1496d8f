/*
 * Holds one binding side in memory, kBindingSideUnset until Set is called; with no ReadWrite and
 * no PreDirty, the value is neither stored nor undone.
 */
#include "host/data/DataImplIDs.h"
#include "host/data/IBindingSideData.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

class BindingSideData final : public CVokUnknown<IBindingSideData> {
public:
    explicit BindingSideData(Boss* boss)
        : CVokUnknown<IBindingSideData>(boss)
    {
    }
    void Set(int32 side) override { fSide = side; }
    int32 Get() const override { return fSide; }

private:
    int32 fSide = kBindingSideUnset;
};

} // namespace

HOST_IMPLEMENTATION(BindingSideData, kBindingSideDataImpl);
