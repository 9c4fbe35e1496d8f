/*
 * Holds one move option in memory: Set replaces it unchecked, and Get returns the last value, or 1
 * (kMovePageLimitMixedSizes) before the first Set.
 */
#include "host/data/IMovePageOptionData.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"

namespace {

class MovePageOptionData final : public CVokUnknown<IMovePageOptionData> {
public:
    explicit MovePageOptionData(Boss* boss)
        : CVokUnknown<IMovePageOptionData>(boss)
    {
    }
    void Set(int32 option) override { fOption = option; }
    int32 Get() const override { return fOption; }

private:
    int32 fOption = 1;
};

} // namespace

HOST_IMPLEMENTATION(MovePageOptionData, kMovePageOptionDataImpl);
