#include "app/shuffle/ShuffleIDs.h"
#include "host/db/IVokStream.h"
#include "host/items/IIslandSpreadData.h"
#include "host/om/CVokUnknown.h"
#include "host/om/HostImplementations.h"
#include "host/utils/IShuffleGateUtils.h"

namespace {

class IslandSpreadData final : public CVokUnknown<IIslandSpreadData> {
public:
    explicit IslandSpreadData(Boss* boss)
        : CVokUnknown<IIslandSpreadData>(boss)
    {
    }

    // Stored whether or not it changes, so that clearing a clear flag is still recorded.
    void Set(bool16 island) override
    {
        PreDirty();
        fIsland = island ? kTrue : kFalse;
    }
    bool16 Get() const override { return fIsland; }

    void ReadWrite(IVokStream* s, ImplementationID) { s->XferBool16(fIsland); }

private:
    bool16 fIsland = kFalse;
};

/// The gate is off: every document's pages are redistributed.
class ShuffleGateUtils final : public CVokUnknown<IShuffleGateUtils> {
public:
    explicit ShuffleGateUtils(Boss* boss)
        : CVokUnknown<IShuffleGateUtils>(boss)
    {
    }

    bool16 IsGateSet() const override { return kFalse; }
    /// Scripts are read in the format of the version they run as.
    FormatID GetFormatVersion(const ScriptInfo::RequestContext& context) const override
    {
        return context.GetVersion();
    }
};

} // namespace

HOST_PERSIST_IMPLEMENTATION(IslandSpreadData, kIslandSpreadDataImpl);
HOST_IMPLEMENTATION(ShuffleGateUtils, kShuffleGateUtilsImpl);
